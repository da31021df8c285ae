// The installed game beside the running program, found from the program's own resolved file.
#include <stdlib.h>

#include <memory>
#include <sstream>

#include "demarrage.h"

namespace tagrol::lanceur {

jeu_installe installation_voisine() {
    jeu_installe jeu;
    const std::unique_ptr<char, decltype(&::free)> programme(::realpath("/proc/self/exe", nullptr), &::free);
    if (programme) {
        std::string dossier(programme.get());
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

}  // namespace tagrol::lanceur
