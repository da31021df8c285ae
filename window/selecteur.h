// The series chooser: the list of extensionless files of the current directory.
#pragma once

#include <QListWidget>
#include <QString>
#include <QStringList>

namespace tagrol::fenetre {

// Names in dossier that match motif, sorted; only regular files and links to them, never
// the program itself. "*." stands for names without a dot.
QStringList fichiers_listes(const QString& dossier, const QString& motif, const QString& programme);

class selecteur : public QListWidget {
    Q_OBJECT

public:
    explicit selecteur(QWidget* parent);

    // Lists the current directory afresh, with nothing selected.
    void rafraichir(const QString& motif);

signals:
    void choisi(const QString& nom);

protected:
    void focusInEvent(QFocusEvent* evenement) override;
};

}  // namespace tagrol::fenetre
