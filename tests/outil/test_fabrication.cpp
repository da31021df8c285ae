// Words files made into lists: what is accepted, how it is normalised, and every refusal with its place.
#include <gtest/gtest.h>

#include "aides_outil.h"
#include "fabrication.h"

namespace tagrol::listes {

void PrintTo(const probleme& p, std::ostream* sortie) { *sortie << situer("", p); }

namespace {

using essais::liste;

struct cas_accepte {
    const char* quoi;
    std::string texte;
    bool sans_accents;
    std::vector<std::string> mots;
};

void PrintTo(const cas_accepte& c, std::ostream* sortie) { *sortie << c.quoi; }

class FabricationAcceptee : public testing::TestWithParam<cas_accepte> {};

TEST_P(FabricationAcceptee, DonneLaListeDesMotsNormalises) {
    const fabrication faite = fabriquer(GetParam().texte, GetParam().sans_accents);
    EXPECT_EQ(faite.problemes, std::vector<probleme>{});
    EXPECT_EQ(faite.contenu, liste(GetParam().mots));
    EXPECT_EQ(faite.nombre_mots, static_cast<int>(GetParam().mots.size()));
}

INSTANTIATE_TEST_SUITE_P(
    Textes, FabricationAcceptee,
    testing::Values(cas_accepte{"simple", "chat\npomme de terre\n", false, {"CHAT", "POMME DE TERRE"}},
                    cas_accepte{"blancs et commentaires",
                                "# animaux\n\n  Chat  \r\n\tchien\t\n   # encore\n\r\n",
                                false,
                                {"CHAT", "CHIEN"}},
                    cas_accepte{"sans fin de ligne", "zebre", false, {"ZEBRE"}},
                    cas_accepte{"marque d'ordre", "\xEF\xBB\xBFzebre\n", false, {"ZEBRE"}},
                    cas_accepte{"apostrophe", "aujourd’hui\npresqu'ile\n", false, {"AUJOURD'HUI", "PRESQU'ILE"}},
                    cas_accepte{
                        "ponctuation des tuiles", "arc-en-ciel\nsac  a dos\n", false, {"ARC-EN-CIEL", "SAC  A DOS"}},
                    cas_accepte{"19 caractères", "ABCDEFGHIJKLMNOPQRS", false, {"ABCDEFGHIJKLMNOPQRS"}},
                    cas_accepte{"accents retirés",
                                "Éléphant\nœuf\nça\nÆsir\nŸvette\n",
                                true,
                                {"ELEPHANT", "OEUF", "CA", "AESIR", "YVETTE"}},
                    cas_accepte{"lettres écrites autrement en capitales",
                                "Straße\nẞ\nÆble\nŒuvre\nØre\nŁódź\nĐakovo\nÞór\nþing\n",
                                true,
                                {"STRASSE", "SS", "AEBLE", "OEUVRE", "ORE", "LODZ", "DAKOVO", "THOR", "THING"}},
                    cas_accepte{"accents combinants retirés", "E\u0301te\u0301\n", true, {"ETE"}},
                    cas_accepte{"espaces laissées par un accent retiré",
                                " \u034A y\nGUEULE \u0332\n  Éléphant  \u0301\n\u0301 A \u0301 B\n",
                                true,
                                {"Y", "GUEULE", "ELEPHANT", "A  B"}}));

TEST(FabricationAcceptee, TientDeuxCentsMots) {
    const fabrication faite = fabriquer(outil::en_lignes(outil::mots_distincts(200)), false);
    EXPECT_TRUE(faite.problemes.empty());
    EXPECT_EQ(faite.nombre_mots, 200);
    EXPECT_EQ(faite.contenu.size(), 201U * 20);
}

struct cas_refuse {
    const char* quoi;
    std::string texte;
    bool sans_accents;
    std::vector<probleme> problemes;
};

void PrintTo(const cas_refuse& c, std::ostream* sortie) { *sortie << c.quoi; }

class FabricationRefusee : public testing::TestWithParam<cas_refuse> {};

TEST_P(FabricationRefusee, ListeChaqueProblemeEtNEcritRien) {
    const fabrication faite = fabriquer(GetParam().texte, GetParam().sans_accents);
    EXPECT_EQ(faite.problemes, GetParam().problemes);
    EXPECT_EQ(faite.contenu, "");
}

const std::string e_aigu = "le caractère « é » (U+00E9) n'a pas de tuile ; sans --strict, il devient « E »";
const std::string trop_long = "20 caractères : un mot en a 19 au plus";

INSTANTIATE_TEST_SUITE_P(
    Textes, FabricationRefusee,
    testing::Values(
        cas_refuse{"accents", "chat\nété\n", false, {{2, 1, e_aigu}, {2, 3, e_aigu}}},
        cas_refuse{"signe", "ch@t", false, {{1, 3, "le caractère « @ » (U+0040) n'a pas de tuile"}}},
        cas_refuse{"chiffres",
                   "r2d2",
                   false,
                   {{1, 2, "le caractère « 2 » (U+0032) n'a pas de tuile"},
                    {1, 4, "le caractère « 2 » (U+0032) n'a pas de tuile"}}},
        // 0x81 is no Windows-1252 character: the text is not read in that code page.
        cas_refuse{"tabulation et octet non UTF-8",
                   "  x\tch\xE9\x81",
                   false,
                   {{1, 4, "le caractère « ␉ » (U+0009) n'a pas de tuile"},
                    {1, 7, "l'octet 0xE9 n'est pas de l'UTF-8 : le fichier doit être enregistré en UTF-8"},
                    {1, 8, "l'octet 0x81 n'est pas de l'UTF-8 : le fichier doit être enregistré en UTF-8"}}},
        cas_refuse{"caractère hors du plan de base",
                   "chat😀",
                   false,
                   {{1, 5, "le caractère « 😀 » (U+1F600) n'a pas de tuile"}}},
        cas_refuse{"accent combinant",
                   "e\u0301",
                   false,
                   {{1, 2, "le caractère « \u0301 » (U+0301) n'a pas de tuile ; sans --strict, il est retiré"}}},
        cas_refuse{"lettre sans base", "ŋa", true, {{1, 1, "le caractère « ŋ » (U+014B) n'a pas de tuile"}}},
        cas_refuse{"lettre écrite autrement, avec --strict",
                   "straße",
                   false,
                   {{1, 5, "le caractère « ß » (U+00DF) n'a pas de tuile ; sans --strict, il devient « SS »"}}},
        cas_refuse{"trop long", "ABCDEFGHIJKLMNOPQRST", false, {{1, 0, trop_long}}},
        cas_refuse{"trop long une fois les accents retirés", "ŒŒŒŒŒŒŒŒŒŒ", true, {{1, 0, trop_long}}},
        cas_refuse{"doublons",
                   "chat\nchien\nChat\n CHAT\n",
                   false,
                   {{3, 0, "« CHAT » est déjà à la ligne 1"}, {4, 0, "« CHAT » est déjà à la ligne 1"}}},
        cas_refuse{"doublon une fois les accents retirés", "été\nete", true, {{2, 0, "« ETE » est déjà à la ligne 1"}}},
        cas_refuse{"mot vide", "chat\n\u0301\n \u0301 \u0301\n", true, {{2, 0, "mot vide"}, {3, 0, "mot vide"}}},
        cas_refuse{"espace avant un caractère refusé",
                   "\u0301 \u014B",
                   true,
                   {{1, 3, "le caractère « ŋ » (U+014B) n'a pas de tuile"}}},
        cas_refuse{"aucun mot", "# rien\n\n", false, {{0, 0, "aucun mot"}}},
        cas_refuse{"fichier vide", "", false, {{0, 0, "aucun mot"}}},
        cas_refuse{"201 mots",
                   outil::en_lignes(outil::mots_distincts(201)),
                   false,
                   {{201, 0, "201e mot : une série en tient 200 au plus"}}},
        cas_refuse{"au-delà de 200 mots, un mot n'est vu que seul",
                   outil::en_lignes(outil::mots_distincts(201)) + "AA\nA@\n",
                   false,
                   {{201, 0, "201e mot : une série en tient 200 au plus"},
                    {203, 2, "le caractère « @ » (U+0040) n'a pas de tuile"}}},
        cas_refuse{"dans l'ordre des lignes",
                   "chat\nch@t\nABCDEFGHIJKLMNOPQRST\nchat\n",
                   false,
                   {{2, 3, "le caractère « @ » (U+0040) n'a pas de tuile"},
                    {3, 0, trop_long},
                    {4, 0, "« CHAT » est déjà à la ligne 1"}}}));

TEST(FabricationRefusee, GardeLesPremiersProblemesEtLesCompteTous) {
    std::string texte;
    for (int i = 0; i < 100000; ++i) {
        texte += "@\n";
    }
    const fabrication faite = fabriquer(texte, false);
    // One a line, and the 201st word once.
    EXPECT_EQ(faite.nombre_problemes, 100001);
    ASSERT_EQ(faite.problemes.size(), 20U);
    EXPECT_EQ(faite.problemes.back(), (probleme{20, 1, "le caractère « @ » (U+0040) n'a pas de tuile"}));
}

TEST(Fabrication, SitueChaqueProblemeDansSonFichier) {
    EXPECT_EQ(situer("mots.txt", {3, 5, "x"}), "mots.txt, ligne 3, colonne 5 : x");
    EXPECT_EQ(situer("mots.txt", {4, 0, "mot vide"}), "mots.txt, ligne 4 : mot vide");
    EXPECT_EQ(situer("mots.txt", {0, 0, "aucun mot"}), "mots.txt : aucun mot");
}

}  // namespace
}  // namespace tagrol::listes
