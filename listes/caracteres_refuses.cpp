// A character the game does not play, told as a teacher would say it, whatever its kind.
#include "caracteres_refuses.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "affichage_liste.h"
#include "texte.h"

namespace tagrol::listes {

namespace {

// Sorts one character, given as UTF-16, into a kind and words the French refusal that goes with
// it. sorte_de tries constant tables of code point ranges in turn, and the two message builders,
// ne_se_joue_pas and refus_du_caractere, switch on the kind it gives: the first says what is
// wrong, the second also where or why and what to do. Invisible characters go through a second
// sorting, genre_de, which picks their name and their remedy. Nothing is kept between calls, so no
// order of calls is needed.
struct plage {
    char32_t premier;
    char32_t dernier;
};

// Both bounds belong to a range, so a single character is written twice, as {0x00B9, 0x00B9}. The
// scan is linear and asks no order of the table.
template <std::size_t n>
constexpr bool dans(const std::array<plage, n>& plages, char32_t c) {
    return std::any_of(plages.begin(), plages.end(), [c](const plage& p) { return c >= p.premier && c <= p.dernier; });
}

// Digits of every script a words text may come from, with the superscripts, fractions and
// circled numbers a word processor makes of them.
constexpr std::array<plage, 17> chiffres = {{
    {0x0030, 0x0039},
    {0x00B2, 0x00B3},
    {0x00B9, 0x00B9},
    {0x00BC, 0x00BE},
    {0x0660, 0x0669},
    {0x06F0, 0x06F9},
    {0x0966, 0x096F},
    {0x09E6, 0x09EF},
    {0x2070, 0x2070},
    {0x2074, 0x2079},
    {0x2080, 0x2089},
    {0x2150, 0x2189},
    {0x2460, 0x249B},
    {0x24EA, 0x24FF},
    {0x2776, 0x2793},
    {0xFF10, 0xFF19},
    {0x1D7CE, 0x1D7FF},
}};

// What a reader sees as nothing, or as a plain space.
constexpr std::array<plage, 21> invisibles = {{
    {0x0000, 0x001F},   {0x007F, 0x00A0},   {0x00AD, 0x00AD},   {0x034F, 0x034F}, {0x061C, 0x061C}, {0x115F, 0x1160},
    {0x1680, 0x1680},   {0x17B4, 0x17B5},   {0x180B, 0x180F},   {0x2000, 0x200F}, {0x2028, 0x202F}, {0x205F, 0x206F},
    {0x3000, 0x3000},   {0x3164, 0x3164},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF}, {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFFB},
    {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
}};

// Among them, those a reader takes for a plain space: each asks to be typed again as one.
enum class genre_invisible { tabulation, insecable, autre_espace, autre };

// Meant for a character that sorte_de finds invisible: one that matches no test here comes out as
// autre, even a visible one.
genre_invisible genre_de(char32_t c) {
    if (c == u'\t') {
        return genre_invisible::tabulation;
    }
    // U+2007 lies inside the 0x2000 to 0x200A range tested below, so the non-breaking spaces must
    // be picked out first.
    if (c == 0x00A0 || c == 0x2007 || c == 0x202F) {
        return genre_invisible::insecable;
    }
    // The range stops at U+200A: U+200B has no width, so it falls to autre and is to be erased
    // rather than replaced by a space.
    if (c == 0x1680 || c == 0x205F || c == 0x3000 || (c >= 0x2000 && c <= 0x200A)) {
        return genre_invisible::autre_espace;
    }
    return genre_invisible::autre;
}

// Marks drawn over a letter. The signs of the Indic blocks are not here: U+093E lies in 0x0900 to
// 0x0DFF of lettres and is told as a letter.
constexpr std::array<plage, 8> accents = {{
    {0x0300, 0x036F},
    {0x0483, 0x0489},
    {0x0591, 0x05C7},
    {0x064B, 0x065F},
    {0x1AB0, 0x1AFF},
    {0x1DC0, 0x1DFF},
    {0x20D0, 0x20FF},
    {0xFE20, 0xFE2F},
}};

// Letters of the alphabets a pupil's words may be copied from; their signs are cut out.
constexpr std::array<plage, 33> lettres = {{
    {0x0041, 0x005A}, {0x0061, 0x007A}, {0x00AA, 0x00AA},   {0x00B5, 0x00B5}, {0x00BA, 0x00BA}, {0x00C0, 0x00D6},
    {0x00D8, 0x00F6}, {0x00F8, 0x02AF}, {0x0370, 0x0373},   {0x0376, 0x037D}, {0x037F, 0x0383}, {0x0386, 0x0386},
    {0x0388, 0x03FF}, {0x0400, 0x0481}, {0x048A, 0x052F},   {0x0531, 0x0556}, {0x0561, 0x0587}, {0x05D0, 0x05EA},
    {0x0620, 0x064A}, {0x0671, 0x06D3}, {0x0900, 0x0DFF},   {0x0E01, 0x0E30}, {0x10A0, 0x10FF}, {0x1100, 0x11FF},
    {0x1E00, 0x1FBC}, {0x3041, 0x3096}, {0x30A1, 0x30FA},   {0x3400, 0x4DBF}, {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3},
    {0xFF21, 0xFF3A}, {0xFF41, 0xFF5A}, {0x20000, 0x3FFFF},
}};

// Four hexadecimal digits at least, more when needed: a tab gives "U+0009", a surrogate pair may
// give "U+1D173". Even eight digits with the prefix and the final zero take 11 of the 16 bytes.
std::string point_de_code(std::u16string_view caractere) {
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(texte::point_de_code(caractere)));
    return code;
}

}  // namespace

