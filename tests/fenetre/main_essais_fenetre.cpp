// Runs the window tests inside one application object, headless unless told otherwise.
#include <gtest/gtest.h>

#include <QApplication>

#include "apparence.h"
#include "application_de_test.h"
#include "traduction.h"

int main(int argc, char* argv[]) {
    tagrol::essais::preparer_application_de_test();
    QApplication application(argc, argv);
    tagrol::commun::traduire_qt_en_francais();
    tagrol::fenetre::preparer_apparence();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
