// Starts the game: one window, until it is closed.
#include <QApplication>

#include "apparence.h"
#include "fenetre.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    tagrol::fenetre::preparer_apparence();
    tagrol::fenetre::jeu_du_tagrol fenetre;
    fenetre.show();
    return QApplication::exec();
}
