// Names a teacher could take for one another: spaces around them, case, accents.
#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "aides_editeur.h"
#include "fichiers.h"
#include "ordre_series.h"

namespace tagrol::essais {
namespace {

using Noms = editeur_test;

// Case, accents and spaces at the ends don't tell two names apart; a space inside, one more letter
// or a leading zero in a number does. So "la ferme" and "laferme" stay two names, and so do
// "serie2" and "serie02".
TEST(NomsConfondus, CommeLeSelecteurLesMontrerait) {
    struct cas {
        QString a;
        QString b;
        bool confondus;
    };
    for (const cas& c :
         {cas{"animaux", "Animaux", true}, cas{"école", "ECOLE", true}, cas{"la ferme CP", "la ferme CP ", true},
          cas{"Noël", "noel", true}, cas{"serie2", "serie02", false}, cas{"chat", "chats", false},
          cas{"la ferme", "laferme", false}}) {
        EXPECT_EQ(commun::noms_confondus(c.a, c.b), c.confondus) << c.a.toStdString() << " / " << c.b.toStdString();
    }
}

// Between names that fold to plain ASCII the collator is not asked: the groups found so are those
// it finds once a name only it can place (a Greek letter folds to no ASCII) is among them.
TEST(NomsConfondus, SansLeCollateurCommeAvecLui) {
    QStringList noms;
    // Each printable ASCII character, 0x20 to 0x7e, goes in twice: alone, where a space is nothing
    // but an end to trim, and between two letters, where it counts. That makes 190 names; "A" with
    // "a" and "aAb" with "aab" are pairs to be found among them.
    for (char16_t c = 0x20; c < 0x7f; ++c) {
        noms << QString(QChar(c)) << QStringLiteral("a%1b").arg(QChar(c));
    }
    // These add accents, end spaces and numbers to the plain names. Some join a group the loop
    // began: "ÿ" and the second "y" go with the "Y" and "y" already there.
    noms << QStringLiteral("Animaux") << QStringLiteral("ANIMAUX ") << QStringLiteral("école")
         << QStringLiteral("Ecole") << QStringLiteral("ÉCOLE") << QStringLiteral("Noël") << QStringLiteral("noel")
         << QStringLiteral("serie2") << QStringLiteral("serie02") << QStringLiteral("la ferme")
         << QStringLiteral("laferme") << QStringLiteral(" la ferme CP ") << QStringLiteral("la ferme cp")
         << QStringLiteral("Ça") << QStringLiteral("ca") << QStringLiteral("ÿ") << QStringLiteral("y")
         << QStringLiteral("naïve") << QStringLiteral("NAIVE");
    const std::vector<std::vector<qsizetype>> sans_collateur = commun::groupes_confondus(noms);
    // Appended last, so the positions of the names before it don't shift and the two results can
    // be compared as they are.
    noms << QStringLiteral("ω");
    EXPECT_EQ(commun::groupes_confondus(noms), sans_collateur);
    // Two empty results would be equal too; this shows that there was something to group.
    EXPECT_GT(sans_collateur.size(), 10U);
    // Stops before the last name, which is the "ω" itself. As it is confused with no other, it may
    // change how the groups are found but not what they are.
    for (qsizetype i = 0; i + 1 < noms.size(); ++i) {
        EXPECT_FALSE(commun::noms_confondus(noms[i], QStringLiteral("ω"))) << noms[i].toStdString();
    }
}

TEST_F(Noms, UnNomQuiNeSeDistinguePasDUnAutreEstRefuseEnLeNommant) {
    livrer("animaux", {"CHIEN"});
    ecrire("école.txt", "craie\n");
    ouvrir();
    // Each row is a name typed and the verdict expected under it; an empty verdict means the name
    // is accepted. The accepted one must stay last, since the dialog is confirmed with whatever
    // the field holds after the loop.
    const std::vector<std::pair<QString, QString>> table = {
        {QStringLiteral("Animaux"),
         QStringLiteral("« Animaux » ne se distingue de la série « animaux » que par des majuscules, des accents ou "
                        "des espaces : dans le jeu, on les prendrait l'une pour l'autre. Choisissez un autre nom.")},
        {QStringLiteral("ECOLE"),
         QStringLiteral("« ECOLE » ne se distingue de la série « école » que par des majuscules, des accents ou des "
                        "espaces : dans le jeu, on les prendrait l'une pour l'autre. Choisissez un autre nom.")},
        // Spaces around are not kept: this is "école" itself.
        {QStringLiteral("  école "), QStringLiteral("Le dossier a déjà une série ou un texte « école ».")},
        {QStringLiteral(" la ferme CP  "), {}},
    };
    // Set up before the action is triggered, because the dialog is answered while that action
    // runs.
    repondeur r({[&table](QWidget& dialogue) {
        auto* saisie = dialogue.findChild<QLineEdit*>(QString::fromLatin1(noms::nom));
        auto* verdict = dialogue.findChild<QLabel*>(QString::fromLatin1(noms::verdict));
        QPushButton* ok = dialogue.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        for (const auto& [nom, attendu] : table) {
            saisie->clear();
            // As typed: QTest's key clicks know no accented letter.
            saisie->insert(nom);
            EXPECT_EQ(verdict->text(), attendu) << nom.toStdString();
            EXPECT_EQ(ok->isEnabled(), attendu.isEmpty()) << nom.toStdString();
        }
        ok->click();
    }});
    declencher(noms::nouvelle);
    EXPECT_TRUE(r.tout_repondu());
    taper(QStringLiteral("vache"));
    declencher(noms::enregistrer);
    // The series was typed as " la ferme CP  " and is saved without the spaces around it.
    EXPECT_EQ(lire("la ferme CP"), liste({"VACHE"}));
}

// Three names are at fault: "Animaux" beside the delivered "animaux", "la ferme CP " beside "la
// ferme CP", and " prénoms", which has no twin but begins with a space. Of the pair that differs
// by an end space, the one without it stays playable.
TEST_F(Noms, UnNomDejaConfonduEstSignaleEtNeChangeQuAuClic) {
    livrer("animaux", {"CHIEN"});
    ecrire("Animaux.txt", "chat\n");
    ecrire("Animaux", liste({"CHAT"}));
    ecrire("la ferme CP.txt", "vache\n");
    ecrire("la ferme CP .txt", "cochon\n");
    ecrire(" prénoms.txt", "léa\n");
    ouvrir();
    const QStringList lignes = lignes_de_la_liste();
    EXPECT_TRUE(lignes.contains(QStringLiteral("Animaux|1|nom à corriger"))) << lignes.join(u'\n').toStdString();
    EXPECT_TRUE(lignes.contains(QStringLiteral("animaux|1|livrée, en lecture seule")));
    EXPECT_TRUE(lignes.contains(QStringLiteral("la ferme CP|1|jouable")));
    EXPECT_EQ(lignes.filter(QStringLiteral("|nom à corriger")).size(), 3) << lignes.join(u'\n').toStdString();
    // Seen, not mended: nothing is renamed until the player asks.
    EXPECT_EQ(lire("Animaux.txt"), "chat\n");
    EXPECT_EQ(lire("la ferme CP .txt"), "cochon\n");

    choisir(QStringLiteral("Animaux"));
    EXPECT_EQ(element<QLabel>(noms::remarque).text(),
              QStringLiteral("Le nom « Animaux » ne se distingue de « animaux » que par des majuscules, des accents "
                             "ou des espaces : dans le jeu, on les prendrait l'une pour l'autre. « Corriger le nom » "
                             "la renomme « Animaux 2 » d'un clic."));
    declencher(noms::corriger);
    // The words and the list made from them take the new name together, and nothing is left under
    // the old one.
    EXPECT_EQ(lire("Animaux 2.txt"), "chat\n");
    EXPECT_EQ(lire("Animaux 2"), liste({"CHAT"}));
    EXPECT_FALSE(fs::exists(dossier_ / "Animaux"));
    // The delivered series, a link whose name differs only by case, must not be carried off by the
    // renaming.
    EXPECT_TRUE(fs::is_symlink(dossier_ / "animaux"));
    EXPECT_EQ(element<QLabel>(noms::titre).text(), QStringLiteral("Animaux 2"));
    // The list is read again here, since the rows kept above date from before the renaming.
    EXPECT_TRUE(lignes_de_la_liste().contains(QStringLiteral("Animaux 2|1|jouable")));
}

}  // namespace
}  // namespace tagrol::essais
