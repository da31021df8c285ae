// What a screen reader hears and reads of a round: the news as each change comes, and the word,
// the gallows, the score and the tiles whenever it looks.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <QWidget>

#include "aides_fenetre.h"
#include "ecoute_des_annonces.h"

namespace tagrol::essais {
namespace {

class Annonces : public fenetre_test {
protected:
    void activer() {
        QApplication::setActiveWindow(fenetre_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre_.get()));
        QApplication::processEvents();
    }
    void jouer(QChar lettre) {
        proposer_lettre(lettre);
        QApplication::processEvents();
    }
    QString nom(const QString& objet) const {
        return QAccessible::queryAccessibleInterface(&element(objet))->text(QAccessible::Name);
    }
    fenetre::fenetre_du_jeu& ouvrir(const std::vector<std::string>& mots) {
        fenetre::fenetre_du_jeu& f = fenetre_test::ouvrir(mots);
        ecoute_.ecouter(f, noms::annonces);
        return f;
    }
    std::vector<QString>& entendues() { return ecoute_.entendues; }

    ecoute_des_annonces ecoute_;
};

// A won round: its length, counting the apostrophe and the space it shows; each tile, found with
// its count or missed with the misses so far; nothing for a tile already played, whose message
// says it; and once the win's message is closed and the window active again, the score.
TEST_F(Annonces, UneMancheGagneeSEntendDuDebutAuScore) {
    ouvrir({"L'AIR PUR"});
    activer();
    repondeur r;
    cliquer_sur(noms::mot_ordinateur);
    for (QChar lettre : QStringLiteral("RZR' AILPU")) {
        jouer(lettre);
        activer();
    }
    EXPECT_EQ(entendues(), (std::vector<QString>{
                               "mot de 9 lettres",
                               "R : 2 fois",
                               "Z : absent, 1 erreur sur 8",
                               "apostrophe : 1 fois",
                               "espace : 1 fois",
                               "A : 1 fois",
                               "I : 1 fois",
                               "L : 1 fois",
                               "P : 1 fois",
                               "U : 1 fois",
                               "score : 1 manche gagnée sur 1",
                           }));
    EXPECT_EQ(r.messages.front(), "lettre déjà proposée");
}

// Behind a message the screen reader is in the message: the sentence waits for the window to be
// active again, and comes after its focus, once.
TEST_F(Annonces, DerriereUnMessageLaPhraseAttend) {
    ouvrir({"ZOO", "ELAN"});
    activer();
    repondeur r({{"ABC"}});
    cliquer_sur(noms::mot_ordinateur);
    for (QChar lettre : QStringLiteral("ABCDEFG")) {
        jouer(lettre);
    }
    const std::vector<QString> avant_la_fin = entendues();
    jouer(u'H');
    ASSERT_FALSE(entendues().empty());
    EXPECT_EQ(entendues().back(), "H : absent, 8 erreurs sur 8");
    EXPECT_EQ(r.messages.back(), "C'est perdu : la réponse était ZOO");
    QApplication::processEvents();
    EXPECT_EQ(entendues().size(), avant_la_fin.size() + 1);
    activer();
    EXPECT_EQ(entendues().back(), "score : 0 manche gagnée sur 1");
    activer();
    EXPECT_EQ(entendues().size(), avant_la_fin.size() + 2);

    // A typed word's round starts once its question is closed.
    cliquer_sur(noms::proposer_mot);
    EXPECT_EQ(entendues().size(), avant_la_fin.size() + 2);
    activer();
    EXPECT_EQ(entendues().back(), "mot de 3 lettres");
}

// The state read at any time: the word as one sentence, the gallows' misses, the score with its
// meaning, each tile played with what it found; between rounds no word to read.
TEST_F(Annonces, LEtatSeLitAToutMoment) {
    ouvrir({"A-BA"});
    repondeur r;
    EXPECT_EQ(nom(noms::score), "score : 0 manche gagnée sur 0");
    EXPECT_FALSE(visible(noms::mot));
    cliquer_sur(noms::mot_ordinateur);
    EXPECT_TRUE(visible(noms::mot));
    EXPECT_EQ(nom(noms::mot), "4 lettres : cachée, cachée, cachée, cachée");
    jouer(u'A');
    jouer(u'-');
    jouer(u'Z');
    jouer(u'Y');
    EXPECT_EQ(nom(noms::mot), "4 lettres : A, trait d'union, cachée, A");
    EXPECT_EQ(nom(noms::panneau_potence), "potence : 2 erreurs sur 8");
    EXPECT_EQ(nom(nom_de_tuile(0)), "A : déjà proposée, 2 fois");
    EXPECT_EQ(nom(nom_de_tuile(28)), "trait d'union : déjà proposée, 1 fois");
    EXPECT_EQ(nom(nom_de_tuile(25)), "Z : déjà proposée, absente");
    EXPECT_EQ(nom(nom_de_tuile(1)), "B");
    jouer(u'B');
    EXPECT_EQ(nom(noms::score), "score : 1 manche gagnée sur 1");
    EXPECT_EQ(nom(nom_de_tuile(0)), "A");
    EXPECT_FALSE(visible(noms::mot));
}

}  // namespace
}  // namespace tagrol::essais
