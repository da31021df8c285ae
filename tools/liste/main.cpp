// tagrol-liste: makes, checks and reads the game's word lists.
#include <iostream>
#include <string>
#include <vector>

#include "commande.h"

// Hands the arguments, without the program's name, to executer and returns its status, unless the
// output could not be written.
int main(int argc, char** argv) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const int statut = tagrol::outil::executer(arguments, std::cout, std::cerr);
    // Flushed before the check, as a full disk may only show here.
    std::cout.flush();
    if (!std::cout) {
        std::cerr << "tagrol-liste : impossible d'écrire la sortie\n";
        return tagrol::outil::statut_probleme;
    }
    return statut;
}
