// One line of a words text read on its own: whether it is a word, the word, and its own problems.
#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "fabrication.h"

namespace tagrol::listes {

struct ligne_de_mots {
    // Neither blank nor a remark: a word of the series, good or not.
    bool compte = false;
    // A character without a tile: no list holds it, whatever else it has.
    bool refusee = false;
    // As written, blanks around it cut off: a view into the line read.
    std::u16string_view ecrit;
    // The word it becomes in the game; empty when nothing is left of it. Where it is refused, a
    // refused character stands as U+FFFD.
    std::u16string mot;
    // Its own problems, in the order they are told, each with its column and without its line:
    // only the first ones asked for are written out, all of them are counted.
    std::vector<probleme> propres;
    long nombre_propres = 0;

    // A line to mend: a problem of its own, or a byte that is not text, which is said at the
    // text's first such line only.
    bool a_corriger() const { return refusee || nombre_propres > 0; }
};

// A problem of a line as a whole: the line quoted, then what is wrong and what to do.
probleme sur_la_ligne(const std::string& citation, std::string raison);

// Reads the lines of one text, in order: what one line says of the others is the series' rules'.
class lecteur_de_lignes {
public:
    explicit lecteur_de_lignes(bool sans_accents) : sans_accents_(sans_accents) {}

    // ligne without its line end; its first messages_voulus problems written out. The reading's
    // ecrit looks into ligne, which must outlive it.
    ligne_de_mots lire(std::u16string_view ligne, long messages_voulus);

private:
    bool sans_accents_;
    // A text that could not be read as text is said so once, at its first such line.
    bool octet_brut_dit_ = false;
    // The faults told on the line being read; kept from line to line, as most lines have none.
    std::unordered_set<std::u16string> deja_dits_;
};

}  // namespace tagrol::listes