// The tables overlap, so the order of the tests decides. Whether the character can be played is
// not checked: "A" comes out as lettre, and the reader of lines asks only about characters it has
// already found without a tile.
sorte_de_caractere sorte_de(std::u16string_view caractere) {
    const char32_t c = texte::point_de_code(caractere);
    // Before the tables, since lettres holds a to z too and would hide this kind.
    if (c >= u'a' && c <= u'z') {
        return sorte_de_caractere::minuscule;
    }
    // No table holds U+FFFD; without this test it would be told as a sign.
    if (c == 0xFFFD) {
        return sorte_de_caractere::illisible;
    }
    // Digits before letters: the Indic blocks hold both.
    if (dans(chiffres, c)) {
        return sorte_de_caractere::chiffre;
    }
    // Before accents and letters: U+034F is also in the accents' range and U+115F in the letters',
    // yet neither shows anything to quote.
    if (dans(invisibles, c)) {
        return sorte_de_caractere::invisible;
    }
    if (dans(accents, c)) {
        return sorte_de_caractere::accent;
    }
    if (dans(lettres, c)) {
        return sorte_de_caractere::lettre;
    }
    // Whatever no table holds, including a letter of an alphabet that lettres leaves out.
    return sorte_de_caractere::signe;
}

// The kind is not checked here. lire_mots also calls this directly, for control characters: U+001B
// gives "un caractère invisible (U+001B)".
std::string caractere_invisible(std::u16string_view caractere) {
    const std::string code = " (" + point_de_code(caractere) + ")";
    switch (genre_de(texte::point_de_code(caractere))) {
        case genre_invisible::tabulation:
            return "une tabulation" + code;
        case genre_invisible::insecable:
            return "une espace insécable" + code;
        case genre_invisible::autre_espace:
            return "une espace qui n'est pas l'espace ordinaire" + code;
        case genre_invisible::autre:
            break;
    }
    return "un caractère invisible" + code;
}

// Visible characters are quoted through citer; accents and invisible ones are given by code point,
// as a quotation would show them badly or not at all.
std::string ne_se_joue_pas(std::u16string_view caractere) {
    switch (sorte_de(caractere)) {
        case sorte_de_caractere::chiffre:
            return "les chiffres ne se jouent pas";
        case sorte_de_caractere::signe:
            return "le signe " + citer(caractere) + " ne se joue pas";
        case sorte_de_caractere::illisible:
            return "un caractère illisible, " + citer(caractere) + ", ne se joue pas";
        case sorte_de_caractere::invisible:
            return caractere_invisible(caractere) + " ne se joue pas";
        case sorte_de_caractere::accent:
            return "un accent (" + point_de_code(caractere) + ") ne se joue pas";
        case sorte_de_caractere::lettre:
            return "la lettre " + citer(caractere) + " ne se joue pas";
        case sorte_de_caractere::minuscule:
            return "la minuscule " + citer(caractere) + " ne se joue pas";
    }
    // Each kind returns above; this only gives the function an end.
    return {};
}

std::string refus_du_caractere(std::u16string_view caractere, std::u16string_view avant) {
    // Only the invisible case uses it: the reader cannot see the character, so the text before it
    // tells the place.
    const std::string ou = avant.empty() ? std::string("au début") : "après " + citer_la_fin(avant);
    switch (sorte_de(caractere)) {
        case sorte_de_caractere::chiffre:
            return "les chiffres ne se jouent pas ; écrivez-les en lettres";
        case sorte_de_caractere::signe:
            return "le signe " + citer(caractere) +
                   " ne se joue pas ; seuls l'espace, l'apostrophe et le trait d'union se jouent";
        case sorte_de_caractere::illisible:
            return "un caractère illisible, " + citer(caractere) + ", ne se joue pas ; retapez ce qu'il remplace";
        case sorte_de_caractere::invisible: {
            // Spaces and tabs part words, so they are replaced; the rest is erased. U+00A0 gets
            // "mettez une espace ordinaire à sa place", U+200B "effacez-le".
            const genre_invisible genre = genre_de(texte::point_de_code(caractere));
            return caractere_invisible(caractere) + ", " + ou + ", ne se joue pas ; " +
                   (genre == genre_invisible::tabulation ? "mettez une espace à sa place"
                    : genre == genre_invisible::autre    ? "effacez-le"
                                                         : "mettez une espace ordinaire à sa place");
        }
        case sorte_de_caractere::accent:
            // One character of avant is enough, the one the mark is drawn over: after "ele",
            // U+0301 is told as the accent on the last "e".
            return (avant.empty() ? std::string("un accent seul") : "l'accent sur " + citer_la_fin(avant, 1)) +
                   " ne se joue pas ; effacez-le";
        case sorte_de_caractere::lettre:
            return "la lettre " + citer(caractere) + " ne se joue pas ; seules les lettres de A à Z se jouent";
        case sorte_de_caractere::minuscule:
            return "la minuscule " + citer(caractere) + " ne se joue pas ; seules les majuscules de A à Z se jouent";
    }
    return {};
}

}  // namespace tagrol::listes
