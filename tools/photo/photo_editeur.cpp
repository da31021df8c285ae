// Takes the guide's pictures of the real series editor, offscreen, on a made-up series folder:
// photo_editeur DOSSIER writes editeur.png, cote.png, livree.png, menu.png, brouillon.png and
// nouvelle_serie.png there.
#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "brouillons.h"
#include "dossier_du_joueur.h"
#include "fenetre_editeur.h"
#include "installation.h"
#include "noms_de_l_editeur.h"
#include "traduction.h"

namespace {

namespace fs = std::filesystem;
namespace noms = tagrol::editeur::noms;

void ecrire(const fs::path& chemin, const std::string& octets) { std::ofstream(chemin, std::ios::binary) << octets; }

std::string serie(const std::vector<std::string>& mots) {
    const auto enregistrement = [](std::string texte) {
        texte.resize(20, ' ');
        return texte;
    };
    std::string octets = enregistrement(std::to_string(mots.size()));
    for (const std::string& mot : mots) {
        octets += enregistrement(mot);
    }
    return octets;
}

// A folder as a class might have it: shipped series, own ones, a text with a problem, a misnamed file.
void remplir(const fs::path& maison, const fs::path& dossier) {
    const fs::path installe = maison / "usr" / tagrol::systeme::installation::dossier_prive;
    fs::create_directories(installe);
    fs::create_directories(dossier);
    ecrire(installe / "plantes", serie({"ROSE", "TULIPE", "MARGUERITE", "COQUELICOT", "PISSENLIT"}));
    ecrire(installe / "animaux", serie({"CHIEN", "CHAT", "LAPIN", "CHEVAL", "POISSON ROUGE"}));
    fs::create_symlink(installe / "plantes", dossier / "plantes");
    fs::create_symlink(installe / "animaux", dossier / "animaux");
    ecrire(dossier / "oiseaux.txt", "merle\nmésange\npivert\nrouge-gorge\nhirondelle\n");
    ecrire(dossier / "oiseaux", serie({"MERLE", "MESANGE", "PIVERT", "ROUGE-GORGE", "HIRONDELLE"}));
    ecrire(dossier / "insectes.TXT", "fourmi\nabeille\n");
    ecrire(dossier / "fruits", serie({"POMME", "POIRE"}));
    ecrire(dossier / "fruits.txt", "# Les fruits de la cantine\npomme\npoire\n\nabricot\n2 kiwis\ncerise\nPomme\n");
}

// Words typed into oiseaux by an editor that did not get to save them: its draft.
void laisser_un_brouillon(const std::string& avant) {
    tagrol::edition::brouillons::ouverture ouverts = tagrol::edition::brouillons::ouvrir();
    if (ouverts.ouverts) {
        ouverts.ouverts->ecrire({"oiseaux", false, tagrol::edition::empreinte(avant),
                                 QDateTime::currentSecsSinceEpoch() - 3600 * 17,
                                 avant + "moineau\npie\ncorneille 2\n"});
    }
}

void choisir(QWidget& fenetre, const QString& nom) {
    auto* liste = fenetre.findChild<QTreeWidget*>(QString::fromLatin1(noms::liste));
    const QList<QTreeWidgetItem*> trouves = liste->findItems(nom, Qt::MatchExactly, 0);
    if (!trouves.isEmpty()) {
        liste->setCurrentItem(trouves.front());
    }
}

bool enregistrer(QWidget& widget, const QString& chemin) {
    // The offscreen pointer rests on the first button, whose tip would fill the status bar.
    if (auto* barre = widget.findChild<QStatusBar*>()) {
        barre->clearMessage();
    }
    const bool fait = widget.grab().save(chemin, "PNG");
    std::printf("%s\n", qPrintable(chemin));
    return fait;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fputs("Usage : photo_editeur DOSSIER\n", stderr);
        return 2;
    }
    const QString sortie = QDir(QString::fromLocal8Bit(argv[1])).absolutePath();
    QTemporaryDir maison;
    qputenv("HOME", maison.path().toUtf8());
    qputenv("XDG_DATA_HOME", (maison.path() + QStringLiteral("/.local/share")).toUtf8());
    const fs::path racine = maison.path().toStdString();
    remplir(racine, racine / ".local/share/jeu-du-tagrol/series");
    laisser_un_brouillon("merle\nmésange\npivert\nrouge-gorge\nhirondelle\n");

    QApplication application(argc, argv);
    tagrol::commun::traduire_qt_en_francais();
    QString echec;
    std::optional<tagrol::editeur::dossier_du_joueur> dossier = tagrol::editeur::dossier_du_joueur::preparer(echec);
    if (!dossier) {
        std::fprintf(stderr, "photo_editeur : %s\n", qPrintable(echec));
        return 1;
    }
    tagrol::editeur::fenetre_editeur fenetre(std::move(*dossier));
    fenetre.resize(1100, 620);
    fenetre.show();
    bool tout = true;

    choisir(fenetre, QStringLiteral("fruits"));
    QApplication::processEvents();
    tout = enregistrer(fenetre, sortie + QStringLiteral("/editeur.png")) && tout;
    auto* mots = fenetre.findChild<QWidget*>(QString::fromLatin1(noms::texte));
    tout = enregistrer(*mots, sortie + QStringLiteral("/cote.png")) && tout;

    choisir(fenetre, QStringLiteral("plantes"));
    QApplication::processEvents();
    tout = enregistrer(fenetre, sortie + QStringLiteral("/livree.png")) && tout;

    auto* menu = fenetre.findChild<QMenu*>(QStringLiteral("menu_serie"));
    menu->popup(fenetre.mapToGlobal(QPoint(60, 20)));
    QApplication::processEvents();
    tout = enregistrer(*menu, sortie + QStringLiteral("/menu.png")) && tout;
    menu->hide();

    QTimer::singleShot(0, [&] {
        auto* dialogue = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialogue == nullptr) {
            tout = false;
            return;
        }
        QTest::keyClicks(dialogue->findChild<QLineEdit*>(QString::fromLatin1(noms::nom)), QStringLiteral("mes.mots"));
        tout = enregistrer(*dialogue, sortie + QStringLiteral("/nouvelle_serie.png")) && tout;
        dialogue->reject();
    });
    fenetre.findChild<QAction*>(QString::fromLatin1(noms::nouvelle))->trigger();

    QTimer::singleShot(0, [&] {
        auto* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (question == nullptr) {
            tout = false;
            return;
        }
        tout = enregistrer(*question, sortie + QStringLiteral("/brouillon.png")) && tout;
        question->findChild<QPushButton*>(QString::fromLatin1(noms::reprendre_le_brouillon))->click();
    });
    fenetre.proposer_les_brouillons();
    QApplication::processEvents();
    return tout ? 0 : 1;
}
