// Each kind of refusal as a teacher reads it: in the list tool's words, beside the line in the editor and in its list
// of problems.
#include <gtest/gtest.h>

#include <optional>

#include "analyse_du_texte.h"
#include "fabrication.h"

namespace tagrol::edition {
namespace {

// One row of the table below. The rows are filled by position, so a field moved here changes the
// meaning of each row. The last two fields go together: the test leaves when a_cote is empty and
// otherwise dereferences dans_la_liste without looking, so a row that sets the first must set the
// second.
struct cas_message {
    const char* quoi;
    // Raw bytes, not necessarily valid UTF-8: one row holds \xE9\x81 on purpose.
    std::string texte;
    // With --strict, as the shipped lists are made; the editor never works so.
    bool strict;
    // The line of the first problem, 0 for the file's own.
    int ligne;
    // The whole sentence as situer gives it, file name included: "mots.txt, ligne 1 : …", or
    // "mots.txt : …" when the problem belongs to no line.
    std::string outil;
    // Beside the line, then in the list of problems; none where the editor never sees such a text.
    std::optional<std::string> a_cote;
    // The same problem without the file name, starting with a capital: "Ligne 3 : …", or just the
    // sentence when the line is 0.
    std::optional<std::string> dans_la_liste;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// cas_message. Without it a failing row would be shown as a dump of the struct's bytes instead of
// its label.
void PrintTo(const cas_message& c, std::ostream* sortie) { *sortie << c.quoi; }

// Empty, since the parameter holds what a case needs. The plain TESTs further down share the name
// but not this fixture: GoogleTest registers the parameterised cases under Refus/Messages, so the
// two do not clash.
class Messages : public testing::TestWithParam<cas_message> {};

// Runs one text through the list maker, then, if the editor can meet such a text, through
// analyser, and compares the wording in both places. Just the first problem of each result is
// looked at, so a row whose text has several faults must expect the one reported first.
TEST_P(Messages, DisentCeQuiNeVaPasEtQuoiFaire) {
    const cas_message& c = GetParam();
    // The second argument is the opposite of strict: a row with strict false passes true, the
    // tolerant mode, which the direct calls to fabriquer further down use too.
    const listes::fabrication faite = listes::fabriquer(c.texte, !c.strict);
    // An ASSERT and not an EXPECT: front() on an empty vector is undefined, so the test has to
    // stop here.
    ASSERT_FALSE(faite.problemes.empty());
    EXPECT_EQ(faite.problemes.front().ligne, c.ligne);
    EXPECT_EQ(listes::situer("mots.txt", faite.problemes.front()), c.outil);
    // Nothing a teacher cannot read: no code point but an invisible character's, no tile, no command.
    EXPECT_EQ(c.outil.find("tuile"), std::string::npos);
    // Both searches run on the expected sentence, which the comparison above ties to the real one.
    // A row worded badly therefore fails even when the code agrees with it.
    EXPECT_EQ(c.outil.find("tagrol"), std::string::npos);
    // The two --strict rows and the one with unreadable bytes stop here.
    if (!c.a_cote) {
        return;
    }
    const analyse_du_texte analyse = analyser(c.texte);
    ASSERT_FALSE(analyse.problemes.empty());
    if (c.ligne > 0) {
        EXPECT_EQ(analyse.apercu.at(static_cast<std::size_t>(c.ligne) - 1), *c.a_cote);
    }
    EXPECT_EQ(probleme_situe(analyse.problemes.front()), *c.dans_la_liste);
}

// "mot", "motb", … all different.
std::string mot_numero(int i) {
    std::string mot = "mot";
    // Writes i in base 26 with letters, lowest digit first, because figures would be refused as
    // unplayable. 0 adds nothing, 1 gives "motb", 26 gives "motab", and 200 gives 18 then 7, so
    // "motsh". The highest digit is never 0, so no suffix ends in "a" and two numbers cannot give
    // the same word.
    for (int n = i; n > 0; n /= 26) {
        mot += static_cast<char>('a' + n % 26);
    }
    return mot;
}

// One word more than the 200 a series holds. The words must differ, or a duplicate would be
// reported before the limit is reached.
std::string deux_cent_un_mots() {
    std::string texte;
    for (int i = 0; i < 201; ++i) {
        texte += mot_numero(i) + '\n';
    }
    return texte;
}

// The wording beside the line drops the quoted word that the other two carry. The quotation itself
// may differ from the text: a tab is shown as ␉ and U+2066 as U+FFFD, while U+200B and U+00A0 stay
// as they are. Lengths are those of the word as played: "pomme de terre sauvage" is 5 + 2 + 5 + 7
// letters and 3 spaces, so 22, and ten œ count as 20. The unit changes with the content: letters
// alone, letters and signs, or signs with a note that spaces count.
INSTANTIATE_TEST_SUITE_P(
    Refus, Messages,
    testing::Values(
        cas_message{"chiffres", "CM2 et CE1", false, 1,
                    "mots.txt, ligne 1 : « CM2 et CE1 » : les chiffres ne se jouent pas ; écrivez-les en lettres",
                    "✗ les chiffres ne se jouent pas ; écrivez-les en lettres",
                    "Ligne 1 : « CM2 et CE1 » : les chiffres ne se jouent pas ; écrivez-les en lettres"},
        cas_message{"signe", "ch@t", false, 1,
                    "mots.txt, ligne 1 : « ch@t » : le signe « @ » ne se joue pas ; seuls l'espace, l'apostrophe et "
                    "le trait d'union se jouent",
                    "✗ le signe « @ » ne se joue pas ; seuls l'espace, l'apostrophe et le trait d'union se jouent",
                    "Ligne 1 : « ch@t » : le signe « @ » ne se joue pas ; seuls l'espace, l'apostrophe et le trait "
                    "d'union se jouent"},
        cas_message{"image", "chat😀", false, 1,
                    "mots.txt, ligne 1 : « chat😀 » : le signe « 😀 » ne se joue pas ; seuls l'espace, l'apostrophe "
                    "et le trait d'union se jouent",
                    "✗ le signe « 😀 » ne se joue pas ; seuls l'espace, l'apostrophe et le trait d'union se jouent",
                    "Ligne 1 : « chat😀 » : le signe « 😀 » ne se joue pas ; seuls l'espace, l'apostrophe et le trait "
                    "d'union se jouent"},
        cas_message{"caractère illisible", "ch\uFFFDt", false, 1,
                    "mots.txt, ligne 1 : « ch\uFFFDt » : un caractère illisible, « \uFFFD », ne se joue pas ; "
                    "retapez ce qu'il remplace",
                    "✗ un caractère illisible, « \uFFFD », ne se joue pas ; retapez ce qu'il remplace",
                    "Ligne 1 : « ch\uFFFDt » : un caractère illisible, « \uFFFD », ne se joue pas ; retapez ce qu'il "
                    "remplace"},
        cas_message{"caractère invisible", "tab\u200Bulé", false, 1,
                    "mots.txt, ligne 1 : « tab\u200Bulé » : un caractère invisible (U+200B), après « tab », ne se "
                    "joue pas ; effacez-le",
                    "✗ un caractère invisible (U+200B), après « tab », ne se joue pas ; effacez-le",
                    "Ligne 1 : « tab\u200Bulé » : un caractère invisible (U+200B), après « tab », ne se joue pas ; "
                    "effacez-le"},
        cas_message{
            "caractère invisible au début", "\u2066chat", false, 1,
            "mots.txt, ligne 1 : « \uFFFDchat » : un caractère invisible (U+2066), au début, ne se joue pas "
            "; effacez-le",
            "✗ un caractère invisible (U+2066), au début, ne se joue pas ; effacez-le",
            "Ligne 1 : « \uFFFDchat » : un caractère invisible (U+2066), au début, ne se joue pas ; effacez-le"},
        cas_message{"tabulation", "pomme\tde terre", false, 1,
                    "mots.txt, ligne 1 : « pomme␉de terre » : une tabulation (U+0009), après « pomme », ne se joue "
                    "pas ; mettez une espace à sa place",
                    "✗ une tabulation (U+0009), après « pomme », ne se joue pas ; mettez une espace à sa place",
                    "Ligne 1 : « pomme␉de terre » : une tabulation (U+0009), après « pomme », ne se joue pas ; mettez "
                    "une espace à sa place"},
        cas_message{"espace insécable", "pomme\u00A0de terre", false, 1,
                    "mots.txt, ligne 1 : « pomme\u00A0de terre » : une espace insécable (U+00A0), après « pomme », ne "
                    "se joue pas ; mettez une espace ordinaire à sa place",
                    "✗ une espace insécable (U+00A0), après « pomme », ne se joue pas ; mettez une espace ordinaire "
                    "à sa place",
                    "Ligne 1 : « pomme\u00A0de terre » : une espace insécable (U+00A0), après « pomme », ne se joue "
                    "pas ; mettez une espace ordinaire à sa place"},
        cas_message{"lettre d'un autre alphabet", "жук", false, 1,
                    "mots.txt, ligne 1 : « жук » : la lettre « ж » ne se joue pas ; seules les lettres de A à Z se "
                    "jouent",
                    "✗ la lettre « ж » ne se joue pas ; seules les lettres de A à Z se jouent",
                    "Ligne 1 : « жук » : la lettre « ж » ne se joue pas ; seules les lettres de A à Z se jouent"},
        cas_message{"accent que le jeu n'a pas", "ve\u20D7lo", false, 1,
                    "mots.txt, ligne 1 : « ve\u20D7lo » : l'accent sur « e » ne se joue pas ; effacez-le",
                    "✗ l'accent sur « e » ne se joue pas ; effacez-le",
                    "Ligne 1 : « ve\u20D7lo » : l'accent sur « e » ne se joue pas ; effacez-le"},
        cas_message{"lettre accentuée avec --strict", "élan", true, 1,
                    "mots.txt, ligne 1 : « élan » : la lettre « é » ne se joue pas avec --strict ; sans --strict, elle "
                    "devient « E »",
                    std::nullopt, std::nullopt},
        cas_message{"accent combinant avec --strict", "e\u0301te\u0301", true, 1,
                    "mots.txt, ligne 1 : « e\u0301te\u0301 » : l'accent sur « e » ne se joue pas avec --strict ; sans "
                    "--strict, il est retiré",
                    std::nullopt, std::nullopt},
        // 0x81 is no Windows-1252 character: the text is not read in that code page. The editor
        // only ever holds text.
        cas_message{"fichier qui n'est pas du texte", "chat\nch\xE9\x81t\n\xE9t\xE9\n", false, 2,
                    "mots.txt, ligne 2 : « ch\uFFFD\uFFFDt » : le fichier n'a pas pu être lu comme du texte ; "
                    "enregistrez-le en UTF-8",
                    std::nullopt, std::nullopt},
        cas_message{"mot trop long", "anticonstitutionnels", false, 1,
                    "mots.txt, ligne 1 : « anticonstitutionnels » a 20 lettres : 19 au plus",
                    "✗ 20 lettres : 19 au plus", "Ligne 1 : « anticonstitutionnels » a 20 lettres : 19 au plus"},
        cas_message{"expression trop longue", "pomme de terre sauvage", false, 1,
                    "mots.txt, ligne 1 : « pomme de terre sauvage » a 22 lettres et signes (les espaces comptent) : "
                    "19 au plus",
                    "✗ 22 lettres et signes (les espaces comptent) : 19 au plus",
                    "Ligne 1 : « pomme de terre sauvage » a 22 lettres et signes (les espaces comptent) : 19 au plus"},
        cas_message{"mot composé trop long", "arc-en-ciel-de-printemps", false, 1,
                    "mots.txt, ligne 1 : « arc-en-ciel-de-printemps » a 24 lettres et signes : 19 au plus",
                    "✗ 24 lettres et signes : 19 au plus",
                    "Ligne 1 : « arc-en-ciel-de-printemps » a 24 lettres et signes : 19 au plus"},
        // The game shows œ as O and E: two letters.
        cas_message{"trop long une fois les accents retirés", "œœœœœœœœœœ", false, 1,
                    "mots.txt, ligne 1 : « œœœœœœœœœœ » a 20 lettres : 19 au plus", "✗ 20 lettres : 19 au plus",
                    "Ligne 1 : « œœœœœœœœœœ » a 20 lettres : 19 au plus"},
        cas_message{"doublon", "chat\nchien\nchat\n", false, 3,
                    "mots.txt, ligne 3 : « chat » est déjà à la ligne 1 ; effacez l'une des deux lignes",
                    "✗ déjà à la ligne 1 ; effacez l'une des deux lignes",
                    "Ligne 3 : « chat » est déjà à la ligne 1 ; effacez l'une des deux lignes"},
        cas_message{"doublon écrit autrement", "été\nEte\n", false, 2,
                    "mots.txt, ligne 2 : « Ete » est déjà à la ligne 1, écrit « été » : les deux font « ETE » dans le "
                    "jeu ; effacez l'une des deux lignes",
                    "✗ déjà à la ligne 1, écrit « été » : les deux font « ETE » dans le jeu ; effacez l'une des deux "
                    "lignes",
                    "Ligne 2 : « Ete » est déjà à la ligne 1, écrit « été » : les deux font « ETE » dans le jeu ; "
                    "effacez l'une des deux lignes"},
        cas_message{"rien une fois les accents retirés", "chat\n\u0301\n", false, 2,
                    "mots.txt, ligne 2 : « \u0301 » : une fois les accents retirés, il ne reste rien à jouer ; "
                    "effacez la ligne",
                    "✗ une fois les accents retirés, il ne reste rien à jouer ; effacez la ligne",
                    "Ligne 2 : « \u0301 » : une fois les accents retirés, il ne reste rien à jouer ; effacez la ligne"},
        cas_message{"201e mot", deux_cent_un_mots(), false, 201,
                    "mots.txt, ligne 201 : « " + mot_numero(200) +
                        " » : c'est le 201e mot, et une série en tient 200 au plus ; retirez des mots ou faites-en une "
                        "autre série",
                    "✗ c'est le 201e mot, et une série en tient 200 au plus ; retirez des mots ou faites-en une autre "
                    "série",
                    "Ligne 201 : « " + mot_numero(200) +
                        " » : c'est le 201e mot, et une série en tient 200 au plus ; retirez des mots ou faites-en une "
                        "autre série"},
        cas_message{"aucun mot", "# rien\n\n", false, 0, "mots.txt : aucun mot : écrivez un mot par ligne", "",
                    "Aucun mot : écrivez un mot par ligne"}));

// Three kinds of fault, each present twice in the line, give three problems and not six. Each is
// placed at its first occurrence.
TEST(Messages, UneLigneDitChaqueFauteUneFois) {
    const listes::fabrication faite = listes::fabriquer("r2d2 @@ x\u200By\u200B\n", true);
    ASSERT_EQ(faite.problemes.size(), 3U);
    // Columns count from 1: the first "2" follows "r".
    EXPECT_EQ(faite.problemes[0].colonne, 2);
    EXPECT_EQ(faite.problemes[1].colonne, 6);
    // Nine characters, "r2d2 @@ x", come before the first U+200B, and the reason below quotes
    // those same nine.
    EXPECT_EQ(faite.problemes[2].colonne, 10);
    // raison is the explanation alone, without the line number or the quoted line.
    EXPECT_EQ(faite.problemes[2].raison,
              "un caractère invisible (U+200B), après « r2d2 @@ x », ne se joue pas ; effacez-le");
}

TEST(Messages, UnFichierQuiNEstPasDuTexteEstDitUneFois) {
    const listes::fabrication faite = listes::fabriquer("\xE9\x81\nchat\n\x81\n", true);
    EXPECT_EQ(faite.nombre_problemes, 1);
    EXPECT_EQ(faite.lignes_a_corriger, 2);
    // "chat", between the two bad lines, still counts as playable.
    EXPECT_EQ(faite.mots_jouables, 1);
}

// A very long line must not flood the message: the quotation is cut, but the checks still cover
// the whole line.
TEST(Messages, UneLigneLongueEstCiteeCourte) {
    const std::string ligne(100000, 'a');
    // The "@" sits far beyond the part quoted, so finding it shows that the search does not stop
    // at the cut.
    const listes::fabrication faite = listes::fabriquer(ligne + "@", true);
    ASSERT_EQ(faite.problemes.size(), 2U);
    // 99 letters and the ellipsis make the hundred characters a quotation may take here.
    const std::string cent = "« " + std::string(99, 'a') + "… »";
    EXPECT_EQ(faite.problemes[0].texte, cent +
                                            " : le signe « @ » ne se joue pas ; seuls l'espace, l'apostrophe "
                                            "et le trait d'union se jouent");
    // The length comes after the fault in the characters, and it is the real one, "@" included,
    // not that of the shortened quotation.
    EXPECT_EQ(faite.problemes[1].texte, cent + " a 100001 lettres : 19 au plus");
}

struct cas_compteur {
    std::string texte;
    std::string compteur;
};

// Checks the summary made from an analysis. In the mixed case, "chat" and "lion" are playable,
// while the second "chat", "ch@t" and "CM2" are the three lines to correct. Words beyond the limit
// stay playable: 201 of them give the note "(200 au plus)" and no line to correct.
TEST(Messages, LeCompteSepareLesMotsJouablesDesLignesACorriger) {
    for (const cas_compteur& c : {
             // With nothing to correct, that half of the sentence is left out rather than given as
             // zero. An empty text and one made of remarks and blank lines read the same.
             cas_compteur{"", "aucun mot jouable"},
             cas_compteur{"# remarque\n\n", "aucun mot jouable"},
             cas_compteur{"chat\n", "1 mot jouable"},
             cas_compteur{"chat\nchien\n\ncheval\n", "3 mots jouables"},
             cas_compteur{"CM2\n", "aucun mot jouable, 1 ligne à corriger"},
             cas_compteur{"chat\nchat\nch@t\nCM2\nlion\n", "2 mots jouables, 3 lignes à corriger"},
             cas_compteur{deux_cent_un_mots(), "201 mots jouables (200 au plus)"},
             cas_compteur{deux_cent_un_mots() + "CM2\n", "201 mots jouables (200 au plus), 1 ligne à corriger"},
         }) {
        // The label is cut at 40 bytes because two of the texts run to more than 200 lines.
        EXPECT_EQ(compteur(analyser(c.texte)), c.compteur) << c.texte.substr(0, 40);
    }
}

}  // namespace
}  // namespace tagrol::edition
