// The word count at the start of a list's first record, read as leniently as the lists were written.
#pragma once

#include <string>
#include <string_view>

namespace tagrol::jeu {

struct nombre_lu {
    // The value as read, without rounding: "98", "1.5", "-4", "0".
    std::u16string texte;
    // Rounded half to even, held within the 16-bit range instead of wrapping.
    int arrondi = 0;
    // The whole part, toward zero, held the same way: the last k with k <= the value, when positive.
    int entier = 0;
};

// Spaces, tabs and line feeds are skipped wherever they stand; then an optional sign,
// digits and one decimal point; reading stops at any other character.
nombre_lu lire_nombre(std::string_view enregistrement);

}  // namespace tagrol::jeu
