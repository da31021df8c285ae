// Why a system call failed, in French, from errno.
#include "raison_erreur.h"

#include <cerrno>

namespace tagrol::systeme {

// Works from the value passed in and never reads errno itself, so the caller must take errno
// before another call changes it.
std::string raison(int erreur) {
    switch (erreur) {
        case ENOENT:
            return "fichier ou dossier absent";
        // Both codes get one wording, so the text alone does not tell which was raised.
        case EACCES:
        case EPERM:
            return "accès refusé";
        case EISDIR:
            return "c'est un dossier";
        case ENOTDIR:
            return "un élément du chemin n'est pas un dossier";
        case ENOSPC:
            return "disque plein";
        case EDQUOT:
            return "quota dépassé";
        case EFBIG:
            return "fichier trop grand pour ce système";
        case EROFS:
            return "système de fichiers en lecture seule";
        case ENAMETOOLONG:
            return "nom trop long";
        case ELOOP:
            return "trop de liens symboliques";
        case EEXIST:
            return "le fichier existe déjà";
        case EIO:
            return "erreur d'entrée-sortie";
        default:
            // Other values, 0 included, show their number: EINVAL, 22 on Linux, gives "erreur
            // système 22".
            return "erreur système " + std::to_string(erreur);
    }
}

}  // namespace tagrol::systeme
