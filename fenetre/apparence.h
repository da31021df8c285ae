// The look shared by the game and its tests: the style, and the bold fonts of the layout.
#pragma once

#include <QFont>

#include "disposition.h"

namespace tagrol::fenetre {

// Call once, after the application object exists and before any window.
void preparer_apparence();

// The bold font of a layout row.
QFont fonte(const police& p);

}  // namespace tagrol::fenetre
