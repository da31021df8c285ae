// The word count at the start of a list's first record.
#include "nombre_mots.h"

#include <algorithm>
#include <cstdint>

namespace tagrol::jeu {

namespace {

constexpr long plus_grand = INT16_MAX;
constexpr long plus_petit = INT16_MIN;

bool est_ignore(char c) { return c == ' ' || c == '\t' || c == '\n'; }
bool est_chiffre(char c) { return c >= '0' && c <= '9'; }

// Halves go to the even neighbour; decided on the digits so no float rounding creeps in.
bool arrondir_vers_le_haut(std::string_view fraction, long partie_entiere) {
    if (fraction.empty() || fraction[0] < '5') {
        return false;
    }
    if (fraction[0] > '5') {
        return true;
    }
    const bool reste_nul = std::all_of(fraction.begin() + 1, fraction.end(), [](char c) { return c == '0'; });
    return !reste_nul || partie_entiere % 2 == 1;
}

}  // namespace

nombre_lu lire_nombre(std::string_view enregistrement) {
    std::string utile;
    for (const char c : enregistrement) {
        if (!est_ignore(c)) {
            utile += c;
        }
    }

    std::size_t i = 0;
    bool negatif = false;
    if (i < utile.size() && (utile[i] == '+' || utile[i] == '-')) {
        negatif = utile[i] == '-';
        ++i;
    }
    std::string entiers;
    std::string fraction;
    for (; i < utile.size() && est_chiffre(utile[i]); ++i) {
        entiers += utile[i];
    }
    if (i < utile.size() && utile[i] == '.') {
        for (++i; i < utile.size() && est_chiffre(utile[i]); ++i) {
            fraction += utile[i];
        }
    }

    entiers.erase(0, std::min(entiers.find_first_not_of('0'), entiers.size()));
    fraction.erase(fraction.find_last_not_of('0') + 1);

    // Five digits already pass the 16-bit range, so more need not be added up.
    long partie_entiere = 0;
    if (entiers.size() > 5) {
        partie_entiere = plus_grand + 1;
    } else {
        for (const char c : entiers) {
            partie_entiere = partie_entiere * 10 + (c - '0');
        }
    }

    const bool nul = entiers.empty() && fraction.empty();
    // Appended rather than joined with +: GCC 12 warns falsely (-Wrestrict) on "literal" + string.
    std::string texte = negatif && !nul ? "-" : "";
    texte += entiers.empty() ? std::string("0") : entiers;
    if (!fraction.empty()) {
        texte += "." + fraction;
    }

    long arrondi = partie_entiere + (arrondir_vers_le_haut(fraction, partie_entiere) ? 1 : 0);
    long entier = partie_entiere;
    if (negatif) {
        arrondi = -arrondi;
        entier = -entier;
    }
    arrondi = std::clamp(arrondi, plus_petit, plus_grand);
    entier = std::clamp(entier, plus_petit, plus_grand);

    return {std::u16string(texte.begin(), texte.end()), static_cast<int>(arrondi), static_cast<int>(entier)};
}

}  // namespace tagrol::jeu
