// The editor for a keyboard or a screen reader: every control named, the main actions on keys.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QTreeView>
#include <set>

#include "aides_editeur.h"
#include "fichiers.h"

namespace tagrol::essais {
namespace {

using Accessibilite = editeur_test;

// Goes through the window's widgets, keeps the visible buttons, fields, text areas and item views,
// and asks the accessibility interface for the name of each one. A series is opened first so that
// the window is checked with its words shown.
TEST_F(Accessibilite, ChaqueControleAUnNomPourUnLecteurDEcran) {
    ecrire("zoo", liste({"LION"}));
    ouvrir();
    choisir(QStringLiteral("zoo"));
    int controles = 0;
    for (QWidget* w : fenetre_->findChildren<QWidget*>()) {
        const bool controle = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                              qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QAbstractItemView*>(w);
        // A list's header is read by its sections' own titles.
        if (!controle || !w->isVisible() || qobject_cast<QHeaderView*>(w)) {
            continue;
        }
        ++controles;
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(w);
        ASSERT_NE(interface, nullptr);
        // Trimmed first, so a name made of spaces counts as none. The class and object name in the
        // message tell which control failed.
        EXPECT_FALSE(interface->text(QAccessible::Name).trimmed().isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
    // Without a minimum, a search that found no control at all would pass.
    EXPECT_GE(controles, 12);
}

// Makes and saves a series with keys alone, from the New shortcut to the Save one, then compares
// the file on disk with the expected list.
TEST_F(Accessibilite, LeClavierSuffitPourFaireEtEnregistrerUneSerie) {
    ouvrir();
    fenetre_->activateWindow();
    // Shortcuts are delivered to the active window only, so the keys below would be lost if sent
    // sooner.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre_.get()));
    {
        // Set up before the key is sent, because the name dialog holds the call until it has been
        // answered.
        repondeur r({donner_nom(QStringLiteral("clavier"))});
        QTest::keySequence(fenetre_.get(), QKeySequence::New);
        EXPECT_TRUE(r.tout_repondu());
    }
    // Typing goes straight to the words once the name is given. The headless platform has no
    // window manager to give the window back its activation when the dialog closes.
    fenetre_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre_.get()));
    ASSERT_EQ(fenetre_->focusWidget(), &texte());
    QTest::keyClicks(&texte(), QStringLiteral("chat"));
    QTest::keyClick(&texte(), Qt::Key_Return);
    // No Return follows this last word: the save has to take a line that isn't ended.
    QTest::keyClicks(&texte(), QStringLiteral("chien"));
    QTest::keySequence(fenetre_.get(), QKeySequence::Save);
    EXPECT_EQ(lire("clavier"), liste({"CHAT", "CHIEN"}));
}

// The letter after & in a menu's entry.
QChar mnemonique(const QString& texte) {
    // For "&Fichier" the mark is at 0 and the letter is "f". Without a mark indexOf gives -1, and
    // a mark at the very end has nothing after it: both give a null character. Lower case makes
    // "&S" and "&s" the same letter, as they are for the keyboard.
    const qsizetype et = texte.indexOf(u'&');
    return et >= 0 && et + 1 < texte.size() ? texte[et + 1].toLower() : QChar();
}

// Walks the menus once, collecting their actions, then uses that set to check the tool bar.
TEST_F(Accessibilite, LesMenusTiennentChaqueActionAvecSaLettreEtSesTouches) {
    ouvrir();
    QStringList menus;
    std::set<QAction*> dans_les_menus;
    for (QAction* entree : fenetre_->menuBar()->actions()) {
        menus.append(entree->text());
        // A new set for each menu: a letter must be unique within its own menu, but two menus may
        // share one.
        std::set<QChar> lettres;
        for (QAction* a : entree->menu()->actions()) {
            if (a->isSeparator()) {
                continue;
            }
            dans_les_menus.insert(a);
            const QChar lettre = mnemonique(a->text());
            EXPECT_FALSE(lettre.isNull()) << a->text().toStdString();
            // insert() gives false in second when the letter is already in the set, which is how a
            // duplicate shows.
            EXPECT_TRUE(lettres.insert(lettre).second) << "lettre prise deux fois : " << a->text().toStdString();
        }
    }
    EXPECT_EQ(menus, QStringList({QStringLiteral("&Fichier"), QStringLiteral("&Série"), QStringLiteral("&Aide")}));
    // The tool bar is a short-cut: nothing is there that the menus lack.
    for (QAction* a : fenetre_->findChild<QToolBar*>()->actions()) {
        EXPECT_TRUE(a->isSeparator() || dans_les_menus.contains(a)) << a->text().toStdString();
    }
    EXPECT_GE(dans_les_menus.size(), 12U);
    const std::vector<std::pair<const char*, QKeySequence>> touches = {
        {noms::nouvelle, QKeySequence::New},     {noms::importer, QKeySequence::Open},
        {noms::enregistrer, QKeySequence::Save}, {noms::renommer, QKeySequence(Qt::Key_F2)},
        {noms::supprimer, QKeySequence::Delete}, {noms::aide, QKeySequence::HelpContents},
        {noms::quitter, QKeySequence::Quit},
    };
    // Compared with Qt's standard keys where there is one, so the expected keys follow the
    // platform's own.
    for (const auto& [nom, touche] : touches) {
        EXPECT_EQ(action(nom).shortcut(), touche) << nom;
    }
}

// The Delete key is tried with the focus in the words, then in the list; F2 is tried in between.
// Both dialogs are refused, so the series has to be still there at the end.
TEST_F(Accessibilite, F2RenommeEtSupprNeSupprimeQueDepuisLaListe) {
    ecrire("zoo.txt", "lion\n");
    ecrire("zoo", liste({"LION"}));
    ouvrir();
    fenetre_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre_.get()));
    choisir(QStringLiteral("zoo"));
    // In the words, Suppr deletes a letter and asks nothing.
    texte().setFocus();
    texte().moveCursor(QTextCursor::Start);
    {
        repondeur r;
        QTest::keyClick(&texte(), Qt::Key_Delete);
        QApplication::processEvents();
    }
    // Delete at the very start takes the "l" of "lion\n" and nothing else.
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("ion\n"));
    // Puts the letter back, so that F2 is tried on the text as it was opened.
    texte().undo();
    {
        repondeur r({[](QWidget& dialogue) { qobject_cast<QDialog*>(&dialogue)->reject(); }});
        QTest::keyClick(fenetre_.get(), Qt::Key_F2);
        EXPECT_TRUE(r.tout_repondu()) << "F2 n'a pas demandé de nouveau nom";
    }
    // The headless platform gives no window its activation back when a dialog closes.
    fenetre_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre_.get()));
    auto& arbre = element<QTreeView>(noms::liste);
    arbre.setFocus();
    {
        repondeur r({cliquer_bouton(QMessageBox::Cancel)});
        // Sent to the list itself, which has the focus: the same key in the words only edited
        // them.
        QTest::keyClick(&arbre, Qt::Key_Delete);
        EXPECT_TRUE(r.tout_repondu()) << "Suppr dans la liste n'a rien demandé";
        ASSERT_EQ(r.messages.size(), 1U);
        EXPECT_TRUE(r.messages[0].startsWith(QStringLiteral("Mettre la série « zoo » et son texte à la corbeille")));
    }
    EXPECT_TRUE(fs::exists(dossier_ / "zoo"));
}

