// The widgets that draw the layout table, made by what each element is for.
#pragma once

#include <QLabel>
#include <QWidget>

#include "bouton.h"
#include "cliquables.h"
#include "plateau.h"
#include "selecteur.h"
#include "tableau.h"

namespace tagrol::fenetre {

// The widgets the window draws into or wires, by their role in the layout; the others only show.
struct elements_du_plateau {
    jeu::tableau<tuile*, jeu::premiere_tuile, jeu::derniere_tuile> tuiles{};
    jeu::tableau<QLabel*, jeu::premiere_case, jeu::derniere_case> cases{};
    jeu::tableau<QWidget*, jeu::premiere_piece, jeu::derniere_piece> pieces{};
    QLabel* panneau_potence = nullptr;
    QLabel* serie = nullptr;
    QLabel* score = nullptr;
    etiquette_cliquable* zone_liste = nullptr;
    bouton* aide = nullptr;
    bouton* mot_ordinateur = nullptr;
    bouton* proposer_mot = nullptr;
    bouton* changer_serie = nullptr;
    bouton* terminer = nullptr;
    bouton* langue_au_chat = nullptr;
    selecteur* liste_series = nullptr;
};

// Makes every element of the layout table in the window, back to front, placed, coloured and named.
elements_du_plateau creer_elements(QWidget& fenetre);

}  // namespace tagrol::fenetre
