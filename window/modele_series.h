// The chooser's entries: each file's name as the list shows it, beside its real name.
#pragma once

#include <QAbstractListModel>
#include <QStringList>

namespace tagrol::fenetre {

class modele_series final : public QAbstractListModel {
    Q_OBJECT

public:
    using QAbstractListModel::QAbstractListModel;

    // One entry for each name of reels, shown as montres says; the whole list at once, since an
    // item per file is what a big directory would pay for.
    void remplacer(QStringList montres, QStringList reels);

    int rowCount(const QModelIndex& parent = {}) const override;
    // Qt::DisplayRole the name shown, Qt::UserRole the real one.
    QVariant data(const QModelIndex& index, int role) const override;

private:
    QStringList montres_;
    QStringList reels_;
};

}  // namespace tagrol::fenetre
