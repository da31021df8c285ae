// Helpers for the tests of the lists, the folder, the launcher and the tool: running the tool as a user
// would, and reading back a file.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "commande.h"
#include "fichiers.h"

namespace tagrol::outil {

// A variable of this process's environment, given back as it was found, set or not.
class variable_gardee {
public:
    explicit variable_gardee(const char* nom) : nom_(nom) {
        if (const char* valeur = std::getenv(nom)) {
            ancienne_ = valeur;
        }
    }
    ~variable_gardee() {
        if (ancienne_) {
            ::setenv(nom_, ancienne_->c_str(), 1);
        } else {
            ::unsetenv(nom_);
        }
    }
    variable_gardee(const variable_gardee&) = delete;
    variable_gardee& operator=(const variable_gardee&) = delete;

private:
    const char* nom_;
    std::optional<std::string> ancienne_;
};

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

// As run with an output that takes nothing, as >/dev/full gives.
inline resultat lancer_sans_sortie(const std::vector<std::string>& arguments) {
    std::ostringstream sortie;
    sortie.setstate(std::ios::badbit);
    std::ostringstream erreurs;
    const int statut = executer(arguments, sortie, erreurs);
    return {statut, "", erreurs.str()};
}

inline std::string contenu(const std::filesystem::path& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

// What a directory holds, hidden names included, one entry a line: "serie (644) = 1|CHAT" for a
// file (its records without their padding), "lien -> cible", "dossier/", "tube |".
std::vector<std::string> decrire(const std::filesystem::path& dossier);

// Distinct words of letters only, as many as asked ("AA", "AB"...).
std::vector<std::string> mots_distincts(int nombre);
// The words as a words file holds them, one a line.
std::string en_lignes(const std::vector<std::string>& mots);

// The first line the user reads: of the errors, or of the output when there is none.
inline std::string premiere_ligne(const resultat& r) {
    const std::string& texte = r.erreurs.empty() ? r.sortie : r.erreurs;
    return texte.substr(0, texte.find('\n'));
}

}  // namespace tagrol::outil
