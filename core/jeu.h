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

namespace tagrol {

inline constexpr int erreurs_permises = 7;
inline constexpr std::int16_t compteur_maximal = INT16_MAX;

struct etat_jeu {
    std::u16string fichier;
    std::u16string serie = u"general";
    std::u16string mot;
    std::u16string motcache;
    std::int16_t erreurs = 0;
    std::int16_t fini = 0;
    std::int16_t propose = 0;
    std::int16_t parties = 0;
    std::int16_t gagnees = 0;
    // Whether the computer round in progress is in parties, and so its win goes into gagnees.
    bool manche_comptee = false;
    // Index 0 is never used: words count from 1.
    tableau<std::int16_t, 0, mots_par_liste> deja;
};

class jeu {
public:
    // Both must outlive the game.
    jeu(hote& dialogues, hasard& source);

    const plateau& lire_plateau() const { return plateau_; }
    const etat_jeu& lire_etat() const { return etat_; }

    // Which window control calls which operation:
    //   start-up (before the window shows)  demarrer, with the program's directory
    //   nouveau "Mot de l'ordinateur"        nouvelle_manche
    //   prop_0 .. prop_28, the letter tiles  jouer_tuile(0 .. 28)
    //   Langue "Langue au chat"              abandonner
    //   proposer "Proposer un mot"           proposer_mot
    //   Changer "Changer de série"           ouvrir_selecteur
    //   File1, a click on a series           choisir_serie
    //   Label1, the area left of Serie       contenu_liste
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
    void boutons_repos();
    void boutons_manche();
    void ecrire_score();
    void ecrire_serie(const std::u16string& texte_nombre);
    void cacher_mot(std::size_t longueur);
    std::optional<fichier_liste> ouvrir_liste() const;

    hote& hote_;
    hasard& hasard_;
    etat_jeu etat_;
    plateau plateau_;
};

// The message for a list that exists but cannot be read.
std::u16string message_illisible(const std::u16string& fichier);

}  // namespace tagrol
