// Which entries of a directory the series chooser lists: the one rule for the game and the editor.
#include "serie_listee.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include "nom_de_serie.h"

namespace tagrol::systeme {

std::optional<identite_fichier> serie_listee(int dossier, dev_t appareil, const char* nom, unsigned char type,
                                             ino_t inode) {
    // The name first: it rules out most entries without a stat.
    if (!est_un_nom_de_serie(nom)) {
        return std::nullopt;
    }
    if (type == DT_REG) {
        return identite_fichier{appareil, inode};
    }
    if (type != DT_LNK && type != DT_UNKNOWN) {
        return std::nullopt;
    }
    struct stat etat {};
    if (::fstatat(dossier, nom, &etat, 0) != 0 || !S_ISREG(etat.st_mode)) {
        return std::nullopt;
    }
    return identite(etat);
}

}  // namespace tagrol::systeme
