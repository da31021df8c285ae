// What a symbolic link holds, read whole whatever its length.
#pragma once

#include <optional>
#include <string>

namespace tagrol::systeme {

// The target of the link `nom`, relative to the directory open as `dossier` (or AT_FDCWD), byte
// for byte and unfollowed; nothing when it is no link or cannot be read.
std::optional<std::string> cible_du_lien(int dossier, const char* nom);

}  // namespace tagrol::systeme
