// The look shared by the game and its tests: the style, and fonts standing in for missing ones.
#include "apparence.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QStyleFactory>

namespace tagrol::fenetre {

void preparer_apparence() {
    // Fusion draws button colours as given, whatever the desktop's theme.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
    }
    const QStringList familles = QFontDatabase::families();
    // Liberation Sans has Arial's metrics, so texts fill their boxes as intended.
    if (!familles.contains(QStringLiteral("Arial"))) {
        QFont::insertSubstitutions(QStringLiteral("Arial"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    }
    if (!familles.contains(QStringLiteral("MS Sans Serif"))) {
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                                   {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    }
}

}  // namespace tagrol::fenetre
