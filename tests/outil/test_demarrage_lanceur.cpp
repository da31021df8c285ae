// The real tool started as the launcher starts it, from an installed tree: what it does in the
// home, under a lock held by another start, and with the folder swapped for a link mid-run.
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/auxv.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "aides_outil.h"
#include "installation.h"

namespace tagrol::lanceur {
namespace {

namespace fs = std::filesystem;
namespace installation = systeme::installation;
using essais::liste;

// An installed tree of the tool, with a stand-in game that writes where it started and with what.
class Demarrage : public testing::Test {
protected:
    void SetUp() override {
        const fs::path jeu = racine.chemin() / installation::dossier_prive;
        fs::create_directories(jeu);
        fs::create_directories(outil().parent_path());
        fs::copy_file(TAGROL_OUTIL, outil());
        essais::ecrire(jeu / "general", liste({"MOT"}));
        essais::ecrire(jeu / installation::programme, "#!/bin/sh\n{ pwd; printf '%s\\n' \"$@\"; } >\"" +
                                                          (racine.chemin() / "trace").string() + "\"\n");
        fs::permissions(jeu / installation::programme, fs::perms::owner_all);
        fs::create_directory(maison());
    }
    fs::path outil() const { return racine.chemin() / installation::dossier_outil / installation::outil; }
    fs::path maison() const { return racine.chemin() / "maison"; }
    fs::path series() const { return maison() / ".local/share/jeu-du-tagrol/series"; }
    std::string trace() const { return outil::contenu(racine.chemin() / "trace"); }

