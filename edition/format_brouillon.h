// A draft: the words of a series not saved yet, and what they were typed over, as a file holds them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tagrol::edition {

struct brouillon {
    // The series' name, in UTF-8.
    std::string nom;
    // Never saved when the draft was written.
    bool nouvelle = false;
    // The empreinte of the text file as it was when the editing began; none when there was none.
    // A file that no longer matches was changed since by someone else.
    std::optional<std::uint64_t> base;
    // When the words last changed, in seconds since 1970.
    std::int64_t quand = 0;
    // The words, in UTF-8.
    std::string texte;
    // A common series' folder, in UTF-8; empty for the player's own.
    std::string commun = {};

    friend bool operator==(const brouillon&, const brouillon&) = default;
};

// Every byte of the name and text is kept as it is, newlines and all. A draft of the player's own
// series has no "commun" field, as before there were common series, so an older editor reads it.
std::string ecrire_brouillon(const brouillon& b);
// Nothing when the bytes are not a whole draft of this format.
std::optional<brouillon> lire_brouillon(std::string_view octets);

}  // namespace tagrol::edition
