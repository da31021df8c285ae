// Lists checked as the game will read them: what each one holds, and each fault, from clean lists to unreadable files.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "aides_outil.h"
#include "verification.h"

namespace tagrol::listes {
namespace {

using essais::enreg;
using essais::liste;

// 26 words with one character each that has no tile: one problem a word.
std::vector<std::string> minuscules_a_z() {
    std::vector<std::string> mots;
    for (char c = 'a'; c <= 'z'; ++c) {
        mots.push_back(std::string("MOT") + c);
    }
    return mots;
}

// The whole report expected for the words above. Three heading lines come first: the count 26 as
// stored and as read, then 26 words in 27 records because the count takes a record of its own,
// then the words the game will use. Twenty problem lines follow, then one line for the problems
// left out, then the total. The total stays 26 although 20 are spelled out, so the cut shortens
// the text and not the count.
std::vector<std::string> lignes_minuscules_a_z() {
    std::vector<std::string> lignes = {"nombre enregistré « 26 », lu 26",
                                       "le fichier tient 26 mots en 27 enregistrements", "le jeu utilisera 26 mots"};
    // Report positions start at 1, so k = 1 stands for MOTa and k = 20 for MOTt. The words MOTu to
    // MOTz have no line here: they are the 6 other problems announced below.
    for (int k = 1; k <= 20; ++k) {
        const char c = static_cast<char>('a' + k - 1);
        lignes.push_back("mot " + std::to_string(k) + ", « MOT" + c + " » : la minuscule « " + c +
                         " » ne se joue pas, ce mot ne peut jamais être découvert");
    }
    lignes.push_back("… et 6 autres problèmes");
    lignes.push_back("26 problèmes");
    return lignes;
}

// One list given as raw bytes, with the exact lines of its report, in order. The bytes are written
// out whole so that a case can hold a cut record or a malformed count.
struct cas_liste {
    const char* quoi;
    std::string octets;
    std::vector<std::string> lignes;
};

// GoogleTest finds this overload through the argument's namespace and uses it to show the
// parameter; without it a failing case would be shown as a dump of the structure's bytes.
void PrintTo(const cas_liste& c, std::ostream* sortie) { *sortie << c.quoi; }

class Verification : public testing::TestWithParam<cas_liste> {};

// Writes the bytes to a file in a fresh directory and compares the complete report, so a line that
// is extra, missing or out of order fails as surely as a wrong one.
TEST_P(Verification, DitCeQueLeJeuFeraDeLaListe) {
    essais::dossier_temporaire dossier;
    const verification v = verifier(dossier.ecrire("liste", GetParam().octets).string());
    EXPECT_EQ(v.lignes, GetParam().lignes);
    // The flag has to agree with the closing line, which is either "en ordre" or a number of
    // problems. Calling back() requires that a case list at least one line.
    EXPECT_EQ(v.en_ordre, GetParam().lignes.back() == "en ordre");
}

// Shared by the two words ÉTÉ of the case "mots fautifs". É occurs twice in the word but the
// report names it once per word, so a repeated character adds one problem, not two.
const std::string e_aigu = "la lettre « É » ne se joue pas, ce mot ne peut jamais être découvert";

// Every closing total counts the fault lines above it. For the cut list, "UN" fills a record and
// "DE" has 2 bytes of its 20, yet both count as words: 2 words in 3 records against a stored 5.
// The words used are bounded by the stored count, the words held and 200: 250 stored with 210 held
// gives 200, and -1 gives none. A count can also read well and still be reported for its spelling:
// "9\n8" reads as 98, " 2.5" as 2 and "03" as 3, none of them written the way fabriquer writes it.
INSTANTIATE_TEST_SUITE_P(
    Listes, Verification,
    testing::Values(
        cas_liste{"en ordre",
                  liste({"CHAT", "POMME DE TERRE"}),
                  {"nombre enregistré « 2 », lu 2", "le fichier tient 2 mots en 3 enregistrements",
                   "le jeu utilisera 2 mots", "en ordre"}},
        cas_liste{"vide",
                  "",
                  {"nombre enregistré «  », lu 0", "le fichier est vide", "le jeu utilisera 0 mot", "aucun mot à jouer",
                   "1 problème"}},
        cas_liste{
            "coupée dans un enregistrement",
            enreg("5") + enreg("UN") + "DE",
            {"nombre enregistré « 5 », lu 5", "le fichier tient 2 mots en 3 enregistrements", "le jeu utilisera 2 mots",
             "l'enregistrement 3, le dernier, n'est tenu qu'en partie : 2 octets sur 20",
             "le nombre enregistré, 5, n'est pas celui des mots tenus, 2", "2 problèmes"}},
        cas_liste{
            "nombre trop petit",
            liste("1", {"UN", "DEUX"}),
            {"nombre enregistré « 1 », lu 1", "le fichier tient 2 mots en 3 enregistrements", "le jeu utilisera 1 mot",
             "le nombre enregistré, 1, n'est pas celui des mots tenus, 2", "1 problème"}},
        cas_liste{
            "nombre négatif",
            liste("-1", {"UN"}),
            {"nombre enregistré « -1 », lu -1", "le fichier tient 1 mot en 2 enregistrements", "le jeu utilisera 0 mot",
             "le nombre enregistré, -1, n'est pas celui des mots tenus, 1", "aucun mot à jouer", "2 problèmes"}},
        cas_liste{
            "nombre décimal et minuscules",
            liste(" 2.5", {"ou", "OU"}),
            {"nombre enregistré «  2.5 », lu 2", "le fichier tient 2 mots en 3 enregistrements",
             "le jeu utilisera 2 mots", "le nombre est enregistré «  2.5 » : fabriquer l'écrit « 2 »",
             "mot 1, « ou » : la minuscule « o » ne se joue pas, ce mot ne peut jamais être découvert",
             "mot 1, « ou » : la minuscule « u » ne se joue pas, ce mot ne peut jamais être découvert", "3 problèmes"}},
        cas_liste{"mots fautifs",
                  enreg("4") + enreg("\xC9T\xC9") + "ABCDEFGHIJKLMNOPQRSX" + enreg("") + enreg("\xC9T\xC9"),
                  {"nombre enregistré « 4 », lu 4", "le fichier tient 4 mots en 5 enregistrements",
                   "le jeu utilisera 4 mots", "mot 1, « ÉTÉ » : " + e_aigu,
                   "mot 2, « ABCDEFGHIJKLMNOPQRS » : le 20e octet, « X », n'est pas une espace ; le jeu l'ignore",
                   "mot 3 : mot vide", "mot 4, « ÉTÉ » : " + e_aigu, "mot 4, « ÉTÉ » : déjà le mot 1", "5 problèmes"}},
        cas_liste{"plus de 200 mots",
                  liste("250", outil::mots_distincts(210)),
                  {"nombre enregistré « 250 », lu 250", "le fichier tient 210 mots en 211 enregistrements",
                   "le jeu utilisera 200 mots", "le nombre enregistré, 250, n'est pas celui des mots tenus, 210",
                   "plus de 200 mots : le jeu n'utilise que les 200 premiers", "2 problèmes"}},
        cas_liste{"caractères de contrôle",
                  liste("9\n8", {"A\x01"}),
                  {"nombre enregistré « 9␊8 », lu 98", "le fichier tient 1 mot en 2 enregistrements",
                   "le jeu utilisera 1 mot", "le nombre est enregistré « 9␊8 » : fabriquer l'écrit « 98 »",
                   "le nombre enregistré, 98, n'est pas celui des mots tenus, 1",
                   "mot 1, « A␁ » : un caractère invisible (U+0001) ne se joue pas, ce mot ne peut jamais être "
                   "découvert",
                   "3 problèmes"}},
        // Each of these reads as the game reads it, but lire then fabriquer would not make it again.
        cas_liste{
            "ce que fabriquer ne referait pas",
            liste({" AB", "", "A\x1B[31mB"}),
            {"nombre enregistré « 3 », lu 3", "le fichier tient 3 mots en 4 enregistrements", "le jeu utilisera 3 mots",
             "mot 1, «  AB » : il commence par une espace, que lire puis fabriquer retireraient", "mot 2 : mot vide",
             "mot 3, « A␛[31mB » : un caractère invisible (U+001B) ne se joue pas, ce mot ne peut jamais être "
             "découvert",
             "mot 3, « A␛[31mB » : le signe « [ » ne se joue pas, ce mot ne peut jamais être découvert",
             // One line for its two digits.
             "mot 3, « A␛[31mB » : les chiffres ne se jouent pas, ce mot ne peut jamais être découvert",
             "mot 3, « A␛[31mB » : la minuscule « m » ne se joue pas, ce mot ne peut jamais être découvert",
             "6 problèmes"}},
        cas_liste{
            "nombre écrit autrement",
            liste("03", {"UN", "DEUX", "TROIS"}),
            {"nombre enregistré « 03 », lu 3", "le fichier tient 3 mots en 4 enregistrements",
             "le jeu utilisera 3 mots", "le nombre est enregistré « 03 » : fabriquer l'écrit « 3 »", "1 problème"}},
        cas_liste{"vingt problèmes, puis leur nombre", liste(minuscules_a_z()), lignes_minuscules_a_z()}));

TEST(VerificationIllisible, DitPourquoiSansRienCreer) {
    essais::dossier_temporaire dossier;
    const auto absente = dossier.chemin() / "absente";
    std::filesystem::create_directory(dossier.chemin() / "dossier");
    // Opening a FIFO for reading normally blocks until a writer comes, and none does here, so the
    // answer has to come without waiting on it. The assertion stops the test if the FIFO cannot be
    // made, since its row would then meet a missing path instead.
    ASSERT_EQ(::mkfifo((dossier.chemin() / "tube").c_str(), 0600), 0);
    struct cas {
        std::filesystem::path chemin;
        std::string ligne;
    };
    // An unreadable path gives one line and no problem total. The missing file, the file under a
    // missing directory and the empty path share one wording, while a directory and a FIFO each
    // have their own.
    const cas table[] = {
        {absente, "illisible : fichier ou dossier absent"},
        {dossier.chemin() / "dossier", "illisible : c'est un dossier"},
        {dossier.chemin() / "tube", "illisible : ce n'est pas un fichier ordinaire"},
        {dossier.chemin() / "absente" / "sous", "illisible : fichier ou dossier absent"},
        {"", "illisible : fichier ou dossier absent"},
    };
    for (const cas& c : table) {
        const verification v = verifier(c.chemin.string());
        EXPECT_EQ(v.lignes, std::vector<std::string>{c.ligne}) << c.chemin;
        EXPECT_FALSE(v.en_ordre);
    }
    // Checked after the whole table has run, because a check that opened the missing list in a
    // creating mode would leave an empty file behind while still giving the right line.
    EXPECT_FALSE(std::filesystem::exists(absente));
}

}  // namespace
}  // namespace tagrol::listes
