// A list's words as the game sees them, as text that the tool can make the same list from.
#pragma once

#include <optional>
#include <string>

namespace tagrol::outil {

// One word a line, in UTF-8; nothing when the list cannot be read.
std::optional<std::string> lire_mots(const std::string& chemin);

}  // namespace tagrol::outil
