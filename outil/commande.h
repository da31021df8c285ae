// The command line of tagrol-liste: the command, its options and files, and the exit status.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "demarrage.h"

namespace tagrol::outil {

inline constexpr int statut_succes = 0;
inline constexpr int statut_probleme = 1;
inline constexpr int statut_usage = 2;

// What a command says: its output, and its messages, each after the program's name.
class paroles {
public:
    paroles(std::ostream& sortie, std::ostream& erreurs) : sortie_(sortie), erreurs_(erreurs) {}
    // A call not taken: why, and where to read how to call it; the status to end with.
    int usage(const std::string& message);
    // What went wrong; the status to end with.
    int echec(const std::string& message);

protected:
    std::ostream& sortie_;
    std::ostream& erreurs_;
};

// arguments: what follows the program's name; jeu: the game installed beside the tool, for the
// commands that start it or link its series.
int executer(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs,
             const lanceur::jeu_installe& jeu = {});

}  // namespace tagrol::outil