// Tries to save a series with a word that has a digit, checks that the reason is given and nothing
// is written, then corrects the word and saves with the same keys.
TEST_F(Accessibilite, CtrlSAvecUnProblemeDitPourquoi) {
    ouvrir();
    fenetre_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre_.get()));
    {
        repondeur r({donner_nom(QStringLiteral("zoo"))});
        declencher(noms::nouvelle);
    }
    fenetre_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre_.get()));
    QTest::keyClicks(&texte(), QStringLiteral("2 lions"));
    const QString pourquoi = QStringLiteral(
        "Pas encore : il reste 1 problème (voyez la liste des problèmes, sous les mots). Une fois corrigés, la série "
        "s'enregistre.");
    {
        repondeur r({cliquer_bouton(QMessageBox::Ok)});
        QTest::keySequence(fenetre_.get(), QKeySequence::Save);
        EXPECT_TRUE(r.tout_repondu()) << "Ctrl+S n'a rien dit";
        // The whole vector is compared, so a second message would fail the test as well as a
        // different wording.
        EXPECT_EQ(r.messages, std::vector<QString>({pourquoi}));
    }
    // The reason stays readable in the status line after the box has been closed.
    EXPECT_EQ(fenetre_->statusBar()->currentMessage(), pourquoi);
    EXPECT_FALSE(fs::exists(dossier_ / "zoo"));
    // Once right, the same keys save.
    fenetre_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre_.get()));
    // With everything selected, the first key typed replaces "2 lions", so the text becomes "lion"
    // alone.
    texte().selectAll();
    QTest::keyClicks(&texte(), QStringLiteral("lion"));
    QTest::keySequence(fenetre_.get(), QKeySequence::Save);
    EXPECT_EQ(lire("zoo"), liste({"LION"}));
}

