// The game's command line: --help and --version answered and a wrong option refused, before any
// display is opened.
#pragma once

#include <optional>

namespace tagrol::fenetre {

// The exit status when the command line alone is the answer, nothing to start the game. An
// argument with a single dash (-platform, -display...) is Qt's, and the game leaves it to Qt.
std::optional<int> repondre_a_la_ligne_de_commande(int argc, char* argv[]);

}  // namespace tagrol::fenetre
