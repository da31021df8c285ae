// The editor's message boxes, whose words a screen reader reads, not only their title.
#include "boites.h"

namespace tagrol::editeur {

boite::boite(QWidget* parent, Icon icone, const QString& titre, const QString& texte, const QString& informatif,
             StandardButtons boutons)
    : QMessageBox(icone, titre, texte, boutons, parent) {
    setTextFormat(Qt::PlainText);
    setInformativeText(informatif);
    // Read as the box comes up: the message, and not only the title.
    setAccessibleName(windowTitle() + QStringLiteral(" : ") + text());
    setAccessibleDescription(informativeText().isEmpty() ? text() : text() + u'\n' + informativeText());
}

void avertir(QWidget* parent, const QString& titre, const QString& texte, QMessageBox::Icon icone) {
    boite b(parent, icone, titre, texte, {}, QMessageBox::Ok);
    b.exec();
}

}  // namespace tagrol::editeur
