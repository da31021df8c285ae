// What a series' text becomes as it is typed: each line's word, the problems, the count, the bytes.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "fabrication.h"

namespace tagrol::edition {

// The editor shows this many problems; past them, one line says how many more there are.
inline constexpr long problemes_montres = 100;
// What stands before a line's problem, beside it.
inline constexpr std::string_view marque_probleme = "✗";

struct analyse_du_texte {
    // One entry per line of the text, in UTF-8: the word it becomes in the game, its first
    // problem after the mark (without the line, which stands beside it), or nothing for a line
    // the game skips.
    std::vector<std::string> apercu;
    // The first problemes_montres, in line order, in the list tool's words.
    std::vector<listes::probleme> problemes;
    long nombre_problemes = 0;
    // Lines that are neither blank nor remarks; among them, those the game takes as they are
    // and those with a problem.
    int nombre_mots = 0;
    int mots_jouables = 0;
    int lignes_a_corriger = 0;
    // The series' bytes, the very ones tagrol-liste makes of this text; empty while a problem is left.
    std::string contenu;

    friend bool operator==(const analyse_du_texte&, const analyse_du_texte&) = default;
};

// The text in UTF-8, lines ended by '\n'; accents are converted, as the series folder does it.
analyse_du_texte analyser(std::string_view texte);

// A line's mark when none of its problems is among those shown: its word, the mark alone for a
// line with a problem, nothing for a line the game skips. ligne in UTF-8, without its line end.
std::string marque_seule(std::string_view ligne);

// "12 mots jouables, 4 lignes à corriger"; the most a series holds is said once it is passed.
std::string compteur(const analyse_du_texte& analyse);

// A problem as the list of problems shows it: "Ligne 3 : « CM2 » : les chiffres ne se jouent
// pas ; écrivez-les en lettres". The player edits a series, not a file: no file name.
std::string probleme_situe(const listes::probleme& p);

}  // namespace tagrol::edition
