// What a screen reader says when the board changes: a round's start, each tile played, the score at its end.
#pragma once

#include <QString>

#include "plateau.h"

namespace tagrol::fenetre {

// The news between two boards the window drew one after the other; empty when nothing worth
// saying changed.
QString nouvelle(const jeu::plateau& avant, const jeu::plateau& apres);

}  // namespace tagrol::fenetre
