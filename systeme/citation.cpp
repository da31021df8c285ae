// Names and texts quoted in French messages, their control and bidirectional characters visible.
#include "citation.h"

#include "texte.h"

namespace tagrol::systeme {

std::string entre_guillemets(std::u16string_view texte) {
    return "« " + texte::vers_utf8(texte::nom_visible(std::u16string(texte))) + " »";
}

std::string nom_montre(std::string_view octets) {
    return texte::vers_utf8(texte::nom_visible(texte::depuis_utf8(octets)));
}

std::string nom_entre_guillemets(std::string_view octets) { return entre_guillemets(texte::depuis_utf8(octets)); }

}  // namespace tagrol::systeme
