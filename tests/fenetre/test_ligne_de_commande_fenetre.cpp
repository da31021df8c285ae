// The game's command line, run as a shell would: answered with no display to open.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

namespace tagrol::essais {
namespace {

struct cas_commande {
    QStringList arguments;
    int statut;
    // The first line of the standard output, or of the error output when the output is empty.
    QString premiere_ligne;
};

void PrintTo(const cas_commande& c, std::ostream* sortie) { *sortie << c.arguments.join(' ').toStdString(); }

class LigneDeCommande : public ::testing::TestWithParam<cas_commande> {};

TEST_P(LigneDeCommande, RepondSansOuvrirDEcran) {
    QProcess programme;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    // Any attempt to open a display would fail and end the program with another status.
    environnement.remove("DISPLAY");
    environnement.remove("WAYLAND_DISPLAY");
    environnement.insert("QT_QPA_PLATFORM", "xcb");
    programme.setProcessEnvironment(environnement);
    programme.start(TAGROL_PROGRAMME, GetParam().arguments);
    ASSERT_TRUE(programme.waitForFinished(30000));
    EXPECT_EQ(programme.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(programme.exitCode(), GetParam().statut);
    const QString sortie = QString::fromUtf8(programme.readAllStandardOutput());
    const QString erreurs = QString::fromUtf8(programme.readAllStandardError());
    EXPECT_EQ((sortie.isEmpty() ? erreurs : sortie).section('\n', 0, 0), GetParam().premiere_ligne)
        << sortie.toStdString() << erreurs.toStdString();
    if (GetParam().statut == 0) {
        EXPECT_EQ(erreurs, "");
    } else {
        EXPECT_EQ(sortie, "");
        EXPECT_EQ(erreurs.section('\n', 1, 1), "Essayez « jeu-du-tagrol --help » pour l'aide.");
    }
}

INSTANTIATE_TEST_SUITE_P(
    Options, LigneDeCommande,
    ::testing::Values(cas_commande{{"--help"}, 0, "Utilisation : jeu-du-tagrol [--help | --version]"},
                      cas_commande{{"--version"}, 0, "jeu-du-tagrol 1.0.0"},
                      // Qt's own options are left to Qt.
                      cas_commande{{"-platform", "offscreen", "--version"}, 0, "jeu-du-tagrol 1.0.0"},
                      cas_commande{{"--version", "--toto"}, 2, "jeu-du-tagrol : Option inconnue \"toto\"."},
                      cas_commande{{"--help=oui"}, 2, "jeu-du-tagrol : Valeur inattendue après \"--help\"."},
                      cas_commande{{"-h"}, 0, "Utilisation : jeu-du-tagrol [--help | --version]"}));

}  // namespace
}  // namespace tagrol::essais
