// What one character of a words file becomes in a list.
#pragma once

#include <string>
#include <string_view>

namespace tagrol::listes {

// caractere is one UTF-16 unit or a surrogate pair. a to z become upper case and the
// typographic apostrophe a plain one; with sans_accents, an accented Latin letter becomes
// its base letters (É → E, œ → OE), a letter with a usual spelling in capitals that
// (ß → SS, þ → TH), and a combining accent, as some systems store é, nothing.
// The dashes (‐ ‑ ‒ – — −) become a hyphen in either mode, as the apostrophe does.
// Any other character comes back as it was.
std::u16string normaliser(std::u16string_view caractere, bool sans_accents);

}  // namespace tagrol::listes
