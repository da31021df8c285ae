// Importing a series: a text file, or a KDE vocabulary in the language chosen.
#include <QAction>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>

#include "aides_editeur.h"
#include "fichiers.h"

namespace tagrol::essais {
namespace {

using Import = editeur_test;

TEST_F(Import, UnVocabulaireKdeDonneLesMotsDeLaLangueChoisie) {
    ouvrir();
    {
        // Answers are used in the order the dialogs open: the language first, then the name of the
        // series.
        repondeur r({choisir_element(QStringLiteral("Français")), donner_nom(QStringLiteral("animaux"))});
        fenetre_->importer_fichier(QStringLiteral(TAGROL_VOCABULAIRE));
        EXPECT_TRUE(r.tout_repondu());
    }
    // A word the game cannot play is still imported as it stands, for the user to mend in the
    // text.
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("chien\npoisson rouge\n3 souris\nl'écureuil"));
    EXPECT_EQ(
        problemes(),
        QStringList(QStringLiteral("Ligne 3 : « 3 souris » : les chiffres ne se jouent pas ; écrivez-les en lettres")));
    // One line with a problem is enough to keep the series from being saved. Typing the corrected
    // list, with "souris" in place of "3 souris", makes saving possible again.
    EXPECT_FALSE(action(noms::enregistrer).isEnabled());
    taper(QStringLiteral("chien\npoisson rouge\nsouris\nl'écureuil"));
    declencher(noms::enregistrer);
    // The saved list has the game's spelling: capitals, and no accents.
    EXPECT_EQ(lire("animaux"), liste({"CHIEN", "POISSON ROUGE", "SOURIS", "L'ECUREUIL"}));

    {
        // The same file gives a second series from its other language, after the first was saved.
        // This time the digit was already written out, "three mice", so there is nothing to mend.
        repondeur r({choisir_element(QStringLiteral("English")), donner_nom(QStringLiteral("animals"))});
        fenetre_->importer_fichier(QStringLiteral(TAGROL_VOCABULAIRE));
        EXPECT_TRUE(r.tout_repondu());
    }
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("dog\ngoldfish\nthree mice\nbird"));
    EXPECT_TRUE(element<QLabel>(noms::remarque).text().contains(QStringLiteral("« English »")));
}

// The choice shows them apart, and the one chosen is the one imported, not the first of that name.
TEST_F(Import, DeuxLanguesDeMemeNomSeChoisissentParLeurLocale) {
    ouvrir();
    const fs::path quebec = dossier_.parent_path() / "voitures.kvtml";
    // The two languages differ by locale alone, and their words differ in both entries, so the
    // text shows which one was read. The entities, which XML does not define by itself, are there
    // to be read as in HTML.
    essais::ecrire(quebec,
                   "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                   "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
                   "<kvtml version=\"2.0\"><identifiers>"
                   "<identifier id=\"0\"><name>Français</name><locale>fr_CA</locale></identifier>"
                   "<identifier id=\"1\"><name>Français</name><locale>fr_FR</locale></identifier>"
                   "</identifiers><entries>"
                   "<entry id=\"0\"><translation id=\"0\"><text>char</text></translation>"
                   "<translation id=\"1\"><text>voiture</text></translation></entry>"
                   "<entry id=\"1\"><translation id=\"0\"><text>pomme&nbsp;de route</text></translation>"
                   "<translation id=\"1\"><text>ch&acirc;ssis</text></translation></entry>"
                   "</entries></kvtml>\n");
    {
        // Two languages share the name, so the choice adds the locale to each label, and the
        // answer must give the whole label.
        repondeur r({choisir_element(QStringLiteral("Français (fr_FR)")), donner_nom(QStringLiteral("voitures"))});
        fenetre_->importer_fichier(QString::fromStdString(quebec.string()));
        EXPECT_TRUE(r.tout_repondu());
    }
    // These are the translations with id 1. Taking the first language named Français would have
    // given "char" and "pomme de route".
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("voiture\nchâssis"));
    EXPECT_TRUE(element<QLabel>(noms::remarque).text().contains(QStringLiteral("« Français (fr_FR) »")));
    declencher(noms::enregistrer);
    EXPECT_EQ(lire("voitures"), liste({"VOITURE", "CHASSIS"}));
}

