// Which file names are series: the chooser lists only these, and the list tool warns of the others.
#pragma once

#include <optional>
#include <string_view>

namespace tagrol::systeme {

// Why a file name is no series name.
enum class defaut_de_nom {
    vide,
    // A name with a dot has an extension: "general.txt" is a words file, not a series.
    point,
    // The name would not come back byte for byte from its text, so the chooser could not open it.
    pas_utf8,
    // A leading U+FEFF is dropped on the way to text, which would then name another file.
    marque_d_ordre,
};

// nom is a last component, without a slash; nothing when it names a series.
std::optional<defaut_de_nom> defaut_du_nom(std::string_view nom);
inline bool est_un_nom_de_serie(std::string_view nom) { return !defaut_du_nom(nom); }

}  // namespace tagrol::systeme
