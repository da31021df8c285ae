// The board model: everything in the window that the game changes.
#pragma once

#include <optional>
#include <string>

#include "tableau.h"

namespace tagrol::jeu {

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

// The series chooser: hidden until the player asks to change series.
struct etat_selecteur {
    bool visible = false;

    friend bool operator==(const etat_selecteur&, const etat_selecteur&) = default;
};

// Which command buttons show: the idle set or the round set.
struct boutons_visibles {
    bool mot_ordinateur = true;
    bool proposer_mot = true;
    bool changer_serie = true;
    bool terminer = true;
    bool langue_au_chat = false;

    friend bool operator==(const boutons_visibles&, const boutons_visibles&) = default;
};

inline constexpr boutons_visibles boutons_au_repos{};
inline constexpr boutons_visibles boutons_en_manche{
    .mot_ordinateur = false,
    .proposer_mot = false,
    .changer_serie = false,
    .terminer = false,
    .langue_au_chat = true,
};

struct plateau {
    plateau() {
        tuiles.remplir(u"A");
        pieces.remplir(true);
    }

    // A tile holds one character; empty once proposed in this round.
    tableau<std::u16string, premiere_tuile, derniere_tuile> tuiles;
    // The word's cells, from 1: "*" while hidden, the letter once found, empty past the word.
    tableau<std::u16string, premiere_case, derniere_case> cases;
    // Gallows pieces on show, from the first miss to the ground bar.
    tableau<bool, premiere_piece, derniere_piece> pieces;

    boutons_visibles boutons = boutons_au_repos;
    etat_selecteur selecteur;

    std::u16string texte_serie = u"Série: général: 98 mots";
    std::u16string score = u"0/0";

    friend bool operator==(const plateau&, const plateau&) = default;
};

}  // namespace tagrol::jeu
