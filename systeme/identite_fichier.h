// Which file a name leads to: two names of one file, links or hard links, have one identity.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <string>

namespace tagrol::systeme {

struct identite_fichier {
    dev_t appareil;
    ino_t inode;

    friend bool operator==(const identite_fichier&, const identite_fichier&) = default;
};

inline identite_fichier identite(const struct stat& etat) { return {etat.st_dev, etat.st_ino}; }
// Links followed; nothing when the path leads nowhere.
std::optional<identite_fichier> identite(const std::string& chemin);
// False when either path leads nowhere: a missing file is no other file.
bool meme_fichier(const std::string& un, const std::string& autre);

}  // namespace tagrol::systeme
