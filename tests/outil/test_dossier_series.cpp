// fabriquer without a series: the player's series folder, the name the words file gives, and links there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "affichage_liste.h"
#include "aides_outil.h"
#include "dossier_series.h"

namespace tagrol::dossier {
namespace {

namespace fs = std::filesystem;
using essais::liste;

// Runs fabriquer on a words file without naming the series, and compares the exit status, the
// messages and the files left on disk with exact expectations. The first test gives
// dossier_des_series its two candidate values directly. The others go through outil::lancer, with
// the environment that SetUp points into a scratch directory. They write a words file with mots,
// launch the command, then look under series() for what it made or left alone.
TEST(DossierDesSeries, SuitLaRegleXdg) {
    EXPECT_EQ(dossier_des_series("/d", "/h"), "/d/jeu-du-tagrol/series");
    // A relative first value counts for no more than an empty or null one: "d" with "/h" falls
    // back to /h/.local/share and is not joined to the current directory.
    EXPECT_EQ(dossier_des_series("d", "/h"), "/h/.local/share/jeu-du-tagrol/series");
    EXPECT_EQ(dossier_des_series("", "/h"), "/h/.local/share/jeu-du-tagrol/series");
    EXPECT_EQ(dossier_des_series(nullptr, "/h"), "/h/.local/share/jeu-du-tagrol/series");
    // The second value must be absolute too; with neither usable the result is nullopt, not a
    // relative path.
    EXPECT_EQ(dossier_des_series(nullptr, "h"), std::nullopt);
    EXPECT_EQ(dossier_des_series("", nullptr), std::nullopt);
}

// The environment of each test is its own: XDG_DATA_HOME and HOME point into a scratch directory,
// and the later tests of the process find them as they were.
class SansSerie : public testing::Test {
protected:
    // Sets paths only: neither donnees nor maison is created here, so a test can tell whether the
    // command made them.
    void SetUp() override {
        ::setenv("XDG_DATA_HOME", donnees().c_str(), 1);
        ::setenv("HOME", (dossier.chemin() / "maison").c_str(), 1);
    }
    fs::path donnees() const { return dossier.chemin() / "donnees"; }
    fs::path series() const { return donnees() / "jeu-du-tagrol" / "series"; }
    std::string mots(const std::string& nom, const std::string& texte = "chat\n") const {
        return dossier.ecrire(nom, texte).string();
    }

