// What a screen reader gets from the board, read and pressed through Qt's accessibility interfaces.
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "aides_fenetre.h"

namespace tagrol::essais {
namespace {

using Accessibilite = fenetre_test;

QAccessibleInterface& interface_de(QWidget& w) {
    QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(&w);
    EXPECT_NE(interface, nullptr) << w.objectName().toStdString();
    return *interface;
}

TEST_F(Accessibilite, LesCasesDisentCeQuEllesMontrent) {
    ouvrir({"L'AN"});
    repondeur r;
    auto noms = [this] {
        std::vector<QString> textes;
        for (int i = 1; i <= 5; ++i) {
            textes.push_back(interface_de(element(nom_de_case(i))).text(QAccessible::Name));
        }
        return textes;
    };
    EXPECT_EQ(noms(), std::vector<QString>(5));
    cliquer_sur(noms::mot_ordinateur);
    EXPECT_EQ(noms(), (std::vector<QString>{"case 1 : lettre cachée", "case 2 : lettre cachée",
                                            "case 3 : lettre cachée", "case 4 : lettre cachée", ""}));
    proposer_lettre('A');
    proposer_lettre('\'');
    EXPECT_EQ(noms(), (std::vector<QString>{"case 1 : lettre cachée", "case 2 : apostrophe", "case 3 : A",
                                            "case 4 : lettre cachée", ""}));
}

TEST_F(Accessibilite, LaPotenceDitOuEnEstLaManche) {
    ouvrir({"ZOO"});
    repondeur r;
    auto potence = [this] { return interface_de(element(noms::panneau_potence)).text(QAccessible::Name); };
    // At start-up the whole drawing shows.
    EXPECT_EQ(potence(), "potence : 8 erreurs sur 8");
    cliquer_sur(noms::mot_ordinateur);
    EXPECT_EQ(potence(), "potence : 0 erreur sur 8");
    proposer_lettre('A');
    EXPECT_EQ(potence(), "potence : 1 erreur sur 8");
    proposer_lettre('O');
    proposer_lettre('B');
    proposer_lettre('C');
    EXPECT_EQ(potence(), "potence : 3 erreurs sur 8");
    cliquer_sur(noms::langue_au_chat);
    EXPECT_EQ(potence(), "potence : 0 erreur sur 8");
}

TEST_F(Accessibilite, LesTuilesSontDesBoutonsQueLeClavierAtteint) {
    ouvrir();
    for (const std::string& nom : {noms::tuile(0), noms::tuile(26)}) {
        QAccessibleInterface& tuile = interface_de(element(QString::fromStdString(nom)));
        EXPECT_EQ(tuile.role(), QAccessible::Button) << nom;
        EXPECT_TRUE(tuile.state().focusable) << nom;
        EXPECT_EQ(element(QString::fromStdString(nom)).focusPolicy(), Qt::TabFocus) << nom;
        ASSERT_NE(tuile.actionInterface(), nullptr) << nom;
        EXPECT_EQ(tuile.actionInterface()->actionNames(), (QStringList{QAccessibleActionInterface::setFocusAction(),
                                                                       QAccessibleActionInterface::pressAction()}));
    }
    EXPECT_EQ(interface_de(element(nom_de_tuile(26))).text(QAccessible::Name), "espace");
    // The viewer's area stays a bare label.
    EXPECT_NE(interface_de(element(noms::zone_liste)).role(), QAccessible::Button);
}

void presser(QWidget& w) { interface_de(w).actionInterface()->doAction(QAccessibleActionInterface::pressAction()); }

// The same tiles, clicked in one game and pressed by assistive technology in another: the
// same boards, the same messages. A press while a message is up does nothing, as a click would.
TEST_F(Accessibilite, PresserUneTuileFaitCeQueFaitUnClic) {
    const QString tuiles = "EXELANZ";
    struct partie_jouee {
        std::vector<jeu::plateau> plateaux;
        std::vector<QString> messages;
    };
    auto jouer = [&](bool presse) {
        ouvrir({"ELAN"});
        repondeur r;
        auto presser_tuile = [this](QChar lettre) {
            presser(element(nom_de_tuile(jeu::tuile_de(lettre.unicode()).value())));
            QApplication::processEvents();
        };
        // Letters not in the word, a fresh one for each message: were the press let through, it
        // would show on the board, and open no dialog of its own.
        QString pendant_les_messages = "QWY";
        if (presse) {
            r.pendant = [&] {
                const jeu::plateau avant = fenetre_->partie().lire_plateau();
                presser_tuile(pendant_les_messages.front());
                pendant_les_messages.remove(0, 1);
                EXPECT_EQ(fenetre_->partie().lire_plateau(), avant);
            };
        }
        partie_jouee partie;
        cliquer_sur(noms::mot_ordinateur);
        for (QChar lettre : tuiles) {
            if (presse) {
                presser_tuile(lettre);
            } else {
                proposer_lettre(lettre);
            }
            partie.plateaux.push_back(fenetre_->partie().lire_plateau());
            EXPECT_EQ(texte(nom_de_case(1)), QString::fromStdU16String(partie.plateaux.back().cases[1]));
        }
        partie.messages = r.messages;
        fenetre_.reset();
        return partie;
    };
    const partie_jouee cliquee = jouer(false);
    const partie_jouee pressee = jouer(true);
    EXPECT_EQ(cliquee.messages,
              (std::vector<QString>{"lettre déjà proposée", "C'est gagné !!\n\nla réponse est bien\n\nELAN"}));
    EXPECT_EQ(pressee.messages, cliquee.messages);
    EXPECT_TRUE(pressee.plateaux == cliquee.plateaux);
}

TEST_F(Accessibilite, LesBoutonsSontDesBoutonsNommesParLeurTexte) {
    ouvrir();
    repondeur r;
    cliquer_sur(noms::mot_ordinateur);
    for (const char* nom : {noms::aide, noms::mot_ordinateur, noms::proposer_mot, noms::changer_serie, noms::terminer,
                            noms::langue_au_chat}) {
        QAccessibleInterface& bouton = interface_de(element(nom));
        EXPECT_EQ(bouton.role(), QAccessible::Button) << nom;
        EXPECT_EQ(bouton.text(QAccessible::Name), element<QPushButton>(nom).text()) << nom;
        ASSERT_NE(bouton.actionInterface(), nullptr) << nom;
        EXPECT_TRUE(bouton.actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction())) << nom;
    }
}

// The press returns before the click runs: a message it opens does not hold the screen reader.
TEST_F(Accessibilite, UnePressionRevientAvantLeClic) {
    ouvrir();
    repondeur r;
    presser(element(noms::aide));
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return r.messages.size() == 2; }));
}

