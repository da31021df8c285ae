// Plays one round inside the installed game: preloaded into it, clicks as the player would and
// prints what the window shows, one "key: value" line each, for the package check to read.
// The round is played in the series TAGROL_PILOTE_SERIE (general unless told), picked in the
// chooser, whose entries are printed first.
#include <QAbstractItemModel>
#include <QApplication>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <cstdio>

#include "plateau.h"
#include "trouver_fenetre.h"

namespace {

void ecrire(const char* cle, const QString& valeur) {
    std::printf("%s: %s\n", cle, valeur.toUtf8().constData());
    std::fflush(stdout);
}

// Clicks the button, printing and closing every message box that the click opens.
void cliquer(QWidget& fenetre, const QString& nom) {
    auto* bouton = fenetre.findChild<QPushButton*>(nom);
    if (bouton == nullptr || bouton->isHidden()) {
        ecrire("bouton absent", nom);
        return;
    }
    QTimer guetteur;
    QObject::connect(&guetteur, &QTimer::timeout, [] {
        QWidget* haut = QApplication::activeModalWidget();
        if (auto* boite = qobject_cast<QMessageBox*>(haut)) {
            ecrire("message", boite->text());
            boite->findChild<QPushButton*>(QStringLiteral("ok"))->click();
        } else if (haut != nullptr) {
            ecrire("dialogue inattendu", QString::fromUtf8(haut->metaObject()->className()));
            haut->close();
        }
    });
    guetteur.start(10);
    bouton->click();
}

// Opens the chooser, prints what it offers, and picks the series.
void choisir_serie(QWidget& fenetre) {
    cliquer(fenetre, QString::fromLatin1(tagrol::fenetre::noms::changer_serie));
    auto* liste = fenetre.findChild<QListView*>(QString::fromLatin1(tagrol::fenetre::noms::selecteur));
    if (liste == nullptr || liste->isHidden()) {
        ecrire("erreur", QStringLiteral("pas de liste des séries"));
        return;
    }
    const QString voulue = qEnvironmentVariableIsSet("TAGROL_PILOTE_SERIE")
                               ? qEnvironmentVariable("TAGROL_PILOTE_SERIE")
                               : QStringLiteral("general");
    QAbstractItemModel& modele = *liste->model();
    QModelIndex choix;
    for (int ligne = 0; ligne < modele.rowCount(); ++ligne) {
        const QModelIndex index = modele.index(ligne, 0);
        ecrire("serie proposee", index.data(Qt::DisplayRole).toString());
        if (index.data(Qt::UserRole).toString() == voulue) {
            choix = index;
        }
    }
    if (!choix.isValid()) {
        ecrire("serie absente", voulue);
        return;
    }
    liste->selectionModel()->select(choix, QItemSelectionModel::ClearAndSelect);
    if (const auto* etiquette = fenetre.findChild<QLabel*>(QString::fromLatin1(tagrol::fenetre::noms::serie))) {
        ecrire("etiquette serie", etiquette->text());
    }
}

void jouer() {
    QWidget* fenetre = tagrol::fenetre::trouver_fenetre_du_jeu();
    if (fenetre == nullptr) {
        ecrire("erreur", QStringLiteral("pas de fenêtre"));
        QCoreApplication::exit(2);
        return;
    }
    ecrire("bureau", QGuiApplication::desktopFileName());
    ecrire("icone", fenetre->windowIcon().pixmap(64).toImage().pixelColor(1, 1).name());
    choisir_serie(*fenetre);
    cliquer(*fenetre, QString::fromLatin1(tagrol::fenetre::noms::mot_ordinateur));
    QString cases;
    for (int i = tagrol::jeu::premiere_case; i <= tagrol::jeu::derniere_case; ++i) {
        if (const auto* c = fenetre->findChild<QLabel*>(QString::fromStdString(tagrol::fenetre::noms::case_mot(i)))) {
            cases += c->text();
        }
    }
    ecrire("cases", cases);
    cliquer(*fenetre, QString::fromLatin1(tagrol::fenetre::noms::langue_au_chat));
    cliquer(*fenetre, QString::fromLatin1(tagrol::fenetre::noms::terminer));
}

// Runs before main's window exists; the round starts once the event loop does.
void armer() { QMetaObject::invokeMethod(QCoreApplication::instance(), jouer, Qt::QueuedConnection); }

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(armer)
