// Words files saved in Windows-1252 (Latin-1) rather than UTF-8, recognised and read as such.
#include "encodage.h"

#include <algorithm>

#include "affichage_liste.h"
#include "texte.h"

namespace tagrol::listes {

namespace {

// What a Windows-1252 words file holds: printable ASCII, tabs and line ends, and the page's
// letters and signs (its five unassigned bytes and the C1 controls are none).
bool lettre_ou_signe_windows_1252(unsigned char octet) {
    if (octet == '\t' || octet == '\n' || octet == '\r') {
        return true;
    }
    if (octet < 0x20 || octet == 0x7F) {
        return false;
    }
    if (octet < 0x80) {
        return true;
    }
    const char16_t c = texte::depuis_windows_1252(octet);
    return !(c >= 0x80 && c <= 0x9F) && c != 0xFFFD;
}

}  // namespace

texte_decode decoder_texte(std::string_view octets) {
    std::u16string texte = texte::depuis_utf8(octets);
    if (!texte::a_un_octet_brut(texte)) {
        return {std::move(texte), false};
    }
    if (!std::all_of(octets.begin(), octets.end(),
                     [](char c) { return lettre_ou_signe_windows_1252(static_cast<unsigned char>(c)); })) {
        return {std::move(texte), false};
    }
    return {texte::depuis_windows_1252(octets), true};
}

texte_decode texte_a_modifier(std::string_view octets) {
    texte_decode decode = decoder_texte(octets);
    std::u16string_view reste = decode.texte;
    if (reste.starts_with(u'\uFEFF')) {
        reste.remove_prefix(1);
    }
    std::u16string texte;
    texte.reserve(reste.size());
    for (std::size_t i = 0; i < reste.size(); ++i) {
        // Left to right, each pair once: "\r\r\n" keeps its first carriage return.
        if (reste[i] == u'\r' && i + 1 < reste.size() && reste[i + 1] == u'\n') {
            continue;
        }
        texte += reste[i];
    }
    decode.texte = std::move(texte);
    return decode;
}

std::string note_windows_1252(std::string_view nom) {
    return systeme::nom_montre(nom) + " était enregistré en Windows-1252 (Latin-1) : son texte a été converti";
}

}  // namespace tagrol::listes
