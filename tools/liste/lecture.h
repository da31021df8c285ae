// A list's words as the game sees them, as text that the tool can make the same list from.
#pragma once

#include <optional>
#include <string>

#include "fichier_liste.h"

namespace tagrol::outil {

struct mots_lus {
    // One word a line, in UTF-8; nothing when the list cannot be read.
    std::optional<std::string> texte;
    refus_liste refus;
};
mots_lus lire_mots(const std::string& chemin);

}  // namespace tagrol::outil
