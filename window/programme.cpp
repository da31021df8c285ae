// Where the running program file lives, byte for byte, whatever the encoding of its path.
#include "programme.h"

#include <unistd.h>

#include <QCoreApplication>
#include <algorithm>
#include <optional>
#include <string_view>

#include "texte.h"

namespace tagrol::fenetre {

namespace {

// The kernel's own record of the running file, links resolved, as the bytes it holds.
std::optional<std::string> fichier_du_programme() {
    std::string chemin(256, '\0');
    for (;;) {
        const ssize_t n = ::readlink("/proc/self/exe", chemin.data(), chemin.size());
        if (n < 0) {
            return std::nullopt;
        }
        if (static_cast<std::size_t>(n) < chemin.size()) {
            chemin.resize(static_cast<std::size_t>(n));
            return chemin;
        }
        chemin.resize(chemin.size() * 2);
    }
}

}  // namespace

std::u16string dossier_du_programme() {
    // Qt decodes the path as text and gives up on a byte that is not UTF-8: it answers
    // an empty directory, and the game would look for its list at the root.
    const std::optional<std::string> fichier = fichier_du_programme();
    const std::size_t separateur = fichier ? fichier->rfind('/') : std::string::npos;
    if (separateur == std::string::npos) {
        return QCoreApplication::applicationDirPath().toStdU16String();
    }
    // A program at the root keeps the root as its directory.
    return depuis_utf8(std::string_view(*fichier).substr(0, std::max<std::size_t>(separateur, 1)));
}

}  // namespace tagrol::fenetre
