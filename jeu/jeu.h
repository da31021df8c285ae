// The game: all its state, and one operation per thing the player does.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "fichier_liste.h"
#include "hasard.h"
#include "hote.h"
#include "plateau.h"
#include "tableau.h"

namespace tagrol::jeu {

// The miss that loses the round: the one that shows the last piece before the ground.
inline constexpr int ratees_pour_perdre = piece_sol;
// The score's counters are 16-bit and stop here rather than wrap, so that a very long session
// never shows a negative or false score.
inline constexpr std::int16_t compteur_maximal = INT16_MAX;

// Where the round's word came from, and so whether its win goes into the score.
enum class genre_manche {
    // A computer word, counted in parties when it started: its win goes into gagnees.
    comptee,
    // A computer word drawn once parties was full, or no round yet: played, never counted.
    hors_score,
    // A word a player typed: never counted.
    proposee,
};

struct etat_jeu {
    std::u16string fichier;
    std::u16string serie = u"general";
    std::u16string mot;
    // The word as the player sees it: '*' where a character is still hidden.
    std::u16string mot_cache;
    // Wrong tiles in this round; miss n shows gallows piece n - 1.
    int ratees = 0;
    // Tiles no longer play: the round was won, lost or given up, or none could start.
    bool manche_finie = false;
    genre_manche genre = genre_manche::hors_score;
    // Both stop at compteur_maximal.
    std::int16_t parties = 0;
    std::int16_t gagnees = 0;
    // The words of the current series drawn since it was picked, from 1.
    tableau<bool, 1, mots_par_liste> deja_tire;
};

class jeu {
public:
    // Both must outlive the game.
    jeu(hote& dialogues, hasard& source);

    const plateau& lire_plateau() const { return plateau_; }
    const etat_jeu& lire_etat() const { return etat_; }

    // With the program's directory, before the window shows.
    void demarrer(const std::u16string& dossier);
    void effacer_jeu();

    void nouvelle_manche();
    void jouer_tuile(int i);
    void abandonner();
    void proposer_mot();

    void ouvrir_selecteur();
    void choisir_serie(const std::u16string& nom);

    // What the word-list viewer shows, message by message: the count as read, unrounded, then
    // each record up to it with its padding, control characters shown as stand-ins; or only
    // the reason the list cannot be read.
    std::vector<std::u16string> contenu_liste() const;

private:
    bool tirer_mot();
    void gagne();
    void perdu();
    // A loss and a give-up end alike but for their message.
    void finir_perdue(const std::u16string& message);

    void remplir_tuiles();
    void ecrire_score();
    void ecrire_serie(const std::u16string& texte_nombre);
    void cacher_mot(std::size_t longueur);
    std::optional<fichier_liste> ouvrir_liste() const;

    hote& hote_;
    hasard& hasard_;
    etat_jeu etat_;
    plateau plateau_;
};

}  // namespace tagrol::jeu
