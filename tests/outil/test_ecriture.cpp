// Lists written whole or not at all: a failure at any step leaves the old file as it was and no stray file.
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>

#include "aides_outil.h"
#include "ecriture.h"

namespace tagrol::dossier {
namespace {

namespace fs = std::filesystem;
using essais::noms_dans;

// Writes past this size fail, as on a full disk, while the limit holds.
class taille_limitee {
public:
    explicit taille_limitee(rlim_t octets) {
        ::getrlimit(RLIMIT_FSIZE, &avant_);
        // SIGXFSZ kills the process by default; once it is ignored, a write past the limit returns
        // EFBIG instead, an error the code under test can report.
        signal_ = ::signal(SIGXFSZ, SIG_IGN);
        // The hard limit is copied unchanged and only the soft one is lowered: without privilege a
        // process can raise its soft limit again, but not its hard one.
        rlimit limite = avant_;
        limite.rlim_cur = octets;
        ::setrlimit(RLIMIT_FSIZE, &limite);
    }
    // The limit goes back before the signal's action, so that no write in between can meet both
    // the low limit and an action that kills.
    ~taille_limitee() {
        ::setrlimit(RLIMIT_FSIZE, &avant_);
        ::signal(SIGXFSZ, signal_);
    }
    taille_limitee(const taille_limitee&) = delete;
    taille_limitee& operator=(const taille_limitee&) = delete;

private:
    rlimit avant_{};
    sighandler_t signal_;
};

TEST(Ecriture, UneListeNeuvePrendSaPlaceLisibleDeTous) {
    essais::dossier_temporaire dossier;
    const auto cible = dossier.chemin() / "animaux";
    // The mask belongs to the whole process, so it is fixed for this one call and put back at
    // once. Under 022 a mode of 0666 comes out as 0644, whatever mask the tests were started with.
    const mode_t masque = ::umask(022);
    EXPECT_EQ(ecrire_liste(cible.string(), "contenu", si_existante::refuser).echec, std::nullopt);
    ::umask(masque);
    EXPECT_EQ(outil::contenu(cible), "contenu");
    EXPECT_EQ(fs::status(cible).permissions(), fs::perms(0644));
    EXPECT_EQ(noms_dans(dossier.chemin()), std::vector<std::string>{"animaux"});
}

TEST(Ecriture, UneListeExistanteNEstRemplaceeQueSurDemande) {
    essais::dossier_temporaire dossier;
    const auto cible = dossier.ecrire("animaux", "ancienne");
    const ecriture refusee = ecrire_liste(cible.string(), "nouvelle", si_existante::refuser);
    // The option is the list tool's to name: the editor has none.
    EXPECT_EQ(refusee.echec, "le fichier existe déjà");
    EXPECT_EQ(refusee.remplacable, obstacle::fichier);
    EXPECT_EQ(outil::contenu(cible), "ancienne");
    EXPECT_EQ(ecrire_liste(cible.string(), "nouvelle", si_existante::remplacer).echec, std::nullopt);
    EXPECT_EQ(outil::contenu(cible), "nouvelle");
    EXPECT_EQ(noms_dans(dossier.chemin()), std::vector<std::string>{"animaux"});
}

TEST(Ecriture, UnEchecLaisseLAncienFichierIntact) {
    essais::dossier_temporaire dossier;
    const auto cible = dossier.ecrire("animaux", "ancienne");
    fs::create_directory(dossier.chemin() / "pleine");
    // The occupant lets the loop check that the directory in the way keeps its content too.
    dossier.ecrire("pleine/occupant", "");
    struct cas {
        const char* quoi;
        fs::path cible;
        rlim_t limite;
        std::string raison;
    };
    // Only the first case lowers the limit: 100 bytes against a text of 1000, so the write can
    // start but not finish. The other two fail on their path alone.
    const cas table[] = {
        {"disque plein en cours d'écriture", cible, 100, "fichier trop grand pour ce système"},
        {"un dossier à la place", dossier.chemin() / "pleine", RLIM_INFINITY, "c'est un dossier"},
        {"dossier absent", dossier.chemin() / "absent" / "animaux", RLIM_INFINITY, "fichier ou dossier absent"},
    };
    for (const cas& c : table) {
        std::optional<std::string> raison;
        {
            // The limit must end with this block: the checks below may print, and output sent to a
            // regular file already past 100 bytes would fail under it.
            const taille_limitee limite(c.limite);
            raison = ecrire_liste(c.cible.string(), std::string(1000, 'A'), si_existante::remplacer).echec;
        }
        EXPECT_EQ(raison, c.raison) << c.quoi;
        EXPECT_EQ(outil::contenu(cible), "ancienne") << c.quoi;
        EXPECT_EQ(noms_dans(dossier.chemin()), (std::vector<std::string>{"animaux", "pleine"})) << c.quoi;
        EXPECT_EQ(noms_dans(dossier.chemin() / "pleine"), std::vector<std::string>{"occupant"}) << c.quoi;
    }
}

constexpr uid_t personne = 65534;

std::string nom_de_groupe(gid_t groupe) {
    // A group without an entry gives null, and its number stands in for the name. The next call
    // may overwrite what g points to, so the name is returned as a string of its own.
    const struct group* g = ::getgrgid(groupe);
    return g != nullptr ? g->gr_name : std::to_string(groupe);
}

TEST(Ecriture, UnFichierRemplaceGardeSonModeEtSonGroupe) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "seul root peut donner un groupe dont il n'est pas";
    }
    essais::dossier_temporaire dossier;
    const auto cible = dossier.ecrire("animaux", "ancienne");
    ASSERT_EQ(::chown(cible.c_str(), 0, personne), 0);
    // A new file under the usual mask of 022 would not get 0640, so finding it afterwards shows
    // that the mode was carried over.
    ASSERT_EQ(::chmod(cible.c_str(), 0640), 0);
    const ecriture faite = ecrire_liste(cible.string(), "nouvelle", si_existante::remplacer);
    EXPECT_EQ(faite.echec, std::nullopt);
    EXPECT_EQ(faite.remarques, std::vector<std::string>{});
    struct stat etat {};
    ASSERT_EQ(::stat(cible.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_gid, personne);
    EXPECT_EQ(etat.st_mode & 07777, 0640U);
    EXPECT_EQ(outil::contenu(cible), "nouvelle");
}

// A list is no program: what it replaces keeps who may read and write it, nothing more.
TEST(Ecriture, UnFichierRemplaceNeGardeNiBitSpecialNiExecution) {
    essais::dossier_temporaire dossier;
    const auto cible = dossier.chemin() / "animaux";
    // Each second mode is the first masked with 0666: 06755 loses its set-id and execute bits and
    // gives 0644, while 0751 gives 0640 because its last digit grants execution only.
    for (const auto& [avant, apres] : {std::pair{06755U, 0644U}, std::pair{01777U, 0666U}, std::pair{0751U, 0640U},
                                       std::pair{02640U, 0640U}, std::pair{0600U, 0600U}}) {
        essais::ecrire(cible, "ancienne");
        ASSERT_EQ(::chmod(cible.c_str(), avant), 0);
        const ecriture faite = ecrire_liste(cible.string(), "nouvelle", si_existante::remplacer);
        EXPECT_EQ(faite.echec, std::nullopt);
        struct stat etat {};
        ASSERT_EQ(::stat(cible.c_str(), &etat), 0);
        EXPECT_EQ(etat.st_mode & 07777, apres) << std::oct << avant;
        EXPECT_EQ(outil::contenu(cible), "nouvelle");
    }
}

TEST(Ecriture, UnGroupeQuiNePeutEtreGardeEstSignale) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "il faut un fichier d'un groupe dont l'utilisateur n'est pas";
    }
    essais::dossier_temporaire dossier;
    const auto cible = dossier.ecrire("animaux", "ancienne");
    // The child's user must own the directory to create and rename files in it. The list itself
    // goes to that user but to group 0, which the child will have left.
    ASSERT_EQ(::chown(dossier.chemin().c_str(), personne, personne), 0);
    ASSERT_EQ(::chown(cible.c_str(), personne, 0), 0);
    ASSERT_EQ(::chmod(cible.c_str(), 0640), 0);
    int tube[2];
    ASSERT_EQ(::pipe(tube), 0);
    // Dropping root cannot be undone, so a child does it and the parent stays root for the checks.
    // The child leaves by _exit, which runs no destructor on its copy of dossier.
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::close(tube[0]);
        // The user id changes last, since the first two calls need root. The supplementary groups
        // are emptied because group 0 among them would let the child keep the file's group.
        if (::setgroups(0, nullptr) != 0 || ::setgid(personne) != 0 || ::setuid(personne) != 0) {
            ::_exit(77);
        }
        const ecriture faite = ecrire_liste(cible.string(), "nouvelle", si_existante::remplacer);
        // The parent cannot see the child's objects, so the result travels as text. A failure
        // would come first in it and break the comparison with the one expected remark.
        std::string texte = faite.echec.value_or("");
        for (const std::string& remarque : faite.remarques) {
            texte += remarque + "\n";
        }
        const bool envoye = ::write(tube[1], texte.data(), texte.size()) == static_cast<ssize_t>(texte.size());
        ::_exit(envoye ? 0 : 1);
    }
    ::close(tube[1]);
    const essais::fin_enfant fin = essais::attendre_enfant(tube[0], enfant);
    ASSERT_TRUE(WIFEXITED(fin.statut) && WEXITSTATUS(fin.statut) == 0) << fin.statut;
    EXPECT_EQ(fin.sortie, "attention, « " + cible.string() + " » était du groupe « " + nom_de_groupe(0) +
                              " », qui ne peut pas être gardé : la série est du groupe « " + nom_de_groupe(personne) +
                              " »\n");
    struct stat etat {};
    ASSERT_EQ(::stat(cible.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 07777, 0640U);
    EXPECT_EQ(outil::contenu(cible), "nouvelle");
}

}  // namespace
}  // namespace tagrol::dossier
