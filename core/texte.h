// Character helpers: list-file bytes to characters, file names to bytes, upper case.
#pragma once

#include <string>
#include <string_view>

namespace tagrol {

// One byte of a list file is one character of the Windows-1252 code page.
char16_t depuis_windows_1252(unsigned char octet);
std::u16string depuis_windows_1252(std::string_view octets);

// File names reach the system as UTF-8; a lone surrogate becomes U+FFFD.
std::string vers_utf8(std::u16string_view texte);

// Only a to z change, so a text never changes length and no other character becomes a letter.
std::u16string en_majuscules(std::u16string texte);

// Characters as a person counts them: a surrogate pair is one.
std::size_t nombre_de_caracteres(std::u16string_view texte);

std::u16string en_decimal(long valeur);

// A file name as it may be shown: control characters become their control pictures and
// bidirectional controls U+FFFD, so a name can neither break a line nor reorder a label.
std::u16string nom_visible(std::u16string nom);

}  // namespace tagrol
