// What the window tests share: word lists on disk, a scripted draw, clicks, and a dialog answerer.
#include "aides_fenetre.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

namespace tagrol::essais {

// A failed open ends only this function, since ASSERT_TRUE returns from it, and the caller carries
// on. The file is closed, and so flushed, when fichier goes out of scope.
void ecrire(const QString& chemin, const std::string& octets) {
    QFile fichier(chemin);
    ASSERT_TRUE(fichier.open(QIODevice::WriteOnly | QIODevice::Truncate)) << chemin.toStdString();
    fichier.write(octets.data(), static_cast<qint64>(octets.size()));
}

repondeur::repondeur(std::vector<reponse> reponses) : reponses_(reponses.begin(), reponses.end()) {}

void repondeur::repondre(QWidget* haut) {
    titres.push_back(haut->windowTitle());
    if (auto* boite = qobject_cast<QMessageBox*>(haut)) {
        messages.push_back(boite->text());
        // text() returns the raw string, markup included; only the inner label tells whether Qt
        // would render it as rich text.
        const auto* etiquette = boite->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        formats.push_back(etiquette != nullptr ? etiquette->textFormat() : Qt::AutoText);
        if (pendant) {
            pendant();
        }
        boite->findChild<QPushButton*>(QStringLiteral("ok"))->click();
    } else if (auto* saisie = haut->findChild<QLineEdit*>(QStringLiteral("saisie"))) {
        invites.push_back(haut->findChild<QLabel*>(QStringLiteral("invite"))->text());
        if (pendant) {
            pendant();
        }
        // The reply is copied before the pop destroys the queue's front. With none left, the box
        // is cancelled, so its modal loop still ends.
        const reponse r = reponses_.empty() ? reponse{{}, fin_saisie::annuler} : reponses_.front();
        if (!reponses_.empty()) {
            reponses_.pop_front();
        }
        QTest::keyClicks(saisie, r.texte);
        switch (r.fin) {
            case fin_saisie::entree:
                QTest::keyClick(saisie, Qt::Key_Return);
                break;
            case fin_saisie::bouton_ok:
                haut->findChild<QPushButton*>(QStringLiteral("ok"))->click();
                break;
            case fin_saisie::annuler:
                haut->findChild<QPushButton*>(QStringLiteral("annuler"))->click();
                break;
            case fin_saisie::fermer:
                haut->close();
                break;
        }
    } else {
        // An unknown dialog fails the test but is still closed, as it would otherwise block the
        // run.
        ADD_FAILURE() << "dialogue inattendu : " << haut->metaObject()->className();
        haut->close();
    }
}

// geometry() is relative to the parent, so the result is a point of the window only for widgets
// whose parent shares the window's origin.
QPoint centre(const QWidget& w) { return w.geometry().center(); }

void cliquer(QWidget& fenetre, QPoint point) {
    QWidget* cible = fenetre.childAt(point);
    // childAt skips hidden widgets, so a click where no visible child lies fails here.
    ASSERT_NE(cible, nullptr) << point.x() << "," << point.y();
    QTest::mouseClick(cible, Qt::LeftButton, {}, cible->mapFrom(&fenetre, point));
}

QRgb pixel(const QImage& image, QPoint point) {
    // A point is in logical pixels, the image in device pixels: at a ratio of 2, (10, 4) reads
    // pixel (20, 8). The mask drops alpha, so results compare with plain 0xRRGGBB values.
    const qreal echelle = image.devicePixelRatio();
    return image.pixel(QPointF(point * echelle).toPoint()) & 0xFFFFFF;
}

void fenetre_test::SetUp() {
    ASSERT_TRUE(dossier_.isValid());
    ancien_dossier_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(dossier_.path()));
}

void fenetre_test::TearDown() {
    // The window goes first, while its scratch directory is still there and current.
    fenetre_.reset();
    QDir::setCurrent(ancien_dossier_);
}

fenetre::fenetre_du_jeu& fenetre_test::ouvrir(const std::vector<std::string>& mots) {
    ecrire(chemin(QStringLiteral("general")), liste(mots));
    // On a second call the new window is built before the assignment destroys the former one, and
    // both are given the same hasard_.
    fenetre_ = std::make_unique<fenetre::fenetre_du_jeu>(hasard_, dossier_.path());
    fenetre_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(fenetre_.get()));
    return *fenetre_;
}

void fenetre_test::proposer_lettre(QChar lettre) { cliquer_sur(nom_de_tuile(jeu::tuile_de(lettre.unicode()).value())); }

std::vector<QString> fenetre_test::cases() const {
    std::vector<QString> textes;
    // Cells are numbered from 1, so cell 1 lands at index 0 of the result.
    for (int i = 1; i <= 19; ++i) {
        textes.push_back(texte(nom_de_case(i)));
    }
    return textes;
}

}  // namespace tagrol::essais
