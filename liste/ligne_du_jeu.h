// What the game does with its command line and its environment, as the start needs to know
// before touching the player's folder.
#pragma once

#include <string>
#include <vector>

namespace tagrol::outil {

// Whether the game, given these arguments, answers and ends without a window: its help, its
// version, or an option it refuses.
bool le_jeu_repond_sans_fenetre(const std::vector<std::string>& arguments);

// Whether the game can reach a display from this environment and these arguments.
bool affichage_joignable(const std::vector<std::string>& arguments);

}  // namespace tagrol::outil
