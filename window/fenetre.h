// The game's window: draws the board and turns each click into one operation of the game.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <memory>

#include "dialogues.h"
#include "elements.h"
#include "hasard.h"
#include "jeu.h"
#include "plateau.h"
#include "selecteur.h"
#include "tableau.h"

namespace tagrol::fenetre {

// Its object name is the one the game's window has always had: noms::fenetre.
class fenetre_du_jeu : public QWidget {
    Q_OBJECT

public:
    // Clock-seeded, with the default list beside the program.
    fenetre_du_jeu();
    // source must outlive the window; dossier stands for the program's directory, any byte
    // of it that is not UTF-8 held as depuis_utf8 holds it.
    fenetre_du_jeu(hasard& source, const QString& dossier);
    ~fenetre_du_jeu() override;

    const jeu& partie() const { return jeu_; }

protected:
    void changeEvent(QEvent* evenement) override;

private:
    // Without a source, the window makes its own clock-seeded one.
    fenetre_du_jeu(hasard* source, const QString& dossier);

    void construire();
    void ranger(const element& e, QWidget* w);
    void relier();
    // Shows the board as the game holds it now.
    void dessiner();

    void montrer_aide();
    void terminer();
    void montrer_liste();

    std::unique_ptr<hasard> hasard_propre_;
    dialogues dialogues_;
    jeu jeu_;
    atelier atelier_;

    tableau<etiquette_cliquable*, premiere_tuile, derniere_tuile> tuiles_{};
    tableau<QLabel*, premiere_case, derniere_case> cases_{};
    tableau<QWidget*, premiere_piece, derniere_piece> pieces_{};
    QLabel* panneau_potence_ = nullptr;
    QPushButton* bouton_aide_ = nullptr;
    QPushButton* bouton_mot_ordinateur_ = nullptr;
    QPushButton* bouton_proposer_mot_ = nullptr;
    QPushButton* bouton_changer_serie_ = nullptr;
    QPushButton* bouton_terminer_ = nullptr;
    QPushButton* bouton_langue_au_chat_ = nullptr;
    selecteur* selecteur_ = nullptr;
    QLabel* etiquette_serie_ = nullptr;
    QLabel* etiquette_score_ = nullptr;
    etiquette_cliquable* zone_liste_ = nullptr;
};

}  // namespace tagrol::fenetre
