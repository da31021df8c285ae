// The look shared by the game and its tests: the style, and the fonts that stand in for missing ones.
#include "apparence.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyleFactory>
#include <utility>
#include <vector>

namespace tagrol::fenetre {

void preparer_apparence() {
    // Fusion draws the same everywhere, whatever the desktop's theme.
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
    }
}

namespace {

// Asked once a family: the font database answers slowly, and most widgets share a family.
bool redimensionnable(const QString& famille) {
    static std::vector<std::pair<QString, bool>> connues;
    for (const auto& [nom, reponse] : connues) {
        if (nom == famille) {
            return reponse;
        }
    }
    connues.emplace_back(famille, QFontDatabase::isScalable(famille));
    return connues.back().second;
}

}  // namespace

QFont fonte(const police& p) {
    const QString famille = QString::fromUtf8(p.famille);
    QFont f(famille);
    // A bitmap "MS Sans Serif" (as Wine ships it) has neither bold nor the large sizes, so only an
    // outline font will do. Liberation Sans has Arial's metrics, and texts fit their boxes in it.
    if (!redimensionnable(famille)) {
        f.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    }
    f.setPointSizeF(p.points);
    f.setBold(true);
    return f;
}

}  // namespace tagrol::fenetre
