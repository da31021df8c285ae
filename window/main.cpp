// Starts the game: one window, until it is closed.
#include "apparence.h"
#include "application.h"
#include "fenetre.h"
#include "hasard.h"
#include "icone.h"
#include "ligne_de_commande.h"
#include "programme.h"
#include "traduction.h"

int main(int argc, char* argv[]) {
    if (const std::optional<int> sortie = tagrol::fenetre::repondre_a_la_ligne_de_commande(argc, argv)) {
        return *sortie;
    }
    const auto application = tagrol::fenetre::creer_application(argc, argv);
    tagrol::fenetre::traduire_qt_en_francais();
    // Ties the window to the installed desktop entry, whose icon and name the desktop then shows.
    QGuiApplication::setDesktopFileName(QStringLiteral("jeu-du-tagrol"));
    QApplication::setWindowIcon(tagrol::fenetre::icone_du_jeu());
    tagrol::fenetre::preparer_apparence();
    tagrol::hasard_horloge hasard;
    tagrol::fenetre::fenetre_du_jeu fenetre(hasard, QString::fromStdU16String(tagrol::fenetre::dossier_du_programme()));
    fenetre.show();
    return QApplication::exec();
}
