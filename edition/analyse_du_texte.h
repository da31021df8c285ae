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
    // problem after the mark, or nothing for a line the game skips.
    std::vector<std::string> apercu;
    // The first problemes_montres, in line order, in the list tool's words.
    std::vector<listes::probleme> problemes;
    long nombre_problemes = 0;
    int nombre_mots = 0;
    // The series' bytes, the very ones tagrol-liste makes of this text; empty while a problem is left.
    std::string contenu;
};

// The text in UTF-8, lines ended by '\n'; accents are converted, as the series folder does it.
analyse_du_texte analyser(std::string_view texte);

// "N mots (200 au plus)".
std::string compteur(int nombre_mots);

// A problem as the list tool shows it, with the text's file name, its line and its column.
std::string probleme_situe(std::string_view nom_texte, const listes::probleme& p);

}  // namespace tagrol::edition
