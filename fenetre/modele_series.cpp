// The chooser's entries: each file's name as the list shows it, beside its real name.
#include "modele_series.h"

#include <string>
#include <utility>

#include "texte.h"

namespace tagrol::fenetre {

void modele_series::remplacer(QStringList noms) {
    // The swap sits between the two reset calls so that attached views drop their old indexes and
    // selection, then read the new rows.
    beginResetModel();
    noms_ = std::move(noms);
    endResetModel();
}

int modele_series::rowCount(const QModelIndex& parent) const {
    // A valid parent is an entry of this flat list, and entries have no children.
    return parent.isValid() ? 0 : static_cast<int>(noms_.size());
}

QVariant modele_series::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() < 0 || index.row() >= noms_.size() ||
        (role != Qt::DisplayRole && role != Qt::UserRole)) {
        return {};
    }
    const QString& nom = noms_[index.row()];
    const std::u16string_view texte(QStringView(nom).utf16(), static_cast<std::size_t>(nom.size()));
    if (role == Qt::UserRole || texte::visible_tel_quel(texte)) {
        return nom;
    }
    return QString::fromStdU16String(texte::nom_visible(std::u16string(texte)));
}

}  // namespace tagrol::fenetre
