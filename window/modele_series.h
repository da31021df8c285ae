// The chooser's entries: each file's name as the list shows it, beside its real name.
#pragma once

#include <QAbstractListModel>

#include "noms_fichiers.h"

namespace tagrol::fenetre {

class modele_series final : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // The whole list at once, kept as bytes: only the rows that are asked for become text, so a
    // big directory pays for the few rows on screen.
    void remplacer(noms_fichiers noms);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Laying the list out asks for every row: the base class would check each through two more
    // virtual calls.
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    // Qt::DisplayRole the name shown, with stand-ins for what would break its line, Qt::UserRole
    // the real one.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    noms_fichiers noms_;
};

}  // namespace tagrol::fenetre
