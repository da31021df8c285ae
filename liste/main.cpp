// tagrol-liste: makes, checks and reads the game's word lists, and prepares the player's folder.
#include <stdlib.h>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "commande.h"

namespace {

// The game installed beside the tool, found from the tool's own resolved file, as the build laid them out.
tagrol::outil::jeu_installe installation_voisine() {
    tagrol::outil::jeu_installe jeu;
    const std::unique_ptr<char, decltype(&::free)> outil(::realpath("/proc/self/exe", nullptr), &::free);
    if (outil) {
        std::string dossier(outil.get());
        dossier.erase(dossier.find_last_of('/'));
        const std::unique_ptr<char, decltype(&::free)> jeu_resolu(
            ::realpath((dossier + "/" + TAGROL_VERS_DOSSIER_JEU).c_str(), nullptr), &::free);
        jeu.livrees.dossier_jeu = jeu_resolu ? jeu_resolu.get() : dossier + "/" + TAGROL_VERS_DOSSIER_JEU;
    }
    jeu.programme = TAGROL_PROGRAMME;
    std::istringstream noms(TAGROL_SERIES_LIVREES);
    for (std::string nom; noms >> nom;) {
        jeu.livrees.noms.push_back(nom);
    }
    return jeu;
}

}  // namespace

int main(int argc, char** argv) {
    // A file of nothing but wrong lines gives many messages: one write for each would be slow.
    std::ios::sync_with_stdio(false);
    std::cerr.unsetf(std::ios::unitbuf);
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const int statut = tagrol::outil::executer(arguments, std::cout, std::cerr, installation_voisine());
    std::cerr.flush();
    return statut;
}
