// The list's columns made as wide as their texts from the font's widths, without laying out each row.
#pragma once

#include <initializer_list>

class QTreeWidget;

namespace tagrol::editeur {

// Each column given is made as wide as its widest text or its header, whichever is wider; the
// player may still drag it. Measured once a character, not once a row: Qt's own fitting to the
// contents lays out every row, which in a folder of a thousand series cost more than all the
// rest of the editor's start.
void ajuster_les_colonnes(QTreeWidget& liste, std::initializer_list<int> colonnes);

}  // namespace tagrol::editeur
