// The common series folders: jeu-du-tagrol/series under each data directory of XDG_DATA_DIRS,
// what they hold, and how a teacher writes there.
#pragma once

#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dossier.h"
#include "verrou.h"

namespace tagrol::dossier {

// The data directories when XDG_DATA_DIRS is unset or empty, as the freedesktop rule says.
inline constexpr std::string_view donnees_par_defaut = "/usr/local/share/:/usr/share/";
// Where tagrol-liste commun creer makes the folder unless told: the administrator's, never the package's.
inline constexpr std::string_view donnees_de_l_administrateur = "/usr/local/share";

// A data directory's common folder: DONNEES/jeu-du-tagrol/series.
std::string commun_de(std::string_view donnees);
// The common folder of each absolute data directory of this XDG_DATA_DIRS (the default when
// null or empty), in its order, each once; relative entries are passed over.
std::vector<std::string> chemins_communs(const char* xdg_data_dirs);
// The same, from this process's environment.
std::vector<std::string> chemins_communs();

struct dossier_commun {
    enum class etat { absent, refuse, utilise };
    std::string chemin;
    etat e = etat::absent;
    // Why it is not used, in French.
    std::string refus;
    std::optional<dossier_ouvert> ouvert;
    // Its owner, group and mode when it was opened.
    struct stat proprietes {};
    // Whether the running user may write there as root, its owner or a member of its group:
    // only then is told what is wrong in it.
    bool modifiable = false;
};

// One common folder, checked from the root (chemin_de_root.h), Debian's staff trusted above it.
dossier_commun ouvrir_dossier_commun(const std::string& chemin);
// Each of these, in order; one that is the same directory as an earlier one is left out.
std::vector<dossier_commun> ouvrir_dossiers_communs(const std::vector<std::string>& chemins);

// The common folder of XDG_DATA_DIRS, used, that this directory is; nothing when it is none.
std::optional<dossier_commun> dossier_commun_de(const dossier_ouvert& d);

// Who may write a folder of this owner, group and mode, in French: "root et le groupe « profs »".
std::string qui_peut_ecrire(const struct stat& dossier);
// The accounts the group database names as the group's members.
std::vector<std::string> membres_du_groupe(gid_t groupe);

struct serie_commune {
    std::string nom;
    // What a player's link holds: the folder's path as given, then the name.
    std::string cible;
};
struct contenu_commun {
    // The playable series, by name.
    std::vector<serie_commune> series;
    // What is passed over, one French line each, for those who may write the folder.
    std::vector<std::string> ecartes;
};
// Only regular files with a series name, that are playable series every account may read and
// that no one outside the folder's group may change; hidden names (the lock, a writer's
// temporary names) and a text beside its series are passed over in silence.
contenu_commun lire_dossier_commun(const dossier_commun& c);

// Why these first bytes of a file of this size are no series the game can play; nothing when they are one.
std::optional<std::string> pourquoi_pas_jouable(std::string_view debut, std::int64_t taille);

// Whether a link of the player's folder is one a start made to a common series: to that name in
// the common folder of one of these data directories, or of the default ones.
bool lien_commun(std::string_view cible, std::string_view nom, const std::vector<std::string>& chemins);
bool lien_commun(std::string_view cible, std::string_view nom);

// The lock of a common folder, for those who write there. Its file is 0660, of the folder's
// group (setgid), so no pupil can open it and hold it; a start never takes it.
verrouillage verrouiller_dossier_commun(const dossier_ouvert& d);
// A series written in a common folder, 0664 whatever the umask and of the folder's group, so that
// the other teachers can change it; the file must be the running user's own, opened without
// following a link.
bool rendre_partageable(const dossier_ouvert& d, std::string_view nom);

}  // namespace tagrol::dossier
