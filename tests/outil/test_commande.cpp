// The command line as a user meets it: exit statuses, exact messages, and lists made, checked and read back.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <optional>

#include "affichage_liste.h"
#include "aides_outil.h"

namespace tagrol::outil {
namespace {

namespace fs = std::filesystem;
using essais::enreg;
using essais::liste;

// Builds inputs in a scratch directory, passes an argument list to lancer and compares the
// returned statut, sortie and erreurs with exact text, then looks at the files left on disk. The
// tests share one scale of statuses: 2 for a malformed command, 1 for work refused or failed, 0
// for work done, even with a warning. Some tests use full paths, mostly through the Fabriquer
// fixture; others enter the scratch directory with depuis_le_dossier so that messages carry short
// relative names. That guard changes process-wide state, so it must be declared after the
// directory it enters.
const std::string essayez = "Essayez « tagrol-liste --help ».\n";

TEST(Commande, UneCommandeMalEcriteSortAvecDeux) {
    struct cas {
        std::vector<std::string> arguments;
        std::string message;
    };
    // The messages leave out the program prefix and the closing hint, which the loop adds. Rows
    // about an unknown option give an otherwise valid number of operands, so the option is the one
    // thing wrong. --remplacer belongs to fabriquer: lire and exporter refuse it as unknown.
    const cas table[] = {
        {{}, "commande manquante"},
        {{"jouer"}, "commande inconnue « jouer »"},
        {{"fabriquer"}, "fabriquer attend un fichier de mots, et une série s'il le faut"},
        {{"fabriquer", "a", "b", "c"}, "fabriquer attend un fichier de mots, et une série s'il le faut"},
        {{"fabriquer", "--vite", "a", "b"}, "option inconnue « --vite » pour fabriquer"},
        {{"verifier"}, "verifier attend au moins une liste"},
        {{"verifier", "-x", "a"}, "option inconnue « -x » pour verifier"},
        {{"lire"}, "lire attend une seule liste"},
        {{"lire", "a", "b"}, "lire attend une seule liste"},
        {{"lire", "--remplacer", "a"}, "option inconnue « --remplacer » pour lire"},
        {{"exporter", "a"}, "exporter attend une liste et le vocabulaire à écrire"},
        {{"exporter", "a", "b", "c"}, "exporter attend une liste et le vocabulaire à écrire"},
        {{"exporter", "--remplacer", "a", "b"}, "option inconnue « --remplacer » pour exporter"},
    };
    for (const cas& c : table) {
        const resultat r = lancer(c.arguments);
        EXPECT_EQ(r.statut, 2) << c.message;
        // The whole error stream is compared, so a second diagnostic or a missing hint line fails
        // the row.
        EXPECT_EQ(r.erreurs, "tagrol-liste : " + c.message + "\n" + essayez);
        EXPECT_EQ(r.sortie, "");
    }
}

// A help option wins over the other errors on the line: "jouer -h" gives 0 although "jouer" alone
// gives 2, and "fabriquer a --help" does not attempt any work.
TEST(Commande, LAideSAfficheOuQuElleSoitDemandee) {
    // The first element names its type because a range-for over a braced list deduces the element
    // type from it; the plain braces after it then convert to the same vector type.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--help"}, {"-h"}, {"fabriquer", "a", "--help"}, {"jouer", "-h"}}) {
        const resultat r = lancer(arguments);
        EXPECT_EQ(r.statut, 0);
        EXPECT_TRUE(r.sortie.starts_with("Usage : tagrol-liste COMMANDE ...\n")) << r.sortie;
        EXPECT_EQ(r.erreurs, "");
    }
}

class Fabriquer : public testing::Test {
protected:
    // The words go under the fixed name mots.txt, so a test can name the file in an expected
    // message as nom("mots.txt") without keeping the returned path.
    fs::path mots(const std::string& texte) const { return dossier.ecrire("mots.txt", texte); }
    // Only builds the path and creates nothing, so it serves equally for targets to be written and
    // for files that must be absent.
    std::string nom(const std::string& fichier) const { return (dossier.chemin() / fichier).string(); }

