// The player's series folder, and the series name a words file gives there.
#include "dossier_series.h"

#include <cstdlib>

#include "installation.h"
#include "nom_de_serie.h"
#include "noms_du_dossier.h"

namespace tagrol::dossier {

std::optional<std::string> dossier_des_series(const char* xdg_data_home, const char* home) {
    // An empty variable counts as no absolute path, just as an unset one does, so XDG_DATA_HOME
    // set to "" falls through to HOME.
    const auto absolu = [](const char* chemin) { return chemin != nullptr && chemin[0] == '/'; };
    if (absolu(xdg_data_home)) {
        return std::string(xdg_data_home) + "/" + std::string(systeme::installation::donnees) + "/series";
    }
    if (absolu(home)) {
        return std::string(home) + "/.local/share/" + std::string(systeme::installation::donnees) + "/series";
    }
    return std::nullopt;
}

std::optional<std::string> dossier_des_series() {
    return dossier_des_series(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

nom_serie nom_depuis_texte(std::string_view chemin_texte) {
    // Without a "/", npos + 1 wraps to 0 and the whole path is the name; "mots/animaux.txt" leaves
    // "animaux.txt", and a path ending in "/" leaves an empty name.
    std::string_view nom = chemin_texte.substr(chemin_texte.find_last_of('/') + 1);
    nom = serie_du_texte(nom).value_or(nom);
    nom_serie resultat{std::string(nom), {}};
    // The name is returned even with refus filled in, so the caller must look at refus before
    // using it.
    if (const std::optional<systeme::defaut_de_nom> defaut = systeme::defaut_du_nom(nom)) {
        resultat.refus = systeme::defaut_dit(*defaut, systeme::porteur_du_defaut::serie_a_venir);
    }
    return resultat;
}

}  // namespace tagrol::dossier
