// Takes the guide's pictures of the real series editor, offscreen, on a made-up series folder:
// photo_editeur DOSSIER writes editeur.png, cote.png, livree.png, menu.png, brouillon.png,
// nouvelle_serie.png and, run as root, commune.png there.
#include <grp.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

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
#include <QTreeView>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "brouillons.h"
#include "dossier_du_joueur.h"
#include "fenetre_editeur.h"
#include "installation.h"
#include "noms_de_l_editeur.h"
#include "registre.h"
#include "traduction.h"

namespace {

namespace fs = std::filesystem;
namespace noms = tagrol::editeur::noms;

// The stream is a temporary, so the file is flushed and closed by the end of the statement and is
// complete before the next call. A file already at that path is replaced.
void ecrire(const fs::path& chemin, const std::string& octets) { std::ofstream(chemin, std::ios::binary) << octets; }

// Builds a series as records of 20 bytes with no separators: first the word count, then the words
// in order. Two words such as POMME and POIRE give 60 bytes, "2" and 19 spaces coming first.
std::string serie(const std::vector<std::string>& mots) {
    const auto enregistrement = [](std::string texte) {
        // Pads with spaces up to 20 bytes and cuts what is longer. The size counts bytes, not
        // letters, which is why the words passed in are plain ASCII: MESANGE here, mésange in the
        // UTF-8 text.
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

// The common folder the guide shows is /usr/local/share's, as an administrator makes it; so that
// nothing of the machine's is touched, an empty file system is put over /usr/local/share for this
// process alone, in a mount namespace of its own. Root only, and before any thread is started.
bool cacher_usr_local_share() {
    return ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
           ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           ::mount("tmpfs", "/usr/local/share", "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755") == 0;
}

// What teachers shared, as tagrol-liste commun creer and their saves leave it.
bool remplir_le_commun() {
    const fs::path commun = "/usr/local/share/jeu-du-tagrol/series";
    std::error_code erreur;
    fs::create_directories(commun, erreur);
    const struct group* profs = ::getgrnam("users");
    if (erreur || ::chmod("/usr/local/share/jeu-du-tagrol", 0755) != 0 ||
        ::chown(commun.c_str(), 0, profs != nullptr ? profs->gr_gid : 0) != 0 || ::chmod(commun.c_str(), 02775) != 0) {
        return false;
    }
    ecrire(commun / "semaine 12.txt", "citrouille\nchâtaigne\nécureuil\nparapluie\nchampignon\n");
    ecrire(commun / "semaine 12", serie({"CITROUILLE", "CHATAIGNE", "ECUREUIL", "PARAPLUIE", "CHAMPIGNON"}));
    ecrire(commun / "la ferme", serie({"VACHE", "COCHON", "POULE", "MOUTON"}));
    for (const char* nom : {"semaine 12.txt", "semaine 12", "la ferme"}) {
        ::chmod((commun / nom).c_str(), 0664);
    }
    return true;
}

// Words typed into oiseaux by an editor that did not get to save them: its draft.
void laisser_un_brouillon(const std::string& avant) {
    tagrol::edition::brouillons::ouverture ouverts = tagrol::edition::brouillons::ouvrir();
    if (ouverts.ouverts) {
        ouverts.ouverts->ecrire({"oiseaux", false, tagrol::dossier::empreinte(avant),
                                 QDateTime::currentSecsSinceEpoch() - 3600 * 17,
                                 avant + "moineau\npie\ncorneille 2\n"});
    }
}

void choisir(QWidget& fenetre, const QString& nom) {
    auto* liste = fenetre.findChild<QTreeView*>(QString::fromLatin1(noms::liste));
    const QAbstractItemModel& series = *liste->model();
    const QModelIndexList trouvees = series.match(series.index(0, 0), Qt::DisplayRole, nom, 1, Qt::MatchExactly);
    if (!trouvees.isEmpty()) {
        liste->setCurrentIndex(trouvees.front());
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
    const bool partage = cacher_usr_local_share();
    // The default data directories, whatever the session's: the guide names the default folder.
    qunsetenv("XDG_DATA_DIRS");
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

    if (!partage) {
        std::fputs(
            "photo_editeur : commune.png n'est pas refaite : il faut root, pour cacher /usr/local/share dans "
            "un espace de montage à part\n",
            stderr);
        return tout ? 0 : 1;
    }
    tout = remplir_le_commun() && tout;
    // As the next start links them.
    for (const char* nom : {"semaine 12", "la ferme"}) {
        std::error_code erreur;
        fs::create_symlink(fs::path("/usr/local/share/jeu-du-tagrol/series") / nom,
                           racine / ".local/share/jeu-du-tagrol/series" / nom, erreur);
    }
    fenetre.rafraichir();
    // The draft taken back has a problem: leaving it keeps it.
    QTimer::singleShot(0, [] {
        if (QWidget* question = QApplication::activeModalWidget()) {
            question->findChild<QPushButton*>(QString::fromLatin1(noms::garder_le_brouillon))->click();
        }
    });
    choisir(fenetre, QStringLiteral("semaine 12"));
    QApplication::processEvents();

    tout = enregistrer(fenetre, sortie + QStringLiteral("/commune.png")) && tout;
    return tout ? 0 : 1;
}
