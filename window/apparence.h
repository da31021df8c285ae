// The look shared by the game and its tests: the style, and fonts standing in for missing ones.
#pragma once

namespace tagrol::fenetre {

// Call once, after the application object exists and before any window.
void preparer_apparence();

}  // namespace tagrol::fenetre
