// The common series in a player's folder: linked as the shipped ones are, kept away once the
// player removed one, and gone once gone from the common folder.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "dossier.h"
#include "dossiers_communs.h"
#include "registre.h"
#include "series_livrees.h"

namespace tagrol::dossier {

struct series_communes {
    // Every common folder looked at, used or not: a link to one of them is the start's.
    std::vector<std::string> chemins;
    // The series to link, by name; a name in two folders is the first folder's.
    std::vector<serie_commune> series;
    // What the running user is told, one French line each: the folders refused and what is
    // passed over in those they may write. Nothing for a pupil.
    std::vector<std::string> a_dire;
};
// The common folders of XDG_DATA_DIRS, read as a start reads them: without their lock.
series_communes trouver_series_communes();
series_communes trouver_series_communes(const std::vector<std::string>& chemins);

// Links each common series whose name is free and that was never linked here (or that a link
// of ours held until this run: relier); a link of ours to the shipped series or to a later
// common folder makes way for it; a link of ours to a common series that is no longer one goes,
// and its name joins relier, so the shipped series or a later folder's takes its place.
void lier_series_communes(const dossier_ouvert& d, registre& r, const series_communes& communes,
                          const std::vector<dossier_ouvert::entree>& entrees, std::vector<std::string>& relier);

// Whether a link with this target and name is one a start made, to a shipped or a common series.
bool lien_des_demarrages(std::string_view cible, std::string_view nom, const series_communes& communes);

// Brings back a common series the player removed; nothing (fait false, message empty) when the
// name is no common series, for the shipped ones to be looked at.
changement_livree remettre_serie_commune(const dossier_ouvert& d, registre& r, const series_communes& communes,
                                         std::string_view nom);

}  // namespace tagrol::dossier
