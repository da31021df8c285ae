// The shipped series in a player's folder: linked once, kept away once the player removed one.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dossier.h"
#include "registre.h"

namespace tagrol::dossier {

struct series_livrees {
    // The installed game's private directory, resolved.
    std::string dossier_jeu;
    std::vector<std::string> noms;
};

// Whether a link with this target and name is one the game's start made: to the series of that
// name in an installed game's private directory, of this install or an earlier one.
bool lien_du_lanceur(std::string_view cible, std::string_view nom);

// Removes the links of ours whose target has gone; gives their names, which lier_series_livrees
// links again since the player did not remove them.
std::vector<std::string> retirer_liens_morts(const dossier_ouvert& d);
// The same among entries of the folder already listed.
std::vector<std::string> retirer_liens_morts(const dossier_ouvert& d,
                                             const std::vector<dossier_ouvert::entree>& entrees);

// Links each shipped series whose name is free and that was never linked here before (a series
// new in this version appears once), or that retirer_liens_morts just dropped. Links need no sync.
void lier_series_livrees(const dossier_ouvert& d, registre& r, const series_livrees& livrees,
                         const std::vector<std::string>& relier);

struct changement_livree {
    bool fait = false;
    // What was done or why not, in French.
    std::string message;
};
// Takes a shipped series out of the folder for good: its link goes, and later starts leave it out.
changement_livree cacher_serie_livree(const dossier_ouvert& d, registre& r, const series_livrees& livrees,
                                      std::string_view nom);
// Brings a shipped series back: linked again when its name is free.
changement_livree remettre_serie_livree(const dossier_ouvert& d, registre& r, const series_livrees& livrees,
                                        std::string_view nom);

}  // namespace tagrol::dossier
