// The chooser's entries: each file's name as the list shows it, beside its real name.
#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace tagrol::fenetre {

class modele_series final : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    void remplacer(QStringList noms);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Qt::DisplayRole the name shown, with stand-ins for what would break its line, Qt::UserRole
    // the real one.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QStringList noms_;
};

}  // namespace tagrol::fenetre
