// Qt's own texts (menus, standard buttons, dialogs) in French, as the game's are.
#pragma once

namespace tagrol::commun {

// Whatever the locale: the game speaks only French. Without Qt's translation installed, Qt's
// texts stay in English and the game starts all the same. Call once the application exists.
void traduire_qt_en_francais();

}  // namespace tagrol::commun