    // Members are built before SetUp runs, so both guards exist before the variables are changed.
    outil::variable_gardee xdg_data_home{"XDG_DATA_HOME"};
    outil::variable_gardee home{"HOME"};
    essais::dossier_temporaire dossier;
};

TEST_F(SansSerie, EcritDansLeDossierDesSeriesCreeAuBesoinEtDitOu) {
    // The series takes the file's name without .txt, and --sans-accents turns Élan into ELAN.
    const outil::resultat r = outil::lancer({"fabriquer", mots("animaux.txt", "chat\nÉlan\n"), "--sans-accents"});
    EXPECT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(r.sortie, "« " + (series() / "animaux").string() + " » écrite : 2 mots\n");
    EXPECT_EQ(outil::contenu(series() / "animaux"), liste({"CHAT", "ELAN"}));

    // Without an absolute XDG_DATA_HOME, under HOME.
    ::setenv("XDG_DATA_HOME", "relatif", 1);
    EXPECT_EQ(outil::lancer({"fabriquer", mots("plantes.txt")}).statut, 0);
    EXPECT_EQ(outil::contenu(dossier.chemin() / "maison/.local/share/jeu-du-tagrol/series/plantes"), liste({"CHAT"}));
}

TEST_F(SansSerie, RefuseUnNomQueLeSelecteurNeProposeraitPas) {
    struct cas {
        std::string fichier;
        std::string raison;
    };
    // Only a final lowercase .txt is removed: .txt leaves nothing, animaux.TXT keeps its dot and
    // animaux.fr.txt becomes animaux.fr. The byte E9 followed by t is not a UTF-8 sequence. The
    // last name is split in two literals because the a of animaux is a hexadecimal digit and would
    // otherwise join the escape \xBF.
    const cas table[] = {
        {".txt", "le nom de la série serait vide"},
        {"animaux.TXT", "le nom de la série aurait un point"},
        {"animaux.fr.txt", "le nom de la série aurait un point"},
        {"b\xE9te.txt", "le nom de la série ne serait pas de l'UTF-8"},
        {"\xEF\xBB\xBF"
         "animaux.txt",
         "le nom de la série commencerait par une marque d'ordre des octets"},
    };
    for (const cas& c : table) {
        const std::string texte = mots(c.fichier);
        const outil::resultat r = outil::lancer({"fabriquer", texte});
        EXPECT_EQ(r.statut, 1) << c.fichier;
        EXPECT_EQ(r.erreurs, "tagrol-liste : " + systeme::nom_entre_guillemets(texte) +
                                 " ne peut pas nommer une série : " + c.raison +
                                 " et Changer de série ne la proposerait pas ; donnez la série à écrire\n");
    }
    // The name is judged before any folder is made: five refusals leave not even the data
    // directory.
    EXPECT_FALSE(fs::exists(donnees()));
    // A name without .txt is kept whole, and an accented one is UTF-8.
    EXPECT_EQ(outil::lancer({"fabriquer", mots("bêtes")}).statut, 0);
    EXPECT_TRUE(fs::is_regular_file(series() / "bêtes"));
}

TEST_F(SansSerie, UnLienDuLanceurNEstRemplaceQueSurDemandeEtJamaisSuivi) {
    const fs::path livree = dossier.ecrire("livree", liste({"ROSE"}));
    fs::create_directories(series());
    fs::create_symlink(livree, series() / "plantes");
    const std::string texte = mots("plantes.txt", "lys\n");

    // Without --remplacer the existing link stops the command, although its target is an ordinary
    // file.
    const outil::resultat refus = outil::lancer({"fabriquer", texte});
    EXPECT_EQ(refus.statut, 1);
    EXPECT_EQ(refus.erreurs,
              "tagrol-liste : impossible d'écrire « " + (series() / "plantes").string() +
                  " » : c'est un lien symbolique ; --remplacer remplace le lien lui-même, pas ce qu'il désigne\n");

    EXPECT_EQ(outil::lancer({"fabriquer", "--remplacer", texte}).statut, 0);
    EXPECT_FALSE(fs::is_symlink(series() / "plantes"));
    EXPECT_EQ(outil::contenu(series() / "plantes"), liste({"LYS"}));
    // Writing through the link would have put LYS here; ROSE shows that the link alone was
    // replaced.
    EXPECT_EQ(outil::contenu(livree), liste({"ROSE"}));
}

TEST_F(SansSerie, DitPourquoiLeDossierNePeutEtreCree) {
    dossier.ecrire("donnees", "un fichier à la place du dossier");
    const outil::resultat r = outil::lancer({"fabriquer", mots("animaux.txt")});
    EXPECT_EQ(r.statut, 1);
    // Only the start of the message is fixed; the cause that ends it is printed if the check
    // fails.
    EXPECT_TRUE(
        r.erreurs.starts_with("tagrol-liste : le dossier des séries « " + series().string() + " » est inutilisable : "))
        << r.erreurs;

    // Refused for safety, it is said so: nothing could not be made, it was not trusted.
    fs::remove(donnees());
    fs::create_directory(donnees());
    // The mode is set apart from the creation, because the umask would take bits away from a new
    // directory.
    fs::permissions(donnees(), fs::perms::all);
    EXPECT_EQ(outil::lancer({"fabriquer", mots("animaux.txt")}).erreurs,
              "tagrol-liste : le dossier des séries « " + series().string() + " » n'est pas sûr : « " +
                  donnees().string() + " » est modifiable par tous\n");
    // The permissions are checked before anything is created below the directory.
    EXPECT_FALSE(fs::exists(donnees() / "jeu-du-tagrol"));

    ::unsetenv("XDG_DATA_HOME");
    ::unsetenv("HOME");
    // mots still works with both variables unset, since it writes through dossier and not through
    // the environment.
    EXPECT_EQ(outil::lancer({"fabriquer", mots("animaux.txt")}).erreurs,
              "tagrol-liste : ni XDG_DATA_HOME ni HOME n'est un chemin absolu : pas de dossier des séries\n");
}

}  // namespace
}  // namespace tagrol::dossier
