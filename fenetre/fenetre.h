// The game's window: draws the board, tells a screen reader what changed, and turns each click or
// key into one operation of the game.
#pragma once

#include <QString>
#include <QWidget>
#include <optional>

#include "annonce.h"
#include "dialogues.h"
#include "elements.h"
#include "hasard.h"
#include "jeu.h"
#include "mot_lisible.h"
#include "plateau.h"

namespace tagrol::fenetre {

// Its object name, noms::fenetre, is how the tests, the package check's driver and the picture
// tool find it.
class fenetre_du_jeu : public QWidget {
    Q_OBJECT

public:
    // source must outlive the window; dossier stands for the program's directory, any byte
    // of it that is not UTF-8 held as depuis_utf8 holds it.
    fenetre_du_jeu(jeu::hasard& source, const QString& dossier);
    ~fenetre_du_jeu() override;

    const jeu::jeu& partie() const { return jeu_; }

protected:
    // A letter key plays its tile, an arrow key moves in the grid of tiles.
    void keyPressEvent(QKeyEvent* evenement) override;
    // The tiles are one stop for Tab: it enters the grid on the tile last reached there, and
    // leaves it in one step.
    bool focusNextPrevChild(bool suivant) override;

private:
    void ordonner_le_focus();
    void relier();
    // Shows the board as the game holds it now.
    void dessiner();
    void ecrire_serie(const QString& texte);

    void montrer_aide();
    void terminer();
    void montrer_liste();

    // The tile holding the focus, if one does.
    std::optional<int> tuile_focalisee() const;

    dialogues dialogues_;
    jeu::jeu jeu_;
    elements_du_plateau elements_;
    mot_lisible* mot_ = nullptr;
    commun::annonceur* annonces_ = nullptr;
    // The board as last drawn, which the next one is told against.
    jeu::plateau dessine_;
    int entree_de_la_grille_ = jeu::premiere_tuile;
};

}  // namespace tagrol::fenetre
