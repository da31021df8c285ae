// The series folder's work at each start: made, locked, tidied, shipped series linked, texts made
// into series, problems written down and told.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dossier.h"
#include "fichier_des_problemes.h"
#include "inventaire.h"
#include "registre.h"
#include "series_communes.h"
#include "series_livrees.h"

namespace tagrol::dossier {

struct notification {
    std::string resume;
    std::string corps;
};

struct preparation {
    // The folder, open, to enter once the work is done; nothing when it cannot be used.
    std::optional<dossier_ouvert> ouvert;
    // Why the folder could not be used or its work was not done, in French; empty when all went.
    std::string sans_travail;
    // The series made, one line each.
    std::vector<std::string> faites;
    // The problems, one line each, for standard error.
    std::vector<std::string> problemes;
    // What the player should know of a series made all the same (a text read as Windows-1252).
    std::vector<std::string> notes;
    // One for each problem newly written down or changed, in the folder's order.
    std::vector<notification> a_notifier;
    // The folder's record as the work left it, and its file's state then, none without a file:
    // what lists the folder next need not read it again while that file is unchanged.
    std::optional<registre> registre_laisse;
    std::optional<etat_connu> etat_du_registre;
    // The names the work found, when it changed none: what lists the folder next may take them,
    // and that record, while the folder stands as it is.
    std::optional<noms_du_demarrage> noms;
};

// Everything a start does in the folder, under its lock, relative to its descriptor: leaves it
// alone, and notifies why, when someone else could change its path (chemin_du_joueur.h); makes it
// (0700) when missing, removes the tool's own leftovers and dead links, links the common series
// of XDG_DATA_DIRS and the shipped ones, turns texts into series when what they make differs
// from the series, writes and removes the tool's problem files. A start with nothing changed
// writes nothing.
preparation preparer_dossier(const std::string& chemin, const series_livrees& livrees);
// The same with the common series already found; what is wrong in a common folder is told to
// whoever may write it, on standard error, and notified when it changes.
preparation preparer_dossier(const std::string& chemin, const series_livrees& livrees, const series_communes& communes);

// The texts of a folder already open and locked made into series, as preparer_dossier does.
void faire_les_textes(const dossier_ouvert& d, registre& r, preparation& p);

}  // namespace tagrol::dossier
