// The game's window: draws the board and turns each click into one operation of the game.
#include "fenetre.h"

#include <QCoreApplication>
#include <QEvent>

#include "accessibilite.h"
#include "apparence.h"
#include "messages.h"
#include "noms.h"
#include "programme.h"

namespace tagrol::fenetre {

namespace {

void ecrire(QLabel& etiquette, const std::u16string& texte) {
    const QString nouveau = QString::fromStdU16String(texte);
    if (etiquette.text() != nouveau) {
        etiquette.setText(nouveau);
    }
}

// Each change is announced to assistive technology: only real ones are made.
void nommer(QWidget& element, const QString& nom) {
    if (element.accessibleName() != nom) {
        element.setAccessibleName(nom);
    }
}

}  // namespace

fenetre_du_jeu::fenetre_du_jeu() : fenetre_du_jeu(nullptr, QString::fromStdU16String(dossier_du_programme())) {}

fenetre_du_jeu::fenetre_du_jeu(hasard& source, const QString& dossier) : fenetre_du_jeu(&source, dossier) {}

fenetre_du_jeu::fenetre_du_jeu(hasard* source, const QString& dossier)
    : hasard_propre_(source != nullptr ? nullptr : std::make_unique<hasard_horloge>()),
      dialogues_(*this, [this] { dessiner(); }),
      jeu_(dialogues_, source != nullptr ? *source : *hasard_propre_) {
    setObjectName(QString::fromLatin1(noms::fenetre));
    setWindowTitle(QString::fromLatin1(noms::fenetre));
    setFont(fonte(police_fenetre));
    setFixedSize(en_pixels(largeur_client), en_pixels(hauteur_client));
    activer_accessibilite();
    construire();
    relier();
    jeu_.demarrer(dossier.toStdU16String());
    dessiner();
    bouton_terminer_->setFocus();
}

fenetre_du_jeu::~fenetre_du_jeu() = default;

void fenetre_du_jeu::construire() {
    for (const element& e : disposition()) {
        ranger(e, atelier_.creer(e, this));
    }
    QWidget::setTabOrder(bouton_terminer_, bouton_changer_serie_);
    QWidget::setTabOrder(bouton_changer_serie_, bouton_proposer_mot_);
    QWidget::setTabOrder(bouton_proposer_mot_, bouton_mot_ordinateur_);
    QWidget::setTabOrder(bouton_mot_ordinateur_, bouton_aide_);
    QWidget::setTabOrder(bouton_aide_, bouton_langue_au_chat_);
    QWidget::setTabOrder(bouton_langue_au_chat_, selecteur_);
}

// creer makes an etiquette_cliquable of every label, a QPushButton of every button and a
// selecteur of the file list, so each cast below holds.
void fenetre_du_jeu::ranger(const element& e, QWidget* w) {
    // Cast only in the case that knows the type: a cast to the wrong one is undefined even unused.
    const auto etiquette = [w] { return static_cast<etiquette_cliquable*>(w); };
    const auto bouton = [w] { return static_cast<QPushButton*>(w); };
    switch (e.sert_a) {
        case role::decor:
            break;
        case role::tuile:
            tuiles_[e.rang] = etiquette();
            break;
        case role::case_mot:
            cases_[e.rang] = etiquette();
            break;
        case role::piece:
            pieces_[e.rang] = w;
            break;
        case role::panneau_potence:
            panneau_potence_ = etiquette();
            break;
        case role::serie:
            etiquette_serie_ = etiquette();
            break;
        case role::score:
            etiquette_score_ = etiquette();
            break;
        case role::zone_liste:
            zone_liste_ = etiquette();
            break;
        case role::aide:
            bouton_aide_ = bouton();
            break;
        case role::mot_ordinateur:
            bouton_mot_ordinateur_ = bouton();
            break;
        case role::proposer_mot:
            bouton_proposer_mot_ = bouton();
            break;
        case role::changer_serie:
            bouton_changer_serie_ = bouton();
            break;
        case role::terminer:
            bouton_terminer_ = bouton();
            break;
        case role::langue_au_chat:
            bouton_langue_au_chat_ = bouton();
            break;
        case role::selecteur:
            selecteur_ = static_cast<selecteur*>(w);
            break;
    }
}

// Which control calls which operation of the game (demarrer comes before, in the constructor):
//   "Mot de l'ordinateur"                   nouvelle_manche
//   the letter tiles                        jouer_tuile, with the tile's number
//   "Langue au chat"                        abandonner
//   "Proposer un mot"                       proposer_mot
//   "Changer de série"                      ouvrir_selecteur
//   a click on a series in the chooser      choisir_serie
//   the area left of the series label       contenu_liste
// "aide" and "Terminer" are the window's own.
void fenetre_du_jeu::relier() {
    // Every game event is one call, then the board as it now stands.
    auto apres = [this](auto operation) {
        return [this, operation] {
            operation();
            dessiner();
        };
    };
    for (int i = premiere_tuile; i <= derniere_tuile; ++i) {
        connect(tuiles_[i], &etiquette_cliquable::clique, this, apres([this, i] { jeu_.jouer_tuile(i); }));
    }
    connect(bouton_mot_ordinateur_, &QPushButton::clicked, this, apres([this] { jeu_.nouvelle_manche(); }));
    connect(bouton_proposer_mot_, &QPushButton::clicked, this, apres([this] { jeu_.proposer_mot(); }));
    connect(bouton_langue_au_chat_, &QPushButton::clicked, this, apres([this] { jeu_.abandonner(); }));
    connect(bouton_changer_serie_, &QPushButton::clicked, this, apres([this] {
                jeu_.ouvrir_selecteur();
                selecteur_->rafraichir();
            }));
    connect(selecteur_, &selecteur::choisi, this, [this](const QString& nom) {
        jeu_.choisir_serie(nom.toStdU16String());
        dessiner();
    });
    connect(bouton_aide_, &QPushButton::clicked, this, [this] { montrer_aide(); });
    connect(bouton_terminer_, &QPushButton::clicked, this, [this] { terminer(); });
    connect(zone_liste_, &etiquette_cliquable::clique, this, [this] { montrer_liste(); });
}

void fenetre_du_jeu::dessiner() {
    const plateau& p = jeu_.lire_plateau();
    for (int i = premiere_tuile; i <= derniere_tuile; ++i) {
        QLabel& tuile = *tuiles_[i];
        ecrire(tuile, p.tuiles[i]);
        nommer(tuile, nom_tuile(tuile.text()));
    }
    for (int i = premiere_case; i <= derniere_case; ++i) {
        QLabel& cellule = *cases_[i];
        ecrire(cellule, p.cases[i]);
        nommer(cellule, nom_case(i, cellule.text()));
    }
    int ratees = 0;
    for (int i = premiere_piece; i <= derniere_piece; ++i) {
        pieces_[i]->setVisible(p.pieces[i]);
        ratees += i != piece_sol && p.pieces[i] ? 1 : 0;
    }
    const QString potence = description_potence(ratees);
    if (panneau_potence_->accessibleDescription() != potence) {
        panneau_potence_->setAccessibleDescription(potence);
    }
    bouton_mot_ordinateur_->setVisible(p.boutons.mot_ordinateur);
    bouton_proposer_mot_->setVisible(p.boutons.proposer_mot);
    bouton_changer_serie_->setVisible(p.boutons.changer_serie);
    bouton_terminer_->setVisible(p.boutons.terminer);
    bouton_langue_au_chat_->setVisible(p.boutons.langue_au_chat);
    // Shown only to be picked from: while hidden it takes no click nor the keyboard.
    selecteur_->setVisible(p.selecteur.visible);
    selecteur_->setEnabled(p.selecteur.visible);
    ecrire(*etiquette_serie_, p.texte_serie);
    ecrire(*etiquette_score_, p.score);
}

void fenetre_du_jeu::changeEvent(QEvent* evenement) {
    QWidget::changeEvent(evenement);
    if (evenement->type() == QEvent::PaletteChange) {
        atelier_.repeindre(palette());
    }
}

void fenetre_du_jeu::montrer_aide() {
    for (const std::u16string_view message : messages::aide) {
        dialogues_.afficher_message(std::u16string(message));
    }
}

void fenetre_du_jeu::terminer() {
    close();
    QCoreApplication::quit();
}

void fenetre_du_jeu::montrer_liste() {
    for (const std::u16string& message : jeu_.contenu_liste()) {
        dialogues_.afficher_message(message);
    }
}

}  // namespace tagrol::fenetre
