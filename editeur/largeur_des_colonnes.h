// The list's columns made as wide as their texts from the font's widths, without laying out each row.
#pragma once

#include <initializer_list>

class QTreeView;

namespace tagrol::editeur {

class liste_des_series;

// Each column given is made as wide as its widest text or its header, whichever is wider; the
// player may still drag it. A row spanning the view counts for none, as in Qt's own fitting.
// Measured once a character, not once a row: Qt's fitting to the contents lays out every row, and
// again at each change of the view's geometry, which in a folder of a thousand series cost more
// than all the rest of the editor's start (300 M instructions).
void ajuster_les_colonnes(QTreeView& vue, const liste_des_series& series, std::initializer_list<int> colonnes);

}  // namespace tagrol::editeur
