// The chooser's entries: each file's name as the list shows it, beside its real name.
#include "modele_series.h"

#include <utility>

namespace tagrol::fenetre {

void modele_series::remplacer(QStringList montres, QStringList reels) {
    beginResetModel();
    montres_ = std::move(montres);
    reels_ = std::move(reels);
    endResetModel();
}

int modele_series::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(reels_.size());
}

QVariant modele_series::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= reels_.size() || index.row() >= montres_.size()) {
        return {};
    }
    switch (role) {
        case Qt::DisplayRole:
            return montres_[index.row()];
        case Qt::UserRole:
            return reels_[index.row()];
        default:
            return {};
    }
}

}  // namespace tagrol::fenetre
