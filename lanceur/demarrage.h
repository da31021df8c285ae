// Starting the installed game: the series folder's work, then the game (or the file manager) in it.
#pragma once

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "installation.h"
#include "series_livrees.h"

namespace tagrol::lanceur {

// Where the installed game is, for the commands that start it or link its series.
struct jeu_installe {
    dossier::series_livrees livrees;
    // The game's program, in livrees.dossier_jeu.
    std::string programme;
};

// The game installed beside the running program, as the build laid them out, for a program
// installed in dossier_installe (installation::dossier_outil or dossier_editeur; the editor's
// when none is named).
jeu_installe installation_voisine(std::string_view dossier_installe = systeme::installation::dossier_editeur);
// The private directory, resolved when it can be, for a program installed in dossier_installe
// whose resolved directory is dossier.
std::string dossier_prive_voisin(const std::string& dossier, std::string_view dossier_installe);

// The game with these arguments: its help, its version, a refused option and a start without a
// display touch nothing in the home; else the folder's work is done and the game started in the
// folder, entered through its descriptor. --dossier opens the folder with xdg-open instead.
// Returns only when nothing could be started, with the exit status.
int demarrer(const jeu_installe& jeu, const std::vector<std::string>& arguments, std::ostream& sortie,
             std::ostream& erreurs);

}  // namespace tagrol::lanceur
