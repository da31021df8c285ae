// The game's command line: which options it answers, which it refuses, and what it says then.
#pragma once

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>

namespace tagrol::systeme::ligne_de_commande {

// The game answers --help (or -h) and --version. An argument with a single dash other than -h
// (-platform, -display...) is the toolkit's, and the game leaves it alone; after "--" every
// argument is a plain one. Any other option with two dashes, or a value given to one of the
// game's, is refused.
enum class demande { jouer, aide, version, refus };

struct lecture {
    demande quoi = demande::jouer;
    // For a refusal, what was wrong, in French, as one line without its end.
    std::string erreur;
};

// arguments: what follows the program's name.
lecture lire(std::span<const std::string_view> arguments);

// Writes the help, the version or the refusal. The exit status when the command line alone is the
// answer; nothing when the game is to start.
std::optional<int> repondre(std::span<const std::string_view> arguments, std::ostream& sortie, std::ostream& erreurs);

}  // namespace tagrol::systeme::ligne_de_commande