    // GoogleTest builds a new fixture object for each test, so a series written by one test cannot
    // be found by the next.
    essais::dossier_temporaire dossier;
};

// Checks the bytes as well as the report: words are put in upper case, spaces inside a word are
// kept, and the file must equal what liste builds. A series is a count record followed by one
// record per word.
TEST_F(Fabriquer, EcritLaSerieEtLeDit) {
    const resultat r = lancer({"fabriquer", mots("chat\nPomme de terre\n").string(), nom("animaux")});
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.sortie, "« " + nom("animaux") + " » écrite : 2 mots\n");
    EXPECT_EQ(r.erreurs, "");
    EXPECT_EQ(contenu(nom("animaux")), liste({"CHAT", "POMME DE TERRE"}));
}

// The "--" ends the options, so the two paths after it are taken as operands. "Éléphant" comes out
// as ELEPHANT, in upper case and without its accents.
TEST_F(Fabriquer, RetireLesAccentsSurDemande) {
    const resultat r = lancer({"fabriquer", "--sans-accents", "--", mots("Éléphant\n").string(), nom("animaux")});
    EXPECT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(contenu(nom("animaux")), liste({"ELEPHANT"}));
}

// The two runs share one target and their order matters: the refusal must leave "ancienne" in
// place, and the second run then replaces that same file.
TEST_F(Fabriquer, NeRemplaceUneSerieQueSurDemande) {
    dossier.ecrire("animaux", "ancienne");
    const std::string texte = mots("chat\n").string();
    const resultat refus = lancer({"fabriquer", texte, nom("animaux")});
    EXPECT_EQ(refus.statut, 1);
    EXPECT_EQ(refus.erreurs, "tagrol-liste : impossible d'écrire « " + nom("animaux") +
                                 " » : le fichier existe déjà ; --remplacer le remplace\n");
    EXPECT_EQ(contenu(nom("animaux")), "ancienne");

    // The option comes after the operands here, which shows that its position on the line is free.
    const resultat remplace = lancer({"fabriquer", texte, nom("animaux"), "--remplacer"});
    EXPECT_EQ(remplace.statut, 0);
    EXPECT_EQ(contenu(nom("animaux")), liste({"CHAT"}));
}

// Writing is all or nothing: "chat" is playable, yet one bad word keeps the old series intact even
// with --remplacer. The blank third line is not a problem, hence a count of 1.
TEST_F(Fabriquer, UnProblemeNeLaisseRienEcrire) {
    dossier.ecrire("animaux", "ancienne");
    const resultat r = lancer({"fabriquer", "--remplacer", mots("chat\nch@t\n\n").string(), nom("animaux")});
    EXPECT_EQ(r.statut, 1);
    // Problems in the text start with the words file and its line number; the closing summary
    // starts with the program name and says that the series was not written.
    EXPECT_EQ(r.erreurs,
              nom("mots.txt") +
                  ", ligne 2 : « ch@t » : le signe « @ » ne se joue pas ; seuls l'espace, l'apostrophe et le "
                  "trait d'union se jouent\n" +
                  "tagrol-liste : 1 problème : « " + nom("animaux") + " » n'est pas écrite\n");
    EXPECT_EQ(r.sortie, "");
    EXPECT_EQ(contenu(nom("animaux")), "ancienne");
}

TEST_F(Fabriquer, RefuseCeQuiNePeutSeFaire) {
    mots("chat\n");
    struct cas {
        std::string mots;
        std::string serie;
        std::string message;
    };
    // Every row runs with --remplacer, so the refusals cannot come from an existing target. The
    // third row aims the output at the words file itself, which would destroy the input if it were
    // let through.
    const cas table[] = {
        {nom("absent.txt"), nom("animaux"),
         "impossible de lire « " + nom("absent.txt") + " » : fichier ou dossier absent"},
        {dossier.chemin().string(), nom("animaux"),
         "impossible de lire « " + dossier.chemin().string() + " » : c'est un dossier"},
        {nom("mots.txt"), nom("mots.txt"), "« " + nom("mots.txt") + " » est le fichier de mots lui-même"},
        {nom("mots.txt"), nom("nulle/part"),
         "impossible d'écrire « " + nom("nulle/part") + " » : fichier ou dossier absent"},
    };
    for (const cas& c : table) {
        const resultat r = lancer({"fabriquer", "--remplacer", c.mots, c.serie});
        EXPECT_EQ(r.statut, 1);
        EXPECT_EQ(r.erreurs, "tagrol-liste : " + c.message + "\n");
    }
    // Checked once after all rows: the words file still holds its text, and no failed run left a
    // series behind.
    EXPECT_EQ(contenu(nom("mots.txt")), "chat\n");
    EXPECT_FALSE(fs::exists(nom("animaux")));
}

