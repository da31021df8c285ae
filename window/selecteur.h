// The series chooser: the list of extensionless files of the current directory.
#pragma once

#include <sys/types.h>

#include <QItemSelection>
#include <QListView>
#include <QString>
#include <QStringList>
#include <filesystem>
#include <optional>

#include "modele_series.h"

namespace tagrol::fenetre {

// Which file a path leads to, links followed.
struct identite_fichier {
    dev_t appareil;
    ino_t inode;

    friend bool operator==(const identite_fichier&, const identite_fichier&) = default;
};

std::optional<identite_fichier> identite(const std::filesystem::path& chemin);

// Names in dossier that match motif, in French order; only regular files and links to them, never
// the file programme, and only names that are UTF-8. "*." stands for names without a dot.
QStringList fichiers_listes(const std::filesystem::path& dossier, const QString& motif,
                            std::optional<identite_fichier> programme);

class selecteur : public QListView {
    Q_OBJECT

public:
    explicit selecteur(QWidget* parent);

    // Lists the current directory afresh, with nothing selected.
    void rafraichir(const QString& motif);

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
