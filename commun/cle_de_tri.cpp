// The chooser's order for names of plain letters, digits and spaces, worked out without the collator.
#include "cle_de_tri.h"

#include <array>
#include <cstdint>

namespace tagrol::commun {

namespace {

// The collator's first level, in Unicode's default order, which French keeps: the space, the
// marks, the numbers, then the letters. The end of a name comes before all.
constexpr char fin_des_lettres = 0x00;
constexpr char nombre = 0x05;
constexpr char lettre_a = 0x10;

constexpr std::array<char, 0x80> primaires_ascii = [] {
    std::array<char, 0x80> p{};
    p[' '] = 0x01;
    p['_'] = 0x02;
    p['-'] = 0x03;
    p['\''] = 0x04;
    for (char c = 'a'; c <= 'z'; ++c) {
        p[static_cast<std::size_t>(c)] = static_cast<char>(lettre_a + (c - 'a'));
        p[static_cast<std::size_t>(c - 'a' + 'A')] = static_cast<char>(lettre_a + (c - 'a'));
    }
    return p;
}();

// Its second level: no accent, below every accent, then the accents in the order of Unicode's
// weights for them.
enum accent : char { sans = 0x01, aigu, grave, circonflexe, rond, trema, tilde, cedille };

struct lettre_accentuee {
    // The letter without its accent, in lower case; 0 for none this key knows.
    char base;
    accent marque;
};

// From U+00C0, capitals then small letters; Æ, Ð, Ø, Þ, ß and the signs are the collator's alone.
constexpr std::array<lettre_accentuee, 0x20> latin_1 = {{
    {'a', grave}, {'a', aigu},    {'a', circonflexe}, {'a', tilde},       {'a', trema},       {'a', rond},
    {0, sans},    {'c', cedille}, {'e', grave},       {'e', aigu},        {'e', circonflexe}, {'e', trema},
    {'i', grave}, {'i', aigu},    {'i', circonflexe}, {'i', trema},       {0, sans},          {'n', tilde},
    {'o', grave}, {'o', aigu},    {'o', circonflexe}, {'o', tilde},       {'o', trema},       {0, sans},
    {0, sans},    {'u', grave},   {'u', aigu},        {'u', circonflexe}, {'u', trema},       {'y', aigu},
    {0, sans},    {0, sans},
}};

bool est_un_chiffre(char16_t c) { return c >= u'0' && c <= u'9'; }

}  // namespace

std::optional<std::string> cle_simple(const QString& nom) {
    const char16_t* const debut = reinterpret_cast<const char16_t*>(nom.utf16());
    const char16_t* const fin = debut + nom.size();
    // A file name has 255 bytes at most; its second level, two bytes a character at most.
    std::array<char, 2 * 255> second;
    std::size_t longueur_du_second = 0;
    std::string premier;
    // Both levels and what parts them, in one allocation.
    premier.reserve(4 * static_cast<std::size_t>(nom.size()) + 1);
    for (const char16_t* c = debut; c != fin;) {
        if (longueur_du_second + 2 > second.size()) {
            return std::nullopt;
        }
        if (est_un_chiffre(*c)) {
            // A number by its value: its length without the zeros in front, then its digits.
            const char16_t* apres = c;
            while (apres != fin && est_un_chiffre(*apres)) {
                ++apres;
            }
            while (apres - c > 1 && *c == u'0') {
                ++c;
            }
            if (apres - c > 200) {
                return std::nullopt;
            }
            premier += nombre;
            premier += static_cast<char>(apres - c);
            for (; c != apres; ++c) {
                premier += static_cast<char>(*c);
            }
            second[longueur_du_second++] = sans;
            continue;
        }
        char poids = 0;
        accent marque = sans;
        if (*c < 0x80) {
            poids = primaires_ascii[*c];
        } else if (*c >= 0xC0 && *c <= 0xFF) {
            const lettre_accentuee& l = latin_1[(*c - 0xC0) % 0x20];
            if (l.base != 0) {
                poids = primaires_ascii[static_cast<std::size_t>(l.base)];
                marque = l.marque;
            }
        }
        if (poids == 0) {
            return std::nullopt;
        }
        premier += poids;
        // A letter's accent comes after the letter's own weight, as it does in the collator.
        second[longueur_du_second++] = sans;
        if (marque != sans) {
            second[longueur_du_second++] = marque;
        }
        ++c;
    }
    premier += fin_des_lettres;
    premier.append(second.data(), longueur_du_second);
    return premier;
}

}  // namespace tagrol::commun
