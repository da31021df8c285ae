// What a screen reader is told in the editor wherever its focus is: a problem that comes or goes
// as one types, the line the caret reaches, the status line, the name dialog's verdict.
#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>

#include "aides_editeur.h"
#include "ecoute_des_annonces.h"
#include "fichiers.h"
#include "lignes_dites.h"

namespace tagrol::essais {
namespace {

const QString chiffres = QStringLiteral("✗ les chiffres ne se jouent pas ; écrivez-les en lettres");
const QString plus_aucun = QStringLiteral("Plus aucun problème : la série peut être enregistrée");

// What the side of the words showed before a change and after it, and what is said of it.
TEST(LignesDites, UnProblemeQuiVientOuQuiPartEstDitUneFois) {
    const QString double_de_1 = QStringLiteral("✗ déjà à la ligne 1 ; effacez l'une des deux lignes");
    const QString double_de_2 = QStringLiteral("✗ déjà à la ligne 2 ; effacez l'une des deux lignes");
    struct cas {
        const char* quoi;
        QStringList avant;
        QStringList apres;
        long restants;
        QString dit;
    };
    const std::vector<cas> table = {
        {"un chiffre tapé",
         {"LION", "CM"},
         {"LION", chiffres},
         1,
         QStringLiteral("Ligne 2, problème : les chiffres ne se jouent pas ; écrivez-les en lettres")},
        {"une lettre de plus à un mot trop long",
         {QStringLiteral("✗ 20 lettres : 19 au plus")},
         {QStringLiteral("✗ 21 lettres : 19 au plus")},
         1,
         {}},
        {"le dernier problème réglé",
         {"LION", chiffres},
         {"LION", "CM"},
         0,
         QStringLiteral("Ligne 2 : problème réglé, dans le jeu : CM. ") + plus_aucun},
        {"un problème réglé, d'autres restent",
         {chiffres, chiffres},
         {"CM", chiffres},
         1,
         QStringLiteral("Ligne 1 : problème réglé, dans le jeu : CM")},
        {"une ligne effacée jusqu'au bout",
         {"LION", chiffres},
         {"LION", ""},
         0,
         QStringLiteral("Ligne 2 : problème réglé. ") + plus_aucun},
        {"un problème pour un autre",
         {chiffres},
         {QStringLiteral("✗ 20 lettres : 19 au plus")},
         1,
         QStringLiteral("Ligne 1, problème : 20 lettres : 19 au plus")},
        {"un saut de ligne au-dessus d'un double", {"LION", double_de_1}, {"", "LION", double_de_2}, 1, {}},
        {"un saut de ligne dans une ligne à corriger", {chiffres}, {"C", chiffres}, 1, {}},
        {"la ligne à corriger supprimée",
         {"LION", chiffres, "CHAT"},
         {"LION", "CHAT"},
         0,
         QStringLiteral("Problème réglé. ") + plus_aucun},
        {"le double réglé en changeant l'autre ligne",
         {"LION", "CHAT", double_de_1},
         {"LIO", "CHAT", "LION"},
         0,
         QStringLiteral("Ligne 3 : problème réglé, dans le jeu : LION. ") + plus_aucun},
        {"trois lignes à corriger collées",
         {"LION"},
         {"LION", chiffres, chiffres, chiffres},
         3,
         QStringLiteral("3 nouveaux problèmes")},
        {"tout effacé", {chiffres, chiffres, "CHAT"}, {""}, 1, QStringLiteral("2 problèmes réglés")},
        {"un mot tapé", {"LIO"}, {"LION"}, 0, {}},
    };
    for (const cas& c : table) {
        EXPECT_EQ(editeur::problemes_changes(c.avant, c.apres, c.restants), c.dit) << c.quoi;
    }
    EXPECT_EQ(editeur::ligne_dite(0, QStringLiteral("LION")), QStringLiteral("Ligne 1, dans le jeu : LION"));
    EXPECT_EQ(editeur::ligne_dite(3, chiffres),
              QStringLiteral("Ligne 4, problème : les chiffres ne se jouent pas ; écrivez-les en lettres"));
    EXPECT_EQ(editeur::ligne_dite(80, {}), QStringLiteral("Ligne 81 : le jeu ne la prend pas (vide ou remarque)."));
    // Past the problems the list keeps, the side shows the mark alone.
    EXPECT_EQ(editeur::ligne_dite(150, QStringLiteral("✗")),
              QStringLiteral("Ligne 151, problème : elle est à corriger, après ceux que la liste montre"));
}

class Annonces : public editeur_test {
protected:
    void activer() {
        fenetre_->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre_.get()));
        QApplication::processEvents();
    }
    // A new series, the words in focus, the announcer listened to.
    void commencer(const QString& nom) {
        ouvrir();
        ecoute_.ecouter(*fenetre_, noms::annonces);
        activer();
        {
            repondeur r({donner_nom(nom)});
            declencher(noms::nouvelle);
            EXPECT_TRUE(r.tout_repondu());
        }
        // The headless platform gives no window its activation back when a dialog closes.
        activer();
        ASSERT_EQ(QApplication::focusWidget(), &texte());
    }
    void touche(Qt::Key t) {
        QTest::keyClick(&texte(), t);
        QApplication::processEvents();
    }
    std::vector<QString>& entendues() { return ecoute_.entendues; }