    // Started with that environment added; waits for the end, or returns its pid when asked.
    struct lancement {
        pid_t pid;
        int erreurs;
    };
    lancement demarrer(const std::vector<std::string>& arguments, const std::vector<std::string>& environnement) const {
        int tube[2];
        EXPECT_EQ(::pipe(tube), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            std::vector<std::string> env = {"HOME=" + maison().string(), "PATH=/usr/bin:/bin",
                                            "QT_QPA_PLATFORM=offscreen", "ASAN_OPTIONS=verify_asan_link_order=0"};
            env.insert(env.end(), environnement.begin(), environnement.end());
            std::vector<char*> envp;
            for (std::string& e : env) {
                envp.push_back(e.data());
            }
            envp.push_back(nullptr);
            std::vector<std::string> args = {outil().string()};
            if (!par.empty()) {
                args.insert(args.begin(), par.string());
            }
            args.insert(args.end(), arguments.begin(), arguments.end());
            std::vector<char*> argv;
            for (std::string& a : args) {
                argv.push_back(a.data());
            }
            argv.push_back(nullptr);
            ::dup2(tube[1], 2);
            ::close(tube[0]);
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(tube[1]);
        return {pid, tube[0]};
    }
    essais::fin_enfant executer(const std::vector<std::string>& arguments,
                                const std::vector<std::string>& environnement = {}) const {
        const lancement l = demarrer(arguments, environnement);
        return essais::attendre_enfant(l.erreurs, l.pid);
    }

    essais::dossier_temporaire racine;
    // The dynamic loader the tool is started through, when not empty.
    fs::path par;
};

TEST_F(Demarrage, LeJeuDemarreDansLeDossierPrepare) {
    const essais::fin_enfant fin = executer({"preparer", "--", "-platform", "offscreen"});
    EXPECT_EQ(fin.statut, 0) << fin.sortie;
    EXPECT_EQ(trace(), fs::canonical(series()).string() + "\n-platform\noffscreen\n");
    EXPECT_TRUE(fs::is_symlink(series() / "general"));
}

// Each program finds the private directory from the directory it is installed in, whichever that
// is: the editor need not sit beside the tool.
TEST(InstallationVoisine, LeDossierPriveSeTrouveDepuisLeDossierDeChaqueProgramme) {
    essais::dossier_temporaire racine;
    const fs::path prefixe = fs::canonical(racine.chemin()) / "usr";
    const fs::path prive = prefixe / installation::dossier_prive;
    fs::create_directories(prive);
    for (const std::string installe : {"games", "bin", "lib/games/editeur"}) {
        fs::create_directories(prefixe / installe);
        EXPECT_EQ(dossier_prive_voisin((prefixe / installe).string(), installe), prive.string()) << installe;
    }
    // A private directory that is a link is given resolved.
    const fs::path autre = fs::canonical(racine.chemin()) / "autre";
    fs::create_directories((autre / installation::dossier_prive).parent_path());
    fs::create_directories(autre / "games");
    fs::create_directory_symlink(prive, autre / installation::dossier_prive);
    EXPECT_EQ(dossier_prive_voisin((autre / "games").string(), "games"), prive.string());
    // None there: the directory it would be, as the program's place gives it.
    EXPECT_EQ(dossier_prive_voisin("/nulle/part/games", "games"),
              "/nulle/part/games/../" + std::string(installation::dossier_prive));
}

// As some debuggers and wrappers start it: the kernel then runs the loader, whose directory is
// not the tool's, and the game is still the one installed beside the tool.
TEST_F(Demarrage, ParLeChargeurLeJeuEstEncoreCeluiDeCetteInstallation) {
    Dl_info objet{};
    ASSERT_NE(::dladdr(reinterpret_cast<void*>(::getauxval(AT_BASE)), &objet), 0);
    ASSERT_NE(objet.dli_fname, nullptr);
    par = objet.dli_fname;
    const essais::fin_enfant fin = executer({"preparer", "--", "-platform", "offscreen"});
    EXPECT_EQ(fin.statut, 0) << fin.sortie;
    EXPECT_EQ(trace(), fs::canonical(series()).string() + "\n-platform\noffscreen\n");
    EXPECT_EQ(fs::read_symlink(series() / "general"),
              fs::canonical(racine.chemin() / installation::dossier_prive) / "general");
}

TEST_F(Demarrage, LAideLaVersionEtUneOptionRefuseeNeTouchentPasAuDossier) {
    for (const std::string argument : {"--help", "-h", "--version", "--bogus"}) {
        const essais::fin_enfant fin = executer({"preparer", "--", argument});
        EXPECT_EQ(fin.statut, 0) << argument << fin.sortie;
        EXPECT_EQ(trace(), fs::current_path().string() + "\n" + argument + "\n") << argument;
        EXPECT_TRUE(essais::noms_dans(maison()).empty()) << argument;
    }
}

TEST_F(Demarrage, UnDemarrageAttendLeVerrouPuisJoueSansToucherAuDossier) {
    fs::create_directories(series());
    essais::ecrire(series() / "animaux.txt", "chat\n");
    const int verrou = ::open((series() / ".tagrol-verrou").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(::flock(verrou, LOCK_EX), 0);
    const essais::fin_enfant fin = executer({"preparer"});
    ::close(verrou);
    EXPECT_EQ(fin.statut, 0);
    EXPECT_EQ(fin.sortie,
              "jeu-du-tagrol : un autre démarrage du jeu travaille dans le dossier des séries depuis plus de 3 s : le "
              "jeu démarre sans mettre le dossier à jour\n");
    // The stand-in prints an empty line for no argument.
    EXPECT_EQ(trace(), fs::canonical(series()).string() + "\n\n");
    EXPECT_EQ(essais::noms_dans(series()), (std::vector<std::string>{".tagrol-verrou", "animaux.txt"}));
}

// The folder swapped for a link between the reading of a text and the writing of its series:
// the series still goes into the folder that was opened, and nothing anywhere else.
TEST_F(Demarrage, LeDossierRemplaceParUnLienEnCoursNeDetourneRien) {
    const fs::path arret = racine.chemin() / "arret";
    const fs::path ailleurs = racine.chemin() / "ailleurs";
    const fs::path mis_de_cote = racine.chemin() / "mis_de_cote";
    fs::create_directory(ailleurs);
    const fs::path mots = racine.ecrire("oiseaux.txt", "merle\n");
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"preparer"}, std::vector<std::string>{"fabriquer", mots.string()}}) {
        fs::remove_all(arret);
        fs::create_directory(arret);
        fs::create_directories(series());
        essais::ecrire(series() / "animaux.txt", "chat\n");
        const lancement l =
            demarrer(arguments, {"LD_PRELOAD=" TAGROL_ARRET_ECRITURE, "TAGROL_ESSAI_ARRET=" + arret.string()});
        for (int i = 0; i < 1000 && !fs::exists(arret / "arrive"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(fs::exists(arret / "arrive")) << arguments.front();
        fs::rename(series(), mis_de_cote);
        fs::create_directory_symlink(ailleurs, series());
        essais::ecrire(arret / "repris", "");
        const essais::fin_enfant fin = essais::attendre_enfant(l.erreurs, l.pid);
        EXPECT_EQ(fin.statut, 0) << fin.sortie;
        EXPECT_TRUE(essais::noms_dans(ailleurs).empty()) << arguments.front();
        const std::string faite = arguments.front() == "preparer" ? "animaux" : "oiseaux";
        EXPECT_TRUE(fs::is_regular_file(mis_de_cote / faite)) << arguments.front();
        fs::remove(series());
        fs::remove_all(mis_de_cote);
    }
}

}  // namespace
}  // namespace tagrol::lanceur
