// Which file names are series, and why one is not in French: the chooser lists only series, and the
// list tool, the folder and the editor say what keeps a name from being one.
#pragma once

#include <optional>
#include <string>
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

// Whose name a defect is told of, in the clause defaut_dit words.
enum class porteur_du_defaut {
    // The series a words file would become: "le nom de la série aurait un point".
    serie_a_venir,
    // The file the sentence speaks of: "son nom n'est pas de l'UTF-8".
    ce_fichier,
    // A name the user gave, quoted: "le nom de « x » n'est pas de l'UTF-8".
    nom_donne,
};
// The defect in French, with no capital and no full stop, for a sentence to go on from.
// nom: for nom_donne, the name as given, in bytes.
std::string defaut_dit(defaut_de_nom defaut, porteur_du_defaut porteur, std::string_view nom = {});

}  // namespace tagrol::systeme
