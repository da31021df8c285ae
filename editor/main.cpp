// Starts the series editor on the player's series folder.
#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstring>

#include "dossier_du_joueur.h"
#include "fenetre.h"
#include "traduction.h"

// Answers --help and --version before any Qt object exists, so both work without a display.
// Otherwise it prepares the player's folder and hands it over to the editor's window, whose event
// loop gives the exit status; a folder that cannot be prepared ends in a message box and status 1.
int main(int argc, char* argv[]) {
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            std::fputs(
                "Usage : tagrol-series\n"
                "Crée, vérifie et modifie les séries du Jeu du tagrol, dans le dossier des séries du joueur.\n",
                stdout);
            return 0;
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            std::fputs("tagrol-series " TAGROL_VERSION "\n", stdout);
            return 0;
        }
    }
    QApplication application(argc, argv);
    // Done before the first window or message box is built, since the failure below already shows
    // a standard button.
    tagrol::fenetre::traduire_qt_en_francais();
    // Ties the window to its desktop entry, whose name and icon the desktop then shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("tagrol-series"));
    QApplication::setWindowIcon(QIcon::fromTheme(QStringLiteral("jeu-du-tagrol")));
    QString echec;
    std::optional<tagrol::editeur::dossier_du_joueur> dossier = tagrol::editeur::dossier_du_joueur::preparer(echec);
    if (!dossier) {
        QMessageBox boite(QMessageBox::Critical, QStringLiteral("Séries du Jeu du tagrol"), echec, QMessageBox::Ok);
        // Qt would otherwise guess the format, and a message that looks like markup would not be
        // shown as written.
        boite.setTextFormat(Qt::PlainText);
        boite.exec();
        return 1;
    }
    tagrol::editeur::fenetre_editeur fenetre(std::move(*dossier));
    fenetre.show();
    return QApplication::exec();
}
