// What a symbolic link holds, read whole whatever its length.
#include "cible_du_lien.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstddef>

namespace tagrol::systeme {

std::optional<std::string> cible_du_lien(int dossier, const char* nom) {
    std::string cible(256, '\0');
    for (;;) {
        const ssize_t n = ::readlinkat(dossier, nom, cible.data(), cible.size());
        if (n < 0) {
            return std::nullopt;
        }
        // A target that fills the buffer may have been cut: only a shorter one is known whole.
        if (static_cast<std::size_t>(n) < cible.size()) {
            cible.resize(static_cast<std::size_t>(n));
            return cible;
        }
        cible.resize(cible.size() * 2);
    }
}

}  // namespace tagrol::systeme