// Runs the tool from a scratch directory, so that its messages name the files as a user typed them.
class depuis_le_dossier {
public:
    // umask returns the old mask while setting the new one, so one call both saves and fixes it.
    // With 022 a file created with 0666 ends as 644, whatever mask the person running the tests
    // has, and the modes expected in the tables depend on that.
    explicit depuis_le_dossier(const fs::path& dossier) : avant_(fs::current_path()), masque_(::umask(022)) {
        fs::current_path(dossier);
    }
    // Goes back before the scratch directory is destroyed, provided the guard was declared after
    // it, since locals are destroyed in reverse order.
    ~depuis_le_dossier() {
        fs::current_path(avant_);
        ::umask(masque_);
    }
    // A copy would restore the directory and the mask a second time, at a moment when another
    // guard may be active.
    depuis_le_dossier(const depuis_le_dossier&) = delete;
    depuis_le_dossier& operator=(const depuis_le_dossier&) = delete;

private:
    fs::path avant_;
    mode_t masque_;
};

// The mode is set after writing, for two reasons: chmod is not filtered by the umask, so 0640
// stays exactly 0640, and a file meant to be 0444 can still be filled first.
void fichier(const std::string& nom, const std::string& octets, mode_t mode) {
    essais::ecrire(nom, octets);
    ::chmod(nom.c_str(), mode);
}

