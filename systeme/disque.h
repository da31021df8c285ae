// A words file read whole, within a bound, from its path or from a descriptor already open.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace tagrol::systeme {

// A words file of 200 words is a few kilobytes; past this, it is not one, and a device
// that never ends must not fill the memory.
inline constexpr std::size_t taille_texte_maximale = 1 << 20;

struct texte_lu {
    std::string octets;
    // Why it could not be read, in French; empty when it was.
    std::string echec;
};
texte_lu lire_texte(const std::string& chemin);
// The same from a file already open, which stays open.
texte_lu lire_texte(int descripteur);
// The same within another bound, for a file that is no words file.
texte_lu lire_texte(int descripteur, std::size_t maximum);

// All of contenu to a descriptor, through short writes and interruptions; false with errno set.
bool ecrire_tout(int descripteur, std::string_view contenu);

}  // namespace tagrol::systeme
