// Starts the series editor on the player's series folder.
#include <QApplication>
#include <QTimer>
#include <iostream>
#include <string_view>

#include "application.h"
#include "boites.h"
#include "dossier_du_joueur.h"
#include "fenetre_editeur.h"
#include "installation.h"
#include "traduction.h"

namespace {

constexpr std::string_view commande = tagrol::systeme::installation::editeur;

}  // namespace

int main(int argc, char* argv[]) {
    // Before any display is opened: the answers must work without one.
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--help" || argument == "-h") {
            std::cout << "Usage : " << commande << "\n"
                      << "Crée, vérifie et modifie les séries du Jeu du tagrol, dans le dossier des séries du "
                         "joueur.\n";
            return 0;
        }
        if (argument == "--version") {
            std::cout << commande << " " << tagrol::systeme::installation::version << "\n";
            return 0;
        }
    }
    const auto application = tagrol::commun::creer_application(argc, argv, commande);
    tagrol::commun::traduire_qt_en_francais();
    // Ties the window to its desktop entry, whose name and icon the desktop then shows.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(commande.data(), static_cast<qsizetype>(commande.size())));
    QApplication::setWindowIcon(
        QIcon::fromTheme(QString::fromUtf8(tagrol::systeme::installation::icone.data(),
                                           static_cast<qsizetype>(tagrol::systeme::installation::icone.size()))));
    QString echec;
    std::optional<tagrol::editeur::dossier_du_joueur> dossier = tagrol::editeur::dossier_du_joueur::preparer(echec);
    if (!dossier) {
        tagrol::editeur::avertir(nullptr, QStringLiteral("Séries du Jeu du tagrol"), echec, QMessageBox::Critical);
        return 1;
    }
    tagrol::editeur::fenetre_editeur fenetre(std::move(*dossier));
    fenetre.show();
    // Once the window is up, so the question stands over it.
    QTimer::singleShot(0, &fenetre, [&fenetre] { fenetre.proposer_les_brouillons(); });
    return QApplication::exec();
}
