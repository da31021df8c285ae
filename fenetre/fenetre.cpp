// The game's window: draws the board and turns each click into one operation of the game.
#include "fenetre.h"

#include <QCoreApplication>
#include <QFontMetrics>

#include "accessibilite.h"
#include "apparence.h"
#include "messages.h"
#include "noms_des_elements.h"

namespace tagrol::fenetre {

namespace {

void ecrire(QLabel& etiquette, const QString& nouveau) {
    if (etiquette.text() != nouveau) {
        etiquette.setText(nouveau);
    }
}

void ecrire(QLabel& etiquette, const std::u16string& texte) { ecrire(etiquette, QString::fromStdU16String(texte)); }

// Each change is announced to assistive technology: only real ones are made.
void nommer(QWidget& element, const QString& nom) {
    if (element.accessibleName() != nom) {
        element.setAccessibleName(nom);
    }
}

}  // namespace

fenetre_du_jeu::fenetre_du_jeu(jeu::hasard& source, const QString& dossier)
    : dialogues_(*this, [this] { dessiner(); }), jeu_(dialogues_, source) {
    setObjectName(QString::fromLatin1(noms::fenetre));
    setWindowTitle(QString::fromLatin1(noms::fenetre));
    setFont(fonte(police_fenetre));
    setFixedSize(en_pixels(largeur_client), en_pixels(hauteur_client));
    elements_ = creer_elements(*this);
    QWidget::setTabOrder(elements_.terminer, elements_.changer_serie);
    QWidget::setTabOrder(elements_.changer_serie, elements_.proposer_mot);
    QWidget::setTabOrder(elements_.proposer_mot, elements_.mot_ordinateur);
    QWidget::setTabOrder(elements_.mot_ordinateur, elements_.aide);
    QWidget::setTabOrder(elements_.aide, elements_.langue_au_chat);
    QWidget::setTabOrder(elements_.langue_au_chat, elements_.liste_series);
    relier();
    jeu_.demarrer(dossier.toStdU16String());
    dessiner();
    elements_.terminer->setFocus();
}

fenetre_du_jeu::~fenetre_du_jeu() = default;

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
    for (int i = jeu::premiere_tuile; i <= jeu::derniere_tuile; ++i) {
        connect(elements_.tuiles[i], &tuile::clique, this, apres([this, i] { jeu_.jouer_tuile(i); }));
    }
    connect(elements_.mot_ordinateur, &QPushButton::clicked, this, apres([this] { jeu_.nouvelle_manche(); }));
    connect(elements_.proposer_mot, &QPushButton::clicked, this, apres([this] { jeu_.proposer_mot(); }));
    connect(elements_.langue_au_chat, &QPushButton::clicked, this, apres([this] { jeu_.abandonner(); }));
    connect(elements_.changer_serie, &QPushButton::clicked, this, apres([this] {
                jeu_.ouvrir_selecteur();
                elements_.liste_series->rafraichir();
            }));
    connect(elements_.liste_series, &selecteur::choisi, this, [this](const QString& nom) {
        jeu_.choisir_serie(nom.toStdU16String());
        dessiner();
    });
    connect(elements_.aide, &QPushButton::clicked, this, [this] { montrer_aide(); });
    connect(elements_.terminer, &QPushButton::clicked, this, [this] { terminer(); });
    connect(elements_.zone_liste, &etiquette_cliquable::clique, this, [this] { montrer_liste(); });
}

void fenetre_du_jeu::dessiner() {
    const jeu::plateau& p = jeu_.lire_plateau();
    for (int i = jeu::premiere_tuile; i <= jeu::derniere_tuile; ++i) {
        QLabel& tuile = *elements_.tuiles[i];
        ecrire(tuile, p.tuiles[i]);
        nommer(tuile, nom_tuile(tuile.text()));
    }
    for (int i = jeu::premiere_case; i <= jeu::derniere_case; ++i) {
        QLabel& cellule = *elements_.cases[i];
        ecrire(cellule, p.cases[i]);
        nommer(cellule, nom_case(i, cellule.text()));
    }
    int ratees = 0;
    for (int i = jeu::premiere_piece; i <= jeu::derniere_piece; ++i) {
        elements_.pieces[i]->setVisible(p.pieces[i]);
        ratees += i != jeu::piece_sol && p.pieces[i] ? 1 : 0;
    }
    const QString potence = description_potence(ratees);
    if (elements_.panneau_potence->accessibleDescription() != potence) {
        elements_.panneau_potence->setAccessibleDescription(potence);
    }
    elements_.mot_ordinateur->setVisible(p.boutons.mot_ordinateur);
    elements_.proposer_mot->setVisible(p.boutons.proposer_mot);
    elements_.changer_serie->setVisible(p.boutons.changer_serie);
    elements_.terminer->setVisible(p.boutons.terminer);
    elements_.langue_au_chat->setVisible(p.boutons.langue_au_chat);
    // Shown only to be picked from: while hidden it takes no click nor the keyboard.
    elements_.liste_series->setVisible(p.selecteur.visible);
    elements_.liste_series->setEnabled(p.selecteur.visible);
    ecrire_serie(QString::fromStdU16String(p.texte_serie));
    ecrire(*elements_.score, p.score);
}

// A long series name would lose both ends in the centred label, "Série:" and the count with
// them: it is shortened in its middle instead, and a screen reader still gets it whole.
void fenetre_du_jeu::ecrire_serie(const QString& texte) {
    QLabel& serie = *elements_.serie;
    const QFontMetrics mesures = serie.fontMetrics();
    const int largeur = serie.contentsRect().width();
    ecrire(serie,
           mesures.horizontalAdvance(texte) <= largeur ? texte : mesures.elidedText(texte, Qt::ElideMiddle, largeur));
    nommer(serie, texte);
}

void fenetre_du_jeu::montrer_aide() {
    for (const std::u16string_view message : jeu::messages::aide) {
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
