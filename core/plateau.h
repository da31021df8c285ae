// The board model: everything in the window that the game changes.
#pragma once

#include <optional>
#include <string>

#include "tableau.h"

namespace tagrol {

inline constexpr int premiere_tuile = 0;
inline constexpr int derniere_tuile = 28;
inline constexpr int premiere_case = 1;
inline constexpr int derniere_case = 19;
inline constexpr int premiere_piece = 0;
inline constexpr int derniere_piece = 8;
// The ground bar: always on show.
inline constexpr int piece_sol = 8;

// What tile i shows after every reset: A to Z, then space, apostrophe and hyphen.
constexpr char16_t lettre_de_tuile(int i) { return i < 26 ? static_cast<char16_t>(u'A' + i) : u" '-"[i - 26]; }

// The tile that shows c after a reset, if one does.
constexpr std::optional<int> tuile_de(char16_t c) {
    for (int i = premiere_tuile; i <= derniere_tuile; ++i) {
        if (lettre_de_tuile(i) == c) {
            return i;
        }
    }
    return std::nullopt;
}

struct etat_File1 {
    bool visible = false;
    bool actif = true;
    std::u16string motif = u"*.*";

    friend bool operator==(const etat_File1&, const etat_File1&) = default;
};

struct plateau {
    plateau() {
        prop.remplir(u"A");
        Forme1.remplir(true);
    }

    // A tile holds one character; empty once proposed in this round.
    tableau<std::u16string, premiere_tuile, derniere_tuile> prop;
    tableau<std::u16string, premiere_case, derniere_case> Etiquette2;
    tableau<bool, premiere_piece, derniere_piece> Forme1;

    bool nouveau = true;
    bool proposer = true;
    bool Changer = true;
    bool Terminer = true;
    bool Langue = false;

    etat_File1 File1;

    std::u16string Serie = u"Série: général: 98 mots";
    std::u16string SCOREVALEUR = u"0/0";

    friend bool operator==(const plateau&, const plateau&) = default;
};

}  // namespace tagrol
