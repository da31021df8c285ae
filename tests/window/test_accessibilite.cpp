// What a screen reader gets from the board, read and pressed through Qt's accessibility interfaces.
#include <QAccessible>
#include <QAccessibleActionInterface>

#include "aides.h"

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
            textes.push_back(interface_de(element(QString::fromStdString(noms::case_mot(i)))).text(QAccessible::Name));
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
    auto potence = [this] { return interface_de(element(noms::panneau_potence)).text(QAccessible::Description); };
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

TEST_F(Accessibilite, LesTuilesSontDesBoutonsHorsDuFocus) {
    ouvrir();
    for (const char* nom : {"prop_0", "prop_26"}) {
        QAccessibleInterface& tuile = interface_de(element(nom));
        EXPECT_EQ(tuile.role(), QAccessible::Button) << nom;
        EXPECT_FALSE(tuile.state().focusable) << nom;
        ASSERT_NE(tuile.actionInterface(), nullptr) << nom;
        EXPECT_EQ(tuile.actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    }
    EXPECT_EQ(interface_de(element("prop_26")).text(QAccessible::Name), "espace");
    // The viewer's area stays a bare label.
    EXPECT_NE(interface_de(element(noms::zone_liste)).role(), QAccessible::Button);
}

// The same tiles, clicked in one game and pressed by assistive technology in another: the
// same boards, the same messages. A press while a message is up does nothing, as a click would.
TEST_F(Accessibilite, PresserUneTuileFaitCeQueFaitUnClic) {
    const QString tuiles = "EXELANZ";
    struct partie_jouee {
        std::vector<plateau> plateaux;
        std::vector<QString> messages;
    };
    auto jouer = [&](bool presser) {
        ouvrir({"ELAN"});
        repondeur r;
        auto presse = [this](QChar lettre) {
            QWidget& tuile = element(QString::fromStdString(noms::tuile(tuile_de(lettre.unicode()).value())));
            interface_de(tuile).actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        };
        // Letters not in the word, a fresh one for each message: were the press let through, it
        // would show on the board, and open no dialog of its own.
        QString pendant_les_messages = "QWY";
        if (presser) {
            r.pendant = [&] {
                const plateau avant = fenetre_->partie().lire_plateau();
                presse(pendant_les_messages.front());
                pendant_les_messages.remove(0, 1);
                EXPECT_EQ(fenetre_->partie().lire_plateau(), avant);
            };
        }
        partie_jouee partie;
        cliquer_sur(noms::mot_ordinateur);
        for (QChar lettre : tuiles) {
            if (presser) {
                presse(lettre);
            } else {
                proposer_lettre(lettre);
            }
            partie.plateaux.push_back(fenetre_->partie().lire_plateau());
            EXPECT_EQ(texte(QStringLiteral("Etiquette2_1")),
                      QString::fromStdU16String(partie.plateaux.back().cases[1]));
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

}  // namespace
}  // namespace tagrol::essais
