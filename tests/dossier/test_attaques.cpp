// The folder library in processes of their own, as the player and as another user: a trash another
// made, the folder swapped for a link at the moment of a delete, a text rewritten by another
// program at the moment of a save, a delete killed between its two files. Each count is printed.
#include <fcntl.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <iterator>
#include <thread>

#include "aides_dossier.h"
#include "fabrication.h"
#include "suppression.h"

extern char** environ;

namespace tagrol::dossier {
namespace {

using essais::liste;
using essais::noms_dans;

constexpr uid_t victime = 61001;
constexpr uid_t autre = 61002;

std::string lire_fichier(const fs::path& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

void donner(const fs::path& chemin, uid_t uid) { ASSERT_EQ(::lchown(chemin.c_str(), uid, uid), 0) << chemin; }

// What a child says it did, in the file TAGROL_ENFANT_SORTIE names.
void dire(const std::string& fait) {
    std::ofstream(std::getenv("TAGROL_ENFANT_SORTIE"), std::ios::binary | std::ios::trunc) << fait;
}

// The children: each does one thing the test that runs it asked for, and is skipped otherwise.
TEST(Enfant, Demarre) {
    if (std::getenv("TAGROL_ENFANT_DEMARRE") == nullptr) {
        GTEST_SKIP() << "lancé par les essais d'attaques seulement";
    }
    dire(dossier_en_edition::preparer({}).echec);
}

TEST(Enfant, Supprime) {
    const char* nom = std::getenv("TAGROL_ENFANT_SUPPRIME");
    if (nom == nullptr) {
        GTEST_SKIP() << "lancé par les essais d'attaques seulement";
    }
    dossier_en_edition::preparee faite = dossier_en_edition::preparer({});
    ASSERT_TRUE(faite.ouverte) << faite.echec;
    const issue_d_edition supprimee = faite.ouverte->supprimer(nom);
    dire(supprimee.faite() ? "faite" : "refusée : " + supprimee.raison);
}

TEST(Enfant, Enregistre) {
    const char* texte = std::getenv("TAGROL_ENFANT_ENREGISTRE");
    if (texte == nullptr) {
        GTEST_SKIP() << "lancé par les essais d'attaques seulement";
    }
    dossier_en_edition::preparee faite = dossier_en_edition::preparer({});
    ASSERT_TRUE(faite.ouverte) << faite.echec;
    const std::optional<std::string> ouvert = faite.ouverte->ouvrir("zoo").octets;
    const issue_d_edition enregistree =
        faite.ouverte->enregistrer("zoo", texte, listes::fabriquer(texte, true).contenu, ouvert, false, false);
    dire((enregistree.faite() ? std::string("faite")
                              : "pas faite : " + std::to_string(static_cast<int>(enregistree.quoi))) +
         "\nautre=" + enregistree.autre_version.value_or("(aucune)"));
}

class Attaque : public dossier_essai {
protected:
    void SetUp() override {
        dossier_essai::SetUp();
        programme_ = fs::read_symlink("/proc/self/exe");
        arret_ = maison.chemin() / "arret";
        fs::create_directories(arret_);
        fs::permissions(arret_, fs::perms::all);
    }

    // Where the other user matters, the player is a normal user and so is the other.
    bool comme_des_utilisateurs() const { return ::geteuid() == 0; }

    // The player's home, hers (0700), with her documents; the data folder shared by all
    // (1777), as some school set-ups have it; the series folder made by her first start.
    void preparer_la_victime(bool sur_un_autre_disque = false) {
        if (!sur_un_autre_disque) {
            fs::remove_all(series().parent_path());
        }
        fs::create_directories(maison.chemin() / "Documents");
        essais::ecrire(maison.chemin() / "Documents" / "rapport", "ses notes\n");
        essais::ecrire(maison.chemin() / "Documents" / "rapport.txt", "son texte\n");
        for (const fs::path& p : {maison.chemin() / "Documents", maison.chemin() / "Documents" / "rapport",
                                  maison.chemin() / "Documents" / "rapport.txt"}) {
            donner(p, victime);
        }
        fs::permissions(donnees(), fs::perms::all | fs::perms::sticky_bit);
        ASSERT_EQ(lancer("Enfant.Demarre", {"TAGROL_ENFANT_DEMARRE=1"}, victime), "");
        ASSERT_TRUE(fs::is_directory(series()));
    }

    // A series and its text of the player's.
    void ecrire_a_elle(const std::string& nom, std::optional<uid_t> uid) const {
        ecrire(nom + ".txt", "lion\n");
        ecrire(nom, liste({"LION"}));
        if (uid) {
            ::chown(ici(nom).c_str(), *uid, *uid);
            ::chown(ici(nom + ".txt").c_str(), *uid, *uid);
        }
    }

    // Starts this very program on one child test, as uid when given, with more environment.
    pid_t demarrer(const std::string& filtre, const std::vector<std::string>& environnement,
                   std::optional<uid_t> uid) const {
        fs::remove(arret_ / "sortie");
        std::vector<std::string> arguments;
        if (uid) {
            arguments = {"setpriv", "--reuid=" + std::to_string(*uid), "--regid=" + std::to_string(*uid),
                         "--clear-groups", "--"};
        }
        arguments.push_back(programme_.string());
        arguments.push_back("--gtest_filter=" + filtre);
        std::vector<std::string> variables = environnement;
        // A preloaded module comes before the sanitizers' runtime, which would refuse to start.
        if (std::ranges::any_of(environnement, [](const std::string& v) { return v.starts_with("LD_PRELOAD="); })) {
            const char* avant = std::getenv("ASAN_OPTIONS");
            variables.push_back("ASAN_OPTIONS=" + std::string(avant != nullptr ? avant : "") +
                                ":verify_asan_link_order=0");
        }
        variables.push_back("HOME=" + maison.chemin().string());
        variables.push_back("XDG_DATA_HOME=" + donnees().string());
        variables.push_back("TAGROL_ENFANT_SORTIE=" + (arret_ / "sortie").string());
        for (char** v = environ; *v != nullptr; ++v) {
            const std::string_view variable(*v);
            if (!variable.starts_with("HOME=") && !variable.starts_with("XDG_DATA_HOME=")) {
                variables.emplace_back(variable);
            }
        }
        const pid_t enfant = ::fork();
        if (enfant == 0) {
            std::vector<char*> argv;
            for (std::string& a : arguments) {
                argv.push_back(a.data());
            }
            argv.push_back(nullptr);
            std::vector<char*> envp;
            for (std::string& v : variables) {
                envp.push_back(v.data());
            }
            envp.push_back(nullptr);
            const int rien = ::open("/dev/null", O_WRONLY);
            ::dup2(rien, 1);
            ::chdir("/");
            ::execvpe(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        return enfant;
    }

    // What the child said, once it ended; its status in statut.
    std::string attendre(pid_t enfant, int* statut = nullptr) const {
        int s = 0;
        ::waitpid(enfant, &s, 0);
        if (statut != nullptr) {
            *statut = s;
        } else {
            EXPECT_TRUE(WIFEXITED(s) && WEXITSTATUS(s) == 0) << s;
        }
        return lire_fichier(arret_ / "sortie");
    }

    std::string lancer(const std::string& filtre, const std::vector<std::string>& environnement,
                       std::optional<uid_t> uid) const {
        return attendre(demarrer(filtre, environnement, uid));
    }

    // Waits for the preloaded module to hold the child; false when it never did.
    bool arrive() const {
        for (int i = 0; i < 1000 && !fs::exists(arret_ / "arrive"); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return fs::exists(arret_ / "arrive");
    }
    void reprendre() const { essais::ecrire(arret_ / "repris", ""); }
    void nouvel_arret() const {
        fs::remove(arret_ / "arrive");
        fs::remove(arret_ / "repris");
    }

    fs::path programme_;
    fs::path arret_;
};

TEST_F(Attaque, UneCorbeilleFaiteParUnAutreNeRecoitRien) {
    if (!comme_des_utilisateurs()) {
        GTEST_SKIP() << "sans root, pas d'autre utilisateur à jouer";
    }
    preparer_la_victime();
    ecrire_a_elle("zoo", victime);
    // The other user makes the home trash first, open to all, where the shared data folder lets him.
    const fs::path trash = donnees() / "Trash";
    ASSERT_EQ(std::system(("setpriv --reuid=61002 --regid=61002 --clear-groups -- mkdir -m 0777 -p '" +
                           (trash / "files").string() + "' '" + (trash / "info").string() + "'")
                              .c_str()),
              0);
    const std::size_t avant = noms_dans(trash / "files").size();
    EXPECT_EQ(lancer("Enfant.Supprime", {"TAGROL_ENFANT_SUPPRIME=zoo"}, victime),
              "refusée : aucune corbeille sûre ne peut les recevoir (« " + trash.string() + " » n'est pas à vous)");
    const std::size_t apres = noms_dans(trash / "files").size();
    std::cout << "corbeille faite par un autre : " << avant << " fichier(s) de la victime avant, " << apres
              << " après\n";
    EXPECT_EQ(apres, 0U);
    EXPECT_EQ(lire("zoo.txt"), "lion\n");

    // Her own trash, with files/ a link to her documents: refused, her documents untouched.
    fs::remove_all(trash);
    fs::create_directories(trash / "info");
    fs::create_directory_symlink(maison.chemin() / "Documents", trash / "files");
    for (const fs::path& p : {trash, trash / "info", trash / "files"}) {
        donner(p, victime);
    }
    fs::permissions(trash, fs::perms::owner_all);
    EXPECT_EQ(lancer("Enfant.Supprime", {"TAGROL_ENFANT_SUPPRIME=zoo"}, victime),
              "refusée : aucune corbeille sûre ne peut les recevoir (« " + (trash / "files").string() +
                  " » est un lien symbolique ou n'est pas un dossier)");
    EXPECT_EQ(noms_dans(maison.chemin() / "Documents"), (std::vector<std::string>{"rapport", "rapport.txt"}));
    EXPECT_EQ(lire("zoo"), liste({"LION"}));

    // None: made for her, hers alone.
    fs::remove_all(trash);
    EXPECT_EQ(lancer("Enfant.Supprime", {"TAGROL_ENFANT_SUPPRIME=zoo"}, victime), "faite");
    struct stat etat {};
    ASSERT_EQ(::stat((trash / "files").c_str(), &etat), 0);
    EXPECT_EQ(etat.st_uid, victime);
    EXPECT_EQ(etat.st_mode & 07777, 0700U);
    EXPECT_EQ(noms_dans(trash / "files"), (std::vector<std::string>{"zoo", "zoo.txt"}));
}

TEST_F(Attaque, SurUnAutreDisqueLaCorbeilleDUnAutreEstRefusee) {
    if (!comme_des_utilisateurs()) {
        GTEST_SKIP() << "sans root, pas d'autre utilisateur à jouer ni de disque à monter";
    }
    // The game's data folder on a disk of its own, whose top anyone may write in.
    const fs::path haut = series().parent_path();
    fs::remove_all(haut);
    fs::create_directories(haut);
    if (!monter_un_tmpfs(haut)) {
        GTEST_SKIP() << "pas de tmpfs à monter ici";
    }
    preparer_la_victime(true);
    ecrire_a_elle("zoo", victime);
    const fs::path sienne = haut / ".Trash-61001";
    ASSERT_EQ(std::system(("setpriv --reuid=61002 --regid=61002 --clear-groups -- mkdir -m 0777 -p '" +
                           (sienne / "files").string() + "' '" + (sienne / "info").string() + "'")
                              .c_str()),
              0);
    const std::size_t avant = noms_dans(sienne / "files").size();
    const std::string refus = lancer("Enfant.Supprime", {"TAGROL_ENFANT_SUPPRIME=zoo"}, victime);
    const std::size_t apres = noms_dans(sienne / "files").size();
    std::cout << ".Trash-UID fait par un autre sur un autre disque : " << avant << " fichier(s) de la victime avant, "
              << apres << " après\n";
    EXPECT_EQ(refus,
              "refusée : aucune corbeille sûre ne peut les recevoir (« " + sienne.string() + " » n'est pas à vous)");
    EXPECT_EQ(apres, 0U);
    EXPECT_EQ(lire("zoo.txt"), "lion\n");
    EXPECT_FALSE(fs::exists(donnees() / "Trash"));

    // Gone: she gets her own there, and the home trash, on another disk, is left alone.
    fs::remove_all(sienne);
    EXPECT_EQ(lancer("Enfant.Supprime", {"TAGROL_ENFANT_SUPPRIME=zoo"}, victime), "faite");
    struct stat etat {};
    ASSERT_EQ(::stat(sienne.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_uid, victime);
    EXPECT_EQ(etat.st_mode & 07777, 0700U);
    EXPECT_EQ(noms_dans(sienne / "files"), (std::vector<std::string>{"zoo", "zoo.txt"}));
    EXPECT_FALSE(fs::exists(donnees() / "Trash"));

    // An administrator's .Trash, root's and sticky: her own directory in it, hers alone.
    const fs::path partagee = haut / ".Trash";
    fs::create_directory(partagee);
    fs::permissions(partagee, fs::perms::all | fs::perms::sticky_bit);
    ecrire_a_elle("ours", victime);
    EXPECT_EQ(lancer("Enfant.Supprime", {"TAGROL_ENFANT_SUPPRIME=ours"}, victime), "faite");
    ASSERT_EQ(::stat((partagee / "61001").c_str(), &etat), 0);
    EXPECT_EQ(etat.st_uid, victime);
    EXPECT_EQ(etat.st_mode & 07777, 0700U);
    EXPECT_EQ(noms_dans(partagee / "61001" / "files"), (std::vector<std::string>{"ours", "ours.txt"}));
    EXPECT_EQ(noms_dans(partagee / "61001" / "info"),
              (std::vector<std::string>{"ours.trashinfo", "ours.txt.trashinfo"}));
    ::umount2(haut.c_str(), MNT_DETACH);
}

// The folder swapped for a link to her documents just as the delete moves its first file: the
// files go from the folder that was opened, and nothing of hers anywhere else moves.
TEST_F(Attaque, LeDossierRemplaceParUnLienAuMomentDeSupprimerNeDetourneRien) {
    const std::optional<uid_t> qui = comme_des_utilisateurs() ? std::optional<uid_t>(victime) : std::nullopt;
    if (qui) {
        preparer_la_victime();
    } else {
        fs::create_directories(maison.chemin() / "Documents");
        essais::ecrire(maison.chemin() / "Documents" / "rapport", "ses notes\n");
        essais::ecrire(maison.chemin() / "Documents" / "rapport.txt", "son texte\n");
    }
    const fs::path documents = maison.chemin() / "Documents";
    const fs::path vrai = series().parent_path() / "series-vrai";
    constexpr int essais = 20;
    int detournes = 0;
    for (int essai = 0; essai < essais; ++essai) {
        nouvel_arret();
        ecrire_a_elle("rapport", qui);
        const pid_t enfant = demarrer("Enfant.Supprime",
                                      {"TAGROL_ENFANT_SUPPRIME=rapport", "LD_PRELOAD=" TAGROL_ARRET_RENOMMAGE,
                                       "TAGROL_ESSAI_ARRET=" + arret_.string(), "TAGROL_ESSAI_ARRET_SUR=corbeille"},
                                      qui);
        ASSERT_TRUE(arrive()) << essai;
        fs::rename(series(), vrai);
        fs::create_directory_symlink(documents, series());
        reprendre();
        EXPECT_EQ(attendre(enfant), "faite") << essai;
        if (noms_dans(documents) != std::vector<std::string>{"rapport", "rapport.txt"} ||
            lire_fichier(documents / "rapport") != "ses notes\n") {
            ++detournes;
        }
        EXPECT_FALSE(fs::exists(vrai / "rapport")) << essai;
        EXPECT_FALSE(fs::exists(vrai / "rapport.txt")) << essai;
        fs::remove(series());
        fs::rename(vrai, series());
    }
    std::cout << "dossier remplacé par un lien au moment de supprimer : " << detournes << " suppression(s) sur "
              << essais << " ont touché ses documents\n";
    EXPECT_EQ(detournes, 0);
    EXPECT_EQ(noms_dans(donnees() / "Trash" / "files").size(), 2U * essais);
}

// Another program rewrites the text in place, or puts a file of its own in its place, just as
// the save puts hers in: its version comes out whole and is handed back, hers is on disk.
TEST_F(Attaque, UnTexteRecritParUnAutreProgrammePendantLEnregistrementNeSePerdPas) {
    const std::optional<uid_t> qui = comme_des_utilisateurs() ? std::optional<uid_t>(victime) : std::nullopt;
    if (qui) {
        preparer_la_victime();
    }
    constexpr int essais = 20;
    for (const bool sans_echange : {false, true}) {
        int perdues = 0;
        for (int essai = 0; essai < essais; ++essai) {
            nouvel_arret();
            ecrire_a_elle("zoo", qui);
            std::vector<std::string> environnement = {"TAGROL_ENFANT_ENREGISTRE=lion\ntigre\n",
                                                      "LD_PRELOAD=" TAGROL_ARRET_RENOMMAGE,
                                                      "TAGROL_ESSAI_ARRET=" + arret_.string()};
            if (sans_echange) {
                // NFS and SMB know no exchange: the plain rename over the text.
                environnement.push_back("TAGROL_ESSAI_SANS_ECHANGE=1");
                environnement.push_back("TAGROL_ESSAI_ARRET_SUR=remplacement");
                environnement.push_back("TAGROL_ESSAI_ARRET_NOM=zoo.txt");
            } else {
                environnement.push_back("TAGROL_ESSAI_ARRET_SUR=echange");
            }
            const pid_t enfant = demarrer("Enfant.Enregistre", environnement, qui);
            ASSERT_TRUE(arrive()) << essai;
            const std::string sa_version = "girafe " + std::to_string(essai) + "\n";
            if (essai % 2 == 0 || sans_echange) {
                // In place, as a text editor that writes over its file does.
                std::ofstream(ici("zoo.txt"), std::ios::binary | std::ios::trunc) << sa_version;
            } else {
                // A file of its own renamed over the text.
                essais::ecrire(ici("zoo.txt.nouveau"), sa_version);
                fs::rename(ici("zoo.txt.nouveau"), ici("zoo.txt"));
            }
            reprendre();
            const std::string dit = attendre(enfant);
            const std::string sur_disque = lire("zoo.txt");
            if (dit.find("autre=" + sa_version) == std::string::npos && sur_disque != sa_version) {
                ++perdues;
            }
            EXPECT_EQ(dit, "faite\nautre=" + sa_version) << essai;
            EXPECT_EQ(sur_disque, "lion\ntigre\n") << essai;
        }
        std::cout << "texte récrit par un autre programme pendant l'enregistrement"
                  << (sans_echange ? " (sans échange, comme sur NFS)" : "") << " : " << perdues
                  << " version(s) perdue(s) sur " << essais << "\n";
        EXPECT_EQ(perdues, 0);
    }
}

// Killed, as by a power cut, between the series and its text: the next start finishes the delete.
TEST_F(Attaque, UneSuppressionTueeEntreLesDeuxFichiersEstFinieAuDemarrageSuivant) {
    ecrire_a_elle("zoo", std::nullopt);
    int statut = 0;
    attendre(demarrer("Enfant.Supprime",
                      {"TAGROL_ENFANT_SUPPRIME=zoo", "LD_PRELOAD=" TAGROL_ARRET_RENOMMAGE,
                       "TAGROL_ESSAI_ARRET_SUR=corbeille", "TAGROL_ESSAI_RANG=2", "TAGROL_ESSAI_TUER=1"},
                      std::nullopt),
             &statut);
    ASSERT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == SIGKILL) << statut;
    const fs::path trash = donnees() / "Trash";
    // Half done: the series in the trash, its text not, and the note of both.
    EXPECT_EQ(noms_dans(trash / "files"), std::vector<std::string>{"zoo"});
    EXPECT_TRUE(fs::exists(ici("zoo.txt")));
    EXPECT_TRUE(fs::exists(ici(std::string(nom_de_la_suppression))));
    // The next start, the game's or the editor's.
    EXPECT_EQ(lancer("Enfant.Demarre", {"TAGROL_ENFANT_DEMARRE=1"}, std::nullopt), "");
    EXPECT_EQ(noms_dans(trash / "files"), (std::vector<std::string>{"zoo", "zoo.txt"}));
    EXPECT_EQ(noms_dans(trash / "info"), (std::vector<std::string>{"zoo.trashinfo", "zoo.txt.trashinfo"}));
    EXPECT_EQ(noms_dans(series()),
              (std::vector<std::string>{".tagrol-registre", ".tagrol-registre-precedent", ".tagrol-verrou"}));
}

}  // namespace
}  // namespace tagrol::dossier
