// The series folder's lock: one program at a time does the folder's work.
#include "verrou.h"

#include <fcntl.h>
#include <sys/file.h>

#include <cerrno>
#include <thread>

#include "affichage_liste.h"

namespace tagrol::dossier {

// Takes the lock by opening a file in the folder and trying a non-blocking flock on it until it is
// granted, fails for good or the time is up. This overload passes an empty function, which makes
// the other one sleep between tries. A result holds either tenu or a reason in echec.
verrouillage verrouiller(const dossier_ouvert& d, std::chrono::milliseconds attente) {
    return verrouiller(d, attente, {});
}

verrouillage verrouiller(const dossier_ouvert& d, std::chrono::milliseconds attente,
                         const std::function<void()>& entre_deux) {
    verrouillage resultat;
    const std::string nom(nom_du_verrou);
    // O_NOFOLLOW makes a symbolic link under this name an error instead of locking its target.
    jeu::descripteur fichier(::openat(d.numero(), nom.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!fichier.ouvert()) {
        resultat.echec =
            "le verrou " + systeme::nom_entre_guillemets(nom) + " ne peut pas être pris : " + systeme::raison(errno);
        return resultat;
    }
    const auto fin = std::chrono::steady_clock::now() + attente;
    // flock waits with no bound; a start must not, so it asks again until the time is up.
    while (::flock(fichier.numero(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            resultat.echec = "le verrou " + systeme::nom_entre_guillemets(nom) +
                             " ne peut pas être pris : " + systeme::raison(errno);
            return resultat;
        }
        // Checked only after a failed try, so a wait of zero still tries once.
        if (std::chrono::steady_clock::now() >= fin) {
            resultat.echec = "un autre démarrage du jeu travaille dans le dossier des séries depuis plus de " +
                             std::to_string(std::chrono::duration_cast<std::chrono::seconds>(attente).count()) + " s";
            return resultat;
        }
        if (entre_deux) {
            entre_deux();
        } else {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // The flock lasts as long as the open file, so the descriptor moves into the result.
    resultat.tenu.emplace(std::move(fichier));
    return resultat;
}

}  // namespace tagrol::dossier
