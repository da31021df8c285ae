// Which file names are series.
#include "nom_de_serie.h"

#include <algorithm>
#include <string>

#include "texte.h"

namespace tagrol::systeme {

std::optional<defaut_de_nom> defaut_du_nom(std::string_view nom) {
    if (nom.empty()) {
        return defaut_de_nom::vide;
    }
    // A dot is never part of another character in UTF-8, so the bytes alone tell.
    if (nom.find('.') != std::string_view::npos) {
        return defaut_de_nom::point;
    }
    // Most names are plain ASCII: the chooser tests every entry of a directory, and these need no
    // trip through text.
    if (std::all_of(nom.begin(), nom.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return std::nullopt;
    }
    const std::u16string texte = texte::depuis_utf8(nom);
    if (texte::a_un_octet_brut(texte)) {
        return defaut_de_nom::pas_utf8;
    }
    if (texte.front() == u'\uFEFF') {
        return defaut_de_nom::marque_d_ordre;
    }
    return std::nullopt;
}

}  // namespace tagrol::systeme
