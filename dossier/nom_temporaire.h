// A hidden temporary name beside a list, removed if the program is interrupted while it stands.
#pragma once

#include <string>
#include <string_view>

#include "dossier.h"

namespace tagrol::dossier {

// While one lives, SIGINT, SIGTERM and SIGHUP first remove the name it holds, then end the
// program as they would have; only SIGKILL can leave the name behind. One at a time.
class nom_temporaire {
public:
    // The prefix of every such name: a dot keeps it out of the chooser, and a run that finds one
    // the lock does not cover knows it for a leftover of a killed run.
    static constexpr std::string_view prefixe = ".tagrol-liste-";
    // Whether a name is one a nom_temporaire makes.
    static bool est_le_notre(std::string_view nom);

    explicit nom_temporaire(const dossier_ouvert& d);
    ~nom_temporaire();
    nom_temporaire(const nom_temporaire&) = delete;
    nom_temporaire& operator=(const nom_temporaire&) = delete;

    // A new empty file under a fresh name: its descriptor, or -1 with errno set.
    int creer_fichier();
    // A fresh name for the file that source (a /proc/self/fd link) stands for; false with errno set.
    bool lier(const std::string& source);
    // A symbolic link to cible under a fresh name; false with errno set.
    bool lier_symboliquement(std::string_view cible);
    // The file takes the target's name, over an existing one only if asked; false with errno set.
    bool renommer(std::string_view cible, bool remplacer);
    // The name held now; empty when none.
    const std::string& nom() const { return nom_; }

private:
    void retenir(const std::string& nom);
    void oublier();

    const dossier_ouvert& dossier_;
    std::string nom_;
};

// Letters and digits drawn from the system's random source, for names no other run can guess.
std::string suffixe_au_hasard(std::size_t longueur);

}  // namespace tagrol::dossier
