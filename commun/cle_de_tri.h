// The chooser's order for names of plain letters, digits and spaces, worked out without the collator.
#pragma once

#include <QString>
#include <optional>
#include <string>

namespace tagrol::commun {

// A key whose bytes, compared, order two such names as the French collator of ordre_series.h
// does: the letters first, case aside (numbers by their value, the space and the marks _ - '
// before both), then their accents; nothing for a name with any other character, which the
// collator alone places. A thousand names are keyed so in a tenth of what the collator's own
// keys cost (4 M instructions in a folder of 1,000 series).
std::optional<std::string> cle_simple(const QString& nom);

}  // namespace tagrol::commun
