// The series editor's keystroke: from the key's event to every widget's content updated, before
// painting, on a 200-line text; prints the median and the spread of many keystrokes.
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTreeWidget>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "dossier_du_joueur.h"
#include "fenetre_editeur.h"
#include "noms_de_l_editeur.h"
#include "zone_des_mots.h"

namespace {

// 200 different words and expressions, from two shipped series.
QString deux_cents_lignes() {
    QStringList lignes;
    for (const char* serie : {"animaux", "corps"}) {
        QFile fichier(QStringLiteral(TAGROL_LISTES_SOURCE "/%1.txt").arg(QLatin1String(serie)));
        fichier.open(QIODevice::ReadOnly);
        for (const QString& ligne : QString::fromUtf8(fichier.readAll()).split(u'\n')) {
            if (!ligne.isEmpty() && !lignes.contains(ligne) && lignes.size() < 200) {
                lignes.append(ligne);
            }
        }
    }
    return lignes.join(u'\n') + u'\n';
}

double milliemes(qint64 nanosecondes) { return static_cast<double>(nanosecondes) / 1e6; }

}  // namespace

int main(int argc, char* argv[]) {
    QTemporaryDir maison;
    qputenv("HOME", maison.path().toUtf8());
    qputenv("XDG_DATA_HOME", (maison.path() + QStringLiteral("/.local/share")).toUtf8());
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    const QString texte = deux_cents_lignes();
    QString echec;
    std::optional<tagrol::editeur::dossier_du_joueur> dossier = tagrol::editeur::dossier_du_joueur::preparer(echec);
    if (!dossier) {
        std::fprintf(stderr, "bench_editeur : %s\n", qPrintable(echec));
        return 1;
    }
    QFile fichier(QString::fromStdString(dossier->chemin() + "/essai.txt"));
    fichier.open(QIODevice::WriteOnly);
    fichier.write(texte.toUtf8());
    fichier.close();

    tagrol::editeur::fenetre_editeur fenetre(std::move(*dossier));
    fenetre.show();
    auto* liste = fenetre.findChild<QTreeWidget*>(QString::fromLatin1(tagrol::editeur::noms::liste));
    liste->setCurrentItem(liste->findItems(QStringLiteral("essai"), Qt::MatchExactly, 0).value(0));
    QApplication::processEvents();
    auto* zone = fenetre.findChild<QPlainTextEdit*>(QString::fromLatin1(tagrol::editeur::noms::texte));
    QTextCursor curseur(zone->document()->findBlockByNumber(100));
    curseur.movePosition(QTextCursor::EndOfBlock);
    zone->setTextCursor(curseur);
    zone->setFocus();
    QApplication::processEvents();

    const int frappes = argc > 1 ? std::atoi(argv[1]) : 1001;
    std::vector<qint64> durees;
    QElapsedTimer chrono;
    for (int i = 0; i < frappes; ++i) {
        // A letter, then its erasing: the text stays 200 lines long.
        const Qt::Key touche = i % 2 == 0 ? Qt::Key_E : Qt::Key_Backspace;
        chrono.start();
        QTest::keyClick(zone, touche);
        durees.push_back(chrono.nsecsElapsed());
        // What a real event loop does between two keys: painting, which is not counted.
        QApplication::processEvents();
    }
    // Measured on what a teacher sees: the text and its preview, 200 lines each.
    const auto* mots = qobject_cast<tagrol::editeur::zone_des_mots*>(zone);
    if (zone->document()->blockCount() < 200 || mots == nullptr ||
        mots->resultats().size() != zone->document()->blockCount()) {
        std::fprintf(stderr, "bench_editeur : le texte (%d lignes) ou son aperçu (%lld lignes) manque\n",
                     zone->document()->blockCount(),
                     mots != nullptr ? static_cast<long long>(mots->resultats().size()) : -1LL);
        return 1;
    }
    std::sort(durees.begin(), durees.end());
    const auto rang = [&](double part) { return durees[static_cast<std::size_t>(part * (durees.size() - 1))]; };
    std::printf("| keystroke, 200-line text (ms) | median | 10th percentile | 90th percentile |\n");
    std::printf("|---|---:|---:|---:|\n");
    std::printf("| %d keystrokes | %.3f | %.3f | %.3f |\n", frappes, milliemes(rang(0.5)), milliemes(rang(0.1)),
                milliemes(rang(0.9)));
    return 0;
}
