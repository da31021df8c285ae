// Writing a list whole or not at all, beside its target, never through a link.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dossier.h"

namespace tagrol::dossier {

// What may stand at the target already. Only a regular file or a symbolic link is ever
// replaced, and a link is replaced itself: what it points to is never touched.
enum class si_existante { refuser, remplacer };

// What stood at the target and made a write fail that si_existante::remplacer would have done.
enum class obstacle { aucun, fichier, lien };

struct ecriture {
    // Why nothing was written, in French; it names no option, which the list tool alone has.
    std::optional<std::string> echec;
    // What the user should know of the list written: a link replaced, a group not kept.
    std::vector<std::string> remarques;
    obstacle remplacable = obstacle::aucun;
};

// The list reaches the disk under no name, or under a hidden temporary one where the file
// system cannot do that, and only then takes the target's name: a failure or a signal
// leaves whatever was there untouched and no stray file. A replaced file's group and read and
// write bits are kept, never its execute, set-id or sticky bits; a new file is 0666 less the
// umask, and never writable by others.
ecriture ecrire_liste(const std::string& chemin, std::string_view contenu, si_existante existante);

// What reaches the disk before the call returns: the file and its new name (apres_chaque); the
// file alone, since a batch of series syncs the directory once at its end (par_l_appelant); or
// nothing, for a file whose loss costs only time (aucune).
enum class synchronisation { apres_chaque, par_l_appelant, aucune };
// The same, for the name nom in a directory held open: nothing goes anywhere else.
ecriture ecrire_liste(const dossier_ouvert& d, std::string_view nom, std::string_view contenu, si_existante existante,
                      synchronisation sync = synchronisation::apres_chaque);

}  // namespace tagrol::dossier
