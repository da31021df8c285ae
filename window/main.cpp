// Starts the game: one window, until it is closed.
#include <QApplication>

#include "apparence.h"
#include "fenetre.h"
#include "icone.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // Ties the window to the installed desktop entry, whose icon and name the desktop then shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("jeu-du-tagrol"));
    QApplication::setWindowIcon(tagrol::fenetre::icone_du_jeu());
    tagrol::fenetre::preparer_apparence();
    tagrol::fenetre::fenetre_du_jeu fenetre;
    fenetre.show();
    return QApplication::exec();
}
