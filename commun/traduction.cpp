// Qt's own texts (menus, standard buttons, dialogs) in French, as the game's are.
#include "traduction.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace tagrol::commun {

void traduire_qt_en_francais() {
    auto* traduction = new QTranslator(QCoreApplication::instance());
    if (traduction->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(traduction);
    } else {
        delete traduction;
    }
}

}  // namespace tagrol::commun
