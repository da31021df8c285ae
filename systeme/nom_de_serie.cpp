// Which file names are series, and why one is not in French.
#include "nom_de_serie.h"

#include <algorithm>
#include <string>

#include "citation.h"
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
    if (!texte::est_utf8(nom)) {
        return defaut_de_nom::pas_utf8;
    }
    // U+FEFF in UTF-8.
    if (nom.starts_with("\xEF\xBB\xBF")) {
        return defaut_de_nom::marque_d_ordre;
    }
    return std::nullopt;
}

std::string defaut_dit(defaut_de_nom defaut, porteur_du_defaut porteur, std::string_view nom) {
    if (porteur == porteur_du_defaut::serie_a_venir) {
        switch (defaut) {
            case defaut_de_nom::vide:
                return "le nom de la série serait vide";
            case defaut_de_nom::point:
                return "le nom de la série aurait un point";
            case defaut_de_nom::pas_utf8:
                return "le nom de la série ne serait pas de l'UTF-8";
            case defaut_de_nom::marque_d_ordre:
                return "le nom de la série commencerait par une marque d'ordre des octets";
        }
        return {};
    }
    const std::string sujet =
        porteur == porteur_du_defaut::ce_fichier ? "son nom" : "le nom de " + nom_entre_guillemets(nom);
    switch (defaut) {
        case defaut_de_nom::vide:
            return sujet + " est vide";
        case defaut_de_nom::point:
            return porteur == porteur_du_defaut::ce_fichier ? sujet + " a un point"
                                                            : nom_entre_guillemets(nom) + " a un point dans son nom";
        case defaut_de_nom::pas_utf8:
            return sujet + " n'est pas de l'UTF-8";
        case defaut_de_nom::marque_d_ordre:
            return sujet + " commence par une marque d'ordre des octets (U+FEFF)";
    }
    return {};
}

}  // namespace tagrol::systeme
