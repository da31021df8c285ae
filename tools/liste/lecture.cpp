// A list's words as the game sees them, as text that the tool can make the same list from.
#include "lecture.h"

#include "texte.h"

namespace tagrol::outil {

mots_lus lire_mots(const std::string& chemin) {
    const ouverture_liste ouverture = fichier_liste::ouvrir_ou_dire_pourquoi(depuis_utf8(chemin), si_absente::refuser);
    if (!ouverture.liste) {
        return {std::nullopt, ouverture.refus};
    }
    const fichier_liste& liste = *ouverture.liste;
    std::string texte;
    for (int k = 1; k <= liste.nombre_utilisable(); ++k) {
        texte += vers_utf8(liste.mot(k)) + "\n";
    }
    return {texte, {}};
}

}  // namespace tagrol::outil
