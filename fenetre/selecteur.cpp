// The series chooser: the list of extensionless files of the current directory.
#include "selecteur.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>

#include "flux_dossier.h"
#include "identite_fichier.h"
#include "ordre_series.h"
#include "programme.h"
#include "serie_listee.h"

namespace tagrol::fenetre {

namespace {

// The series names in dossier, in French order; only regular files and links to them, never the
// file programme.
QStringList fichiers_listes(const std::filesystem::path& dossier, std::optional<systeme::identite_fichier> programme) {
    QStringList noms;
    const systeme::flux_dossier flux(::opendir(dossier.c_str()));
    if (!flux) {
        return noms;
    }
    const int descripteur = ::dirfd(flux.get());
    struct stat etat_dossier {};
    if (::fstat(descripteur, &etat_dossier) != 0) {
        return noms;
    }
    while (const dirent* entree = ::readdir(flux.get())) {
        const std::optional<systeme::identite_fichier> fichier =
            systeme::serie_listee(descripteur, etat_dossier.st_dev, entree->d_name, entree->d_type, entree->d_ino);
        if (fichier && fichier != programme) {
            noms.append(QString::fromUtf8(entree->d_name));
        }
    }
    commun::trier_en_francais(noms);
    return noms;
}

}  // namespace

selecteur::selecteur(QWidget* parent) : QListView(parent), modele_(new modele_series(this)) {
    setModel(modele_);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // Every entry is one line of the same font: measuring each would cost more than listing them.
    setUniformItemSizes(true);
    // Known to be opaque, the list spares the widgets it covers a repaint each time it shows.
    setAutoFillBackground(true);
}

// A selection by mouse or keyboard is the choice; the focus arriving on the list is not.
void selecteur::selectionChanged(const QItemSelection& choisis, const QItemSelection& quittes) {
    QListView::selectionChanged(choisis, quittes);
    const QModelIndexList choix = selectionModel()->selectedIndexes();
    if (!choix.isEmpty()) {
        emit choisi(choix.front().data(Qt::UserRole).toString());
    }
}

void selecteur::focusInEvent(QFocusEvent* evenement) {
    QListView::focusInEvent(evenement);
    // Qt puts the cursor on the first entry unselected, so the first Down key would skip it.
    if (!selectionModel()->hasSelection()) {
        const QSignalBlocker silence(this);
        setCurrentIndex(QModelIndex());
    }
}

void selecteur::rafraichir() {
    const QSignalBlocker silence(this);
    // "." rather than the current path as text: a directory whose path is not UTF-8 still lists.
    // Listed anew with nothing selected: the model's reset clears the selection and the cursor.
    const std::optional<std::string>& programme = systeme::fichier_du_programme();
    modele_->remplacer(fichiers_listes(".", programme ? systeme::identite(*programme) : std::nullopt));
}

}  // namespace tagrol::fenetre
