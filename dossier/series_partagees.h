// The player's series shared with every account through a common folder she may write: what her
// editor lists of the common folders, a series moved there and back, a common one taken out of
// her game and brought back.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dossier.h"
#include "dossiers_communs.h"
#include "inventaire.h"
#include "series_communes.h"
#include "series_livrees.h"

namespace tagrol::dossier {

// The series of these common folders as the player's editor lists them: the first folder's of a
// name, as a start links them, each in its folder's order of names, with its state as that
// folder's own inventory gives it and what it is to her. Her entries that are a start's links to
// common series leave siennes, the common entry stands for them; those whose name a common series
// also has say so (commune_cachee).
std::vector<serie_inventoriee> inventorier_communes(const dossier_ouvert& joueur,
                                                    const std::vector<dossier_commun>& communs,
                                                    std::vector<serie_inventoriee>& siennes);

struct partage {
    enum class sorte {
        fait,
        // Another program holds a lock; raison: the lock's own words. Nothing is done.
        occupe,
        // The running user may not write the common folder, or it is not used; raison says why.
        interdit,
        // The name is taken where the series would go: in the common folder by another series,
        // or in the player's by a different one of hers. Nothing is done.
        nom_pris,
        // Not a series to move (raison says why): none of the player's own of that name, none in
        // the common folder, or one with no word to play.
        refusee,
        // A write or a removal failed (raison: why); nothing is changed.
        echec,
        // Done, but something was left behind (raison: what, in French).
        en_partie,
    };
    sorte quoi = sorte::fait;
    std::string raison;

    bool fait() const { return quoi == sorte::fait; }
};

// The player's series and its text copied into the common folder, under her folder's lock and
// then the common folder's, through their descriptors, each file 0664 whatever the umask; then
// her own give way to the link a start makes to the common one, so that what she changes from
// then on is what every account plays. Both or neither: a failure puts her files back.
partage partager(const dossier_ouvert& joueur, const dossier_commun& commun, std::string_view nom);

// The common series and its text become the player's own again, over the start's link, and
// leave the common folder: every other account loses it at its next start. A series of hers of
// that name is kept when it holds the same words, else nothing is done.
partage ne_plus_partager(const dossier_ouvert& joueur, const dossier_commun& commun, std::string_view nom);

// A common series the start linked taken out of the player's game, under her folder's lock: its
// link goes, and her record keeps it out (series_communes.h). Remettre brings it back.
changement_livree masquer_commune(const dossier_ouvert& joueur, const series_communes& communes, std::string_view nom);
changement_livree remettre_commune(const dossier_ouvert& joueur, const series_communes& communes, std::string_view nom);

}  // namespace tagrol::dossier
