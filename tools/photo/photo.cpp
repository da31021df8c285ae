// Takes the README's picture of the real game: preloaded into it, plays a few tiles of a round,
// then saves the window to the PNG named by TAGROL_PHOTO and quits.
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <cstdio>

#include "plateau.h"
#include "trouver_fenetre.h"

namespace {

// A round that ends on these tiles shows a message: it is closed, and the picture shows the next state.
void fermer_message_plus_tard() {
    QTimer::singleShot(50, [] {
        if (auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            boite->findChild<QPushButton*>(QStringLiteral("ok"))->click();
        }
    });
}

void photographier() {
    QWidget* fenetre = tagrol::fenetre::trouver_fenetre_du_jeu();
    const QString chemin = qEnvironmentVariable("TAGROL_PHOTO");
    if (fenetre == nullptr || chemin.isEmpty()) {
        std::fprintf(stderr, "photo : pas de fenêtre, ou TAGROL_PHOTO vide\n");
        QCoreApplication::exit(2);
        return;
    }
    fermer_message_plus_tard();
    fenetre->findChild<QPushButton*>(QString::fromLatin1(tagrol::fenetre::noms::mot_ordinateur))->click();
    // Common letters and rare ones: most words then show both found letters and gallows pieces.
    for (const QChar lettre : QStringLiteral("EAWSKY")) {
        for (int i = tagrol::jeu::premiere_tuile; i <= tagrol::jeu::derniere_tuile; ++i) {
            auto* tuile = fenetre->findChild<QLabel*>(QString::fromStdString(tagrol::fenetre::noms::tuile(i)));
            if (tuile != nullptr && tuile->text() == lettre) {
                fermer_message_plus_tard();
                QTest::mouseClick(tuile, Qt::LeftButton);
            }
        }
    }
    const bool enregistree = fenetre->grab().save(chemin, "PNG");
    QCoreApplication::exit(enregistree ? 0 : 1);
}

void armer() { QMetaObject::invokeMethod(QCoreApplication::instance(), photographier, Qt::QueuedConnection); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(armer)
