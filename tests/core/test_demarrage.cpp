// Start-up and the board reset.
#include "partie.h"

namespace tagrol::essais {
namespace {

using Demarrage = Partie;

// No demarrer call here: the fixture's board is read exactly as construction left it, which gives
// the later tests their starting point.
TEST_F(Demarrage, AvantLeChargementLePlateauEstCeluiDeLaFenetreCreee) {
    EXPECT_EQ(vu().prop[0], u"A");
    EXPECT_EQ(vu().prop[28], u"A");
    EXPECT_EQ(pieces(), std::vector<bool>(9, true));
    EXPECT_TRUE(boutons_au_repos());
    EXPECT_FALSE(vu().File1.visible);
    EXPECT_EQ(vu().Serie, u"Série: général: 98 mots");
    EXPECT_EQ(vu().SCOREVALEUR, u"0/0");
}

TEST_F(Demarrage, LeChargementRemplitLesTuilesEtVisePremiereListe) {
    demarrer({"CHAT"});
    for (int i = 0; i < 26; ++i) {
        // Tile i carries the letter i places after A, so 0 gives A and 25 gives Z; the three tiles
        // after them are checked apart.
        EXPECT_EQ(vu().prop[i], std::u16string(1, static_cast<char16_t>(u'A' + i)));
    }
    EXPECT_EQ(vu().prop[26], u" ");
    EXPECT_EQ(vu().prop[27], u"'");
    EXPECT_EQ(vu().prop[28], u"-");
    EXPECT_EQ(source.semis, 1);
    EXPECT_FALSE(vu().File1.visible);
    EXPECT_FALSE(vu().File1.actif);
    EXPECT_EQ(etat().serie, u"general");
    EXPECT_EQ(etat().fichier, dossier.chemin_texte() + u"/general");
    // Untouched until the first round.
    EXPECT_EQ(pieces(), std::vector<bool>(9, true));
    EXPECT_EQ(cases(), std::u16string(19, u'.'));
    // The same label as before loading, though demarrer was given the single word CHAT: loading
    // does not recount the words shown.
    EXPECT_EQ(vu().Serie, u"Série: général: 98 mots");
    EXPECT_EQ(etat().erreurs, 0);
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(Demarrage, UnDossierFiniParUnSeparateurNeLeDoublePas) {
    le_jeu.Form_Load(u"/opt/jeu/");
    EXPECT_EQ(etat().fichier, u"/opt/jeu/general");
    le_jeu.Form_Load(u"/opt/jeu");
    EXPECT_EQ(etat().fichier, u"/opt/jeu/general");
}

TEST_F(Demarrage, UneTuileAvantToutePartieNeFaitRien) {
    demarrer({"CHAT"});
    // A copy by value, so the clicks below cannot change what the board is compared with.
    const plateau avant = vu();
    for (int i = 0; i <= 28; ++i) {
        le_jeu.prop_Click(i);
    }
    EXPECT_EQ(vu(), avant);
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(Demarrage, LaRemiseAZeroCacheLePenduSaufLeSol) {
    demarrer({"CHAT"});
    le_jeu.effacer_jeu();
    // Loading leaves this at 0 and the reset puts it one lower, so -1 shows that the reset ran.
    EXPECT_EQ(etat().erreurs, -1);
    EXPECT_EQ(pieces(), std::vector<bool>({false, false, false, false, false, false, false, false, true}));
    EXPECT_EQ(cases(), std::u16string(19, u'.'));
    EXPECT_EQ(vu().prop[25], u"Z");
}

TEST_F(Demarrage, DesTuilesHorsDuJeuSontIgnorees) {
    demarrer({"CHAT"});
    // A round must be under way: before one, even valid tiles do nothing, and the test would pass
    // without any range check.
    le_jeu.nouveau_Click();
    const plateau avant = vu();
    // Valid tiles run from 0 to 28, so -1 and 29 are the nearest misses on either side.
    for (const int i : {-1, 29, 1000, INT32_MIN}) {
        le_jeu.prop_Click(i);
    }
    EXPECT_EQ(vu(), avant);
}

}  // namespace
}  // namespace tagrol::essais
