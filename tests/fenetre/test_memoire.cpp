// Thousands of dialogs through the window: the memory they take is given back.
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "aides_fenetre.h"
#include "memoire.h"

namespace tagrol::essais {
namespace {

using Memoire = fenetre_test;

// 1,100 messages and 100 input boxes after the first hundred messages: a dialog that kept 100
// bytes of the heap would pass the heap's bound, which Qt's own caches settling stay well under;
// the resident bound catches what is mapped outside the heap, a picture or a font for each.
TEST_F(Memoire, MilleMessagesNeLaFontPasGrandir) {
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
    std::size_t tas = 0;
    std::size_t residents = 0;
    for (int clic = 1; clic <= 550; ++clic) {
        cliquer_sur(noms::aide);
        if (clic % 5 == 0) {
            cliquer_sur(noms::proposer_mot);
        }
        if (clic == 50) {
            tas = octets_alloues();
            residents = octets_residents();
        }
    }
    EXPECT_LT(octets_alloues(), tas + 64 * 1024);
    EXPECT_LT(octets_residents(), residents + 1024 * 1024);
    EXPECT_TRUE(visible(noms::proposer_mot));
}

}  // namespace
}  // namespace tagrol::essais
