// The list tool's file work: reading a words file, writing a list that is never left half-written.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace tagrol::outil {

// A words file of 200 words is a few kilobytes; past this, it is not one, and a device
// that never ends must not fill the memory.
inline constexpr std::size_t taille_texte_maximale = 1 << 20;

struct texte_lu {
    std::string octets;
    // Why it could not be read, in French; empty when it was.
    std::string echec;
};
texte_lu lire_texte(const std::string& chemin);

// The list goes to a temporary file beside its target, reaches the disk, and only then takes
// the target's name, so a failure leaves whatever was there untouched. An existing target is
// replaced only when asked. Gives why it failed, in French, or nothing.
std::optional<std::string> ecrire_liste(const std::string& chemin, std::string_view contenu, bool remplacer);

}  // namespace tagrol::outil
