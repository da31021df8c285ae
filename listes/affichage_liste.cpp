// How the list messages show characters, counts and a list that cannot be opened, in French.
#include "affichage_liste.h"

#include <cstdio>

#include "texte.h"

namespace tagrol::listes {

std::string caractere_montre(std::u16string_view caractere) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(texte::point_de_code(caractere)));
    return systeme::entre_guillemets(caractere) + " (" + code + ")";
}

std::string sans_tuile(std::u16string_view caractere) {
    return "le caractère " + caractere_montre(caractere) + " n'a pas de tuile";
}

std::string compter(long nombre, std::string_view singulier, std::string_view pluriel) {
    return std::to_string(nombre) + " " + std::string(nombre > 1 || nombre < -1 ? pluriel : singulier);
}

std::string autres_problemes(long nombre) {
    return "… et " + std::to_string(nombre) + (nombre > 1 ? " autres problèmes" : " autre problème");
}

std::string raison(const jeu::refus_liste& refus) {
    return refus.erreur ? raison(*refus.erreur) : "ce n'est pas un fichier ordinaire";
}

}  // namespace tagrol::listes
