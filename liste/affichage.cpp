// How the list tool shows names, characters, counts and failures in its French messages.
#include "affichage.h"

#include <cerrno>
#include <cstdio>

#include "texte.h"

namespace tagrol::outil {

// Turns names, characters, counts and errno values into the French wording of the messages. Names
// given as bytes are decoded to UTF-16, made visible by nom_visible and encoded again, and
// whatever is quoted passes through entre_guillemets. The raison for a refused list relies on the
// one for errno whenever the refusal carries an error number.
std::string entre_guillemets(std::u16string_view texte) {
    return "« " + vers_utf8(nom_visible(std::u16string(texte))) + " »";
}

std::string nom_montre(std::string_view octets) { return vers_utf8(nom_visible(depuis_utf8(octets))); }

std::string nom_entre_guillemets(std::string_view octets) { return entre_guillemets(depuis_utf8(octets)); }

std::string caractere_montre(std::u16string_view caractere) {
    char code[16];
    // At least four digits, more if needed: é gives U+00E9, and a surrogate pair can give U+1F600.
    // The buffer holds the longest code with room to spare.
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(point_de_code(caractere)));
    return entre_guillemets(caractere) + " (" + code + ")";
}

std::string sans_tuile(std::u16string_view caractere) {
    return "le caractère " + caractere_montre(caractere) + " n'a pas de tuile";
}

std::string compter(long nombre, std::string_view singulier, std::string_view pluriel) {
    // The singular covers -1, 0 and 1, so 0 gives "0 mot" and 2 gives "2 mots".
    return std::to_string(nombre) + " " + std::string(nombre > 1 || nombre < -1 ? pluriel : singulier);
}

std::string autres_problemes(long nombre) {
    return "… et " + std::to_string(nombre) + (nombre > 1 ? " autres problèmes" : " autre problème");
}

std::string raison(int erreur) {
    switch (erreur) {
        case ENOENT:
            return "fichier ou dossier absent";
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
            // An error without wording of its own keeps its number, so it can still be looked up.
            return "erreur système " + std::to_string(erreur);
    }
}

std::string raison(const refus_liste& refus) {
    // No errno here means that the kind of file was the obstacle, not a failed system call.
    return refus.erreur ? raison(*refus.erreur) : "ce n'est pas un fichier ordinaire";
}

}  // namespace tagrol::outil
