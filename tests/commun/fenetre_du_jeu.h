// The game's window among the top-level widgets, for code preloaded into the game.
#pragma once

#include <QApplication>
#include <QWidget>

namespace tagrol::essais {

// None until the game has made its window.
inline QWidget* fenetre_du_jeu() {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->objectName() == u"jeu_du_tagrol") {
            return w;
        }
    }
    return nullptr;
}

}  // namespace tagrol::essais
