// The game window, started from wherever this program was copied: the series it offers, one word
// drawn, and what it read.
#include <sys/stat.h>

#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "fenetre.h"
#include "hasard.h"
#include "noms_des_elements.h"
#include "programme.h"
#include "texte.h"

namespace {

void ecrire_ligne(const std::string& texte) { std::printf("%s\n", texte.c_str()); }

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    tagrol::jeu::hasard_horloge hasard;
    tagrol::fenetre::fenetre_du_jeu fenetre(
        hasard,
        QString::fromStdU16String(tagrol::texte::depuis_utf8(tagrol::systeme::dossier_du_programme().value_or(""))));
    const std::string fichier = tagrol::texte::vers_utf8(fenetre.partie().lire_etat().fichier);
    ecrire_ligne(fichier);

    // A dialog would wait for a player: it is named and closed instead.
    QTimer repondeur;
    QObject::connect(&repondeur, &QTimer::timeout, [] {
        if (QWidget* dialogue = QApplication::activeModalWidget()) {
            ecrire_ligne("dialogue");
            dialogue->close();
        }
    });
    repondeur.start(10);

    // The chooser lists the current directory, never the program's own file.
    fenetre.findChild<QPushButton*>(tagrol::fenetre::noms::changer_serie)->click();
    const QAbstractItemModel& series = *fenetre.findChild<QListView*>(tagrol::fenetre::noms::selecteur)->model();
    std::string offertes = "séries :";
    for (int rang = 0; rang < series.rowCount(); ++rang) {
        offertes.append(" ").append(series.data(series.index(rang, 0), Qt::UserRole).toString().toStdString());
    }
    ecrire_ligne(offertes);

    // Only a list that is there is drawn from: a wrong path must not create one elsewhere.
    struct stat etat {};
    if (::lstat(fichier.c_str(), &etat) == 0 && S_ISREG(etat.st_mode)) {
        fenetre.findChild<QPushButton*>(tagrol::fenetre::noms::mot_ordinateur)->click();
    }
    ecrire_ligne(fenetre.findChild<QLabel*>(tagrol::fenetre::noms::serie)->text().toStdString());
    ecrire_ligne(tagrol::texte::vers_utf8(fenetre.partie().lire_etat().mot));
    std::fflush(stdout);
    return 0;
}
