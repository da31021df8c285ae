// Which entries of a directory the series chooser lists: the one rule for the game and the editor.
#pragma once

#include <sys/types.h>

#include <optional>

#include "identite_fichier.h"

namespace tagrol::systeme {

// The file an entry of a directory held open stands for, when the chooser lists it: a series name
// (nom_de_serie.h), and a regular file or a link to one. type and inode are the entry's own (DT_*
// and d_ino), appareil the directory's device: a stat per entry is most of the cost in a big
// directory, so only links, and file systems that give no type, need one.
std::optional<identite_fichier> serie_listee(int dossier, dev_t appareil, const char* nom, unsigned char type,
                                             ino_t inode);

}  // namespace tagrol::systeme
