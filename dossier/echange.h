// A text put in the place of the one on disk by exchanging the two, so that what stood there
// comes out whole, to be told apart from what the editor expected.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "dossier.h"

namespace tagrol::dossier {

struct texte_echange {
    // Why nothing was written, in French.
    std::optional<std::string> echec;
    // What stood at the name and was neither the text expected nor the one written: another
    // program's version, taken out whole.
    std::optional<std::string> autre_version;
    // Right after, another program put a file of its own at the name: the text written is not there.
    bool remplace_aussitot = false;
};

// octets become the regular file nom of d, whole or not at all, with its mode (less any
// execute or special bit) and group. renameat2(RENAME_EXCHANGE) puts them in place and takes
// the old file out under a hidden name, so that a program that rewrote or replaced the text a
// moment before loses nothing: when attendu is given and what came out differs, it is
// autre_version. Where the file system has no exchange (NFS and SMB say EINVAL), the old file
// is held open, compared and replaced in a row, and read again after the rename for a writer
// that was still at work. A name that holds no regular file (a link, nothing at all) is
// written as a new list is.
texte_echange echanger_le_texte(const dossier_ouvert& d, std::string_view nom, std::string_view octets,
                                const std::optional<std::string>& attendu, bool comparer);

}  // namespace tagrol::dossier