    ecoute_des_annonces ecoute_;
};

TEST_F(Annonces, EnTapantUnProblemeEstDitQuandIlVientEtQuandIlPart) {
    commencer(QStringLiteral("zoo"));
    QTest::keyClicks(&texte(), QStringLiteral("lion"));
    touche(Qt::Key_Return);
    QTest::keyClicks(&texte(), QStringLiteral("cm2"));
    EXPECT_EQ(entendues(), (std::vector<QString>{
                               QStringLiteral("Ligne 2, problème : les chiffres ne se jouent pas ; écrivez-les en "
                                              "lettres"),
                           }));
    // Once: more of the same is the same problem.
    QTest::keyClicks(&texte(), QStringLiteral("2"));
    EXPECT_EQ(entendues().size(), 1U);
    touche(Qt::Key_Backspace);
    touche(Qt::Key_Backspace);
    EXPECT_EQ(entendues().size(), 2U);
    EXPECT_EQ(entendues().back(), QStringLiteral("Ligne 2 : problème réglé, dans le jeu : CM. ") + plus_aucun);
    // A line break is typing too: nothing moved but the caret, and nothing is said.
    touche(Qt::Key_Return);
    EXPECT_EQ(entendues().size(), 2U);
}

// A word typed on one line settles a problem of another: it is said at that other line.
TEST_F(Annonces, UnProblemeQueReglentDAutresLignesEstDitASaLigne) {
    commencer(QStringLiteral("zoo"));
    for (const QString& mot : {QStringLiteral("chat"), QStringLiteral("lion"), QStringLiteral("ours")}) {
        QTest::keyClicks(&texte(), mot);
        touche(Qt::Key_Return);
    }
    QTest::keyClicks(&texte(), QStringLiteral("lion"));
    ASSERT_EQ(entendues().size(), 1U);
    EXPECT_EQ(entendues().back(),
              QStringLiteral("Ligne 4, problème : déjà à la ligne 2 ; effacez l'une des deux lignes"));
    texte().setTextCursor(QTextCursor(texte().document()->findBlockByNumber(1)));
    touche(Qt::Key_Delete);
    // Said after the line the caret reached.
    ASSERT_EQ(entendues().size(), 3U);
    EXPECT_EQ(entendues().back(), QStringLiteral("Ligne 4 : problème réglé, dans le jeu : LION. ") + plus_aucun);
}

// The arrows move the caret to a line; what it becomes is said, as its description reads it.
TEST_F(Annonces, LaLigneQueLeCurseurAtteintEstDite) {
    commencer(QStringLiteral("zoo"));
    QTest::keyClicks(&texte(), QStringLiteral("lion"));
    touche(Qt::Key_Return);
    QTest::keyClicks(&texte(), QStringLiteral("2 tigres"));
    const std::size_t avant = entendues().size();
    touche(Qt::Key_Up);
    touche(Qt::Key_Down);
    touche(Qt::Key_End);
    touche(Qt::Key_Down);
    const std::vector<QString> dites(entendues().begin() + static_cast<std::ptrdiff_t>(avant), entendues().end());
    EXPECT_EQ(dites, (std::vector<QString>{
                         QStringLiteral("Ligne 1, dans le jeu : LION"),
                         QStringLiteral("Ligne 2, problème : les chiffres ne se jouent pas ; écrivez-les en lettres"),
                     }));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&texte())->text(QAccessible::Description), dites.back());
}

// After Ctrl+S the status line is said and the keys still go to the words: the next Delete erases
// a letter of them, as the screen reader says it would.
TEST_F(Annonces, LEnregistrementSeDitEtLeClavierResteDansLesMots) {
    commencer(QStringLiteral("zoo"));
    QTest::keyClicks(&texte(), QStringLiteral("lion"));
    touche(Qt::Key_Return);
    QTest::keyClicks(&texte(), QStringLiteral("chat"));
    QTest::keySequence(fenetre_.get(), QKeySequence::Save);
    QApplication::processEvents();
    EXPECT_EQ(lire("zoo"), liste({"LION", "CHAT"}));
    const QString dit = QStringLiteral(
        "« zoo » enregistrée : 2 mots jouables. Un jeu déjà ouvert la prend après « Changer de série ».");
    ASSERT_FALSE(entendues().empty());
    EXPECT_EQ(entendues().back(), dit);
    EXPECT_EQ(fenetre_->statusBar()->currentMessage(), dit);
    EXPECT_EQ(QApplication::focusWidget(), &texte());
    touche(Qt::Key_Home);
    touche(Qt::Key_Delete);
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("lion\nhat"));
}