struct cas_fabriquer {
    // Label shown by GoogleTest for the row, through PrintTo.
    const char* quoi;
    // Raw bytes of the words file, not necessarily UTF-8: one row stores Windows-1252 text.
    std::string mots;
    // Makes what stands at the target beforehand, in the current directory.
    std::function<void()> preparer;
    // The last element is the target and those before it are options. It must not be empty, since
    // the test takes back() and end() - 1.
    std::vector<std::string> options_et_cible;
    int statut;
    // First line of what the tool said: the success report when there is nothing else, otherwise
    // the error, notice or warning. Rows with status 0 can therefore expect a line starting with
    // the program name.
    std::string premier_message;
    // The directory afterwards, the words file aside.
    std::vector<std::string> apres;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the same namespace as the
// struct. Without it a failing row would be shown as a dump of its bytes.
void PrintTo(const cas_fabriquer& c, std::ostream* sortie) { *sortie << c.quoi; }

class FabriquerVers : public testing::TestWithParam<cas_fabriquer> {};

TEST_P(FabriquerVers, NeRemplaceQuUnFichierOrdinaireOuUnLien) {
    const cas_fabriquer& c = GetParam();
    essais::dossier_temporaire dossier;
    // Needs a name: an unnamed temporary would go back to the old directory at the end of this
    // statement, and the relative paths below would land there.
    const depuis_le_dossier ici(dossier.chemin());
    if (c.preparer) {
        c.preparer();
    }
    essais::ecrire("mots.txt", c.mots);
    std::vector<std::string> arguments = {"fabriquer", "mots.txt"};
    // Puts the options between the command and the words file. {"--remplacer", "serie"} becomes
    // fabriquer --remplacer mots.txt serie; with a target alone the inserted range is empty.
    arguments.insert(arguments.begin() + 1, c.options_et_cible.begin(), c.options_et_cible.end() - 1);
    arguments.push_back(c.options_et_cible.back());
    const resultat r = lancer(arguments);
    EXPECT_EQ(r.statut, c.statut) << r.erreurs;
    EXPECT_EQ(premiere_ligne(r), c.premier_message);
    std::vector<std::string> apres = decrire(dossier.chemin());
    // Removes the words file only if its mode and bytes are unchanged. If the tool had altered it,
    // the entry would not match, would stay in the list and would fail the comparison below.
    std::erase(apres, "mots.txt (644) = " + c.mots);
    // Comparing the full listing also catches a temporary file left behind, and a link turned into
    // a file or the reverse.
    EXPECT_EQ(apres, c.apres);
}

const std::string ecrite = "« serie » écrite : 1 mot";
// The form decrire gives: name, mode, then the records separated by a bar, here the count 1 and
// the single word. The 644 comes from the mask set by depuis_le_dossier.
const std::string serie_neuve = "serie (644) = 1|CHAT";

// Takes the link's name first, the reverse of create_symlink. The target need not exist, which is
// how the dangling links are made.
void lien(const std::string& nom, const std::string& cible) { fs::create_symlink(cible, nom); }
void tube(const std::string& nom) { ::mkfifo(nom.c_str(), 0644); }

INSTANTIATE_TEST_SUITE_P(
    Cibles, FabriquerVers,
    testing::Values(
        cas_fabriquer{"nouvelle", "chat\n", nullptr, {"serie"}, 0, ecrite, {serie_neuve}},
        cas_fabriquer{"existante",
                      "chat\n",
                      [] { fichier("serie", "ancienne", 0640); },
                      {"serie"},
                      1,
                      "tagrol-liste : impossible d'écrire « serie » : le fichier existe déjà ; --remplacer le remplace",
                      {"serie (640) = ancienne"}},
        cas_fabriquer{"existante remplacée, son mode gardé",
                      "chat\n",
                      [] { fichier("serie", "ancienne", 0640); },
                      {"--remplacer", "serie"},
                      0,
                      ecrite,
                      {"serie (640) = 1|CHAT"}},
        cas_fabriquer{"un dossier",
                      "chat\n",
                      [] { fs::create_directory("dd"); },
                      {"--remplacer", "dd"},
                      1,
                      "tagrol-liste : impossible d'écrire « dd » : c'est un dossier",
                      {"dd/"}},
        cas_fabriquer{"un dossier, barre finale",
                      "chat\n",
                      [] { fs::create_directory("dd"); },
                      {"dd/"},
                      1,
                      "tagrol-liste : impossible d'écrire « dd/ » : c'est un dossier",
                      {"dd/"}},
        cas_fabriquer{"le dossier courant",
                      "chat\n",
                      nullptr,
                      {"."},
                      1,
                      "tagrol-liste : impossible d'écrire « . » : c'est un dossier",
                      {}},
        cas_fabriquer{"un tube",
                      "chat\n",
                      [] { tube("tube"); },
                      {"--remplacer", "tube"},
                      1,
                      "tagrol-liste : impossible d'écrire « tube » : ce n'est pas un fichier ordinaire",
                      {"tube |"}},
        cas_fabriquer{"un périphérique",
                      "chat\n",
                      nullptr,
                      {"--remplacer", "/dev/null"},
                      1,
                      "tagrol-liste : impossible d'écrire « /dev/null » : ce n'est pas un fichier ordinaire",
                      {}},
        cas_fabriquer{
            "un lien pendant",
            "chat\n",
            [] { lien("serie", "absente"); },
            {"serie"},
            1,
            "tagrol-liste : impossible d'écrire « serie » : c'est un lien symbolique ; --remplacer remplace le "
            "lien lui-même, pas ce qu'il désigne",
            {"serie -> absente"}},
        cas_fabriquer{"un lien pendant remplacé",
                      "chat\n",
                      [] { lien("serie", "absente"); },
                      {"--remplacer", "serie"},
                      0,
                      "tagrol-liste : « serie » était un lien symbolique vers « absente » : c'est le lien qui est "
                      "remplacé, « absente » reste tel quel",
                      {serie_neuve}},
        cas_fabriquer{"le lien vers une série livrée remplacé",
                      "chat\n",
                      [] {
                          // The target is read-only and holds another word, so its unchanged entry
                          // in the final listing shows that neither its mode nor its content was
                          // touched through the link.
                          fichier("livree", liste({"ANCIEN"}), 0444);
                          lien("serie", "livree");
                      },
                      {"--remplacer", "serie"},
                      0,
                      "tagrol-liste : « serie » était un lien symbolique vers « livree » : c'est le lien qui est "
                      "remplacé, « livree » reste tel quel",
                      {"livree (444) = 1|ANCIEN", serie_neuve}},
        cas_fabriquer{"un lien vers un périphérique remplacé",
                      "chat\n",
                      [] { lien("serie", "/dev/null"); },
                      {"--remplacer", "serie"},
                      0,
                      "tagrol-liste : « serie » était un lien symbolique vers « /dev/null » : c'est le lien qui est "
                      "remplacé, « /dev/null » reste tel quel",
                      {serie_neuve}},
        cas_fabriquer{"un fichier dans le chemin",
                      "chat\n",
                      [] { fichier("dd", "x", 0644); },
                      {"dd/serie"},
                      1,
                      "tagrol-liste : impossible d'écrire « dd/serie » : un élément du chemin n'est pas un dossier",
                      {"dd (644) = x"}},
        cas_fabriquer{"nom à point",
                      "chat\n",
                      nullptr,
                      {"serie.lst"},
                      0,
                      "tagrol-liste : attention, « serie.lst » a un point dans son nom : Changer de série ne la "
                      "proposera pas",
                      {"serie.lst (644) = 1|CHAT"}},
        cas_fabriquer{"nom hors UTF-8",
                      "chat\n",
                      nullptr,
                      {"s\xE9rie"},
                      0,
                      "tagrol-liste : attention, le nom de " + systeme::nom_entre_guillemets("s\xE9rie") +
                          " n'est pas de l'UTF-8 : Changer de série ne la proposera pas",
                      {"s\xE9rie (644) = 1|CHAT"}},
        cas_fabriquer{"nom à marque d'ordre",
                      "chat\n",
                      nullptr,
                      {"\xEF\xBB\xBFserie"},
                      0,
                      "tagrol-liste : attention, le nom de « \xEF\xBB\xBFserie » commence par une marque d'ordre des "
                      "octets (U+FEFF) : Changer de série ne la proposera pas",
                      {"\xEF\xBB\xBFserie (644) = 1|CHAT"}},
        cas_fabriquer{"espace laissée par un accent retiré",
                      " \u034A chat\n",
                      nullptr,
                      {"--sans-accents", "serie"},
                      0,
                      ecrite,
                      {serie_neuve}},
        cas_fabriquer{"texte en Windows-1252",
                      "\xC9l\xE9phant\r\n",
                      nullptr,
                      {"serie"},
                      0,
                      "tagrol-liste : mots.txt était enregistré en Windows-1252 (Latin-1) : son texte a été converti",
                      {"serie (644) = 1|ELEPHANT"}},
        // The second half of this pair falls where the bytes that are not UTF-8 are kept.
        cas_fabriquer{"texte en UTF-8 avec un caractère hors du plan de base",
                      "\xC3\xA9l\xC3\xA9phant\n\xF0\x9F\x92\xA9\n",
                      nullptr,
                      {"serie"},
                      1,
                      "mots.txt, ligne 2 : « \U0001F4A9 » : le signe « \U0001F4A9 » ne se joue pas ; seuls "
                      "l'espace, l'apostrophe et le trait d'union se jouent",
                      {}},
        cas_fabriquer{"accent retiré sans option", " \u034A chat\n", nullptr, {"serie"}, 0, ecrite, {serie_neuve}},
        cas_fabriquer{"accent refusé avec --strict",
                      " \u034A chat\n",
                      nullptr,
                      {"--strict", "serie"},
                      1,
                      "mots.txt, ligne 1 : « \u034A chat » : un accent seul ne se joue pas avec --strict ; sans "
                      "--strict, il est retiré",
                      {}}));

// Run as root, a write through to a device, or a rename over it, would reach the machine's own
// /dev/null: the device must be the same one after both ways of aiming at it.
TEST(FabriquerVersUnPeripherique, NeLeToucheJamais) {
    essais::dossier_temporaire dossier;
    const std::string mots = dossier.ecrire("mots.txt", "chat\n").string();
    const std::string lien = (dossier.chemin() / "serie").string();
    // Called directly because the local variable lien hides the helper function of that name.
    fs::create_symlink("/dev/null", lien);
    struct stat avant {};
    ASSERT_EQ(::stat("/dev/null", &avant), 0);

    // Aimed straight at the device, the run is refused. Aimed at the link on the next line, it
    // succeeds, because what gets replaced is the link in the scratch directory.
    EXPECT_EQ(lancer({"fabriquer", "--remplacer", mots, "/dev/null"}).statut, 1);
    EXPECT_EQ(lancer({"fabriquer", "--remplacer", mots, lien}).statut, 0);

    struct stat apres {};
    ASSERT_EQ(::stat("/dev/null", &apres), 0);
    EXPECT_TRUE(S_ISCHR(apres.st_mode));
    // The inode tells whether a rename put another file at that path; the device number and the
    // mode tell whether it is still the same kind of node with the same permissions.
    EXPECT_EQ(apres.st_ino, avant.st_ino);
    EXPECT_EQ(apres.st_rdev, avant.st_rdev);
    EXPECT_EQ(apres.st_mode, avant.st_mode);
    EXPECT_EQ(apres.st_size, 0);
    // Reading through a link to the device would give nothing, so finding the list here proves
    // that the link became a regular file.
    EXPECT_EQ(contenu(lien), essais::liste({"CHAT"}));
}

TEST_F(Fabriquer, DonneLesVingtPremiersProblemesPuisLeurNombre) {
    // Each "@" line is one problem. 21 is the first count past the limit of 20 and needs the
    // singular "1 autre problème"; 25 leaves 5 and needs the plural.
    for (const int nombre : {21, 25}) {
        std::string texte;
        for (int i = 0; i < nombre; ++i) {
            texte += "@\n";
        }
        const resultat r = lancer({"fabriquer", mots(texte).string(), nom("serie")});
        EXPECT_EQ(r.statut, 1);
        std::vector<std::string> lignes;
        // Splits the errors into lines. It relies on the text ending in a newline: debut then
        // lands exactly on size() and the loop stops.
        for (std::size_t debut = 0; debut < r.erreurs.size();) {
            const std::size_t fin = r.erreurs.find('\n', debut);
            lignes.push_back(r.erreurs.substr(debut, fin - debut));
            debut = fin + 1;
        }
        // 20 problems, one line for the remainder and one summary make 22 for both counts. The
        // assertion stops the test before the indexing below could run past the end.
        ASSERT_EQ(lignes.size(), 22U);
        EXPECT_EQ(lignes[19], nom("mots.txt") +
                                  ", ligne 20 : « @ » : le signe « @ » ne se joue pas ; seuls l'espace, l'apostrophe "
                                  "et le trait d'union se jouent");
        EXPECT_EQ(lignes[20],
                  nom("mots.txt") + (nombre == 21 ? " : … et 1 autre problème" : " : … et 5 autres problèmes"));
        EXPECT_EQ(lignes[21], "tagrol-liste : " + std::to_string(nombre) + " problèmes : « " + nom("serie") +
                                  " » n'est pas écrite");
    }
}

// The series is the result and the report only an extra, so losing standard output keeps status 0,
// and the report moves to the error stream.
TEST_F(Fabriquer, UneSortieFermeeNeFaitPasEchouerUneSerieEcrite) {
    const resultat r = lancer_sans_sortie({"fabriquer", mots("chat\n").string(), nom("serie")});
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.erreurs, "tagrol-liste : impossible d'écrire la sortie ; « " + nom("serie") + " » écrite : 1 mot\n");
    EXPECT_EQ(contenu(nom("serie")), liste({"CHAT"}));
}

