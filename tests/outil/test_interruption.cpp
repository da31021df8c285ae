// The real tool stopped during its write, by SIGKILL or by a signal it may catch: nothing left behind, the old list
// whole.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/ptrace.h>
#include <sys/syscall.h>
#include <sys/user.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "aides_outil.h"

namespace tagrol::dossier {
namespace {

namespace fs = std::filesystem;

// In a child: becomes the tool run with these arguments, or ends with status 127.
[[noreturn]] void devenir_l_outil(const std::vector<std::string>& arguments) {
    std::vector<char*> argv = {const_cast<char*>(TAGROL_OUTIL)};
    for (const std::string& a : arguments) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    ::execv(TAGROL_OUTIL, argv.data());
    ::_exit(127);
}

#if defined(__x86_64__)

// The tool, run from a directory and traced, held at its first instruction.
class outil_suivi {
public:
    outil_suivi(const fs::path& dossier, const std::vector<std::string>& arguments) {
        enfant_ = ::fork();
        if (enfant_ == 0) {
            const int nul = ::open("/dev/null", O_WRONLY);
            ::dup2(nul, 1);
            ::dup2(nul, 2);
            if (::chdir(dossier.c_str()) != 0 || ::ptrace(PTRACE_TRACEME, 0, nullptr, nullptr) != 0) {
                ::_exit(126);
            }
            devenir_l_outil(arguments);
        }
        int statut = 0;
        ::waitpid(enfant_, &statut, 0);
        suivi_ = WIFSTOPPED(statut) &&
                 ::ptrace(PTRACE_SETOPTIONS, enfant_, nullptr, PTRACE_O_TRACESYSGOOD | PTRACE_O_EXITKILL) == 0;
    }
    ~outil_suivi() {
        if (!fini_) {
            ::kill(enfant_, SIGKILL);
            ::waitpid(enfant_, nullptr, 0);
        }
    }
    outil_suivi(const outil_suivi&) = delete;
    outil_suivi& operator=(const outil_suivi&) = delete;

    bool suivi() const { return suivi_; }
    pid_t pid() const { return enfant_; }

    // Runs it up to the entry of the first system call that arreter takes; false if it ended first.
    bool avancer_jusqu_a(const std::function<bool(const user_regs_struct&)>& arreter) {
        while (reprendre()) {
            user_regs_struct registres{};
            ::ptrace(PTRACE_GETREGS, enfant_, nullptr, &registres);
            // At an entry the kernel has not yet set the result.
            if (static_cast<long>(registres.rax) == -ENOSYS && arreter(registres)) {
                return true;
            }
        }
        return false;
    }
    bool avancer_jusqu_a_l_appel(long appel) {
        return avancer_jusqu_a([appel](const user_regs_struct& r) { return static_cast<long>(r.orig_rax) == appel; });
    }

    // At a system call's entry: the call is not made, and fails with this error, as on a file
    // system that cannot do what it asks.
    void faire_echouer(int erreur) {
        user_regs_struct registres{};
        ::ptrace(PTRACE_GETREGS, enfant_, nullptr, &registres);
        registres.orig_rax = static_cast<unsigned long long>(-1);
        ::ptrace(PTRACE_SETREGS, enfant_, nullptr, &registres);
        reprendre();
        ::ptrace(PTRACE_GETREGS, enfant_, nullptr, &registres);
        registres.rax = static_cast<unsigned long long>(-erreur);
        ::ptrace(PTRACE_SETREGS, enfant_, nullptr, &registres);
    }

    // Lets it run to its end untraced, as the sanitizers' leak check at exit wants; how it ended.
    int laisser_finir() {
        ::ptrace(PTRACE_DETACH, enfant_, nullptr, 0);
        ::waitpid(enfant_, &statut_, 0);
        fini_ = true;
        return statut_;
    }

    // Lets it run to its end, still traced; how it ended.
    int terminer() {
        while (reprendre()) {
        }
        return statut_;
    }

private:
    // To the next system call stop; signals sent meanwhile are passed on.
    bool reprendre() {
        int a_livrer = 0;
        for (;;) {
            // Once killed, it cannot be resumed: only reaped.
            const bool repris = ::ptrace(PTRACE_SYSCALL, enfant_, nullptr, a_livrer) == 0;
            ::waitpid(enfant_, &statut_, 0);
            if (!repris && WIFSTOPPED(statut_)) {
                return false;
            }
            if (WIFEXITED(statut_) || WIFSIGNALED(statut_)) {
                fini_ = true;
                return false;
            }
            if (WSTOPSIG(statut_) == (SIGTRAP | 0x80)) {
                return true;
            }
            a_livrer = WSTOPSIG(statut_);
        }
    }

    pid_t enfant_ = -1;
    bool suivi_ = false;
    bool fini_ = false;
    int statut_ = 0;
};

// What the process holds open that has no name left, as /proc shows it.
std::vector<std::string> fichiers_sans_nom(pid_t pid) {
    std::vector<std::string> liens;
    for (const auto& entree : fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) {
        std::error_code erreur;
        const std::string cible = fs::read_symlink(entree.path(), erreur).string();
        if (cible.ends_with(" (deleted)")) {
            liens.push_back(cible);
        }
    }
    return liens;
}

class Interruption : public testing::Test {
protected:
    void SetUp() override {
        essais::ecrire(dossier.chemin() / "mots.txt", "chat\n");
        ::chmod((dossier.chemin() / "mots.txt").c_str(), 0644);
    }

