// Character helpers: list-file bytes to characters, file names to bytes, upper case.
#include "texte.h"

#include <algorithm>
#include <array>

namespace tagrol::texte {

namespace {

// 0x80 to 0x9F; the five unassigned bytes keep their C1 control, as Windows maps them.
constexpr std::array<char16_t, 32> zone_80_9f = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// A pair is a first half, U+D800 to U+DBFF, followed by a second half, U+DC00 to U+DFFF; either
// one alone is a lone surrogate.
bool est_premiere_moitie(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool est_seconde_moitie(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Expects a code point up to U+10FFFF that is no surrogate, and does not check it: vers_utf8 sorts
// the lone halves out first. For é, U+00E9, the top bits give 0xC0 | 3 = C3 and the low six give
// 0x80 | 0x29 = A9.
void ajouter_utf8(std::string& sortie, char32_t point) {
    if (point < 0x80) {
        sortie += static_cast<char>(point);
    } else if (point < 0x800) {
        sortie += static_cast<char>(0xC0 | (point >> 6));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    } else if (point < 0x10000) {
        sortie += static_cast<char>(0xE0 | (point >> 12));
        sortie += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    } else {
        sortie += static_cast<char>(0xF0 | (point >> 18));
        sortie += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        sortie += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        sortie += static_cast<char>(0x80 | (point & 0x3F));
    }
}

}  // namespace

char16_t depuis_windows_1252(unsigned char octet) {
    if (octet >= 0x80 && octet <= 0x9F) {
        return zone_80_9f[octet - 0x80];
    }
    // Outside 80 to 9F the byte is its own code point: E9 is é, U+00E9.
    return octet;
}

std::u16string depuis_windows_1252(std::string_view octets) {
    std::u16string texte;
    texte.reserve(octets.size());
    for (const char octet : octets) {
        texte += depuis_windows_1252(static_cast<unsigned char>(octet));
    }
    return texte;
}

std::optional<unsigned char> vers_windows_1252(char16_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
        return static_cast<unsigned char>(c);
    }
    // The position in the table gives the byte: œ, U+0153, is at index 28, so 0x80 + 28 = 9C.
    // U+0081 is in the table and comes back as 81, but U+0080 is not, as byte 80 is the euro sign,
    // so it gives nothing.
    for (std::size_t i = 0; i < zone_80_9f.size(); ++i) {
        if (zone_80_9f[i] == c) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return std::nullopt;
}

namespace {

// The length of the valid UTF-8 sequence at the start of octets and its code point, or 0.
std::pair<std::size_t, char32_t> sequence_utf8(std::string_view octets) {
    // octets must not be empty, since the first byte is read unchecked; both callers loop only
    // while bytes remain.
    const auto octet = [&](std::size_t i) { return static_cast<unsigned char>(octets[i]); };
    const unsigned char tete = octet(0);
    std::size_t longueur = 0;
    char32_t point = 0;
    char32_t minimum = 0;
    if (tete < 0x80) {
        return {1, tete};
    } else if (tete >= 0xC2 && tete <= 0xDF) {
        longueur = 2, point = tete & 0x1F, minimum = 0x80;
    } else if (tete >= 0xE0 && tete <= 0xEF) {
        longueur = 3, point = tete & 0x0F, minimum = 0x800;
    } else if (tete >= 0xF0 && tete <= 0xF4) {
        longueur = 4, point = tete & 0x07, minimum = 0x10000;
    } else {
        // Bytes that cannot start a sequence: continuation bytes 80 to BF, C0 and C1, which only
        // overlong forms would use, and F5 upward, which would pass U+10FFFF.
        return {0, 0};
    }
    if (octets.size() < longueur) {
        return {0, 0};
    }
    for (std::size_t i = 1; i < longueur; ++i) {
        if ((octet(i) & 0xC0) != 0x80) {
            return {0, 0};
        }
        // Each continuation byte adds six bits: C3 A9 starts at 3, then (3 << 6) | 0x29 gives E9.
        point = (point << 6) | (octet(i) & 0x3F);
    }
    // Overlong forms, encoded surrogates and points past U+10FFFF are not UTF-8.
    if (point < minimum || (point >= 0xD800 && point <= 0xDFFF) || point > 0x10FFFF) {
        // Refusing encoded surrogates also keeps the trip back exact: ED B2 80 would read as
        // U+DC80, which vers_utf8 writes as the single byte 80.
        return {0, 0};
    }
    return {longueur, point};
}

}  // namespace

std::u16string depuis_utf8(std::string_view octets) {
    std::u16string texte;
    texte.reserve(octets.size());
    while (!octets.empty()) {
        const auto [longueur, point] = sequence_utf8(octets);
        if (longueur == 0) {
            // Bytes below 80 always decode, so the result stays within U+DC80 to U+DCFF. Only one
            // byte is consumed, so that reading resumes at the next: E2 82 41 gives U+DCE2, U+DC82
            // and A.
            texte += static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(octets.front()));
            octets.remove_prefix(1);
            continue;
        }
        if (point >= 0x10000) {
            // For U+1F600 the rest is F600: its high bits, 3D, give D83D and its low ten, 200,
            // give DE00.
            texte += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            texte += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        } else {
            texte += static_cast<char16_t>(point);
        }
        octets.remove_prefix(longueur);
    }
    return texte;
}

std::string vers_utf8(std::u16string_view texte) {
    std::string sortie;
    sortie.reserve(texte.size());
    while (!texte.empty()) {
        const std::size_t longueur = longueur_caractere(texte);
        const char16_t c = texte.front();
        if (longueur == 2) {
            ajouter_utf8(sortie, point_de_code(texte));
        } else if (est_octet_brut(c)) {
            // Tested before the lone halves, whose range includes these: otherwise U+DCE9 would
            // become U+FFFD instead of the byte E9.
            sortie += static_cast<char>(c - 0xDC00);
        } else if (est_premiere_moitie(c) || est_seconde_moitie(c)) {
            ajouter_utf8(sortie, 0xFFFD);
        } else {
            ajouter_utf8(sortie, c);
        }
        texte.remove_prefix(longueur);
    }
    return sortie;
}

bool est_utf8(std::string_view octets) {
    while (!octets.empty()) {
        const std::size_t longueur = sequence_utf8(octets).first;
        if (longueur == 0) {
            return false;
        }
        octets.remove_prefix(longueur);
    }
    return true;
}

// Steps by whole characters so that the second half of a pair is never taken for a raw byte:
// U+1F4A9 is D83D DCA9, and DCA9 alone would match.
bool a_un_octet_brut(std::u16string_view texte) {
    for (; !texte.empty(); texte.remove_prefix(longueur_caractere(texte))) {
        if (longueur_caractere(texte) == 1 && est_octet_brut(texte.front())) {
            return true;
        }
    }
    return false;
}

std::u16string octets_bruts_remplaces(std::u16string_view texte) {
    std::u16string sortie;
    sortie.reserve(texte.size());
    for (; !texte.empty(); texte.remove_prefix(longueur_caractere(texte))) {
        const std::u16string_view caractere = texte.substr(0, longueur_caractere(texte));
        sortie +=
            caractere.size() == 1 && est_octet_brut(caractere.front()) ? std::u16string_view(u"\uFFFD") : caractere;
    }
    return sortie;
}

std::u16string en_majuscules(std::u16string texte) {
    for (char16_t& c : texte) {
        if (c >= u'a' && c <= u'z') {
            c = static_cast<char16_t>(c - u'a' + u'A');
        }
    }
    return texte;
}

std::size_t nombre_de_caracteres(std::u16string_view texte) {
    std::size_t nombre = 0;
    for (; !texte.empty(); texte.remove_prefix(longueur_caractere(texte))) {
        ++nombre;
    }
    return nombre;
}

std::size_t longueur_caractere(std::u16string_view texte) {
    if (texte.empty()) {
        return 0;
    }
    // Never 0 for a text that is not empty, even on a lone half, so the loops that remove this
    // many units always end.
    return texte.size() >= 2 && est_premiere_moitie(texte[0]) && est_seconde_moitie(texte[1]) ? 2 : 1;
}

char32_t point_de_code(std::u16string_view texte) {
    if (texte.empty()) {
        return 0;
    }
    if (longueur_caractere(texte) == 2) {
        // Undoes the split made in depuis_utf8: D83D DE00 gives 10000 + F400 + 200 = 1F600.
        return 0x10000 + ((static_cast<char32_t>(texte[0]) - 0xD800) << 10) +
               (static_cast<char32_t>(texte[1]) - 0xDC00);
    }
    return texte[0];
}

std::u16string en_decimal(long valeur) {
    const std::string chiffres = std::to_string(valeur);
    // The digits and the minus sign are ASCII, so each char widens to the same character.
    return {chiffres.begin(), chiffres.end()};
}

namespace {

// Control characters become their control pictures; those without a picture, the line and
// paragraph separators (Qt breaks a label on them) and the bidirectional controls, U+FFFD.
constexpr char16_t substitut_visible(char16_t c) {
    if (c < 0x20) {
        // The pictures follow the order of the controls: a line feed, 0A, becomes U+240A.
        return static_cast<char16_t>(0x2400 + c);
    }
    if (c == 0x7F) {
        return 0x2421;
    }
    if ((c >= 0x80 && c <= 0x9F) || c == 0x2028 || c == 0x2029 || c == 0x200E || c == 0x200F ||
        (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069)) {
        return 0xFFFD;
    }
    return c;
}

}  // namespace

// Works unit by unit without harm to pairs, since no surrogate is in a range that
// substitut_visible changes.
std::u16string nom_visible(std::u16string nom) {
    for (char16_t& c : nom) {
        c = substitut_visible(c);
    }
    return nom;
}

// Asks the same mapping as nom_visible, so a character added there is refused here too.
bool caractere_visible(char16_t c) { return substitut_visible(c) == c; }

bool visible_tel_quel(std::u16string_view nom) {
    // An empty name gives true.
    return std::all_of(nom.begin(), nom.end(), [](char16_t c) { return caractere_visible(c); });
}

}  // namespace tagrol::texte
