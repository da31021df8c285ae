// A round: starting it, uncovering the word tile by tile, its three endings and the score.
#include <algorithm>

#include "jeu.h"
#include "messages.h"
#include "texte.h"

namespace tagrol::jeu {

void jeu::nouvelle_manche() {
    plateau_.boutons = boutons_en_manche;
    etat_.manche_finie = false;
    effacer_jeu();
    if (!tirer_mot()) {
        // No word, no round: nothing to count and nothing for the tiles to play against.
        etat_.genre = genre_manche::hors_score;
        etat_.manche_finie = true;
        return;
    }
    // The score counts whole rounds: once full it stops, the win of the round that filled it
    // still counted, so the ratio shown stays true.
    etat_.genre = etat_.parties < compteur_maximal ? genre_manche::comptee : genre_manche::hors_score;
    if (etat_.genre == genre_manche::comptee) {
        ++etat_.parties;
    }
    etat_.mot_cache.assign(etat_.mot.size(), u'*');
}

void jeu::jouer_tuile(int i) {
    if (i < premiere_tuile || i > derniere_tuile) {
        return;
    }
    const std::u16string c = plateau_.tuiles[i];
    if (c.empty()) {
        hote_.afficher_message(std::u16string(messages::lettre_deja_proposee));
        return;
    }
    if (etat_.mot.empty() || etat_.manche_finie) {
        return;
    }

    plateau_.tuiles[i].clear();
    bool trouvee = false;
    const std::size_t longueur = std::min(etat_.mot.size(), etat_.mot_cache.size());
    for (std::size_t p = 0; p < longueur; ++p) {
        if (etat_.mot[p] == c[0]) {
            plateau_.cases[premiere_case + static_cast<int>(p)] = c;
            etat_.mot_cache[p] = c[0];
            trouvee = true;
        }
    }
    if (etat_.mot_cache == etat_.mot) {
        gagne();
    }
    if (!trouvee) {
        ++etat_.ratees;
        plateau_.pieces[premiere_piece + etat_.ratees - 1] = true;
    }
    if (etat_.ratees == ratees_pour_perdre) {
        perdu();
    }
}

void jeu::gagne() {
    hote_.afficher_message(std::u16string(messages::gagne) + texte::nom_visible(etat_.mot));
    if (etat_.genre == genre_manche::comptee) {
        ++etat_.gagnees;
    }
    etat_.manche_finie = true;
    effacer_jeu();
    plateau_.boutons = boutons_au_repos;
    ecrire_score();
}

void jeu::perdu() { finir_perdue(std::u16string(messages::perdu) + texte::nom_visible(etat_.mot)); }

void jeu::abandonner() { finir_perdue(std::u16string(messages::langue_au_chat) + texte::nom_visible(etat_.mot)); }

void jeu::finir_perdue(const std::u16string& message) {
    hote_.afficher_message(message);
    effacer_jeu();
    plateau_.boutons = boutons_au_repos;
    etat_.manche_finie = true;
    ecrire_score();
}

}  // namespace tagrol::jeu
