// What the lines of a series say of one another: the word past the 200th, a word written twice, no word at all.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "fabrication.h"
#include "ligne_de_mots.h"

namespace tagrol::listes {

// Takes the lines that count (words, good or not) in their order.
class regles_de_serie {
public:
    struct premiere_ligne {
        int numero;
        std::u16string_view ecrit;
    };
    // What the lines before say of this one. Most lines have nothing said of them: the messages
    // are made apart, for those that have.
    struct avis {
        // The word past the most a series holds: told before the line's own problems.
        bool au_dela = false;
        // Its word was at this line before: told after them.
        std::optional<premiere_ligne> deja_vu;
        // Its word goes in the list, once the text has no problem left.
        bool dans_la_liste = false;
    };

    // numero from 1; lue must outlive this, since a word's first line is quoted again.
    avis prendre(int numero, const ligne_de_mots& lue);
    int nombre_mots() const { return nombre_mots_; }

    static probleme au_dela(int numero, const ligne_de_mots& lue);
    static probleme deja_vu(int numero, const ligne_de_mots& lue, const premiere_ligne& premiere);

private:
    int nombre_mots_ = 0;
    std::unordered_map<std::u16string, premiere_ligne> premieres_;
};

// A text without a word, told for the text as a whole.
probleme sans_aucun_mot();

// The series' bytes: the record of the number of words, then one record a word.
std::string enregistrement_du_nombre(int nombre_mots);
void ajouter_enregistrement(std::string& contenu, std::u16string_view mot);

}  // namespace tagrol::listes
