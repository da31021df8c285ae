// Names and texts quoted in French messages, their control and bidirectional characters visible.
#pragma once

#include <string>
#include <string_view>

namespace tagrol::systeme {

// Between French quotes, control and bidirectional characters made visible.
std::string entre_guillemets(std::u16string_view texte);
// A name as the command line gave it: bytes, mostly UTF-8.
std::string nom_montre(std::string_view octets);
std::string nom_entre_guillemets(std::string_view octets);

}  // namespace tagrol::systeme
