// Words files made into lists: what is accepted, how it is normalised, and every refusal with its place.
#include <gtest/gtest.h>

#include "aides_outil.h"
#include "fabrication.h"

namespace tagrol::listes {

// gtest finds PrintTo through the namespace of its argument, so this one stands outside the
// unnamed namespace, unlike those for the types declared inside it.
void PrintTo(const probleme& p, std::ostream* sortie) { *sortie << situer("", p); }

namespace {

using essais::liste;

// One text with the option it is read under and the words it must give, in the order of its lines;
// mots also fixes the expected count.
struct cas_accepte {
    const char* quoi;
    std::string texte;
    bool sans_accents;
    std::vector<std::string> mots;
};

// The label alone identifies a case in gtest's output; the text itself may hold control characters
// or a byte order mark.
void PrintTo(const cas_accepte& c, std::ostream* sortie) { *sortie << c.quoi; }

class FabricationAcceptee : public testing::TestWithParam<cas_accepte> {};

TEST_P(FabricationAcceptee, DonneLaListeDesMotsNormalises) {
    const fabrication faite = fabriquer(GetParam().texte, GetParam().sans_accents);
    EXPECT_EQ(faite.problemes, std::vector<probleme>{});
    EXPECT_EQ(faite.contenu, liste(GetParam().mots));
    EXPECT_EQ(faite.nombre_mots, static_cast<int>(GetParam().mots.size()));
}

// With sans_accents true, letters are brought to A to Z, and one may give two: Œ gives OE, Þ gives
// TH. Typographic apostrophes and dashes become plain ones. Blanks at the ends of a line go, those
// inside stay, so SAC  A DOS keeps both its spaces. Trimming also has to hold after the accents
// are removed, as a lone accent can leave a blank at an end: accent, space, A, space, accent,
// space, B gives A, two spaces, B.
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
                    cas_accepte{"tirets",
                                "arc–en–ciel\nchou—fleur\nsous‑marin\nlance‐pierre\nmoins−un\nvingt‒deux\n",
                                false,
                                {"ARC-EN-CIEL", "CHOU-FLEUR", "SOUS-MARIN", "LANCE-PIERRE", "MOINS-UN", "VINGT-DEUX"}},
                    cas_accepte{"tirets sans accents", "ré–écrire\n", true, {"RE-ECRIRE"}},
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
    // The size is that of 201 blocks of 20 bytes, 4020 in all: one block more than there are
    // words.
    EXPECT_EQ(faite.contenu.size(), 201U * 20);
}

// Where a problem is and what it says, as the tool shows it.
struct probleme_vu {
    // Counted from 1; 0 when the problem is the file's as a whole, as when it has no word.
    int ligne;
    // Counted from 1 in characters, not bytes: an @ after U+0301 and a space is at 3, though that
    // accent takes two bytes in UTF-8. 0 means that no single character is at fault, as for a word
    // too long or a duplicate.
    int colonne;
    std::string texte;

