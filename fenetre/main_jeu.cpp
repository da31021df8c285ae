// Starts the game: one window, until it is closed.
#include <algorithm>
#include <iostream>
#include <string_view>
#include <vector>

#include "apparence.h"
#include "application.h"
#include "fenetre.h"
#include "hasard.h"
#include "icone.h"
#include "installation.h"
#include "ligne_de_commande.h"
#include "programme.h"
#include "texte.h"
#include "traduction.h"

int main(int argc, char* argv[]) {
    // Before any display is opened: the answers must work without one.
    const std::vector<std::string_view> arguments(argv + std::min(argc, 1), argv + argc);
    if (const std::optional<int> sortie =
            tagrol::systeme::ligne_de_commande::repondre(arguments, std::cout, std::cerr)) {
        return *sortie;
    }
    const auto application = tagrol::commun::creer_application(argc, argv, tagrol::systeme::installation::commande);
    tagrol::commun::traduire_qt_en_francais();
    // Ties the window to the installed desktop entry, whose icon and name the desktop then shows.
    QGuiApplication::setDesktopFileName(
        QString::fromUtf8(tagrol::systeme::installation::commande.data(),
                          static_cast<qsizetype>(tagrol::systeme::installation::commande.size())));
    QApplication::setWindowIcon(tagrol::fenetre::icone_du_jeu());
    tagrol::fenetre::preparer_apparence();
    tagrol::jeu::hasard_horloge hasard;
    // Its bytes as depuis_utf8 keeps them, so that opening a file in it reaches that very directory;
    // empty when the program's file cannot be found, rather than some other program's directory.
    const std::u16string dossier = tagrol::texte::depuis_utf8(tagrol::systeme::dossier_du_programme().value_or(""));
    tagrol::fenetre::fenetre_du_jeu fenetre(hasard, QString::fromStdU16String(dossier));
    fenetre.show();
    return QApplication::exec();
}
