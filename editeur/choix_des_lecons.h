// The dialog where the lessons of a vocabulary to import are chosen, and how a choice over the
// most a series holds becomes several series.
#pragma once

#include <QDialog>
#include <QList>

#include "kvtml.h"

class QDialogButtonBox;
class QLabel;
class QRadioButton;
class QTreeWidget;

namespace tagrol::editeur {

class choix_des_lecons final : public QDialog {
    Q_OBJECT

public:
    // Every lesson checked to begin with, in the file's tree, each with its words in that language.
    choix_des_lecons(const vocabulaire_kvtml& vocabulaire, qsizetype langue, QWidget* parent = nullptr);

    // As indexes into the lessons, in file order; hors_des_lecons for the words no lesson lists.
    QList<qsizetype> choisies() const;
    // Over the most a series holds: one series per lesson rather than series cut every 200 words.
    bool une_serie_par_lecon() const;

private:
    void compter();

    const vocabulaire_kvtml& vocabulaire_;
    qsizetype langue_;
    QTreeWidget* arbre_;
    QLabel* total_;
    QRadioButton* par_lecon_;
    QRadioButton* coupees_;
    QDialogButtonBox* boutons_;
};

}  // namespace tagrol::editeur
