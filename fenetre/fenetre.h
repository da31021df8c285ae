// The game's window: draws the board and turns each click into one operation of the game.
#pragma once

#include <QString>
#include <QWidget>

#include "dialogues.h"
#include "elements.h"
#include "hasard.h"
#include "jeu.h"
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

private:
    void relier();
    // Shows the board as the game holds it now.
    void dessiner();
    void ecrire_serie(const QString& texte);

    void montrer_aide();
    void terminer();
    void montrer_liste();

    dialogues dialogues_;
    jeu::jeu jeu_;
    elements_du_plateau elements_;
};

}  // namespace tagrol::fenetre
