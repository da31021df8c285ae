// What a program of the game that needs a display does without one.
#include "sans_affichage.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace tagrol::systeme {

void arreter_sans_affichage(std::string_view commande) {
    const std::string ligne =
        std::string(commande) + " : aucun affichage trouvé ; lancez-le depuis une session graphique\n";
    std::fputs(ligne.c_str(), stderr);
    std::fflush(stderr);
    std::_Exit(statut_sans_affichage);
}

}  // namespace tagrol::systeme
