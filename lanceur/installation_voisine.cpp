// The installed game beside the running program, found from the program's own resolved file.
#include <stdlib.h>

#include <filesystem>
#include <memory>

#include "demarrage.h"
#include "programme.h"

namespace tagrol::lanceur {

std::string dossier_prive_voisin(const std::string& dossier, std::string_view dossier_installe) {
    // The program's directory is resolved already: going up from it is going up the tree.
    const std::string vers =
        std::filesystem::path(systeme::installation::dossier_prive).lexically_relative(dossier_installe).string();
    const std::string voisin = (dossier == "/" ? "" : dossier) + "/" + vers;
    const std::unique_ptr<char, decltype(&::free)> resolu(::realpath(voisin.c_str(), nullptr), &::free);
    return resolu ? resolu.get() : voisin;
}

jeu_installe installation_voisine(std::string_view dossier_installe) {
    jeu_installe jeu;
    if (const std::optional<std::string> dossier = systeme::dossier_du_programme()) {
        jeu.livrees.dossier_jeu = dossier_prive_voisin(*dossier, dossier_installe);
    }
    jeu.programme = systeme::installation::programme;
    jeu.livrees.noms.assign(systeme::installation::series_livrees.begin(), systeme::installation::series_livrees.end());
    return jeu;
}

}  // namespace tagrol::lanceur
