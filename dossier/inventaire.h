// Every series of the player's folder with its state, as an editor lists them: each file read once.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "dossier.h"
#include "noms_du_dossier.h"
#include "registre.h"
#include "series_livrees.h"

namespace tagrol::dossier {

enum class etat_serie {
    // The game plays it as its text says.
    jouable,
    // Its text has problems; the series in play, if any, is the one made before.
    problemes,
    // Its text is good but not made into the series yet.
    texte_a_faire,
    // A series the game ships: read only.
    livree,
    // A shipped series the player took out of the folder: it can be brought back.
    livree_masquee,
    // A file the chooser offers that holds no series, such as a text saved without ".txt".
    pas_une_serie,
    // A text whose name the game does not take (NOM.TXT, NOM.txt.txt).
    nom_a_corriger,
};

// A common series (dossiers_communs.h) as it stands for this player.
struct place_commune {
    // The common folder, its path as XDG_DATA_DIRS gives it.
    std::string dossier;
    // The player may change it there: root, or a member of the folder's group.
    bool modifiable = false;
    enum class en_jeu {
        // The player's folder links it: the game offers it.
        oui,
        // A series of the player's own has its name: the game offers hers instead.
        la_sienne,
        // The player took it out of her game; it can be brought back.
        masquee,
        // Shared since her last start: the next one links it.
        au_prochain_demarrage,
    };
    en_jeu jeu = en_jeu::oui;
};

struct serie_inventoriee {
    // The series' name; for a name to correct, the file's own, with stand-ins for what is not
    // UTF-8 or would break a line.
    std::string nom;
    etat_serie etat = etat_serie::jouable;
    // Of the series file, as the game will play it.
    int nombre_mots = 0;
    // Of its text.
    long nombre_problemes = 0;
    bool a_une_serie = false;
    bool a_un_texte = false;
    // The series file is a link: its bytes are not its own, and a start replaces the launcher's.
    bool lien = false;
    // The text's name that would make the file a series, when a rename mends it.
    std::string nom_corrige;
    // For a name to correct: what the list tool says to do, in French.
    std::string conseil_de_l_outil;
    // When nom_corrige is given: the file's real name, the one the rename takes.
    std::string fichier;
    // A common series: in a common folder, not in the player's.
    std::optional<place_commune> commune;
    // A series of the player's own whose name a common series also has: that folder, whose
    // series the game does not offer her.
    std::string commune_cachee;
};

// The folder's names as a start's work found them, each with what it is, and the folder's own
// state once that work was done, which changed none of them.
struct noms_du_demarrage {
    std::vector<dossier_ouvert::entree> entrees;
    // One for each entry.
    std::vector<nom_du_dossier::sorte> sortes;
    etat_connu dossier;
};

// Every series, text and near-series of the folder, in the order of their names' bytes; nothing
// when the folder cannot be listed. Each text and each series file is opened once at most: a text
// the folder's record says made the series that stands, both unchanged since, is not read.
std::vector<serie_inventoriee> inventorier(const dossier_ouvert& d, const series_livrees& livrees);
// The same, with the folder's record as it is on disk.
std::vector<serie_inventoriee> inventorier(const dossier_ouvert& d, const series_livrees& livrees, const registre& r);
// The same from what the start's work just found, with the record it left, the folder still in
// the state that work left it: its names, and the texts that work found made into the series that
// stand, neither file asked again. What lists the folder right after a start need not do the
// same work twice.
std::vector<serie_inventoriee> inventorier(const dossier_ouvert& d, const series_livrees& livrees, const registre& r,
                                           const noms_du_demarrage& noms);

}  // namespace tagrol::dossier
