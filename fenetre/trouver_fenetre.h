// The game's window among the top-level widgets, for code preloaded into the game.
#pragma once

#include <QApplication>
#include <QWidget>

#include "noms_des_elements.h"

namespace tagrol::fenetre {

// None until the game has made its window.
inline QWidget* trouver_fenetre_du_jeu() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == QLatin1String(noms::fenetre)) {
            return w;
        }
    }
    return nullptr;
}

}  // namespace tagrol::fenetre
