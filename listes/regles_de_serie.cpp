// What the lines of a series say of one another: the word past the 200th, a word written twice, no word at all.
#include "regles_de_serie.h"

#include "affichage_liste.h"
#include "fichier_liste.h"
#include "texte.h"

namespace tagrol::listes {

regles_de_serie::avis regles_de_serie::prendre(int numero, const ligne_de_mots& lue) {
    avis a;
    a.au_dela = ++nombre_mots_ == jeu::mots_par_liste + 1;
    // Past the cap the list is refused already: a word there is checked on its own, since it
    // can go in no list, and a long file costs no more than a read.
    if (lue.refusee || lue.mot.empty() || nombre_mots_ > jeu::mots_par_liste) {
        return a;
    }
    a.dans_la_liste = true;
    const auto place = premieres_.emplace(lue.mot, premiere_ligne{numero, lue.ecrit});
    if (!place.second) {
        a.deja_vu = place.first->second;
    }
    return a;
}

probleme regles_de_serie::au_dela(int numero, const ligne_de_mots& lue) {
    probleme p =
        sur_la_ligne(citer(lue.ecrit), "c'est le " + std::to_string(jeu::mots_par_liste + 1) +
                                           "e mot, et une série en tient " + std::to_string(jeu::mots_par_liste) +
                                           " au plus ; retirez des mots ou faites-en une autre série");
    p.ligne = numero;
    return p;
}

probleme regles_de_serie::deja_vu(int numero, const ligne_de_mots& lue, const premiere_ligne& premiere) {
    std::string raison = "déjà à la ligne " + std::to_string(premiere.numero);
    // "Chat" and "chat", "été" and "ete" are one word in the game, but two to the eye.
    if (premiere.ecrit != lue.ecrit) {
        raison += ", écrit " + citer(premiere.ecrit) + " : les deux font " + citer(lue.mot) + " dans le jeu";
    }
    raison += " ; effacez l'une des deux lignes";
    return {numero, 0, citer(lue.ecrit) + " est " + raison, std::move(raison)};
}

probleme sans_aucun_mot() {
    const std::string texte = "aucun mot : écrivez un mot par ligne";
    return {0, 0, texte, texte};
}

namespace {

void ajouter_en_enregistrement(std::string& contenu, std::string_view octets) {
    const std::size_t debut = contenu.size();
    contenu.append(octets);
    contenu.resize(debut + jeu::longueur_enreg, ' ');
}

}  // namespace

std::string enregistrement_du_nombre(int nombre_mots) {
    std::string contenu;
    ajouter_en_enregistrement(contenu, std::to_string(nombre_mots));
    return contenu;
}

void ajouter_enregistrement(std::string& contenu, std::u16string_view mot) {
    std::string octets;
    for (const char16_t c : mot) {
        if (const auto octet = texte::vers_windows_1252(c)) {
            octets += static_cast<char>(*octet);
        }
    }
    ajouter_en_enregistrement(contenu, octets);
}

}  // namespace tagrol::listes
