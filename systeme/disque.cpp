// A words file read whole, within a bound, from its path or from a descriptor already open.
#include "disque.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

#include "raison_erreur.h"

namespace tagrol::systeme {

// Reads a file into memory all or nothing, and writes a text out in full. The path form opens and
// closes the file around the descriptor form, which applies the usual bound and hands over to the
// one loop that reads.
texte_lu lire_texte(const std::string& chemin) {
    const int descripteur = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (descripteur < 0) {
        return {{}, raison(errno)};
    }
    // A failed read is already a text in lu, so closing cannot disturb its errno.
    texte_lu lu = lire_texte(descripteur);
    ::close(descripteur);
    return lu;
}

texte_lu lire_texte(int descripteur) { return lire_texte(descripteur, taille_texte_maximale); }

texte_lu lire_texte(int descripteur, std::size_t maximum) {
    texte_lu lu;
    char tampon[65536];
    for (;;) {
        const ssize_t n = ::read(descripteur, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            lu.echec = raison(errno);
            break;
        }
        if (n == 0) {
            break;
        }
        // Tested before appending, so octets never outgrows the bound. Exactly maximum bytes pass;
        // with a bound of 10, 8 held and 3 more read make 11 and are refused.
        if (lu.octets.size() + static_cast<std::size_t>(n) > maximum) {
            lu.echec = maximum == taille_texte_maximale ? "plus de 1 Mio, trop pour un fichier de mots"
                                                        : "plus de " + std::to_string(maximum) + " octets";
            break;
        }
        lu.octets.append(tampon, static_cast<std::size_t>(n));
    }
    // What was read before a failure is dropped, so a caller never gets a cut text.
    if (!lu.echec.empty()) {
        lu.octets.clear();
    }
    return lu;
}

// If 3 of 10 bytes are written, the next turn starts at the fourth. An empty contenu succeeds
// without a write.
bool ecrire_tout(int descripteur, std::string_view contenu) {
    while (!contenu.empty()) {
        const ssize_t n = ::write(descripteur, contenu.data(), contenu.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        contenu.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

}  // namespace tagrol::systeme