    friend bool operator==(const probleme_vu&, const probleme_vu&) = default;
};

void PrintTo(const probleme_vu& p, std::ostream* sortie) {
    *sortie << p.ligne << ", " << p.colonne << " : " << p.texte;
}

std::vector<probleme_vu> vus(const fabrication& faite) {
    std::vector<probleme_vu> v;
    for (const probleme& p : faite.problemes) {
        // The fourth field of probleme, the reason without the quoted word, is left out here; the
        // test on the first problems kept compares it.
        v.push_back({p.ligne, p.colonne, p.texte});
    }
    return v;
}

struct cas_refuse {
    const char* quoi;
    std::string texte;
    bool sans_accents;
    std::vector<probleme_vu> problemes;
};

void PrintTo(const cas_refuse& c, std::ostream* sortie) { *sortie << c.quoi; }

class FabricationRefusee : public testing::TestWithParam<cas_refuse> {};

TEST_P(FabricationRefusee, ListeChaqueProblemeEtNEcritRien) {
    const fabrication faite = fabriquer(GetParam().texte, GetParam().sans_accents);
    EXPECT_EQ(vus(faite), GetParam().problemes);
    // One problem is enough to leave the content empty, even when other lines are good, such as
    // the chat above été.
    EXPECT_EQ(faite.contenu, "");
}

const std::string signe_arobase =
    "le signe « @ » ne se joue pas ; seuls l'espace, l'apostrophe et le trait d'union se jouent";
const std::string pas_du_texte = "le fichier n'a pas pu être lu comme du texte ; enregistrez-le en UTF-8";
const std::string rien_a_jouer = "une fois les accents retirés, il ne reste rien à jouer ; effacez la ligne";
const std::string aucun_mot = "aucun mot : écrivez un mot par ligne";
// This relies on mots_distincts giving HS as its 201st word; another order in that helper would
// change the message.
const std::string deux_cent_unieme =
    "« HS » : c'est le 201e mot, et une série en tient 200 au plus ; retirez des mots ou "
    "faites-en une autre série";

INSTANTIATE_TEST_SUITE_P(
    Textes, FabricationRefusee,
    testing::Values(
        // One message for a fault however often the line has it.
        cas_refuse{
            "accents",
            "chat\nété\n",
            false,
            {{2, 1, "« été » : la lettre « é » ne se joue pas avec --strict ; sans --strict, elle devient « E »"}}},
        cas_refuse{"signe", "ch@t", false, {{1, 3, "« ch@t » : " + signe_arobase}}},
        cas_refuse{
            "chiffres", "r2d2", false, {{1, 2, "« r2d2 » : les chiffres ne se jouent pas ; écrivez-les en lettres"}}},
        // 0x81 is no Windows-1252 character: the text is not read in that code page. Its bytes are
        // told once, for the file.
        cas_refuse{"tabulation et octet non UTF-8",
                   "  x\tch\xE9\x81",
                   false,
                   {{1, 4,
                     "« x␉ch\uFFFD\uFFFD » : une tabulation (U+0009), après « x », ne se joue pas ; mettez une espace "
                     "à sa place"},
                    {1, 7, "« x␉ch\uFFFD\uFFFD » : " + pas_du_texte}}},
        cas_refuse{"octets non UTF-8 sur plusieurs lignes",
                   "chat\nch\xE9\x81t\n\x81\n",
                   true,
                   {{2, 3, "« ch\uFFFD\uFFFDt » : " + pas_du_texte}}},
        cas_refuse{"caractère hors du plan de base",
                   "chat😀",
                   false,
                   {{1, 5,
                     "« chat😀 » : le signe « 😀 » ne se joue pas ; seuls l'espace, l'apostrophe et le trait d'union se "
                     "jouent"}}},
        cas_refuse{
            "accent combinant",
            "e\u0301",
            false,
            {{1, 2, "« e\u0301 » : l'accent sur « e » ne se joue pas avec --strict ; sans --strict, il est retiré"}}},
        cas_refuse{"lettre sans base",
                   "jəudi",
                   true,
                   {{1, 2, "« jəudi » : la lettre « ə » ne se joue pas ; seules les lettres de A à Z se jouent"}}},
        cas_refuse{
            "lettre écrite autrement, avec --strict",
            "straße",
            false,
            {{1, 5, "« straße » : la lettre « ß » ne se joue pas avec --strict ; sans --strict, elle devient « SS »"}}},
        cas_refuse{
            "trop long", "ABCDEFGHIJKLMNOPQRST", false, {{1, 0, "« ABCDEFGHIJKLMNOPQRST » a 20 lettres : 19 au plus"}}},
        cas_refuse{"trop long une fois les accents retirés",
                   "ŒŒŒŒŒŒŒŒŒŒ",
                   true,
                   {{1, 0, "« ŒŒŒŒŒŒŒŒŒŒ » a 20 lettres : 19 au plus"}}},
        cas_refuse{"doublons",
                   "chat\nchien\nChat\n CHAT\n",
                   false,
                   {{3, 0,
                     "« Chat » est déjà à la ligne 1, écrit « chat » : les deux font « CHAT » dans le jeu ; effacez "
                     "l'une des deux lignes"},
                    {4, 0,
                     "« CHAT » est déjà à la ligne 1, écrit « chat » : les deux font « CHAT » dans le jeu ; effacez "
                     "l'une des deux lignes"}}},
        cas_refuse{"doublon une fois les accents retirés",
                   "été\nete",
                   true,
                   {{2, 0,
                     "« ete » est déjà à la ligne 1, écrit « été » : les deux font « ETE » dans le jeu ; effacez l'une "
                     "des deux lignes"}}},
        cas_refuse{"mot vide",
                   "chat\n\u0301\n \u0301 \u0301\n",
                   true,
                   {{2, 0, "« \u0301 » : " + rien_a_jouer}, {3, 0, "« \u0301 \u0301 » : " + rien_a_jouer}}},
        cas_refuse{"espace avant un caractère refusé", "\u0301 @", true, {{1, 3, "« \u0301 @ » : " + signe_arobase}}},
        cas_refuse{"aucun mot", "# rien\n\n", false, {{0, 0, aucun_mot}}},
        cas_refuse{"fichier vide", "", false, {{0, 0, aucun_mot}}},
        cas_refuse{"201 mots", outil::en_lignes(outil::mots_distincts(201)), false, {{201, 0, deux_cent_unieme}}},
        cas_refuse{"au-delà de 200 mots, un mot n'est vu que seul",
                   outil::en_lignes(outil::mots_distincts(201)) + "AA\nA@\n",
                   false,
                   {{201, 0, deux_cent_unieme}, {203, 2, "« A@ » : " + signe_arobase}}},
        cas_refuse{"dans l'ordre des lignes",
                   "chat\nch@t\nABCDEFGHIJKLMNOPQRST\nchat\n",
                   false,
                   {{2, 3, "« ch@t » : " + signe_arobase},
                    {3, 0, "« ABCDEFGHIJKLMNOPQRST » a 20 lettres : 19 au plus"},
                    {4, 0, "« chat » est déjà à la ligne 1 ; effacez l'une des deux lignes"}}}));

TEST(FabricationRefusee, GardeLesPremiersProblemesEtLesCompteTous) {
    std::string texte;
    for (int i = 0; i < 100000; ++i) {
        texte += "@\n";
    }
    const fabrication faite = fabriquer(texte, false);
    // One a line, and the 201st word once.
    EXPECT_EQ(faite.nombre_problemes, 100001);
    EXPECT_EQ(faite.lignes_a_corriger, 100000);
    EXPECT_EQ(faite.mots_jouables, 0);
    // The list stops at 20 problems while the counts above go on to the end of the text.
    ASSERT_EQ(faite.problemes.size(), 20U);
    EXPECT_EQ(faite.problemes.back(), (probleme{20, 1, "« @ » : " + signe_arobase, signe_arobase}));
}

TEST(Fabrication, SitueChaqueProblemeDansSonFichier) {
    // The column, 5 here, does not appear in the text shown.
    EXPECT_EQ(situer("mots.txt", {3, 5, "x", "x"}), "mots.txt, ligne 3 : x");
    EXPECT_EQ(situer("mots.txt", {0, 0, aucun_mot, aucun_mot}), "mots.txt : aucun mot : écrivez un mot par ligne");
}

}  // namespace
}  // namespace tagrol::listes