TEST(Verifier, SortAvecUnDesQuUneListeAUnProbleme) {
    essais::dossier_temporaire dossier;
    const std::string bonne = dossier.ecrire_liste("bonne", {"CHAT"}).string();
    // One full 20-byte record holding the count, then 2 bytes of the next: the report must say "2
    // octets sur 20".
    const std::string coupee = dossier.ecrire("coupee", enreg("1") + "CH").string();

    // The same file given twice is reported twice, so arguments are handled one by one without
    // merging duplicates.
    const resultat propre = lancer({"verifier", bonne, bonne});
    EXPECT_EQ(propre.statut, 0);
    const std::string rapport_bon = bonne + " : nombre enregistré « 1 », lu 1\n" + bonne +
                                    " : le fichier tient 1 mot en 2 enregistrements\n" + bonne +
                                    " : le jeu utilisera 1 mot\n" + bonne + " : en ordre\n";
    EXPECT_EQ(propre.sortie, rapport_bon + rapport_bon);

    // A bad or missing list does not stop the run, and its findings go to standard output with the
    // rest of the report, leaving the error stream empty. The cut record still counts as a word:
    // "lu 1".
    const resultat fautif = lancer({"verifier", bonne, coupee, dossier.chemin().string() + "/absente"});
    EXPECT_EQ(fautif.statut, 1);
    EXPECT_EQ(fautif.sortie,
              rapport_bon + coupee + " : nombre enregistré « 1 », lu 1\n" + coupee +
                  " : le fichier tient 1 mot en 2 enregistrements\n" + coupee + " : le jeu utilisera 1 mot\n" + coupee +
                  " : l'enregistrement 2, le dernier, n'est tenu qu'en partie : 2 octets sur 20\n" + coupee +
                  " : 1 problème\n" + dossier.chemin().string() + "/absente : illisible : fichier ou dossier absent\n");
    EXPECT_EQ(fautif.erreurs, "");
}

