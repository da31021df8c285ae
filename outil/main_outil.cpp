// tagrol-liste: makes, checks and reads the game's word lists, and prepares the player's folder.
#include <iostream>
#include <string>
#include <vector>

#include "commande.h"
#include "demarrage.h"
#include "installation.h"

int main(int argc, char** argv) {
    // A file of nothing but wrong lines gives many messages: one write for each would be slow.
    std::ios::sync_with_stdio(false);
    std::cerr.unsetf(std::ios::unitbuf);
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const int statut =
        tagrol::outil::executer(arguments, std::cout, std::cerr,
                                tagrol::lanceur::installation_voisine(tagrol::systeme::installation::dossier_outil));
    std::cerr.flush();
    return statut;
}
