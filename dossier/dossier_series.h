// The player's series folder, and the series name a words file gives there.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tagrol::dossier {

// jeu-du-tagrol/series under XDG_DATA_HOME when that is an absolute path, else under
// HOME/.local/share; nothing when neither gives an absolute path. Either may be null.
std::optional<std::string> dossier_des_series(const char* xdg_data_home, const char* home);
// The same, from this process's environment.
std::optional<std::string> dossier_des_series();
// What the user is told when dossier_des_series gives nothing.
inline constexpr std::string_view pas_de_dossier_des_series =
    "ni XDG_DATA_HOME ni HOME n'est un chemin absolu : pas de dossier des séries";

struct nom_serie {
    std::string nom;
    // Why the name is no series the chooser lists, in French; empty when it is one.
    std::string refus;
};
// The file's own name without a final lower-case ".txt".
nom_serie nom_depuis_texte(std::string_view chemin_texte);

}  // namespace tagrol::dossier