struct cas_lire {
    const char* quoi;
    // The file's bytes; none for a missing file.
    std::optional<std::string> octets;
    int statut;
    std::string sortie;
    // First line of the error stream, empty when nothing is expected there. Further lines are not
    // compared.
    std::string premier_message;
};

void PrintTo(const cas_lire& c, std::ostream* sortie) { *sortie << c.quoi; }

class Lire : public testing::TestWithParam<cas_lire> {};

TEST_P(Lire, DonneLesMotsQueFabriquerRefait) {
    const cas_lire& c = GetParam();
    essais::dossier_temporaire dossier;
    const depuis_le_dossier ici(dossier.chemin());
    if (c.octets) {
        essais::ecrire("serie", *c.octets);
    }
    const resultat r = lancer({"lire", "serie"});
    EXPECT_EQ(r.statut, c.statut);
    EXPECT_EQ(r.sortie, c.sortie);
    // With no newline, find returns npos and substr keeps the whole text, so an empty stream
    // compares equal to an empty expectation.
    EXPECT_EQ(r.erreurs.substr(0, r.erreurs.find('\n')), c.premier_message);
    // The directory holds the input file or, for the missing one, nothing: lire must not create
    // files.
    EXPECT_EQ(decrire(dossier.chemin()).size(), c.octets ? 1U : 0U);
}

