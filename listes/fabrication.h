// Making a list from a words file: one word or expression a line, in UTF-8.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "affichage_liste.h"

namespace tagrol::listes {

struct probleme {
    // From 1; 0 when the problem is the file's as a whole.
    int ligne = 0;
    // In characters, from 1; 0 when the problem is the line's as a whole.
    int colonne = 0;
    // The line quoted, what is wrong with it and what to do: "« CM2 » : les chiffres ne se
    // jouent pas ; écrivez-les en lettres".
    std::string texte;
    // The same without the line, for where the line stands beside it: "les chiffres ne se
    // jouent pas ; écrivez-les en lettres".
    std::string raison;

    friend bool operator==(const probleme&, const probleme&) = default;
};

struct fabrication {
    // The first ones, as many as asked, in line order. Where there is any, there is no list.
    std::vector<probleme> problemes;
    // All of them, those not kept included.
    long nombre_problemes = 0;
    // The list's bytes, as the game reads them.
    std::string contenu;
    // The lines that are neither blank nor remarks: each one a word.
    int nombre_mots = 0;
    // Among them, those without a problem of their own, and those with one. A word past the
    // 200th is playable though no list holds it: the count says so, not the word.
    int mots_jouables = 0;
    int lignes_a_corriger = 0;
    // Not UTF-8, and read as Windows-1252: the user should know that the text was converted.
    bool windows_1252 = false;
};

// How every words text becomes a series unless the list tool is told --strict: a teacher writes
// "élan" as it is spelt, and the game's tiles are A to Z, so the accent goes rather than the word.
inline constexpr bool sans_accents_par_defaut = true;

// Blank lines and lines starting with # are skipped, spaces, tabs and the carriage returns
// of Windows line ends around a word are dropped, and each character is normalised.
// A file of nothing but wrong lines gives a problem a line: only the first problemes_gardes are kept.
fabrication fabriquer(std::string_view texte, bool sans_accents, long problemes_gardes = problemes_montres);

// "mots.txt, ligne 3 : ..."; the column is for a program to go to, the message says where.
std::string situer(std::string_view nom, const probleme& p);

}  // namespace tagrol::listes
