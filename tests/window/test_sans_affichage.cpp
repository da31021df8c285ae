// The game started where no display can be reached, and on the display-less platform.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "fichiers.h"

namespace tagrol::essais {
namespace {

// Starts the game's own program as a child process and judges it by its wait status and by what it
// wrote to standard error. lancer_sans_affichage gives the child's pid and the read end of a pipe,
// which attendre_enfant then takes to collect both. When the pipe or the fork fails, enfant is -1,
// so each test asserts a positive pid before going on.
struct lancement {
    pid_t enfant = -1;
    int erreurs = -1;
};

// The game with an environment that names no display and holds no Wayland socket.
lancement lancer_sans_affichage(const std::vector<std::string>& options, const fs::path& execution) {
    int tube[2];
    if (::pipe(tube) != 0) {
        return {};
    }
    // A named string, because environnement holds only a pointer into it, which must stay valid
    // until execve.
    const std::string runtime = "XDG_RUNTIME_DIR=" + execution.string();
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::dup2(tube[1], STDERR_FILENO);
        ::close(tube[0]);
        ::close(tube[1]);
        std::vector<char*> arguments{const_cast<char*>(TAGROL_JEU)};
        for (const std::string& option : options) {
            arguments.push_back(const_cast<char*>(option.c_str()));
        }
        arguments.push_back(nullptr);
        std::vector<char*> environnement{const_cast<char*>("PATH=/usr/bin:/bin"), const_cast<char*>(runtime.c_str()),
                                         nullptr};
        ::execve(TAGROL_JEU, arguments.data(), environnement.data());
        ::_exit(127);
    }
    ::close(tube[1]);
    // The write end is already closed here; while the parent held it open, reading the pipe would
    // never reach end of file.
    return {enfant, tube[0]};
}

TEST(SansAffichage, UneLigneEnFrancaisEtLeStatut1) {
    dossier_temporaire execution;
    const lancement l = lancer_sans_affichage({}, execution.chemin());
    ASSERT_GT(l.enfant, 0);
    const fin_enfant fin = attendre_enfant(l.erreurs, l.enfant);
    EXPECT_TRUE(WIFEXITED(fin.statut) && WEXITSTATUS(fin.statut) == 1) << fin.statut;
    EXPECT_EQ(fin.sortie, "jeu-du-tagrol : aucun affichage trouvé ; le jeu s'ouvre dans une session graphique\n");
}

// Nothing tells when the window is up: still running after a second is taken as started.
TEST(SansAffichage, LaPlateformeSansEcranDemarreToujours) {
    dossier_temporaire execution;
    const lancement l = lancer_sans_affichage({"-platform", "offscreen"}, execution.chemin());
    ASSERT_GT(l.enfant, 0);
    bool termine = false;
    // Twenty waits of 50 ms make the second, cut short as soon as the child ends.
    for (int i = 0; i < 20 && !termine; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        int statut = 0;
        // With WNOHANG, waitpid gives 0 while the child runs and its pid once it has ended, which
        // also reaps it.
        termine = ::waitpid(l.enfant, &statut, WNOHANG) == l.enfant;
    }
    // A reaped pid may be given to another process, so the signal goes only to a child still
    // unreaped.
    if (!termine) {
        ::kill(l.enfant, SIGTERM);
    }
    const fin_enfant fin = attendre_enfant(l.erreurs, l.enfant);
    EXPECT_FALSE(termine);
    // Death by this very signal shows that the game was still running, and had neither exited nor
    // crashed first.
    EXPECT_TRUE(WIFSIGNALED(fin.statut) && WTERMSIG(fin.statut) == SIGTERM) << fin.statut;
    EXPECT_EQ(fin.sortie.find("affichage"), std::string::npos) << fin.sortie;
}

}  // namespace
}  // namespace tagrol::essais
