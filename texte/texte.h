// Character helpers: list-file bytes to characters, file names to bytes, upper case.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tagrol::texte {

// One byte of a list file is one character of the Windows-1252 code page.
char16_t depuis_windows_1252(unsigned char octet);
std::u16string depuis_windows_1252(std::string_view octets);
// The byte that stands for c in a list file, if the code page has one.
std::optional<unsigned char> vers_windows_1252(char16_t c);

// File names and text files are UTF-8, but a path may hold any bytes: each byte that is not
// part of valid UTF-8 becomes a lone surrogate U+DC80..U+DCFF, and turns back into that byte,
// so a path survives the trip byte for byte. Any other lone surrogate becomes U+FFFD.
std::u16string depuis_utf8(std::string_view octets);
std::string vers_utf8(std::u16string_view texte);
// The characters that depuis_utf8 makes of bytes that are not UTF-8.
// A lone one only: the second half of a surrogate pair may fall in the same range.
constexpr bool est_octet_brut(char16_t c) { return c >= 0xDC80 && c <= 0xDCFF; }
// Whether depuis_utf8 made any character of texte from a byte that is not UTF-8.
bool a_un_octet_brut(std::u16string_view texte);
// Whether octets are UTF-8 throughout, so that depuis_utf8 would make no such character: asked of
// every name of a folder, without making its text.
bool est_utf8(std::string_view octets);
// The text with each character made of a byte that is not UTF-8 turned into U+FFFD, pairs kept.
std::u16string octets_bruts_remplaces(std::u16string_view texte);

// Only a to z change, so a text never changes length and no other character becomes a letter.
std::u16string en_majuscules(std::u16string texte);

// Characters as a person counts them: a surrogate pair is one.
std::size_t nombre_de_caracteres(std::u16string_view texte);
// The code units of the character texte starts with: 2 for a surrogate pair, else 1 (0 when empty).
std::size_t longueur_caractere(std::u16string_view texte);
// The code point of the character texte starts with; a lone surrogate stands for itself.
char32_t point_de_code(std::u16string_view texte);

std::u16string en_decimal(long valeur);

// A file name, a path or a list's text as it may be shown: control characters become their
// control pictures, or U+FFFD like the line separators and bidirectional controls, one for one,
// so such a text can neither break a line nor reorder a label or a message.
std::u16string nom_visible(std::u16string nom);
// Whether nom_visible would leave this character, or every character of this name, as it is.
bool caractere_visible(char16_t c);
bool visible_tel_quel(std::u16string_view nom);

}  // namespace tagrol::texte
