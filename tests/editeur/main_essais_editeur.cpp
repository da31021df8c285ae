// Runs the editor's tests inside one application, headless, with the home in a scratch directory.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include "application_de_test.h"
#include "traduction.h"

int main(int argc, char* argv[]) {
    tagrol::essais::preparer_application_de_test();
    // The series folder, the drafts and the desktop's trash all under it, so nothing of the real home is touched.
    QTemporaryDir maison;
    if (!maison.isValid()) {
        return 1;
    }
    // A test run again in a child of its own works in its parent's scratch home.
    if (!qEnvironmentVariableIsSet("TAGROL_ENFANT_EDITEUR")) {
        qputenv("HOME", maison.path().toUtf8());
        qputenv("XDG_DATA_HOME", (maison.path() + QStringLiteral("/.local/share")).toUtf8());
        qputenv("XDG_STATE_HOME", (maison.path() + QStringLiteral("/etat")).toUtf8());
    }
    // Whatever lands in the current directory stays in the scratch one too.
    QDir::setCurrent(maison.path());
    QApplication application(argc, argv);
    tagrol::commun::traduire_qt_en_francais();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
