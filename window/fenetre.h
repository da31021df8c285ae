// The game's window: draws the board and turns each click into one operation of the game.
#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>
#include <array>
#include <memory>

#include "dialogues.h"
#include "elements.h"
#include "hasard.h"
#include "jeu.h"
#include "selecteur.h"

namespace tagrol::fenetre {

class jeu_du_tagrol : public QWidget {
    Q_OBJECT

public:
    // Clock-seeded, with the default list beside the program.
    jeu_du_tagrol();
    // source must outlive the window; dossier stands for the program's directory, any byte
    // of it that is not UTF-8 held as depuis_utf8 holds it.
    jeu_du_tagrol(hasard& source, const QString& dossier);
    ~jeu_du_tagrol() override;

    const jeu& partie() const { return jeu_; }

private:
    // Without a source, the window makes its own clock-seeded one.
    jeu_du_tagrol(hasard* source, const QString& dossier);

    void construire();
    void relier();
    // Shows the board as the game holds it now.
    void dessiner();

    void montrer_aide();
    void terminer();
    void montrer_liste();

    std::unique_ptr<hasard> hasard_propre_;
    dialogues dialogues_;
    jeu jeu_;

    std::array<etiquette_cliquable*, 29> prop_{};
    std::array<QLabel*, 19> Etiquette2_{};
    std::array<QWidget*, 9> Forme1_{};
    QLabel* Etiquette7_ = nullptr;
    QPushButton* boutonbaide_ = nullptr;
    QPushButton* nouveau_ = nullptr;
    QPushButton* proposer_ = nullptr;
    QPushButton* Changer_ = nullptr;
    QPushButton* Terminer_ = nullptr;
    QPushButton* Langue_ = nullptr;
    selecteur* File1_ = nullptr;
    QLabel* Serie_ = nullptr;
    QLabel* SCOREVALEUR_ = nullptr;
    etiquette_cliquable* Label1_ = nullptr;
};

}  // namespace tagrol::fenetre
