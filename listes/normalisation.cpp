// What one character of a words file becomes in a list.
#include "normalisation.h"

#include <array>

#include "texte.h"

namespace tagrol::listes {

namespace {

struct lettre_de_base {
    std::u16string_view base;
    std::u16string_view accentuees;
};

// Latin-1 and Latin Extended-A, upper and lower case alike, with the letters that have no tile but
// a usual spelling in capitals (ß as SS, Þ as TH, Ø as O), and the capital sharp s beyond them.
constexpr std::array<lettre_de_base, 24> lettres_accentuees = {{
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
    {u"SS", u"ßẞ"},
    {u"T", u"ŢţŤťŦŧ"},
    {u"TH", u"Þþ"},
    {u"U", u"ÙÚÛÜùúûüŨũŪūŬŭŮůŰűŲų"},
    {u"W", u"Ŵŵ"},
    {u"Y", u"ÝýÿŶŷŸ"},
    {u"Z", u"ŹźŻżŽž"},
}};

// All but ẞ are in U+00C0..U+017F; the table above read once into a direct index, since searching
// it for every character made accent removal 5x a plain conversion.
constexpr char16_t premiere_accentuee = 0x00C0;
constexpr char16_t derniere_accentuee = 0x017F;
using index_des_bases = std::array<std::u16string_view, derniere_accentuee - premiere_accentuee + 1>;

constexpr index_des_bases indexer() {
    index_des_bases index{};
    for (const lettre_de_base& lettre : lettres_accentuees) {
        for (const char16_t c : lettre.accentuees) {
            if (c >= premiere_accentuee && c <= derniere_accentuee) {
                index.at(c - premiere_accentuee) = lettre.base;
            }
        }
    }
    return index;
}
constexpr index_des_bases bases = indexer();

// A letter past the index: rare enough in a words file to be looked for in the table itself.
std::u16string_view base_hors_index(char16_t c) {
    for (const lettre_de_base& lettre : lettres_accentuees) {
        if (lettre.accentuees.find(c) != std::u16string_view::npos) {
            return lettre.base;
        }
    }
    return {};
}

bool est_accent_combinant(char16_t c) { return c >= 0x0300 && c <= 0x036F; }

}  // namespace

std::u16string normaliser(std::u16string_view caractere, bool sans_accents) {
    if (caractere.size() != 1) {
        return std::u16string(caractere);
    }
    const char16_t c = caractere[0];
    if (c < 0x80) {
        return std::u16string(1, c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c);
    }
    if (c == u'’') {
        return u"'";
    }
    // A word processor turns a typed hyphen into a dash; nobody can tell them apart on the screen.
    if (c == u'‐' || c == u'‑' || c == u'‒' || c == u'–' || c == u'—' || c == u'−') {
        return u"-";
    }
    if (sans_accents) {
        if (est_accent_combinant(c)) {
            return {};
        }
        const std::u16string_view base = c >= premiere_accentuee && c <= derniere_accentuee
                                             ? bases.at(c - premiere_accentuee)
                                             : (c > derniere_accentuee ? base_hors_index(c) : std::u16string_view());
        if (!base.empty()) {
            return std::u16string(base);
        }
    }
    return texte::en_majuscules(std::u16string(1, c));
}

}  // namespace tagrol::listes
