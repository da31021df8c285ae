// Runs the editor's tests inside one application, headless, with the home in a scratch directory.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "traduction.h"

namespace {

QtMessageHandler suivant = nullptr;

// The headless platform says this for every dialog; it says nothing about the editor.
void filtrer(QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
    if (message != QLatin1String("This plugin does not support propagateSizeHints()")) {
        suivant(type, contexte, message);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    suivant = qInstallMessageHandler(filtrer);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The series folder and the desktop's trash both under it, so nothing of the real home is touched.
    QTemporaryDir maison;
    if (!maison.isValid()) {
        return 1;
    }
    qputenv("HOME", maison.path().toUtf8());
    qputenv("XDG_DATA_HOME", (maison.path() + QStringLiteral("/.local/share")).toUtf8());
    // Whatever lands in the current directory stays in the scratch one too.
    QDir::setCurrent(maison.path());
    QApplication application(argc, argv);
    tagrol::fenetre::traduire_qt_en_francais();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
