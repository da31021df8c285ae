// The game's window: draws the board and turns each click into one operation of the game.
#include "fenetre.h"

#include <QCoreApplication>

#include "apparence.h"

namespace tagrol::fenetre {

namespace {

template <typename T>
T* enfant(QWidget& parent, const QString& nom) {
    T* w = parent.findChild<T*>(nom, Qt::FindDirectChildrenOnly);
    Q_ASSERT(w);
    return w;
}

// What a screen reader says for a tile: a bare punctuation mark is easily missed.
QString nom_accessible(const QString& lettre) {
    if (lettre == u" ") {
        return QStringLiteral("espace");
    }
    if (lettre == u"'") {
        return QStringLiteral("apostrophe");
    }
    if (lettre == u"-") {
        return QStringLiteral("trait d'union");
    }
    if (lettre.isEmpty()) {
        return QStringLiteral("lettre déjà proposée");
    }
    return lettre;
}

void ecrire(QLabel& etiquette, const std::u16string& texte) {
    const QString nouveau = QString::fromStdU16String(texte);
    if (etiquette.text() != nouveau) {
        etiquette.setText(nouveau);
    }
}

}  // namespace

jeu_du_tagrol::jeu_du_tagrol() : jeu_du_tagrol(nullptr, QCoreApplication::applicationDirPath()) {}

jeu_du_tagrol::jeu_du_tagrol(hasard& source, const QString& dossier) : jeu_du_tagrol(&source, dossier) {}

jeu_du_tagrol::jeu_du_tagrol(hasard* source, const QString& dossier)
    : hasard_propre_(source != nullptr ? nullptr : std::make_unique<hasard_horloge>()),
      dialogues_(*this, [this] { dessiner(); }),
      jeu_(dialogues_, source != nullptr ? *source : *hasard_propre_) {
    setObjectName(QStringLiteral("jeu_du_tagrol"));
    setWindowTitle(QStringLiteral("jeu_du_tagrol"));
    setFont(fonte(police_fenetre));
    setFixedSize(en_pixels(largeur_client), en_pixels(hauteur_client));
    construire();
    relier();
    jeu_.Form_Load(dossier.toStdU16String());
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
        QLabel* cellule = enfant<QLabel>(*this, QStringLiteral("Etiquette2_%1").arg(i));
        cellule->setAccessibleName(QStringLiteral("case %1").arg(i));
        Etiquette2_[static_cast<std::size_t>(i - 1)] = cellule;
    }
    for (int i = 0; i <= 8; ++i) {
        Forme1_[static_cast<std::size_t>(i)] = enfant<QWidget>(*this, QStringLiteral("Forme1_%1").arg(i));
    }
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
                apres([this, i] { jeu_.prop_Click(i); }));
    }
    connect(nouveau_, &QPushButton::clicked, this, apres([this] { jeu_.nouveau_Click(); }));
    connect(proposer_, &QPushButton::clicked, this, apres([this] { jeu_.proposer_click(); }));
    connect(Langue_, &QPushButton::clicked, this, apres([this] { jeu_.Langue_Click(); }));
    connect(Changer_, &QPushButton::clicked, this, apres([this] {
                jeu_.Changer_Click();
                File1_->rafraichir(QString::fromStdU16String(jeu_.lire_plateau().File1.motif));
            }));
    connect(File1_, &selecteur::choisi, this, [this](const QString& nom) {
        jeu_.File1_Click(nom.toStdU16String());
        dessiner();
    });
    connect(boutonbaide_, &QPushButton::clicked, this, [this] { boutonbaide_Click(); });
    connect(Terminer_, &QPushButton::clicked, this, [this] { terminer_click(); });
    connect(Label1_, &etiquette_cliquable::clique, this, [this] { Label1_Click(); });
}

void jeu_du_tagrol::dessiner() {
    const plateau& p = jeu_.lire_plateau();
    for (int i = 0; i <= 28; ++i) {
        QLabel& tuile = *prop_[static_cast<std::size_t>(i)];
        ecrire(tuile, p.prop[i]);
        tuile.setAccessibleName(nom_accessible(tuile.text()));
    }
    for (int i = 1; i <= 19; ++i) {
        ecrire(*Etiquette2_[static_cast<std::size_t>(i - 1)], p.Etiquette2[i]);
    }
    for (int i = 0; i <= 8; ++i) {
        Forme1_[static_cast<std::size_t>(i)]->setVisible(p.Forme1[i]);
    }
    nouveau_->setVisible(p.nouveau);
    proposer_->setVisible(p.proposer);
    Changer_->setVisible(p.Changer);
    Terminer_->setVisible(p.Terminer);
    Langue_->setVisible(p.Langue);
    File1_->setVisible(p.File1.visible);
    File1_->setEnabled(p.File1.actif);
    ecrire(*Serie_, p.Serie);
    ecrire(*SCOREVALEUR_, p.SCOREVALEUR);
}

void jeu_du_tagrol::boutonbaide_Click() {
    dialogues_.afficher_message(
        u"Pour commmencer à jouer, il faut cliquer soit sur Mot de l'ordinateur, soit sur Proposer un mot");
    dialogues_.afficher_message(
        u"Vous disposez de plusieurs séries de mots à thèmes, il suffit de choisir un fichier (ex: plantes, prenom ) "
        u"après avoir cliqué Changer de série");
}

void jeu_du_tagrol::terminer_click() {
    close();
    QCoreApplication::quit();
}

void jeu_du_tagrol::Label1_Click() {
    for (const std::u16string& message : jeu_.Label1_Click()) {
        dialogues_.afficher_message(message);
    }
}

}  // namespace tagrol::fenetre
