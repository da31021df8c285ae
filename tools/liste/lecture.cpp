// A list's words as the game sees them, as text that the tool can make the same list from.
#include "lecture.h"

#include "fichier_liste.h"
#include "texte.h"

namespace tagrol::outil {

std::optional<std::string> lire_mots(const std::string& chemin) {
    const std::optional<fichier_liste> liste = fichier_liste::ouvrir(depuis_utf8(chemin), si_absente::refuser);
    if (!liste) {
        return std::nullopt;
    }
    std::string texte;
    for (int k = 1; k <= liste->nombre_utilisable(); ++k) {
        texte += vers_utf8(liste->mot(k)) + "\n";
    }
    return texte;
}

}  // namespace tagrol::outil
