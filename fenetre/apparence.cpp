// The look shared by the game and its tests: the style, and the bold fonts of the layout.
#include "apparence.h"

#include <QApplication>
#include <QStyleFactory>

namespace tagrol::fenetre {

void preparer_apparence() {
    // Fusion draws the same everywhere, whatever the desktop's theme.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
    }
}

QFont fonte(const police& p) {
    QFont f(QString::fromUtf8(p.famille));
    f.setPointSizeF(p.points);
    f.setBold(true);
    return f;
}

}  // namespace tagrol::fenetre
