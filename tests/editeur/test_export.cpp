// Exporting a series: a KDE vocabulary that our own reader gives back word for word.
#include <QFile>
#include <QMessageBox>
#include <fstream>

#include "aides_editeur.h"
#include "fichiers.h"
#include "kvtml.h"

namespace tagrol::essais {
namespace {

using Export = editeur_test;

editeur::vocabulaire_kvtml relire(const fs::path& chemin) {
    QFile fichier(QString::fromStdString(chemin.string()));
    EXPECT_TRUE(fichier.open(QIODevice::ReadOnly));
    return editeur::lire_vocabulaire(fichier.readAll());
}

TEST_F(Export, LesMotsDeLaSerieSeRelisentTelsQuels) {
    ecrire("bêtes & cie", liste({"A"}));
    ouvrir();
    choisir(QStringLiteral("bêtes & cie"));
    // Every character a word may hold, the ones XML escapes among them; the words as the game has them.
    taper(QStringLiteral("aujourd'hui\n# une remarque\n\npomme de terre\narc-en-ciel\nÉlève"));
    const fs::path sortie = dossier_.parent_path() / "bêtes.kvtml";
    fenetre_->exporter_vers(QString::fromStdString(sortie.string()));
    const editeur::vocabulaire_kvtml lu = relire(sortie);
    ASSERT_EQ(lu.echec, QString());
    EXPECT_EQ(lu.version, 2);
    ASSERT_EQ(lu.langues.size(), 1);
    EXPECT_EQ(lu.langues[0].nom, QStringLiteral("Français"));
    EXPECT_EQ(lu.langues[0].locale, QStringLiteral("fr"));
    EXPECT_EQ(editeur::mots_de_la_langue(lu, 0).split(u'\n', Qt::SkipEmptyParts),
              QStringList({QStringLiteral("AUJOURD'HUI"), QStringLiteral("POMME DE TERRE"),
                           QStringLiteral("ARC-EN-CIEL"), QStringLiteral("ELEVE")}));
    // One lesson holds them all: KDE's programs show no entry outside a lesson.
    ASSERT_EQ(lu.lecons.size(), 1);
    EXPECT_EQ(lu.lecons[0].titre, QStringLiteral("bêtes & cie"));
    for (const editeur::entree_kvtml& e : lu.entrees) {
        EXPECT_EQ(e.lecons, QList<qsizetype>({0}));
    }
}

TEST_F(Export, UneLigneACorrigerEmpecheLExportEtLaisseLeFichier) {
    ecrire("essai", liste({"A"}));
    ouvrir();
    choisir(QStringLiteral("essai"));
    taper(QStringLiteral("chat\n3 souris"));
    const fs::path sortie = dossier_.parent_path() / "essai.kvtml";
    essais::ecrire(sortie, "à garder");
    {
        repondeur r({cliquer_bouton(QMessageBox::Ok)});
        fenetre_->exporter_vers(QString::fromStdString(sortie.string()));
        EXPECT_TRUE(r.tout_repondu());
    }
    std::ifstream fichier(sortie, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(fichier), {}), "à garder");
}

}  // namespace
}  // namespace tagrol::essais
