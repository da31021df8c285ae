// The editor's message boxes, whose words a screen reader reads, not only their title.
#pragma once

#include <QMessageBox>
#include <QString>

namespace tagrol::editeur {

// A box of plain text, its message given to the accessibility bus as its description.
class boite final : public QMessageBox {
public:
    boite(QWidget* parent, Icon icone, const QString& titre, const QString& texte, const QString& informatif = {},
          StandardButtons boutons = NoButton);
};

// A warning or a note with an OK button alone.
void avertir(QWidget* parent, const QString& titre, const QString& texte,
             QMessageBox::Icon icone = QMessageBox::Warning);

}  // namespace tagrol::editeur
