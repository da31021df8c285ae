// The series editor's keystroke: from the key's event to every widget's content updated, before
// painting, on a 200-line and a 2,000-line text; prints the median and the spread of many keystrokes.
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTreeView>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "dossier_du_joueur.h"
#include "fenetre_editeur.h"
#include "noms_de_l_editeur.h"
#include "zone_des_mots.h"

namespace {

// nombre different lines: those of two shipped series, then of the others, then made-up words.
QString lignes_differentes(int nombre) {
    QStringList series{QStringLiteral("animaux.txt"), QStringLiteral("corps.txt")};
    for (const QString& serie : QDir(QStringLiteral(TAGROL_LISTES_SOURCE)).entryList({QStringLiteral("*.txt")})) {
        if (!series.contains(serie) && serie != QLatin1String("CMakeLists.txt")) {
            series.append(serie);
        }
    }
    QStringList lignes;
    for (const QString& serie : series) {
        QFile fichier(QStringLiteral(TAGROL_LISTES_SOURCE "/") + serie);
        fichier.open(QIODevice::ReadOnly);
        for (const QString& ligne : QString::fromUtf8(fichier.readAll()).split(u'\n')) {
            if (!ligne.isEmpty() && !lignes.contains(ligne) && lignes.size() < nombre) {
                lignes.append(ligne);
            }
        }
    }
    for (char16_t a = u'A'; lignes.size() < nombre; ++a) {
        for (char16_t b = u'A'; b <= u'Z' && lignes.size() < nombre; ++b) {
            lignes.append(QStringLiteral("MOT") + QChar(a) + QChar(b));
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
    QString echec;
    std::optional<tagrol::editeur::dossier_du_joueur> dossier = tagrol::editeur::dossier_du_joueur::preparer(echec);
    if (!dossier) {
        std::fprintf(stderr, "bench_editeur : %s\n", qPrintable(echec));
        return 1;
    }
    const int tailles[] = {200, 2000};
    for (const int lignes : tailles) {
        QFile fichier(QString::fromStdString(dossier->chemin() + "/essai " + std::to_string(lignes) + ".txt"));
        fichier.open(QIODevice::WriteOnly);
        fichier.write(lignes_differentes(lignes).toUtf8());
    }

    tagrol::editeur::fenetre_editeur fenetre(std::move(*dossier));
    fenetre.show();
    auto* liste = fenetre.findChild<QTreeView*>(QString::fromLatin1(tagrol::editeur::noms::liste));
    const QAbstractItemModel& series = *liste->model();
    auto* zone = fenetre.findChild<tagrol::editeur::zone_des_mots*>(QString::fromLatin1(tagrol::editeur::noms::texte));
    const int frappes = argc > 1 ? std::atoi(argv[1]) : 1001;
    std::printf("| keystroke (ms) | median | 10th percentile | 90th percentile |\n");
    std::printf("|---|---:|---:|---:|\n");
    for (const int lignes : tailles) {
        liste->setCurrentIndex(
            series
                .match(series.index(0, 0), Qt::DisplayRole, QStringLiteral("essai %1").arg(lignes), 1, Qt::MatchExactly)
                .value(0));
        QApplication::processEvents();
        QTextCursor curseur(zone->document()->findBlockByNumber(100));
        curseur.movePosition(QTextCursor::EndOfBlock);
        zone->setTextCursor(curseur);
        zone->setFocus();
        QApplication::processEvents();

        std::vector<qint64> durees;
        QElapsedTimer chrono;
        for (int i = 0; i < frappes; ++i) {
            // A letter, then its erasing: the text keeps its length.
            const Qt::Key touche = i % 2 == 0 ? Qt::Key_E : Qt::Key_Backspace;
            chrono.start();
            QTest::keyClick(zone, touche);
            durees.push_back(chrono.nsecsElapsed());
            // What a real event loop does between two keys: painting, which is not counted.
            QApplication::processEvents();
        }
        // The text as it was, so the next series opens without a question.
        if (frappes % 2 == 1) {
            QTest::keyClick(zone, Qt::Key_Backspace);
            QApplication::processEvents();
        }
        // Measured on what a teacher sees: the text and its marks, a line each.
        if (zone->document()->blockCount() < lignes || zone->resultats().size() != zone->document()->blockCount()) {
            std::fprintf(stderr, "bench_editeur : le texte (%d lignes) ou ses marques (%lld) manquent\n",
                         zone->document()->blockCount(), static_cast<long long>(zone->resultats().size()));
            return 1;
        }
        std::sort(durees.begin(), durees.end());
        const auto rang = [&](double part) {
            return durees[static_cast<std::size_t>(part * static_cast<double>(durees.size() - 1))];
        };
        std::printf("| %d keystrokes, %d-line text | %.3f | %.3f | %.3f |\n", frappes, lignes, milliemes(rang(0.5)),
                    milliemes(rang(0.1)), milliemes(rang(0.9)));
    }
    return 0;
}
