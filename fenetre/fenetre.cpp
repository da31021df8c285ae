// The game's window: draws the board, tells a screen reader what changed, and turns each click or
// key into one operation of the game.
#include "fenetre.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <vector>

#include "accessibilite.h"
#include "apparence.h"
#include "clavier.h"
#include "messages.h"
#include "noms_des_elements.h"
#include "nouvelles.h"
#include "pression.h"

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
    // Made last, so that it lies in front of the cells it stands for.
    QRect cellules;
    for (int i = jeu::premiere_case; i <= jeu::derniere_case; ++i) {
        cellules |= elements_.cases[i]->geometry();
    }
    mot_ = new mot_lisible(this, cellules);
    mot_->setObjectName(QString::fromLatin1(noms::mot));
    annonces_ = new commun::annonceur(*this, QString::fromLatin1(noms::annonces));
    ordonner_le_focus();
    relier();
    jeu_.demarrer(dossier.toStdU16String());
    dessine_ = jeu_.lire_plateau();
    dessiner();
    elements_.terminer->setFocus();
}

fenetre_du_jeu::~fenetre_du_jeu() = default;

// The buttons in their column, from the bottom; then, in a round, the word and the tiles before
// "Langue au chat". A focused button that hides hands the focus on along this chain, to the next
// button still shown, as it did before the word and the tiles were in it.
void fenetre_du_jeu::ordonner_le_focus() {
    std::vector<QWidget*> chaine{elements_.terminer,       elements_.changer_serie, elements_.proposer_mot,
                                 elements_.mot_ordinateur, elements_.aide,          mot_};
    for (int i = jeu::premiere_tuile; i <= jeu::derniere_tuile; ++i) {
        chaine.push_back(elements_.tuiles[i]);
    }
    chaine.push_back(elements_.langue_au_chat);
    chaine.push_back(elements_.liste_series);
    for (std::size_t i = 1; i < chaine.size(); ++i) {
        QWidget::setTabOrder(chaine[i - 1], chaine[i]);
    }
}

std::optional<int> fenetre_du_jeu::tuile_focalisee() const {
    const QWidget* focalise = focusWidget();
    for (int i = jeu::premiere_tuile; i <= jeu::derniere_tuile; ++i) {
        if (focalise == elements_.tuiles[i]) {
            return i;
        }
    }
    return std::nullopt;
}

void fenetre_du_jeu::keyPressEvent(QKeyEvent* evenement) {
    if (const std::optional<int> i = tuile_de_touche(*evenement)) {
        evenement->accept();
        // The very signal a click on the tile sends, and only where a click could reach: a key
        // that comes in while a message is opening plays nothing behind it.
        if (atteignable(*elements_.tuiles[*i])) {
            emit elements_.tuiles[*i]->clique();
        }
        return;
    }
    if (const std::optional<int> depuis = tuile_focalisee()) {
        places_des_tuiles places;
        for (int i = jeu::premiere_tuile; i <= jeu::derniere_tuile; ++i) {
            places[i] = elements_.tuiles[i]->geometry();
        }
        if (const std::optional<int> vers = tuile_voisine(places, *depuis, evenement->key())) {
            evenement->accept();
            entree_de_la_grille_ = *vers;
            // An arrow moves the focus by the keyboard as Tab does: it shows.
            setAttribute(Qt::WA_KeyboardFocusChange);
            elements_.tuiles[*vers]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    QWidget::keyPressEvent(evenement);
}

bool fenetre_du_jeu::focusNextPrevChild(bool suivant) {
    QWidget* depart = focusWidget();
    if (depart == nullptr) {
        return QWidget::focusNextPrevChild(suivant);
    }
    const std::optional<int> dans_la_grille = tuile_focalisee();
    if (dans_la_grille) {
        entree_de_la_grille_ = *dans_la_grille;
    }
    auto est_une_tuile = [this](const QWidget* w) {
        for (int i = jeu::premiere_tuile; i <= jeu::derniere_tuile; ++i) {
            if (w == elements_.tuiles[i]) {
                return true;
            }
        }
        return false;
    };
    // Qt's own walk along the chain, what it takes and what it passes over.
    for (QWidget* w = suivant ? depart->nextInFocusChain() : depart->previousInFocusChain(); w != depart;
         w = suivant ? w->nextInFocusChain() : w->previousInFocusChain()) {
        const bool prend = w->window() == this && w->isVisibleTo(this) && w->isEnabled() &&
                           (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
        if (!prend || (dans_la_grille && est_une_tuile(w))) {
            continue;
        }
        QWidget* cible = est_une_tuile(w) ? elements_.tuiles[entree_de_la_grille_] : w;
        cible->setFocus(suivant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(suivant);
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
        nommer(tuile, nom_tuile(p, i));
    }
    QRect mot;
    for (int i = jeu::premiere_case; i <= jeu::derniere_case; ++i) {
        QLabel& cellule = *elements_.cases[i];
        ecrire(cellule, p.cases[i]);
        nommer(cellule, nom_case(i, cellule.text()));
        if (!p.cases[i].empty()) {
            mot |= cellule.geometry();
        }
    }
    nommer(*mot_, nom_mot(p));
    mot_->entourer(mot);
    // Between rounds there is no word to read, nor to stop at with Tab.
    mot_->setVisible(!mot.isEmpty());
    for (int i = jeu::premiere_piece; i <= jeu::derniere_piece; ++i) {
        elements_.pieces[i]->setVisible(p.pieces[i]);
    }
    nommer(*elements_.panneau_potence, nom_potence(erreurs(p)));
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
    nommer(*elements_.score, nom_score(p.score));
    // Last, once the focus has moved wherever the board sent it.
    annonces_->annoncer(nouvelle(dessine_, p));
    dessine_ = p;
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
