// Starting the installed game: the series folder's work, then the game (or the file manager) in it.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "series_livrees.h"

namespace tagrol::lanceur {

// Where the installed game is, for the commands that start it or link its series.
struct jeu_installe {
    dossier::series_livrees livrees;
    // The game's program, in livrees.dossier_jeu.
    std::string programme;
};

// The game installed beside the running program, as the build laid them out: the list tool and
// the series editor both live in the games directory.
jeu_installe installation_voisine();

// The game with these arguments: its help, its version, a refused option and a start without a
// display touch nothing in the home; else the folder's work is done and the game started in the
// folder, entered through its descriptor. --dossier opens the folder with xdg-open instead.
// Returns only when nothing could be started, with the exit status.
int demarrer(const jeu_installe& jeu, const std::vector<std::string>& arguments, std::ostream& sortie,
             std::ostream& erreurs);

}  // namespace tagrol::lanceur
