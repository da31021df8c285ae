// Helpers for the list tool's tests: running the command as a user would, and reading back a file.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "commande.h"
#include "fichiers.h"

namespace tagrol::outil {

struct resultat {
    int statut;
    std::string sortie;
    std::string erreurs;
};

inline resultat lancer(const std::vector<std::string>& arguments) {
    std::ostringstream sortie;
    std::ostringstream erreurs;
    const int statut = executer(arguments, sortie, erreurs);
    return {statut, sortie.str(), erreurs.str()};
}

inline std::string contenu(const std::filesystem::path& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

}  // namespace tagrol::outil
