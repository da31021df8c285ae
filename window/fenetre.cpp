// The game's window: draws the board and turns each click into one operation of the game.
#include "fenetre.h"

#include <QCoreApplication>

#include "accessibilite.h"
#include "apparence.h"
#include "messages.h"
#include "programme.h"

namespace tagrol::fenetre {

namespace {

template <typename T>
T* enfant(QWidget& parent, const QString& nom) {
    T* w = parent.findChild<T*>(nom, Qt::FindDirectChildrenOnly);
    Q_ASSERT(w);
    return w;
}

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

jeu_du_tagrol::jeu_du_tagrol() : jeu_du_tagrol(nullptr, QString::fromStdU16String(dossier_du_programme())) {}

jeu_du_tagrol::jeu_du_tagrol(hasard& source, const QString& dossier) : jeu_du_tagrol(&source, dossier) {}

jeu_du_tagrol::jeu_du_tagrol(hasard* source, const QString& dossier)
    : hasard_propre_(source != nullptr ? nullptr : std::make_unique<hasard_horloge>()),
      dialogues_(*this, [this] { dessiner(); }),
      jeu_(dialogues_, source != nullptr ? *source : *hasard_propre_) {
    setObjectName(QStringLiteral("jeu_du_tagrol"));
    setWindowTitle(QStringLiteral("jeu_du_tagrol"));
    setFont(fonte(police_fenetre));
    setFixedSize(en_pixels(largeur_client), en_pixels(hauteur_client));
    activer_accessibilite();
    construire();
    relier();
    jeu_.demarrer(dossier.toStdU16String());
    dessiner();
    Terminer_->setFocus();
}

jeu_du_tagrol::~jeu_du_tagrol() = default;

void jeu_du_tagrol::construire() {
    for (const element& e : disposition()) {
        creer(e, this);
    }
    for (int i = 0; i <= 28; ++i) {
        prop_[static_cast<std::size_t>(i)] = enfant<etiquette_cliquable>(*this, QStringLiteral("prop_%1").arg(i));
    }
    for (int i = 1; i <= 19; ++i) {
        Etiquette2_[static_cast<std::size_t>(i - 1)] = enfant<QLabel>(*this, QStringLiteral("Etiquette2_%1").arg(i));
    }
    for (int i = 0; i <= 8; ++i) {
        Forme1_[static_cast<std::size_t>(i)] = enfant<QWidget>(*this, QStringLiteral("Forme1_%1").arg(i));
    }
    Etiquette7_ = enfant<QLabel>(*this, QStringLiteral("Etiquette7"));
    boutonbaide_ = enfant<QPushButton>(*this, QStringLiteral("boutonbaide"));
    nouveau_ = enfant<QPushButton>(*this, QStringLiteral("nouveau"));
    proposer_ = enfant<QPushButton>(*this, QStringLiteral("proposer"));
    Changer_ = enfant<QPushButton>(*this, QStringLiteral("Changer"));
    Terminer_ = enfant<QPushButton>(*this, QStringLiteral("Terminer"));
    Langue_ = enfant<QPushButton>(*this, QStringLiteral("Langue"));
    File1_ = enfant<selecteur>(*this, QStringLiteral("File1"));
    Serie_ = enfant<QLabel>(*this, QStringLiteral("Serie"));
    SCOREVALEUR_ = enfant<QLabel>(*this, QStringLiteral("SCOREVALEUR"));
    Label1_ = enfant<etiquette_cliquable>(*this, QStringLiteral("Label1"));

    QWidget::setTabOrder(Terminer_, Changer_);
    QWidget::setTabOrder(Changer_, proposer_);
    QWidget::setTabOrder(proposer_, nouveau_);
    QWidget::setTabOrder(nouveau_, boutonbaide_);
    QWidget::setTabOrder(boutonbaide_, Langue_);
    QWidget::setTabOrder(Langue_, File1_);
}

// Which control calls which operation of the game (demarrer comes before, in the constructor):
//   nouveau "Mot de l'ordinateur"        nouvelle_manche
//   prop_0 .. prop_28, the letter tiles  jouer_tuile(0 .. 28)
//   Langue "Langue au chat"              abandonner
//   proposer "Proposer un mot"           proposer_mot
//   Changer "Changer de série"           ouvrir_selecteur
//   File1, a click on a series           choisir_serie
//   Label1, the area left of Serie       contenu_liste
void jeu_du_tagrol::relier() {
    // Every game event is one call, then the board as it now stands.
    auto apres = [this](auto operation) {
        return [this, operation] {
            operation();
            dessiner();
        };
    };
    for (int i = 0; i <= 28; ++i) {
        connect(prop_[static_cast<std::size_t>(i)], &etiquette_cliquable::clique, this,
                apres([this, i] { jeu_.jouer_tuile(i); }));
    }
    connect(nouveau_, &QPushButton::clicked, this, apres([this] { jeu_.nouvelle_manche(); }));
    connect(proposer_, &QPushButton::clicked, this, apres([this] { jeu_.proposer_mot(); }));
    connect(Langue_, &QPushButton::clicked, this, apres([this] { jeu_.abandonner(); }));
    connect(Changer_, &QPushButton::clicked, this, apres([this] {
                jeu_.ouvrir_selecteur();
                File1_->rafraichir(QStringLiteral("*."));
            }));
    connect(File1_, &selecteur::choisi, this, [this](const QString& nom) {
        jeu_.choisir_serie(nom.toStdU16String());
        dessiner();
    });
    connect(boutonbaide_, &QPushButton::clicked, this, [this] { montrer_aide(); });
    connect(Terminer_, &QPushButton::clicked, this, [this] { terminer(); });
    connect(Label1_, &etiquette_cliquable::clique, this, [this] { montrer_liste(); });
}

void jeu_du_tagrol::dessiner() {
    const plateau& p = jeu_.lire_plateau();
    for (int i = 0; i <= 28; ++i) {
        QLabel& tuile = *prop_[static_cast<std::size_t>(i)];
        ecrire(tuile, p.tuiles[i]);
        nommer(tuile, nom_tuile(tuile.text()));
    }
    for (int i = 1; i <= 19; ++i) {
        QLabel& cellule = *Etiquette2_[static_cast<std::size_t>(i - 1)];
        ecrire(cellule, p.cases[i]);
        nommer(cellule, nom_case(i, cellule.text()));
    }
    int erreurs = 0;
    for (int i = 0; i <= 8; ++i) {
        Forme1_[static_cast<std::size_t>(i)]->setVisible(p.pieces[i]);
        erreurs += i != piece_sol && p.pieces[i] ? 1 : 0;
    }
    const QString potence = description_potence(erreurs);
    if (Etiquette7_->accessibleDescription() != potence) {
        Etiquette7_->setAccessibleDescription(potence);
    }
    nouveau_->setVisible(p.boutons.mot_ordinateur);
    proposer_->setVisible(p.boutons.proposer_mot);
    Changer_->setVisible(p.boutons.changer_serie);
    Terminer_->setVisible(p.boutons.terminer);
    Langue_->setVisible(p.boutons.langue_au_chat);
    File1_->setVisible(p.selecteur.visible);
    File1_->setEnabled(p.selecteur.visible);
    ecrire(*Serie_, p.texte_serie);
    ecrire(*SCOREVALEUR_, p.score);
}

void jeu_du_tagrol::montrer_aide() {
    for (const std::u16string_view message : messages::aide) {
        dialogues_.afficher_message(std::u16string(message));
    }
}

void jeu_du_tagrol::terminer() {
    close();
    QCoreApplication::quit();
}

void jeu_du_tagrol::montrer_liste() {
    for (const std::u16string& message : jeu_.contenu_liste()) {
        dialogues_.afficher_message(message);
    }
}

}  // namespace tagrol::fenetre
