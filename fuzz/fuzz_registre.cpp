// Fuzz target: any bytes as the series folder's record, read as a start reads it; what is taken
// must be written back the same, and a written record with any one byte changed must be refused.
#include <string>
#include <string_view>

#include "outils_fuzz.h"
#include "registre.h"

namespace {

using namespace tagrol;

// Read, written, read again: the same text both times.
void verifier_l_aller_retour(const dossier::registre& lu) {
    const std::string ecrit = lu.en_texte();
    const std::optional<dossier::registre> relu = dossier::registre::depuis_texte(ecrit);
    EXIGER(relu.has_value());
    EXIGER(relu->en_texte() == ecrit);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const std::string_view octets(reinterpret_cast<const char*>(donnees), taille);
    // As they are, and as the lines of a record of the first version, which has no checksum to
    // stop the fuzzer at the door.
    for (const std::string& texte : {std::string(octets), "tagrol-registre 1\n" + std::string(octets)}) {
        const std::optional<dossier::registre> lu = dossier::registre::depuis_texte(texte);
        if (!lu) {
            continue;
        }
        verifier_l_aller_retour(*lu);
        // A record cut or changed by a byte is not the tool's: refused, never read as another.
        std::string abime = lu->en_texte();
        const std::size_t ou = taille == 0 ? 0 : donnees[0] % abime.size();
        abime[ou] = static_cast<char>(abime[ou] ^ (taille > 1 ? (donnees[1] | 1) : 1));
        EXIGER(!dossier::registre::depuis_texte(abime).has_value());
        EXIGER(!dossier::registre::depuis_texte(std::string_view(lu->en_texte()).substr(0, ou)).has_value());
    }
    return 0;
}
