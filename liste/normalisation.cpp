// What one character of a words file becomes in a list.
#include "normalisation.h"

#include <array>

#include "texte.h"

namespace tagrol::outil {

namespace {

// Turns one character, given as UTF-16 units, into its replacement text: the curly apostrophe
// straightened, accents dropped on request, the rest put in upper case. Each table entry pairs a
// base with its variants, and a base may have two letters, as œ gives OE.
struct lettre_de_base {
    std::u16string_view base;
    std::u16string_view accentuees;
};

// Latin-1 and Latin Extended-A, upper and lower case alike.
constexpr std::array<lettre_de_base, 22> lettres_accentuees = {{
    {u"A", u"ÀÁÂÃÄÅàáâãäåĀāĂăĄą"},
    {u"AE", u"Ææ"},
    {u"C", u"ÇçĆćĈĉĊċČč"},
    {u"D", u"ÐðĎďĐđ"},
    {u"E", u"ÈÉÊËèéêëĒēĔĕĖėĘęĚě"},
    {u"G", u"ĜĝĞğĠġĢģ"},
    {u"H", u"ĤĥĦħ"},
    {u"I", u"ÌÍÎÏìíîïĨĩĪīĬĭĮįİı"},
    {u"IJ", u"Ĳĳ"},
    {u"J", u"Ĵĵ"},
    {u"K", u"Ķķ"},
    {u"L", u"ĹĺĻļĽľĿŀŁł"},
    {u"N", u"ÑñŃńŅņŇň"},
    {u"O", u"ÒÓÔÕÖØòóôõöøŌōŎŏŐő"},
    {u"OE", u"Œœ"},
    {u"R", u"ŔŕŖŗŘř"},
    {u"S", u"ŚśŜŝŞşŠšſ"},
    {u"T", u"ŢţŤťŦŧ"},
    {u"U", u"ÙÚÛÜùúûüŨũŪūŬŭŮůŰűŲų"},
    {u"W", u"Ŵŵ"},
    {u"Y", u"ÝýÿŶŷŸ"},
    {u"Z", u"ŹźŻżŽž"},
}};

bool est_accent_combinant(char16_t c) { return c >= 0x0300 && c <= 0x036F; }

}  // namespace

std::u16string normaliser(std::u16string_view caractere, bool sans_accents) {
    // A surrogate pair has two units, so it passes through unchanged, as does empty input.
    if (caractere.size() != 1) {
        return std::u16string(caractere);
    }
    const char16_t c = caractere[0];
    if (c == u'’') {
        return u"'";
    }
    if (sans_accents) {
        // An "e" followed by U+0301 gives "E", then nothing: the same result as a single "é".
        if (est_accent_combinant(c)) {
            return {};
        }
        // Bases are already upper case, so a match skips en_majuscules.
        for (const lettre_de_base& lettre : lettres_accentuees) {
            if (lettre.accentuees.find(c) != std::u16string_view::npos) {
                return std::u16string(lettre.base);
            }
        }
    }
    return en_majuscules(std::u16string(1, c));
}

}  // namespace tagrol::outil
