// Thousands of dialogs through the window: the memory they take is given back.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "aides.h"
#include "memoire.h"

namespace tagrol::essais {
namespace {

using Memoire = fenetre_test;

TEST_F(Memoire, DixMilleMessagesNeLaFontPasGrandir) {
    ouvrir();
    // As soon as the event loop turns: OK on a message, Cancel on an input box. Nothing is kept
    // of what they showed, so the test itself takes no more memory as it goes.
    QTimer repondre;
    repondre.setInterval(0);
    QObject::connect(&repondre, &QTimer::timeout, [] {
        if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boite->findChild<QPushButton*>(QStringLiteral("ok"))->click();
        } else if (auto* saisie = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            saisie->reject();
        }
    });
    repondre.start();

    // The help shows two messages a click; every fifth click an input box, cancelled, and its refusal too.
    std::size_t apres_cent_messages = 0;
    for (int clic = 1; clic <= 5'000; ++clic) {
        cliquer_sur(noms::aide);
        if (clic % 5 == 0) {
            cliquer_sur(noms::proposer_mot);
        }
        if (clic == 50) {
            apres_cent_messages = octets_residents();
        }
    }
    EXPECT_LT(octets_residents(), apres_cent_messages + 1024 * 1024);
    EXPECT_TRUE(visible(noms::proposer_mot));
}

}  // namespace
}  // namespace tagrol::essais
