// A list's words as the game sees them, as text that the tool can make the same list from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fichier_liste.h"

namespace tagrol::listes {

struct mots_lus {
    // One word a line, in UTF-8; nothing when the list cannot be read.
    std::optional<std::string> texte;
    jeu::refus_liste refus;
    // The records left out, each with its number and why, in French.
    std::vector<std::string> enregistrements_refuses;
    // Why the file is no series at all, in French; then the text is empty.
    std::string pas_une_serie;
    // No byte at all: the game's empty list.
    bool vide = false;
};
mots_lus lire_mots(const std::string& chemin);

// Why a list of taille bytes whose first record is premier is no series at all, in French: a
// series is whole records, the first holding its count. Empty when it is one, or empty itself.
std::string pourquoi_pas_une_serie(std::uint64_t taille, std::string_view premier);

}  // namespace tagrol::listes
