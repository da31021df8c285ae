// A round: starting it, uncovering the word tile by tile, its three endings and the score.
#include <algorithm>

#include "jeu.h"
#include "texte.h"

namespace tagrol {

void jeu::nouvelle_manche() {
    etat_.propose = 0;
    boutons_manche();
    etat_.fini = 0;
    effacer_jeu();
    if (!tirer_mot()) {
        // No word, no round: nothing to count and nothing for the tiles to play against.
        etat_.fini = 1;
        return;
    }
    // The score counts whole rounds: once full it stops, the win of the round that filled it
    // still counted, so the ratio shown stays true.
    etat_.manche_comptee = etat_.parties < compteur_maximal;
    if (etat_.manche_comptee) {
        ++etat_.parties;
    }
    etat_.motcache.assign(etat_.mot.size(), u'*');
}

void jeu::jouer_tuile(int i) {
    if (i < premiere_tuile || i > derniere_tuile) {
        return;
    }
    const std::u16string c = plateau_.tuiles[i];
    if (c.empty()) {
        hote_.afficher_message(u"lettre déjà proposée");
        return;
    }
    if (etat_.mot.empty() || etat_.fini == 1) {
        return;
    }

    plateau_.tuiles[i].clear();
    bool trouvee = false;
    const std::size_t longueur = std::min(etat_.mot.size(), etat_.motcache.size());
    for (std::size_t p = 0; p < longueur; ++p) {
        if (etat_.mot[p] == c[0]) {
            plateau_.cases[premiere_case + static_cast<int>(p)] = c;
            etat_.motcache[p] = c[0];
            trouvee = true;
        }
    }
    if (etat_.motcache == etat_.mot) {
        gagne();
    }
    if (!trouvee) {
        ++etat_.erreurs;
        plateau_.pieces[etat_.erreurs] = true;
    }
    if (etat_.erreurs == erreurs_permises) {
        perdu();
    }
}

void jeu::gagne() {
    hote_.afficher_message(u"C'est gagné !!\n\nla réponse est bien\n\n" + nom_visible(etat_.mot));
    if (etat_.propose == 0 && etat_.manche_comptee) {
        ++etat_.gagnees;
    }
    etat_.fini = 1;
    effacer_jeu();
    boutons_repos();
    ecrire_score();
}

void jeu::perdu() { finir_perdue(u"C'est perdu : la réponse était " + nom_visible(etat_.mot)); }

void jeu::abandonner() {
    finir_perdue(u"Vous avez donné votre langue au chat: C'est perdu : la réponse était " + nom_visible(etat_.mot));
}

void jeu::finir_perdue(const std::u16string& message) {
    hote_.afficher_message(message);
    effacer_jeu();
    boutons_repos();
    etat_.fini = 1;
    ecrire_score();
}

}  // namespace tagrol
