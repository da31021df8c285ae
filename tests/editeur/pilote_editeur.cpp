// The editor as a teacher types into it, for the test that kills it mid-word: a new series, then
// one word a line, each printed once typed ("tapé MOT"), until the process is killed.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "application_de_test.h"
#include "dossier_du_joueur.h"
#include "fenetre_editeur.h"
#include "noms_de_l_editeur.h"
#include "traduction.h"

int main(int argc, char* argv[]) {
    namespace noms = tagrol::editeur::noms;
    tagrol::essais::preparer_application_de_test();
    QApplication application(argc, argv);
    tagrol::commun::traduire_qt_en_francais();
    QString echec;
    std::optional<tagrol::editeur::dossier_du_joueur> dossier = tagrol::editeur::dossier_du_joueur::preparer(echec);
    if (!dossier) {
        std::fprintf(stderr, "pilote_editeur : %s\n", qPrintable(echec));
        return 1;
    }
    tagrol::editeur::fenetre_editeur fenetre(std::move(*dossier));
    fenetre.show();

    // The name, typed in the dialog as soon as it is up.
    QTimer nommer;
    QObject::connect(&nommer, &QTimer::timeout, [&nommer] {
        auto* dialogue = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialogue == nullptr) {
            return;
        }
        nommer.stop();
        QTest::keyClicks(dialogue->findChild<QLineEdit*>(QString::fromLatin1(noms::nom)),
                         QStringLiteral("animaux de la ferme"));
        dialogue->accept();
    });
    nommer.start(5);
    fenetre.findChild<QAction*>(QString::fromLatin1(noms::nouvelle))->trigger();

    auto* zone = fenetre.findChild<QPlainTextEdit*>(QString::fromLatin1(noms::texte));
    int rang = 0;
    QTimer taper;
    QObject::connect(&taper, &QTimer::timeout, [&] {
        QString mot = QStringLiteral("mot");
        for (int n = rang++; n > 0 || mot.size() == 3; n /= 26) {
            mot.append(QChar(u'a' + n % 26));
        }
        QTest::keyClicks(zone, mot);
        QTest::keyClick(zone, Qt::Key_Return);
        std::printf("tapé %s\n", qPrintable(mot));
        std::fflush(stdout);
    });
    taper.start(50);
    return QApplication::exec();
}
