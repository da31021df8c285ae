// Starting the installed game: the series folder's work, then the game (or the file manager) in it.
#include "demarrage.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

#include "affichage_du_jeu.h"
#include "affichage_liste.h"
#include "dossier_series.h"
#include "installation.h"
#include "ligne_de_commande.h"
#include "notification.h"
#include "preparation.h"

namespace tagrol::lanceur {

namespace {

// Prepares the player's series folder, then replaces the launcher with the game, or opens the
// folder with xdg-open when --dossier is given. demarrer picks the route: a request the game can
// answer alone, or a start without a display, goes straight to lancer_le_jeu. Otherwise
// preparer_dossier works first, its results are reported, and the process enters the folder
// through the descriptor left open in the preparation. The current directory must be set before
// execv, because the game inherits it.
const std::string prefixe = std::string(systeme::installation::commande) + " : ";

// The game's help, its version or a refused option: it answers and ends without a window.
bool le_jeu_repond_seul(const std::vector<std::string>& arguments) {
    // The views point into arguments and are used only while it is alive.
    const std::vector<std::string_view> vues(arguments.begin(), arguments.end());
    return systeme::ligne_de_commande::lire(vues).quoi != systeme::ligne_de_commande::demande::jouer;
}

// The pointers refer to the strings' own storage, so arguments must outlive the result and stay
// unmodified until the exec.
std::vector<char*> argv_de(std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (std::string& a : arguments) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    return argv;
}

int lancer_le_jeu(const jeu_installe& jeu, const std::vector<std::string>& arguments, std::ostream& erreurs) {
    std::vector<std::string> tous = {jeu.livrees.dossier_jeu + "/" + jeu.programme};
    tous.insert(tous.end(), arguments.begin(), arguments.end());
    // A successful execv discards whatever is still buffered in this process, so messages have to
    // leave first.
    erreurs.flush();
    ::execv(tous.front().c_str(), argv_de(tous).data());
    erreurs << prefixe << "le jeu " << systeme::nom_entre_guillemets(tous.front())
            << " ne peut pas démarrer : " << systeme::raison(errno) << "\n";
    return 1;
}

// xdg-open on the folder, waited for: whether it opened it.
bool ouvrir_dans_le_gestionnaire(const std::string& chemin) {
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        const char* argv[] = {"xdg-open", chemin.c_str(), nullptr};
        ::execvp("xdg-open", const_cast<char* const*>(argv));
        ::_exit(127);
    }
    int statut = 0;
    // A failed fork gives -1 and skips the wait. Death by a signal, or the child's 127 when
    // xdg-open cannot be run, counts as not opened.
    return enfant > 0 && ::waitpid(enfant, &statut, 0) == enfant && WIFEXITED(statut) && WEXITSTATUS(statut) == 0;
}

void dire_la_preparation(const dossier::preparation& p, std::ostream& sortie, std::ostream& erreurs) {
    for (const std::string& faite : p.faites) {
        sortie << faite << "\n";
    }
    // Besides keeping these lines ahead of the errors, this empties the stream before a later
    // execv, since lancer_le_jeu flushes only erreurs.
    sortie.flush();
    for (const std::string& ligne : p.notes) {
        erreurs << prefixe << ligne << "\n";
    }
    for (const std::string& probleme : p.problemes) {
        erreurs << prefixe << probleme << "\n";
    }
    notifier(p.a_notifier);
}

}  // namespace

int demarrer(const jeu_installe& jeu, const std::vector<std::string>& arguments, std::ostream& sortie,
             std::ostream& erreurs) {
    // Only the first argument counts: "--dossier x" is refused with 2, while "x --dossier" is
    // passed to the game.
    const bool ouvrir = !arguments.empty() && arguments.front() == "--dossier";
    if (ouvrir && arguments.size() != 1) {
        erreurs << prefixe << "--dossier ne prend pas d'autre argument\n";
        return 2;
    }
    // Asking the game what it is, or starting it where it cannot show, changes nothing in the home.
    if (!ouvrir && (le_jeu_repond_seul(arguments) || !affichage_joignable(arguments))) {
        return lancer_le_jeu(jeu, arguments, erreurs);
    }
    const std::optional<std::string> chemin = dossier::dossier_des_series();
    dossier::preparation p;
    if (!chemin) {
        p.sans_travail = dossier::pas_de_dossier_des_series;
    } else {
        p = dossier::preparer_dossier(*chemin, jeu.livrees);
    }
    dire_la_preparation(p, sortie, erreurs);

    if (ouvrir) {
        if (!p.ouvert) {
            erreurs << prefixe << p.sans_travail << "\n";
            return 1;
        }
        // A folder can be open and still carry a reason why its work was not done: it is reported,
        // and the opening goes on.
        if (!p.sans_travail.empty()) {
            erreurs << prefixe << p.sans_travail << "\n";
        }
        if (ouvrir_dans_le_gestionnaire(*chemin)) {
            return 0;
        }
        erreurs << prefixe << "xdg-open (du paquet xdg-utils) manque ou n'a pas pu ouvrir le dossier des séries :\n";
        erreurs.flush();
        sortie << *chemin << "\n" << std::flush;
        notifier({{"Jeu du tagrol : le dossier des séries", "Le dossier des séries est " + *chemin}});
        return 1;
    }

    // Entering by descriptor reaches the very directory that was prepared, even if its path has
    // been renamed or replaced since.
    if (p.ouvert && ::fchdir(p.ouvert->numero()) == 0) {
        if (!p.sans_travail.empty()) {
            erreurs << prefixe << p.sans_travail << "\n";
        }
    } else {
        // An empty sans_travail here means that no other reason was recorded, so a general one is
        // given. The game still starts, from its own directory.
        erreurs << prefixe
                << (p.sans_travail.empty() ? "le dossier des séries ne peut pas être ouvert" : p.sans_travail)
                << " ; le jeu démarre dans " << systeme::nom_entre_guillemets(jeu.livrees.dossier_jeu) << "\n";
        if (::chdir(jeu.livrees.dossier_jeu.c_str()) != 0) {
            erreurs << prefixe << "le dossier du jeu " << systeme::nom_entre_guillemets(jeu.livrees.dossier_jeu)
                    << " est introuvable\n";
            return 1;
        }
    }
    return lancer_le_jeu(jeu, arguments, erreurs);
}

}  // namespace tagrol::lanceur
