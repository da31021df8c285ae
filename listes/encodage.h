// Words files saved in Windows-1252 (Latin-1) rather than UTF-8, recognised and read as such.
#pragma once

#include <string>
#include <string_view>

namespace tagrol::listes {

struct texte_decode {
    std::u16string texte;
    // Read as Windows-1252: it was not UTF-8, and every byte is a letter or a sign of that page.
    bool windows_1252 = false;
};

// UTF-8 as it is (its stray bytes kept as depuis_utf8 keeps them); a text that is not UTF-8 but
// holds only Windows-1252 letters, signs, spaces, tabs and line ends is read in that code page.
texte_decode decoder_texte(std::string_view octets);

// A words file's bytes as text to edit, as the tool reads them: decoded as decoder_texte does, the
// byte order mark dropped, Windows line ends made plain ones.
texte_decode texte_a_modifier(std::string_view octets);

// The note a words file read as Windows-1252 gets, in French: nothing is asked of the reader,
// since the words are read as they were meant.
std::string note_windows_1252(std::string_view nom);

}  // namespace tagrol::listes
