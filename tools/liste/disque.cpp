// The list tool's file work: reading a words file, writing a list that is never left half-written.
#include "disque.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "affichage.h"

namespace tagrol::outil {

namespace {

bool ecrire_tout(int descripteur, std::string_view contenu) {
    while (!contenu.empty()) {
        const ssize_t n = ::write(descripteur, contenu.data(), contenu.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            return false;
        }
        contenu.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Takes the target's name only if nothing holds it yet. Some network file systems know no
// such rename; a hard link refuses an existing name just as surely.
bool renommer_sans_remplacer(const std::string& source, const std::string& cible) {
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, cible.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL) {
        return false;
    }
    if (::link(source.c_str(), cible.c_str()) != 0) {
        return false;
    }
    ::unlink(source.c_str());
    return true;
}

void synchroniser_dossier(const std::string& dossier) {
    const int descripteur = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descripteur >= 0) {
        // The list is already in place; this only hurries the new name to the disk.
        ::fsync(descripteur);
        ::close(descripteur);
    }
}

}  // namespace

texte_lu lire_texte(const std::string& chemin) {
    const int descripteur = ::open(chemin.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (descripteur < 0) {
        return {{}, raison(errno)};
    }
    texte_lu lu;
    char tampon[65536];
    for (;;) {
        const ssize_t n = ::read(descripteur, tampon, sizeof tampon);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0) {
            lu.echec = raison(errno);
            break;
        }
        if (n == 0) {
            break;
        }
        if (lu.octets.size() + static_cast<std::size_t>(n) > taille_texte_maximale) {
            lu.echec = "plus de 1 Mio, trop pour un fichier de mots";
            break;
        }
        lu.octets.append(tampon, static_cast<std::size_t>(n));
    }
    ::close(descripteur);
    if (!lu.echec.empty()) {
        lu.octets.clear();
    }
    return lu;
}

std::optional<std::string> ecrire_liste(const std::string& chemin, std::string_view contenu, bool remplacer) {
    std::string dossier = std::filesystem::path(chemin).parent_path().string();
    if (dossier.empty()) {
        // A character, not a literal: GCC 12 warns falsely (-Wrestrict) on assigning the literal here.
        dossier.assign(1, '.');
    }
    // A dot keeps the temporary file out of the game's series chooser.
    std::string temporaire = dossier + "/.tagrol-liste-XXXXXX";
    const int descripteur = ::mkostemp(temporaire.data(), O_CLOEXEC);
    if (descripteur < 0) {
        return raison(errno);
    }
    // mkostemp makes it private; a list is read like any file the user makes.
    const mode_t masque = ::umask(0);
    ::umask(masque);
    bool ecrit =
        ::fchmod(descripteur, 0666 & ~masque) == 0 && ecrire_tout(descripteur, contenu) && ::fsync(descripteur) == 0;
    int erreur = errno;
    if (::close(descripteur) != 0 && ecrit) {
        ecrit = false;
        erreur = errno;
    }
    if (ecrit) {
        ecrit =
            remplacer ? ::rename(temporaire.c_str(), chemin.c_str()) == 0 : renommer_sans_remplacer(temporaire, chemin);
        erreur = errno;
    }
    if (!ecrit) {
        ::unlink(temporaire.c_str());
        if (erreur == EEXIST && !remplacer) {
            return "le fichier existe déjà ; --remplacer le remplace";
        }
        return raison(erreur);
    }
    synchroniser_dossier(dossier);
    return std::nullopt;
}

}  // namespace tagrol::outil
