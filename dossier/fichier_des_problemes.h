// The problem file the tool writes beside a text: whose it is, and its removal once the text is made.
#pragma once

#include <string_view>

#include "dossier.h"

namespace tagrol::dossier {

// Whether this problem file is one the tool wrote, as its first line says: the only kind it removes.
bool problemes_de_l_outil(const dossier_ouvert& d, std::string_view nom);

// The problems noted of serie's text are out of date (the series was just made of it, or no run
// kept them): its problem file goes when the tool wrote it, never when it is the player's. True
// when a file went.
bool retirer_les_problemes(const dossier_ouvert& d, std::string_view serie);

}  // namespace tagrol::dossier