// Second row: the Latin-1 bytes come out as UTF-8, a record filled with 20 letters gives only 19,
// and "4" after the first record is a word, not a count. "chat\nchien\n" is 5 + 6 = 11 bytes and
// fails the size check; the 20-byte text, 5 + 6 + 6 + 3, passes it and is caught by the digit
// check. With control characters, the good word is still printed but the status is 1; word 1 is
// record 2 because the count takes record 1.
INSTANTIATE_TEST_SUITE_P(
    Fichiers, Lire,
    testing::Values(
        cas_lire{"une série", liste({"CHAT", "POMME DE TERRE"}), 0, "CHAT\nPOMME DE TERRE\n", ""},
        cas_lire{"tels que le jeu les voit", enreg("3") + enreg("\xC9T\xC9") + "ABCDEFGHIJKLMNOPQRST" + enreg("4"), 0,
                 "ÉTÉ\nABCDEFGHIJKLMNOPQRS\n4\n", ""},
        cas_lire{"vide", "", 0, "", "tagrol-liste : « serie » est vide : une série sans aucun mot"},
        cas_lire{
            "un texte", "chat\nchien\n", 1, "",
            "tagrol-liste : impossible de lire « serie » : ce n'est pas une série : sa taille, 11 octets, n'est pas "
            "un multiple de 20"},
        cas_lire{"un texte de 20 octets", "chat\nchien\nzebre\nab\n", 1, "",
                 "tagrol-liste : impossible de lire « serie » : ce n'est pas une série : son premier enregistrement ne "
                 "tient aucun chiffre"},
        cas_lire{"caractères de contrôle", liste({"A\x1B[31mB", "CHAT", "\x7F", "X\x81"}), 1, "CHAT\n",
                 "tagrol-liste : « serie », enregistrement 2 (mot 1) : un caractère invisible (U+001B) ; ce mot "
                 "n'est pas écrit"},
        cas_lire{"absente", std::nullopt, 1, "",
                 "tagrol-liste : impossible de lire « serie » : fichier ou dossier absent"}));

// Here the words on standard output are the result itself, so losing them gives status 1, unlike
// fabriquer, which has already written its file.
TEST(LireSansSortie, EchoueCarLesMotsSontPerdus) {
    essais::dossier_temporaire dossier;
    const resultat r = lancer_sans_sortie({"lire", dossier.ecrire_liste("serie", {"CHAT"}).string()});
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(r.erreurs, "tagrol-liste : impossible d'écrire la sortie\n");
}

