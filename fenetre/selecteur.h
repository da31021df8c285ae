// The series chooser: the list of extensionless files of the current directory.
#pragma once

#include <QItemSelection>
#include <QListView>
#include <QString>

#include "modele_series.h"

namespace tagrol::fenetre {

class selecteur : public QListView {
    Q_OBJECT

public:
    explicit selecteur(QWidget* parent);

    // Lists the current directory afresh, with nothing selected.
    void rafraichir();

signals:
    // The file's real name, whatever the list shows for it.
    void choisi(const QString& nom);

protected:
    void focusInEvent(QFocusEvent* evenement) override;
    void selectionChanged(const QItemSelection& choisis, const QItemSelection& quittes) override;

private:
    modele_series* modele_;
};

}  // namespace tagrol::fenetre
