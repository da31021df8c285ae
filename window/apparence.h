// The look shared by the game and its tests: the style, and the fonts that stand in for missing ones.
#pragma once

#include <QFont>

#include "disposition.h"

namespace tagrol::fenetre {

// Call once, after the application object exists and before any window.
void preparer_apparence();

// The bold font of a layout row, or the nearest that can be drawn at its size.
QFont fonte(const police& p);

}  // namespace tagrol::fenetre
