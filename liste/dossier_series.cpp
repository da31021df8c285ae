// The player's series folder, and the series name a words file gives there.
#include "dossier_series.h"

#include <algorithm>
#include <cstdlib>

#include "texte.h"

namespace tagrol::outil {

// Builds the series folder's path from two environment values, and turns a words file's path into
// a series name with a French refusal when the chooser would hide it. nom_depuis_texte cuts out
// the name, pourquoi_cache gives the first reason against it, and a switch words that reason.
std::optional<std::string> dossier_des_series(const char* xdg_data_home, const char* home) {
    // An empty value fails like a null or relative one, since its first character is the
    // terminator; the next choice is then tried.
    const auto absolu = [](const char* chemin) { return chemin != nullptr && chemin[0] == '/'; };
    if (absolu(xdg_data_home)) {
        return std::string(xdg_data_home) + "/jeu-du-tagrol/series";
    }
    if (absolu(home)) {
        return std::string(home) + "/.local/share/jeu-du-tagrol/series";
    }
    return std::nullopt;
}

std::optional<std::string> dossier_des_series() {
    return dossier_des_series(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
}

std::optional<nom_cache> pourquoi_cache(std::string_view nom) {
    const std::u16string texte = depuis_utf8(nom);
    // The chooser shows only names without a dot that survive the trip through text.
    if (nom.empty()) {
        return nom_cache::vide;
    }
    if (nom.find('.') != std::string_view::npos) {
        return nom_cache::point;
    }
    if (std::any_of(texte.begin(), texte.end(), est_octet_brut) || vers_utf8(texte) != nom) {
        return nom_cache::pas_utf8;
    }
    // front() needs a character: the round trip just matched a non-empty name, so texte has one.
    if (texte.front() == u'\uFEFF') {
        return nom_cache::marque_d_ordre;
    }
    return std::nullopt;
}

nom_serie nom_depuis_texte(std::string_view chemin_texte) {
    // Without a slash, npos + 1 wraps to 0 and the whole text is kept.
    std::string_view nom = chemin_texte.substr(chemin_texte.find_last_of('/') + 1);
    // One suffix goes: "a.b.txt" leaves "a.b", refused for its dot, and ".txt" leaves an empty
    // name.
    if (nom.ends_with(".txt")) {
        nom.remove_suffix(4);
    }
    // The name is returned even when refused; an empty refus means accepted.
    nom_serie resultat{std::string(nom), {}};
    const std::optional<nom_cache> cache = pourquoi_cache(nom);
    if (!cache) {
        return resultat;
    }
    switch (*cache) {
        case nom_cache::vide:
            resultat.refus = "le nom de la série serait vide";
            break;
        case nom_cache::point:
            resultat.refus = "le nom de la série aurait un point";
            break;
        case nom_cache::pas_utf8:
            resultat.refus = "le nom de la série ne serait pas de l'UTF-8";
            break;
        case nom_cache::marque_d_ordre:
            resultat.refus = "le nom de la série commencerait par une marque d'ordre des octets";
            break;
    }
    return resultat;
}

}  // namespace tagrol::outil
