// Whether the game will find a display, as the start needs to know before touching the
// player's folder: without one the game only says so and ends.
#pragma once

#include <string>
#include <vector>

namespace tagrol::lanceur {

// Whether the game can reach a display from this environment and these arguments: a platform
// named (-platform, QT_QPA_PLATFORM) or an X display is Qt's to judge, a Wayland socket must be there.
bool affichage_joignable(const std::vector<std::string>& arguments);

}  // namespace tagrol::lanceur