// Debian's Norwegian vocabularies are still in it: one column of words, taken without a question.
TEST_F(Import, UnVocabulaireDuPremierFormatDonneSesMots) {
    ouvrir();
    const fs::path dyr = dossier_.parent_path() / "dyr.kvtml";
    // In this format an entry is an e element, with the original in o and a translation in t. The
    // t elements are all empty here, which leaves a single column with words.
    essais::ecrire(dyr,
                   "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml SYSTEM \"kvoctrain.dtd\">\n<kvtml encoding=\"UTF-8\">\n"
                   "<e>\n\t<o>kattunge</o>\n\t<t></t>\n</e>\n<e>\n\t<o>bjørn</o>\n\t<t></t>\n</e>\n</kvtml>\n");
    {
        // The one answer queued is the name, as no language is asked for when a single column has
        // words.
        repondeur r({donner_nom(QStringLiteral("dyr"))});
        fenetre_->importer_fichier(QString::fromStdString(dyr.string()));
        EXPECT_TRUE(r.tout_repondu());
    }
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("kattunge\nbjørn"));
    // The column has no name in the file, so the note calls it "original".
    EXPECT_TRUE(element<QLabel>(noms::remarque).text().contains(QStringLiteral("« original »")));
}

TEST_F(Import, CeQuiNEstPasUnVocabulaireLeDit) {
    ouvrir();
    const fs::path faux = dossier_.parent_path() / "faux.kvtml";
    essais::ecrire(faux, "<html><body>bonjour</body></html>");
    repondeur r({cliquer_bouton(QMessageBox::Ok)});
    fenetre_->importer_fichier(QString::fromStdString(faux.string()));
    EXPECT_TRUE(r.tout_repondu());
    // A refusal is one message and the end of the import: no language or name is asked for
    // afterwards.
    ASSERT_EQ(r.messages.size(), 1U);
    // Just the end is compared, since the reason comes last in the message.
    EXPECT_TRUE(r.messages[0].endsWith(QStringLiteral("ce n'est pas un vocabulaire KDE (.kvtml).")))
        << r.messages[0].toStdString();
}

TEST_F(Import, UnTexteEnWindows1252EstConvertiEtLeDit) {
    ouvrir();
    // The extension in capitals must be taken for a text file like a lowercase one.
    const fs::path texte_windows = dossier_.parent_path() / "Fruits.TXT";
    // The literal is cut after \xEA because the c that follows is a hexadecimal digit and would be
    // read as part of the escape. In Windows-1252 that byte is ê.
    essais::ecrire(texte_windows,
                   "p\xEA"
                   "che\r\nabricot\r\n");
    repondeur r({donner_nom(QStringLiteral("fruits"))});
    fenetre_->importer_fichier(QString::fromStdString(texte_windows.string()));
    EXPECT_TRUE(r.tout_repondu());
    // The CRLF line ends become plain newlines, and the last one is kept.
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("pêche\nabricot\n"));
    // Nothing asked of her: the editor converted the text, and saves it in UTF-8.
    EXPECT_EQ(element<QLabel>(noms::remarque).text(),
              QStringLiteral("Importée de « Fruits.TXT ». Fruits.TXT était enregistré en Windows-1252 (Latin-1) : son "
                             "texte a été converti."));
    declencher(noms::enregistrer);
    // A series imported from text is saved as text, under the name given and not the file's own,
    // here with ê in UTF-8.
    EXPECT_EQ(lire("fruits.txt"), "pêche\nabricot\n");
}

TEST_F(Import, LeNomDuFichierImporteSeMontreSansSeRetourner) {
    ouvrir();
    // A right-to-left override in a file's name would turn the rest of the note around.
    const fs::path texte = dossier_.parent_path() / "abc\u202Edef.txt";
    essais::ecrire(texte, "chat\n");
    // The name given is plain, so the odd character can reach the note through the file's name
    // alone.
    repondeur r({donner_nom(QStringLiteral("abc"))});
    fenetre_->importer_fichier(QString::fromStdString(texte.string()));
    EXPECT_TRUE(r.tout_repondu());
    // The override is replaced by U+FFFD, not dropped, so the note still shows that the name holds
    // something unusual there.
    EXPECT_EQ(element<QLabel>(noms::remarque).text(), QStringLiteral("Importée de « abc\uFFFDdef.txt »."));
}

}  // namespace
}  // namespace tagrol::essais