// What a mouse cannot click, a press does not reach: a hidden button, one behind a message, one
// hidden between the press and its click. Each wait is long enough for a click that Qt's own
// interface would delay.
TEST_F(Accessibilite, UnePressionNAtteintQueCeQuUnClicAtteindrait) {
    constexpr int quelques_clics = 300;
    ouvrir({"ZOO", "ELAN"});
    repondeur r;
    cliquer_sur(noms::mot_ordinateur);
    const jeu::plateau en_manche = fenetre_->partie().lire_plateau();
    presser(element(noms::terminer));
    presser(element(noms::proposer_mot));
    QTest::qWait(quelques_clics);
    EXPECT_TRUE(fenetre_->isVisible());
    EXPECT_TRUE(r.invites.empty());

    r.pendant = [&] {
        presser(element(noms::aide));
        presser(element(noms::langue_au_chat));
        presser(element(nom_de_tuile(jeu::tuile_de(u'Z').value())));
        QTest::qWait(quelques_clics);
    };
    cliquer_sur(noms::aide);
    r.pendant = nullptr;
    EXPECT_EQ(r.messages.size(), 2U);
    EXPECT_EQ(fenetre_->partie().lire_plateau(), en_manche);

    cliquer_sur(noms::langue_au_chat);
    r.messages.clear();
    presser(element(noms::proposer_mot));
    element<QPushButton>(noms::mot_ordinateur).click();
    QTest::qWait(quelques_clics);
    EXPECT_TRUE(r.invites.empty());
    EXPECT_TRUE(visible(noms::langue_au_chat));
}

TEST_F(Accessibilite, LaSaisieDUnMotPorteSonInvite) {
    ouvrir();
    repondeur r;
    QString nom;
    r.pendant = [&] {
        if (auto* saisie = QApplication::activeModalWidget()->findChild<QLineEdit*>(QStringLiteral("saisie"))) {
            nom = interface_de(*saisie).text(QAccessible::Name);
        }
    };
    cliquer_sur(noms::proposer_mot);
    ASSERT_EQ(r.invites.size(), 1U);
    EXPECT_EQ(nom, r.invites.front());
}

}  // namespace
}  // namespace tagrol::essais