// Behind a dialog the screen reader is in the dialog: what the status line says after it waits
// for the window to be active again, and is said once.
TEST_F(Annonces, ApresUnDialogueLaLigneDEtatAttendLaFenetre) {
    ecrire("zoo.txt", "lion\n");
    ecrire("zoo", liste({"LION"}));
    ouvrir();
    ecoute_.ecouter(*fenetre_, noms::annonces);
    choisir(QStringLiteral("zoo"));
    activer();
    {
        repondeur r({donner_nom(QStringLiteral("ferme"))});
        declencher(noms::renommer);
        EXPECT_TRUE(r.tout_repondu());
    }
    const QString dit = QStringLiteral("« zoo » s'appelle maintenant « ferme ».");
    EXPECT_EQ(fenetre_->statusBar()->currentMessage(), dit);
    EXPECT_TRUE(std::find(entendues().begin(), entendues().end(), dit) == entendues().end());
    activer();
    EXPECT_EQ(std::count(entendues().begin(), entendues().end(), dit), 1);
    activer();
    EXPECT_EQ(std::count(entendues().begin(), entendues().end(), dit), 1);
}

// The name dialog says a refusal as it comes, changes or goes while the name is typed; its words
// are read without the & before the key.
TEST_F(Annonces, LeDialogueDuNomDitSonVerdictEnCoursDeFrappe) {
    ecrire("zoo.txt", "lion\n");
    ecrire("zoo", liste({"LION"}));
    ouvrir();
    activer();
    std::vector<QString> dites;
    repondeur r({[&dites](QWidget& dialogue) {
        ecoute_des_annonces ecoute;
        ecoute.ecouter(dialogue, noms::annonces);
        dialogue.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&dialogue));
        auto* saisie = dialogue.findChild<QLineEdit*>(QString::fromLatin1(noms::nom));
        ASSERT_NE(saisie, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(saisie)->text(QAccessible::Name),
                  QStringLiteral("Nom de la série :"));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialogue)->text(QAccessible::Description),
                  QStringLiteral("Nom de la série :"));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(saisie)->text(QAccessible::Description),
                  QStringLiteral("Donnez un nom à la série."));
        // The first verdict is read with the dialog: it is not said again.
        EXPECT_TRUE(ecoute.entendues.empty());
        QTest::keyClicks(saisie, QStringLiteral("zo"));
        QTest::keyClicks(saisie, QStringLiteral("o"));
        QTest::keyClick(saisie, Qt::Key_Backspace);
        QTest::keyClick(saisie, Qt::Key_Backspace);
        dites = ecoute.entendues;
        // Drawn as before: the announcer paints nothing.
        QWidget* barre = dialogue.findChild<QWidget*>(QString::fromLatin1(noms::annonces));
        const QImage image = dialogue.grab().toImage();
        barre->hide();
        EXPECT_TRUE(dialogue.grab().toImage() == image);
        barre->show();
        qobject_cast<QDialog*>(&dialogue)->reject();
    }});
    declencher(noms::nouvelle);
    EXPECT_TRUE(r.tout_repondu());
    EXPECT_EQ(dites, (std::vector<QString>{
                         QStringLiteral("Ce nom convient."),
                         QStringLiteral("Le dossier a déjà une série ou un texte « zoo »."),
                         QStringLiteral("Ce nom convient."),
                     }));
}

// The trash's dialog says the explanation it shows as it comes up, besides its list's item.
TEST_F(Annonces, LaCorbeilleDitSonExplication) {
    ecrire("zoo.txt", "lion\n");
    ecrire("zoo", liste({"LION"}));
    ouvrir();
    choisir(QStringLiteral("zoo"));
    {
        repondeur r({cliquer_bouton(QMessageBox::Yes)});
        declencher(noms::supprimer);
    }
    repondeur r({[](QWidget& dialogue) {
        QStringList montrees;
        for (const QLabel* etiquette : dialogue.findChildren<QLabel*>()) {
            montrees.append(etiquette->text());
        }
        ASSERT_EQ(montrees.size(), 1);
        EXPECT_TRUE(montrees.front().startsWith(QStringLiteral("Les séries de ce dossier qui sont dans la corbeille")));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&dialogue)->text(QAccessible::Description), montrees.front());
        qobject_cast<QDialog*>(&dialogue)->reject();
    }});
    declencher(noms::corbeille);
    EXPECT_TRUE(r.tout_repondu());
}

// Nothing changes on screen: with a sentence said, the window is drawn as without the announcer.
TEST_F(Annonces, LAnnonceurNeDessineRien) {
    commencer(QStringLiteral("zoo"));
    QTest::keyClicks(&texte(), QStringLiteral("cm2"));
    ASSERT_FALSE(entendues().empty());
    QWidget& barre = element(noms::annonces);
    const QImage image = fenetre_->grab().toImage();
    barre.hide();
    EXPECT_TRUE(fenetre_->grab().toImage() == image);
    barre.show();
}

}  // namespace
}  // namespace tagrol::essais
