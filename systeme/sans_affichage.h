// What a program of the game that needs a display does without one: one French line, status 1.
#pragma once

#include <string_view>

namespace tagrol::systeme {

inline constexpr int statut_sans_affichage = 1;

// Writes the line on the error output and ends the process at once: objects the toolkit had
// half built must not be torn down. commande: the program's name as the player typed it.
[[noreturn]] void arreter_sans_affichage(std::string_view commande);

}  // namespace tagrol::systeme
