// A list's words as the game sees them, as text that the tool can make the same list from.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tagrol::outil {

struct mots_lus {
    // One word a line, in UTF-8.
    std::string texte;
    // The records left out, each with its number and why, in French.
    std::vector<std::string> refus;
    // Why the file is no series at all, in French; then there is no text.
    std::string pas_une_serie;
    // No byte at all: the game's empty list.
    bool vide = false;
};

// Nothing when the list cannot be opened.
std::optional<mots_lus> lire_mots(const std::string& chemin);

}  // namespace tagrol::outil
