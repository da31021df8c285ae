// The game started where no display can be reached, and on the display-less platform.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

namespace tagrol::essais {
namespace {

// No display named, and a runtime directory without a Wayland socket.
void lancer_sans_affichage(QProcess& programme, const QTemporaryDir& execution, const QStringList& arguments) {
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"}) {
        environnement.remove(variable);
    }
    environnement.insert("XDG_RUNTIME_DIR", execution.path());
    programme.setProcessEnvironment(environnement);
    programme.start(TAGROL_PROGRAMME, arguments);
}

TEST(SansAffichage, UneLigneEnFrancaisEtLeStatut1) {
    const QTemporaryDir execution;
    QProcess programme;
    lancer_sans_affichage(programme, execution, {});
    ASSERT_TRUE(programme.waitForFinished(30000));
    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programme.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(programme.readAllStandardError()),
              "jeu-du-tagrol : aucun affichage trouvé ; lancez-le depuis une session graphique\n");
    EXPECT_EQ(programme.readAllStandardOutput(), "");
}

// Nothing tells when the window is up: still running after a second is taken as started.
TEST(SansAffichage, LaPlateformeSansEcranDemarreToujours) {
    const QTemporaryDir execution;
    QProcess programme;
    lancer_sans_affichage(programme, execution, {"-platform", "offscreen"});
    ASSERT_TRUE(programme.waitForStarted(30000));
    EXPECT_FALSE(programme.waitForFinished(1000));
    programme.kill();
    programme.waitForFinished(30000);
    EXPECT_FALSE(QString::fromUtf8(programme.readAllStandardError()).contains("affichage"));
}

}  // namespace
}  // namespace tagrol::essais
