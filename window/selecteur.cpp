// The series chooser: the list of extensionless files of the current directory.
#include "selecteur.h"

#include <QCoreApplication>
#include <QDir>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>
#include <system_error>

namespace tagrol::fenetre {

namespace {

bool correspond(const QString& nom, const QString& motif) {
    if (motif == QStringLiteral("*.")) {
        return !nom.contains(u'.');
    }
    if (motif == QStringLiteral("*.*") || motif == QStringLiteral("*")) {
        return true;
    }
    return QRegularExpression::fromWildcard(motif, Qt::CaseSensitive).match(nom).hasMatch();
}

}  // namespace

QStringList fichiers_listes(const QString& dossier, const QString& motif, const QString& programme) {
    namespace fs = std::filesystem;
    std::error_code erreur;
    const fs::path soi = fs::path(programme.toStdString());
    QStringList noms;
    for (fs::directory_iterator it(fs::path(dossier.toStdString()), erreur), fin; !erreur && it != fin;
         it.increment(erreur)) {
        std::error_code e;
        if (!it->is_regular_file(e)) {
            continue;
        }
        const std::string octets = it->path().filename().string();
        const QString nom = QString::fromUtf8(octets);
        // A name that does not survive the trip through text would open another file.
        if (nom.toUtf8().toStdString() != octets || !correspond(nom, motif)) {
            continue;
        }
        if (!programme.isEmpty() && fs::equivalent(it->path(), soi, e)) {
            continue;
        }
        noms.append(nom);
    }
    std::sort(noms.begin(), noms.end());
    return noms;
}

selecteur::selecteur(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    // A selection by mouse or keyboard is the choice; the focus arriving on the list is not.
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> choix = selectedItems();
        if (!choix.isEmpty()) {
            emit choisi(choix.front()->text());
        }
    });
}

void selecteur::focusInEvent(QFocusEvent* evenement) {
    QListWidget::focusInEvent(evenement);
    // Qt puts the cursor on the first entry unselected, so the first Down key would skip it.
    if (selectedItems().isEmpty()) {
        const QSignalBlocker silence(this);
        setCurrentIndex(QModelIndex());
    }
}

void selecteur::rafraichir(const QString& motif) {
    const QSignalBlocker silence(this);
    clear();
    addItems(fichiers_listes(QDir::currentPath(), motif, QCoreApplication::applicationFilePath()));
    setCurrentRow(-1);
}

}  // namespace tagrol::fenetre