TEST(Exporter, EcritLaSerieEnVocabulaireKde) {
    essais::dossier_temporaire dossier;
    const depuis_le_dossier ici(dossier.chemin());
    // The name holds an ampersand and a word holds an apostrophe, so both need escaping: the title
    // and the lesson name become a&amp;b, and the word gets &apos;.
    essais::ecrire("a&b", liste({"AUJOURD'HUI", "ARC-EN-CIEL"}));
    const resultat r = lancer({"exporter", "a&b", "mots.kvtml"});
    EXPECT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(r.sortie, "« mots.kvtml » écrit : 2 mots\n");
    // Compared byte for byte, indentation included. Entry ids count from 0 in file order, and the
    // lesson lists the same ids, so the two parts must stay in step.
    EXPECT_EQ(contenu(dossier.chemin() / "mots.kvtml"),
              "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
              "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
              "<kvtml version=\"2.0\">\n"
              " <information>\n  <generator>Jeu du tagrol</generator>\n  <title>a&amp;b</title>\n </information>\n"
              " <identifiers>\n  <identifier id=\"0\">\n   <name>Français</name>\n   <locale>fr</locale>\n"
              "  </identifier>\n </identifiers>\n"
              " <entries>\n"
              "  <entry id=\"0\">\n   <translation id=\"0\">\n    <text>AUJOURD&apos;HUI</text>\n   </translation>\n"
              "  </entry>\n"
              "  <entry id=\"1\">\n   <translation id=\"0\">\n    <text>ARC-EN-CIEL</text>\n   </translation>\n"
              "  </entry>\n"
              " </entries>\n"
              " <lessons>\n  <container>\n   <name>a&amp;b</name>\n   <inpractice>true</inpractice>\n"
              "   <entry id=\"0\"/>\n   <entry id=\"1\"/>\n  </container>\n </lessons>\n"
              "</kvtml>\n");
}

TEST(Exporter, NeRemplaceRienEtNEcritPasUneSerieAbimee) {
    essais::dossier_temporaire dossier;
    const depuis_le_dossier ici(dossier.chemin());
    essais::ecrire("serie", liste({"CHAT"}));
    // A sound word stands beside the damaged one. lire would still print it, but exporter must
    // refuse the whole series and leave no partial vocabulary.
    essais::ecrire("abimee", liste({"A\x1B[31mB", "CHAT"}));
    essais::ecrire("deja.kvtml", "à garder");
    // The link points to nothing, so a check that followed it would find the name free. The export
    // must treat the link itself as existing and must not create cible.kvtml through it.
    fs::create_symlink("cible.kvtml", "lien.kvtml");
    struct cas {
        std::vector<std::string> arguments;
        std::string premier_message;
    };
    const cas table[] = {
        {{"exporter", "serie", "deja.kvtml"}, "tagrol-liste : impossible d'écrire « deja.kvtml » : il existe déjà"},
        {{"exporter", "serie", "lien.kvtml"}, "tagrol-liste : impossible d'écrire « lien.kvtml » : il existe déjà"},
        {{"exporter", "absente", "neuf.kvtml"},
         "tagrol-liste : impossible de lire « absente » : fichier ou dossier absent"},
        {{"exporter", "abimee", "neuf.kvtml"},
         "tagrol-liste : « abimee », enregistrement 2 (mot 1) : un caractère invisible (U+001B) ; ce mot n'est pas "
         "écrit"},
    };
    for (const cas& c : table) {
        const resultat r = lancer(c.arguments);
        EXPECT_EQ(r.statut, 1) << c.premier_message;
        EXPECT_EQ(r.erreurs.substr(0, r.erreurs.find('\n')), c.premier_message);
        EXPECT_EQ(r.sortie, "");
    }
    // Looked at after all four refusals: the old vocabulary is intact, nothing was written through
    // the dangling link, and the new name used by the last two rows was not created.
    EXPECT_EQ(contenu(dossier.chemin() / "deja.kvtml"), "à garder");
    EXPECT_FALSE(fs::exists(dossier.chemin() / "cible.kvtml"));
    EXPECT_FALSE(fs::exists(dossier.chemin() / "neuf.kvtml"));
}

}  // namespace
}  // namespace tagrol::outil
