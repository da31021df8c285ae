// What the window tests share: word lists on disk, a scripted draw, clicks, and a dialog answerer.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPalette>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "doublures.h"
#include "fenetre.h"
#include "fichiers.h"
#include "noms_des_elements.h"
#include "veille_des_dialogues.h"

namespace tagrol::essais {

namespace noms = fenetre::noms;

void ecrire(const QString& chemin, const std::string& octets);

// The numbered names of noms.h, as object names.
inline QString nom_de_tuile(int i) { return QString::fromStdString(noms::tuile(i)); }
inline QString nom_de_case(int i) { return QString::fromStdString(noms::case_mot(i)); }
inline QString nom_de_piece(int i) { return QString::fromStdString(noms::piece(i)); }

// How the answerer closes an input box.
enum class fin_saisie { entree, bouton_ok, annuler, fermer };

struct reponse {
    QString texte;
    fin_saisie fin = fin_saisie::entree;
};

// Answers every modal dialog as soon as it is up: OK on messages, the next reply on input
// boxes (Cancel once replies run out). Records what each dialog showed.
class repondeur {
public:
    explicit repondeur(std::vector<reponse> reponses = {});
    repondeur(const repondeur&) = delete;
    repondeur& operator=(const repondeur&) = delete;

    std::vector<QString> messages;
    std::vector<QString> invites;
    std::vector<Qt::TextFormat> formats;
    std::vector<QString> titres;
    // Runs while each dialog is up, before it is answered.
    std::function<void()> pendant;

private:
    void repondre(QWidget* haut);

    std::deque<reponse> reponses_;
    veille_des_dialogues veille_{[this](QWidget& dialogue) { repondre(&dialogue); }};
};

// The application's palette for as long as it lives, as a desktop's theme would set it; the one
// before comes back after.
class palette_du_bureau {
public:
    explicit palette_du_bureau(const QPalette& palette) : avant_(QApplication::palette()) {
        QApplication::setPalette(palette);
    }
    ~palette_du_bureau() { QApplication::setPalette(avant_); }
    palette_du_bureau(const palette_du_bureau&) = delete;
    palette_du_bureau& operator=(const palette_du_bureau&) = delete;

private:
    QPalette avant_;
};

QPoint centre(const QWidget& w);
// Clicks whatever lies at this point of the window, as the mouse would.
void cliquer(QWidget& fenetre, QPoint point);
QRgb pixel(const QImage& image, QPoint point);

// A window on a scratch directory that is both the program's and the current directory.
class fenetre_test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes the list "general" of the scratch directory, then opens the window.
    fenetre::fenetre_du_jeu& ouvrir(const std::vector<std::string>& mots = {"ELAN", "ZOO"});
    QString chemin(const QString& nom) const { return dossier_.filePath(nom); }

    template <typename T = QWidget>
    T& element(const QString& nom) const {
        T* w = fenetre_->findChild<T*>(nom);
        EXPECT_NE(w, nullptr) << nom.toStdString();
        return *w;
    }
    QString texte(const QString& nom) const { return element<QLabel>(nom).text(); }
    bool visible(const QString& nom) const { return !element(nom).isHidden(); }
    void cliquer_sur(const QString& nom) { cliquer(*fenetre_, centre(element(nom))); }
    // Clicks the tile that shows this letter now.
    void proposer_lettre(QChar lettre);
    std::vector<QString> cases() const;

    hasard_scripte hasard_;
    QTemporaryDir dossier_;
    QString ancien_dossier_;
    std::unique_ptr<fenetre::fenetre_du_jeu> fenetre_;
};

}  // namespace tagrol::essais
