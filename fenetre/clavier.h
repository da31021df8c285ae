// The keyboard's way to the tiles: which tile a key plays, and where an arrow key leads in the grid.
#pragma once

#include <QKeyEvent>
#include <QRect>
#include <optional>

#include "plateau.h"
#include "tableau.h"

namespace tagrol::fenetre {

// The key that plays the space tile: the space bar presses the focused control, as everywhere.
inline constexpr char16_t touche_espace = u'_';

// The tile a key plays, by the character it types, whatever the keyboard's layout: A to Z in
// either case, touche_espace, the apostrophe and the hyphen. A held key's repeats play nothing,
// nor does a key with Ctrl, Alt or Meta, which belong to the desktop and the screen reader.
std::optional<int> tuile_de_touche(const QKeyEvent& touche);

using places_des_tuiles = jeu::tableau<QRect, jeu::premiere_tuile, jeu::derniere_tuile>;

// The tile an arrow key leads to from tile depuis, by where the tiles lie: the next one in its
// row, or the nearest one in the next row; none at the grid's edge or for another key.
std::optional<int> tuile_voisine(const places_des_tuiles& places, int depuis, int touche);

}  // namespace tagrol::fenetre
