// What a screen reader gets from the board: spoken names, the gallows' progress, tiles it can press.
#pragma once

#include <QString>

namespace tagrol::fenetre {

// Lets assistive technology press the letter tiles; call before the window is built.
void activer_accessibilite();

// A tile's letter as it is said, or that it has been proposed.
QString nom_tuile(const QString& lettre);

// A word cell: its number and letter, a hidden letter, or nothing past the word.
QString nom_case(int i, const QString& texte);

// How many of the misses that lose a round the gallows shows.
QString description_potence(int erreurs);

}  // namespace tagrol::fenetre