    essais::dossier_temporaire dossier;
};

TEST_F(Interruption, UnArretBrutalPendantLEcritureNeLaisseRien) {
    outil_suivi outil(dossier.chemin(), {"fabriquer", "mots.txt", "serie"});
    if (!outil.suivi()) {
        GTEST_SKIP() << "ptrace refusé";
    }
    ASSERT_TRUE(outil.avancer_jusqu_a_l_appel(SYS_fsync));
    // The list is written, on its way to the disk, and has no name yet.
    const std::vector<std::string> sans_nom = fichiers_sans_nom(outil.pid());
    ASSERT_EQ(sans_nom.size(), 1U);
    EXPECT_TRUE(sans_nom[0].starts_with(fs::canonical(dossier.chemin()).string() + "/#")) << sans_nom[0];
    ::kill(outil.pid(), SIGKILL);
    EXPECT_TRUE(WIFSIGNALED(outil.terminer()));
    EXPECT_EQ(outil::decrire(dossier.chemin()), std::vector<std::string>{"mots.txt (644) = chat\n"});
}

bool ouvre_un_fichier_sans_nom(const user_regs_struct& r) {
    return r.orig_rax == SYS_openat && (r.rdx & O_TMPFILE) == O_TMPFILE;
}

// The temporary name stands while the new list takes the old one's place, and, where the file
// system cannot make an unnamed file (forced here, as NFS or vfat do), during the whole write.
TEST_F(Interruption, UnSignalQuandLeNomTemporaireEstLaLeRetire) {
    for (const bool sans_nom_possible : {true, false}) {
        for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
            essais::ecrire(dossier.chemin() / "serie", "ancienne");
            ::chmod((dossier.chemin() / "serie").c_str(), 0644);
            outil_suivi outil(dossier.chemin(), {"fabriquer", "--remplacer", "mots.txt", "serie"});
            if (!outil.suivi()) {
                GTEST_SKIP() << "ptrace refusé";
            }
            if (sans_nom_possible) {
                // At the very next system call once the new list has its temporary name.
                bool lie = false;
                ASSERT_TRUE(outil.avancer_jusqu_a([&lie](const user_regs_struct& r) {
                    const bool apres = lie;
                    lie = lie || r.orig_rax == SYS_linkat;
                    return apres;
                }));
            } else {
                ASSERT_TRUE(outil.avancer_jusqu_a(ouvre_un_fichier_sans_nom));
                outil.faire_echouer(EOPNOTSUPP);
                ASSERT_TRUE(outil.avancer_jusqu_a_l_appel(SYS_fsync));
            }
            const std::vector<std::string> pendant = outil::decrire(dossier.chemin());
            ASSERT_EQ(pendant.size(), 3U);
            EXPECT_TRUE(pendant[0].starts_with(".tagrol-liste-")) << pendant[0];
            ::kill(outil.pid(), signal);
            const int statut = outil.terminer();
            EXPECT_TRUE(WIFSIGNALED(statut) && WTERMSIG(statut) == signal) << signal;
            EXPECT_EQ(outil::decrire(dossier.chemin()),
                      (std::vector<std::string>{"mots.txt (644) = chat\n", "serie (644) = ancienne"}))
                << signal << (sans_nom_possible ? "" : ", sans fichier sans nom");
        }
    }
}

TEST_F(Interruption, SansFichierSansNomLaSerieSEcritQuandMeme) {
    outil_suivi outil(dossier.chemin(), {"fabriquer", "mots.txt", "serie"});
    if (!outil.suivi()) {
        GTEST_SKIP() << "ptrace refusé";
    }
    ASSERT_TRUE(outil.avancer_jusqu_a(ouvre_un_fichier_sans_nom));
    outil.faire_echouer(EOPNOTSUPP);
    const int statut = outil.laisser_finir();
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << statut;
    EXPECT_EQ(outil::decrire(dossier.chemin()),
              (std::vector<std::string>{"mots.txt (644) = chat\n", "serie (644) = 1|CHAT"}));
}

#endif

// Run as a shell runs it, with its output on a full disk.
essais::fin_enfant lancer_vers_dev_full(const fs::path& dossier, const std::vector<std::string>& arguments) {
    int tube[2];
    EXPECT_EQ(::pipe(tube), 0);
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::dup2(::open("/dev/full", O_WRONLY), 1);
        ::dup2(tube[1], 2);
        ::close(tube[0]);
        if (::chdir(dossier.c_str()) != 0) {
            ::_exit(127);
        }
        devenir_l_outil(arguments);
    }
    ::close(tube[1]);
    return essais::attendre_enfant(tube[0], enfant);
}

TEST(SortiePleine, LaSerieEcriteResteUnSucces) {
    essais::dossier_temporaire dossier;
    essais::ecrire(dossier.chemin() / "mots.txt", "chat\n");
    const essais::fin_enfant fabriquee = lancer_vers_dev_full(dossier.chemin(), {"fabriquer", "mots.txt", "serie"});
    EXPECT_TRUE(WIFEXITED(fabriquee.statut) && WEXITSTATUS(fabriquee.statut) == 0) << fabriquee.statut;
    EXPECT_EQ(fabriquee.sortie, "tagrol-liste : impossible d'écrire la sortie ; « serie » écrite : 1 mot\n");
    EXPECT_EQ(outil::contenu(dossier.chemin() / "serie"), essais::liste({"CHAT"}));

    const essais::fin_enfant lue = lancer_vers_dev_full(dossier.chemin(), {"lire", "serie"});
    EXPECT_TRUE(WIFEXITED(lue.statut) && WEXITSTATUS(lue.statut) == 1) << lue.statut;
    EXPECT_EQ(lue.sortie, "tagrol-liste : impossible d'écrire la sortie\n");
}

}  // namespace
}  // namespace tagrol::dossier
