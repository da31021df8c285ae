// Runs the window tests inside one application object, headless unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>

#include "apparence.h"
#include "traduction.h"

namespace {

QtMessageHandler suivant = nullptr;

// The headless platform says this for every dialog; it says nothing about the game.
void filtrer(QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
    if (message != QLatin1String("This plugin does not support propagateSizeHints()")) {
        suivant(type, contexte, message);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    suivant = qInstallMessageHandler(filtrer);
    // Test discovery runs the binary at build time, where there may be no display at all.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    tagrol::fenetre::traduire_qt_en_francais();
    tagrol::fenetre::preparer_apparence();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
