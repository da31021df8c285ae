// Which file a name leads to.
#include "identite_fichier.h"

namespace tagrol::systeme {

std::optional<identite_fichier> identite(const std::string& chemin) {
    struct stat etat {};
    if (::stat(chemin.c_str(), &etat) != 0) {
        return std::nullopt;
    }
    return identite(etat);
}

bool meme_fichier(const std::string& un, const std::string& autre) {
    const std::optional<identite_fichier> premier = identite(un);
    // Without the first test two missing paths would match, since empty optionals compare equal; a
    // missing second path already differs from a present first.
    return premier && premier == identite(autre);
}

}  // namespace tagrol::systeme
