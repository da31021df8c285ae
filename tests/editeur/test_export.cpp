// Exporting a series: a KDE vocabulary that our own reader gives back word for word.
#include <QFile>
#include <QMessageBox>
#include <QProcess>
#include <fstream>

#include "aides_editeur.h"
#include "fichiers.h"
#include "kvtml.h"

namespace tagrol::essais {
namespace {

using Export = editeur_test;

// A failed open does not stop the caller: EXPECT records it and readAll then gives no bytes, so
// the reader's own refusal shows up next in echec.
editeur::vocabulaire_kvtml relire(const fs::path& chemin) {
    QFile fichier(QString::fromStdString(chemin.string()));
    EXPECT_TRUE(fichier.open(QIODevice::ReadOnly));
    return editeur::lire_vocabulaire(fichier.readAll());
}

TEST_F(Export, LesMotsDeLaSerieSeRelisentTelsQuels) {
    // The ampersand in the name has to be escaped when it becomes the lesson's title, and come
    // back as a plain one.
    ecrire("bêtes & cie", liste({"A"}));
    ouvrir();
    choisir(QStringLiteral("bêtes & cie"));
    // Every character a word may hold, the ones XML escapes among them; the words as the game has them.
    taper(QStringLiteral("aujourd'hui\n# une remarque\n\npomme de terre\narc-en-ciel\nÉlève"));
    // The parent folder keeps the exported file out of the folder where the series are.
    const fs::path sortie = dossier_.parent_path() / "bêtes.kvtml";
    // Nothing is saved before this call, and the words expected below are those typed, not the "A"
    // on disk.
    fenetre_->exporter_vers(QString::fromStdString(sortie.string()));
    const editeur::vocabulaire_kvtml lu = relire(sortie);
    ASSERT_EQ(lu.echec, QString());
    EXPECT_EQ(lu.version, 2);
    ASSERT_EQ(lu.langues.size(), 1);
    EXPECT_EQ(lu.langues[0].nom, QStringLiteral("Français"));
    EXPECT_EQ(lu.langues[0].locale, QStringLiteral("fr"));
    // Of the six lines typed, the remark and the blank one give no entry. The four left come back
    // in capitals, É turned into E, with the apostrophe, spaces and hyphens kept.
    EXPECT_EQ(editeur::mots_de_la_langue(lu, 0).split(u'\n', Qt::SkipEmptyParts),
              QStringList({QStringLiteral("AUJOURD'HUI"), QStringLiteral("POMME DE TERRE"),
                           QStringLiteral("ARC-EN-CIEL"), QStringLiteral("ELEVE")}));
    // One lesson, named after the series, holds them all.
    ASSERT_EQ(lu.lecons.size(), 1);
    EXPECT_EQ(lu.lecons[0].titre, QStringLiteral("bêtes & cie"));
    // A lesson is known by its index in lecons, so the list {0} means the first lesson, once.
    for (const editeur::entree_kvtml& e : lu.entrees) {
        EXPECT_EQ(e.lecons, QList<qsizetype>({0}));
    }
}

// KDE's own reader, as KWordQuiz and Parley open it, finds the same words, from the editor and
// from tagrol-liste alike.
TEST_F(Export, LeLecteurDeKdeTrouveLesMemesMots) {
    // Without KDE's reader there is nothing to compare with, so the test is skipped rather than
    // failed.
    if (std::string_view(TAGROL_LECTEUR_KDE).empty()) {
        GTEST_SKIP() << "libkeduvocdocument-dev n'est pas installé";
    }
    ecrire("essai", liste({"A"}));
    ouvrir();
    choisir(QStringLiteral("essai"));
    taper(QStringLiteral("aujourd'hui\npomme de terre\narc-en-ciel"));
    // The tool reads the series from disk, so the typed words must be saved before it runs.
    // Otherwise it would export the "A" written at the start.
    declencher(noms::enregistrer);
    const fs::path de_l_editeur = dossier_.parent_path() / "editeur.kvtml";
    const fs::path de_l_outil = dossier_.parent_path() / "outil.kvtml";
    fenetre_->exporter_vers(QString::fromStdString(de_l_editeur.string()));
    QProcess outil;
    outil.start(QStringLiteral(TAGROL_OUTIL),
                {QStringLiteral("exporter"), QString::fromStdString((dossier_ / "essai").string()),
                 QString::fromStdString(de_l_outil.string())});
    // This is false for a tool that cannot start as well as for one still running after 30
    // seconds.
    ASSERT_TRUE(outil.waitForFinished(30000));
    EXPECT_EQ(outil.exitCode(), 0) << outil.readAllStandardError().toStdString();
    // Both files are held to the same output, so the two ways of exporting cannot drift apart
    // unseen.
    for (const fs::path& chemin : {de_l_editeur, de_l_outil}) {
        QProcess kde;
        kde.start(QStringLiteral(TAGROL_LECTEUR_KDE), {QString::fromStdString(chemin.string())});
        ASSERT_TRUE(kde.waitForFinished(30000));
        EXPECT_EQ(kde.exitCode(), 0) << kde.readAllStandardError().toStdString();
        // The reader prints the language's name, its locale, then one word a line.
        EXPECT_EQ(QString::fromUtf8(kde.readAllStandardOutput()),
                  QStringLiteral("Français\nfr\nAUJOURD'HUI\nPOMME DE TERRE\nARC-EN-CIEL\n"))
            << chemin;
    }
}

TEST_F(Export, UneLigneACorrigerEmpecheLExportEtLaisseLeFichier) {
    ecrire("essai", liste({"A"}));
    ouvrir();
    choisir(QStringLiteral("essai"));
    taper(QStringLiteral("chat\n3 souris"));
    const fs::path sortie = dossier_.parent_path() / "essai.kvtml";
    // The destination already has content, so an export that emptied it before checking the words
    // would be seen. The qualified function takes a full path, not the name of a series.
    essais::ecrire(sortie, "à garder");
    {
        // The answer is queued first because the message opens during exporter_vers.
        repondeur r({cliquer_bouton(QMessageBox::Ok)});
        fenetre_->exporter_vers(QString::fromStdString(sortie.string()));
        EXPECT_TRUE(r.tout_repondu());
    }
    std::ifstream fichier(sortie, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(fichier), {}), "à garder");
}

}  // namespace
}  // namespace tagrol::essais
