// What a screen reader gets from the board: spoken names and the gallows' progress.
#pragma once

#include <QString>

namespace tagrol::fenetre {

// A tile's letter as it is said, or that it has been proposed.
QString nom_tuile(const QString& lettre);

// A word cell: its number and letter, a hidden letter, or nothing past the word.
QString nom_case(int i, const QString& texte);

// How many of the misses that lose a round the gallows shows.
QString description_potence(int erreurs);

}  // namespace tagrol::fenetre
