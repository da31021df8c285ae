// The series chooser: the list of extensionless files of the current directory.
#include "selecteur.h"

#include <dirent.h>
#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string_view>

#include "flux_dossier.h"
#include "identite_fichier.h"
#include "nom_de_serie.h"
#include "ordre_series.h"
#include "programme.h"

namespace tagrol::fenetre {

namespace {

// The entry's own type and inode serve where they can: a stat per entry is most of the cost in a
// big directory. Only links, and file systems that do not give the type, need one.
std::optional<systeme::identite_fichier> fichier_ordinaire(int dossier, dev_t appareil, const dirent& entree) {
    if (entree.d_type == DT_REG) {
        return systeme::identite_fichier{appareil, entree.d_ino};
    }
    if (entree.d_type != DT_LNK && entree.d_type != DT_UNKNOWN) {
        return std::nullopt;
    }
    struct stat etat {};
    if (::fstatat(dossier, entree.d_name, &etat, 0) != 0 || !S_ISREG(etat.st_mode)) {
        return std::nullopt;
    }
    return systeme::identite(etat);
}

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
        // The name first: it rules out most entries without a stat.
        const std::string_view nom(entree->d_name);
        if (!systeme::est_un_nom_de_serie(nom)) {
            continue;
        }
        const std::optional<systeme::identite_fichier> fichier =
            fichier_ordinaire(descripteur, etat_dossier.st_dev, *entree);
        if (fichier && fichier != programme) {
            noms.append(QString::fromUtf8(nom.data(), static_cast<qsizetype>(nom.size())));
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