// Brings up the box for closing with unsaved changes, then the one for deleting, and checks that
// both are read in full. It ends with the name dialog, where the verdict has to be the field's
// description.
TEST_F(Accessibilite, UnLecteurDEcranLitLeMessageDeChaqueDialogue) {
    ecrire("zoo.txt", "lion\n");
    ecrire("zoo", liste({"LION"}));
    ouvrir();
    choisir(QStringLiteral("zoo"));
    taper(QStringLiteral("lion\n2 tigres"));
    // Counted at the end of the answer below. An ASSERT inside the lambda leaves only the lambda,
    // so this number tells whether both boxes were really read through.
    int lus = 0;
    // What the bus gives for the box holds its whole message, not only its title.
    const auto lire_puis_annuler = [&lus](QWidget& dialogue) {
        auto* boite = qobject_cast<QMessageBox*>(&dialogue);
        ASSERT_NE(boite, nullptr);
        QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(boite);
        const QString lu = interface->text(QAccessible::Name) + u'\n' + interface->text(QAccessible::Description);
        EXPECT_TRUE(lu.contains(boite->text())) << lu.toStdString();
        EXPECT_TRUE(lu.contains(boite->informativeText())) << lu.toStdString();
        ++lus;
        boite->button(QMessageBox::Cancel)->click();
    };
    {
        repondeur r({lire_puis_annuler});
        // Cancel refuses the close, so close() returns false and the window stays for the next
        // steps.
        EXPECT_FALSE(fenetre_->close());
    }
    {
        repondeur r({lire_puis_annuler});
        declencher(noms::supprimer);
    }
    EXPECT_EQ(lus, 2);
    // The name dialog's verdict is read with the field it is about.
    taper(QStringLiteral("lion\n"));
    repondeur r({[](QWidget& dialogue) {
        auto* saisie = dialogue.findChild<QLineEdit*>(QString::fromLatin1(noms::nom));
        ASSERT_NE(saisie, nullptr) << dialogue.metaObject()->className();
        // What is typed replaces the name offered, so the verdict is about "a.b" alone.
        saisie->selectAll();
        QTest::keyClicks(saisie, QStringLiteral("a.b"));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(saisie)->text(QAccessible::Description),
                  QStringLiteral("Le nom de la série aurait un point : Changer de série ne la proposerait pas."));
        // Refused, so the series keeps its name and the dialog lets trigger() return.
        qobject_cast<QDialog*>(&dialogue)->reject();
    }});
    declencher(noms::renommer);
    EXPECT_TRUE(r.tout_repondu());
}

}  // namespace
}  // namespace tagrol::essais
