// The editor as a teacher uses it: a series made, its problems shown and fixed, saved, and played.
#include <unistd.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QTest>
#include <fstream>

#include "aides_editeur.h"
#include "dossier_du_joueur.h"
#include "fichiers.h"
#include "selecteur.h"

namespace tagrol::essais {
namespace {

using Edition = editeur_test;

// What the game's own chooser lists in the folder.
QStringList series_du_selecteur(const fs::path& dossier) {
    // The chooser is given no path, so the process moves into the folder while it reads. The
    // current directory belongs to the whole process and is put back right after; the model is
    // already filled by then.
    const fs::path avant = fs::current_path();
    fs::current_path(dossier);
    fenetre::selecteur selecteur(nullptr);
    selecteur.rafraichir();
    fs::current_path(avant);
    QStringList noms;
    for (int i = 0; i < selecteur.model()->rowCount(); ++i) {
        noms.append(selecteur.model()->index(i, 0).data().toString());
    }
    return noms;
}

// What tagrol-liste makes of a text.
std::string fabriquee_par_l_outil(const fs::path& texte) {
    // The result goes one level above the text's folder: for a/b/oiseaux.txt it is a/par_l_outil.
    // Inside the folder it would count as one more series.
    const fs::path serie = texte.parent_path().parent_path() / "par_l_outil";
    // An earlier result is removed so that what is read below comes from this run; removing a file
    // that does not exist is no error.
    fs::remove(serie);
    QProcess outil;
    outil.start(QStringLiteral(TAGROL_OUTIL),
                {QStringLiteral("fabriquer"), QStringLiteral("--sans-accents"), QString::fromStdString(texte.string()),
                 QString::fromStdString(serie.string())});
    EXPECT_TRUE(outil.waitForFinished());
    EXPECT_EQ(outil.exitCode(), 0) << outil.readAllStandardError().toStdString();
    // Binary mode keeps the bytes as they are, since the caller compares them exactly with the
    // editor's own file.
    std::ifstream fichier(serie, std::ios::binary);
    return {std::istreambuf_iterator<char>(fichier), {}};
}

TEST_F(Edition, UneSerieFaiteCorrigeeEnregistreeEstProposeeParLeJeu) {
    ouvrir();
    {
        repondeur r({donner_nom(QStringLiteral("oiseaux"))});
        declencher(noms::nouvelle);
        EXPECT_TRUE(r.tout_repondu());
    }
    taper(QStringLiteral("merle\npivert 2\n\nétourneau\n# des oiseaux\nMerle"));
    EXPECT_EQ(problemes(),
              QStringList({QStringLiteral("Ligne 2 : « pivert 2 » : les chiffres ne se jouent pas ; écrivez-les en "
                                          "lettres"),
                           QStringLiteral("Ligne 6 : « Merle » est déjà à la ligne 1, écrit « merle » : les deux font "
                                          "« MERLE » dans le jeu ; effacez l'une des deux lignes")}));
    // Beside its line, a problem does not quote it again.
    EXPECT_EQ(apercu(), QStringList({QStringLiteral("MERLE"),
                                     QStringLiteral("✗ les chiffres ne se jouent pas ; écrivez-les en lettres"),
                                     {},
                                     QStringLiteral("ETOURNEAU"),
                                     {},
                                     QStringLiteral("✗ déjà à la ligne 1, écrit « merle » : les deux font « MERLE » "
                                                    "dans le jeu ; effacez l'une des deux lignes")}));
    // "merle" and "étourneau" are the two playable words. The blank line and the comment count
    // neither as words nor as lines to correct.
    EXPECT_EQ(element<QLabel>(noms::compteur).text(), QStringLiteral("2 mots jouables, 2 lignes à corriger"));
    EXPECT_FALSE(action(noms::enregistrer).isEnabled());
    EXPECT_FALSE(fs::exists(dossier_ / "oiseaux.txt"));

    taper(QStringLiteral("merle\npivert\n\nétourneau\n# des oiseaux\n"));
    EXPECT_EQ(problemes(), QStringList());
    EXPECT_EQ(element<QLabel>(noms::compteur).text(), QStringLiteral("3 mots jouables"));
    declencher(noms::enregistrer);

    EXPECT_EQ(lire("oiseaux.txt"), "merle\npivert\n\nétourneau\n# des oiseaux\n");
    // The editor and the command line tool must make the same bytes from the same text. The next
    // check fixes what those bytes are, so the two can't agree on a wrong list.
    EXPECT_EQ(lire("oiseaux"), fabriquee_par_l_outil(dossier_ / "oiseaux.txt"));
    EXPECT_EQ(lire("oiseaux"), liste({"MERLE", "PIVERT", "ETOURNEAU"}));
    EXPECT_TRUE(lignes_de_la_liste().contains(QStringLiteral("oiseaux|3|jouable")));
    EXPECT_TRUE(series_du_selecteur(dossier_).contains(QStringLiteral("oiseaux")));
    // Once saved, the text holds nothing new, so the action is off again, this time with no
    // problem in the way.
    EXPECT_FALSE(action(noms::enregistrer).isEnabled());
}

TEST_F(Edition, ChaqueLigneMontreCeQuElleDevientDansLeJeu) {
    // A series is needed only to have something to select; taper replaces its text.
    ecrire("essai", liste({"A"}));
    ouvrir();
    choisir(QStringLiteral("essai"));
    struct cas {
        QString ligne;
        QString devient;
    };
    // The length limit is tested on both sides: "anticonstitutionnel" has 19 letters and passes,
    // its plural has 20 and is refused. The words must stay distinct once converted, or a
    // duplicate problem would replace the expected result.
    const std::vector<cas> table = {
        {QStringLiteral("  pomme de terre\t"), QStringLiteral("POMME DE TERRE")},
        {QStringLiteral("Œuf à la coque"), QStringLiteral("OEUF A LA COQUE")},
        {QStringLiteral("aujourd’hui"), QStringLiteral("AUJOURD'HUI")},
        {QStringLiteral("arc-en-ciel"), QStringLiteral("ARC-EN-CIEL")},
        // A dash from a word processor is a hyphen in the game.
        {QStringLiteral("chou–fleur"), QStringLiteral("CHOU-FLEUR")},
        {QStringLiteral("#commentaire"), {}},
        {QStringLiteral("   "), {}},
        {QStringLiteral("anticonstitutionnel"), QStringLiteral("ANTICONSTITUTIONNEL")},
        {QStringLiteral("anticonstitutionnels"), QStringLiteral("✗ 20 lettres : 19 au plus")},
        {QStringLiteral("tab\tulé"),
         QStringLiteral("✗ une tabulation (U+0009), après « tab », ne se joue pas ; mettez une espace à sa place")},
        {QStringLiteral("CM2"), QStringLiteral("✗ les chiffres ne se jouent pas ; écrivez-les en lettres")},
    };
    QStringList lignes;
    for (const cas& c : table) {
        lignes.append(c.ligne);
    }
    // The lines are typed in one go with no final line break, so preview row i answers table row i
    // and no empty row is added.
    taper(lignes.join(u'\n'));
    const QStringList vu = apercu();
    ASSERT_EQ(vu.size(), static_cast<qsizetype>(table.size()));
    for (std::size_t i = 0; i < table.size(); ++i) {
        EXPECT_EQ(vu[static_cast<qsizetype>(i)], table[i].devient) << table[i].ligne.toStdString();
    }
}

TEST_F(Edition, UneLongueListeColleeEstRefuseeAuDelaDe200Mots) {
    ecrire("essai", liste({"A"}));
    ouvrir();
    choisir(QStringLiteral("essai"));
    QStringList mots;
    for (int i = 0; i < 201; ++i) {
        QString mot;
        // The index is written in base 26 with letters as digits, which makes every word
        // different: 0 gives "a", 26 gives "ba", and 200, being 7 × 26 + 18, gives "hs". The
        // isEmpty test lets 0 produce its one letter.
        for (int n = i; n > 0 || mot.isEmpty(); n /= 26) {
            mot.prepend(QChar(u'a' + n % 26));
        }
        mots.append(mot);
    }
    taper(mots.join(u'\n'));
    EXPECT_EQ(element<QLabel>(noms::compteur).text(), QStringLiteral("201 mots jouables (200 au plus)"));
    // The first 200 words stay valid and only the one past the limit is reported, though the
    // counter counts them all.
    EXPECT_EQ(problemes(), QStringList(QStringLiteral("Ligne 201 : « hs » : c'est le 201e mot, et une série en tient "
                                                      "200 au plus ; retirez des mots ou faites-en une autre série")));
    EXPECT_FALSE(action(noms::enregistrer).isEnabled());
}

TEST_F(Edition, LeNomDUneNouvelleSerieEstVerifieEnTapant) {
    ecrire("zoo", liste({"LION"}));
    ouvrir();
    const std::vector<std::pair<QString, QString>> table = {
        {{}, QStringLiteral("Donnez un nom à la série.")},
        {QStringLiteral("zoo"), QStringLiteral("Le dossier a déjà une série ou un texte « zoo ».")},
        {QStringLiteral("mes.mots"),
         QStringLiteral("Le nom de la série aurait un point : Changer de série ne la proposerait pas.")},
        {QStringLiteral("a/b"), QStringLiteral("Un nom de série ne peut pas contenir de « / ».")},
        {QStringLiteral("fleurs des champs"), {}},
    };
    // The table is captured by reference, which holds because the dialog runs and ends inside
    // declencher, while the table is still alive.
    repondeur r({[&table](QWidget& dialogue) {
        auto* saisie = dialogue.findChild<QLineEdit*>(QString::fromLatin1(noms::nom));
        auto* verdict = dialogue.findChild<QLabel*>(QString::fromLatin1(noms::verdict));
        QPushButton* ok = dialogue.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
        for (const auto& [nom, attendu] : table) {
            // For the empty name no key is typed at all, so the verdict must be right for a field
            // that was merely cleared.
            saisie->clear();
            QTest::keyClicks(saisie, nom);
            EXPECT_EQ(verdict->text(), attendu) << nom.toStdString();
            EXPECT_EQ(ok->isEnabled(), attendu.isEmpty()) << nom.toStdString();
        }
        // This accepts the last name of the table, so that row must stay a valid one: a click on a
        // disabled button does nothing, and the dialog would remain open.
        ok->click();
    }});
    declencher(noms::nouvelle);
    EXPECT_TRUE(r.tout_repondu());
    EXPECT_EQ(element<QLabel>(noms::titre).text(),
              QStringLiteral("fleurs des champs (nouvelle, pas encore enregistrée)"));
}

TEST_F(Edition, FermerAvecDesModificationsDemande) {
    ouvrir();
    {
        repondeur r({donner_nom(QStringLiteral("zoo"))});
        declencher(noms::nouvelle);
    }
    taper(QStringLiteral("lion\n2 tigres"));
    {
        // With a problem left, the changes can be kept in a draft, dropped, or kept by staying.
        repondeur r({cliquer_bouton(QMessageBox::Cancel)});
        // close returns false when the window refuses to close, which is what Cancel must lead to.
        EXPECT_FALSE(fenetre_->close());
        EXPECT_TRUE(r.tout_repondu());
        ASSERT_EQ(r.messages.size(), 1U);
        EXPECT_EQ(r.messages[0], QStringLiteral("La série « zoo » a des modifications qui ne sont pas enregistrées.\n"
                                                "Elles ne peuvent pas être enregistrées tant qu'il reste 1 problème. "
                                                "Gardez-les en brouillon : l'éditeur vous les rendra à son prochain "
                                                "démarrage, ou par « Fichier, Reprendre un brouillon »."));
    }
    EXPECT_TRUE(fenetre_->isVisible());
    // With the digit gone no problem is left, so this time the closing dialog can save, and the
    // window closes after it.
    taper(QStringLiteral("lion\ntigre"));
    {
        repondeur r({cliquer_bouton(QMessageBox::Save)});
        EXPECT_TRUE(fenetre_->close());
        EXPECT_TRUE(r.tout_repondu());
    }
    EXPECT_EQ(lire("zoo"), liste({"LION", "TIGRE"}));
}

}  // namespace
}  // namespace tagrol::essais
