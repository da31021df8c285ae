// The editor for a keyboard or a screen reader: every control named, the main actions on keys.
#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QHeaderView>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTest>
#include <QTreeWidget>

#include "aides_editeur.h"
#include "fichiers.h"

namespace tagrol::essais {
namespace {

using Accessibilite = editeur_test;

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
        EXPECT_FALSE(interface->text(QAccessible::Name).trimmed().isEmpty())
            << w->metaObject()->className() << " " << w->objectName().toStdString();
    }
    EXPECT_GE(controles, 12);
}

TEST_F(Accessibilite, LeClavierSuffitPourFaireEtEnregistrerUneSerie) {
    ouvrir();
    fenetre_->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre_.get()));
    {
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
    QTest::keyClicks(&texte(), QStringLiteral("chien"));
    QTest::keySequence(fenetre_.get(), QKeySequence::Save);
    EXPECT_EQ(lire("clavier"), liste({"CHAT", "CHIEN"}));
}

}  // namespace
}  // namespace tagrol::essais
