// A series written as a KDE-Edu vocabulary (kvtml 2): XML made by hand, every text escaped.
#include "vocabulaire_exporte.h"

#include "texte.h"

namespace tagrol::listes {

namespace {

// Builds a kvtml document as a single string: a header, the French identifier, an entry for each
// word, then a lesson that points at those entries. The words are checked before any XML is made,
// and a control character in one gives nullopt, while in the title it becomes a space. Title and
// words both go through echapper. The entry ids are positions in mots, and the two loops must
// number them alike or the lesson would hold the wrong words.
bool caractere_de_controle(unsigned char c) { return c < 0x20 || c == 0x7F; }

// Works byte by byte without harm to UTF-8, whose multi-byte characters use only bytes from 0x80
// up. "L'ÉTÉ" becomes "L&apos;ÉTÉ".
void echapper(std::string& xml, std::string_view texte) {
    for (const char c : texte) {
        switch (c) {
            case '&':
                xml += "&amp;";
                break;
            case '<':
                xml += "&lt;";
                break;
            case '>':
                xml += "&gt;";
                break;
            case '"':
                xml += "&quot;";
                break;
            case '\'':
                xml += "&apos;";
                break;
            default:
                xml += c;
        }
    }
}

}  // namespace

std::optional<std::string> vocabulaire_exporte(std::string_view titre, const std::vector<std::string>& mots) {
    for (const std::string& mot : mots) {
        for (const char c : mot) {
            if (caractere_de_controle(static_cast<unsigned char>(c))) {
                return std::nullopt;
            }
        }
    }
    // The title is only a label: what XML cannot carry in it is shown, not refused.
    std::string titre_sur = texte::vers_utf8(texte::octets_bruts_remplaces(texte::depuis_utf8(titre)));
    // One byte is replaced by one byte, and those of a multi-byte character never match, so the
    // title stays whole UTF-8.
    for (char& c : titre_sur) {
        if (caractere_de_controle(static_cast<unsigned char>(c))) {
            c = ' ';
        }
    }
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
        "<kvtml version=\"2.0\">\n"
        " <information>\n"
        "  <generator>Jeu du tagrol</generator>\n"
        "  <title>";
    echapper(xml, titre_sur);
    xml +=
        "</title>\n"
        " </information>\n"
        " <identifiers>\n"
        "  <identifier id=\"0\">\n"
        "   <name>Français</name>\n"
        "   <locale>fr</locale>\n"
        "  </identifier>\n"
        " </identifiers>\n"
        " <entries>\n";
    for (std::size_t i = 0; i < mots.size(); ++i) {
        xml += "  <entry id=\"" + std::to_string(i) + "\">\n   <translation id=\"0\">\n    <text>";
        echapper(xml, mots[i]);
        xml += "</text>\n   </translation>\n  </entry>\n";
    }
    xml += " </entries>\n <lessons>\n  <container>\n   <name>";
    echapper(xml, titre_sur);
    xml += "</name>\n   <inpractice>true</inpractice>\n";
    // Same positions as the entries above: two words give the ids 0 and 1 in both places.
    for (std::size_t i = 0; i < mots.size(); ++i) {
        xml += "   <entry id=\"" + std::to_string(i) + "\"/>\n";
    }
    xml += "  </container>\n </lessons>\n</kvtml>\n";
    return xml;
}

}  // namespace tagrol::listes
