// Writing a list whole or not at all, beside its target, never through a link.
#include "ecriture.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "affichage.h"
#include "disque.h"
#include "nom_temporaire.h"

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

void synchroniser_dossier(const std::string& dossier) {
    const int descripteur = ::open(dossier.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descripteur >= 0) {
        // The list is already in place; this only hurries the new name to the disk.
        ::fsync(descripteur);
        ::close(descripteur);
    }
}

// Why what stands at the target, as lstat saw it, may not make way for the list.
std::optional<std::string> refus_de_cible(const struct stat& etat, si_existante existante) {
    if (S_ISDIR(etat.st_mode)) {
        return "c'est un dossier";
    }
    if (S_ISLNK(etat.st_mode)) {
        if (existante == si_existante::remplacer) {
            return std::nullopt;
        }
        return "c'est un lien symbolique ; --remplacer remplace le lien lui-même, pas ce qu'il désigne";
    }
    if (!S_ISREG(etat.st_mode)) {
        return "ce n'est pas un fichier ordinaire";
    }
    if (existante == si_existante::remplacer) {
        return std::nullopt;
    }
    return "le fichier existe déjà ; --remplacer le remplace";
}

// What stands at the target now: nothing in the way, or why the list may not go there.
std::optional<std::string> place_refusee(const std::string& chemin, si_existante existante) {
    struct stat etat {};
    if (::lstat(chemin.c_str(), &etat) != 0) {
        return errno == ENOENT ? std::nullopt : std::optional<std::string>(raison(errno));
    }
    return refus_de_cible(etat, existante);
}

std::string nom_de_groupe(gid_t groupe) {
    if (const struct group* g = ::getgrgid(groupe)) {
        return g->gr_name;
    }
    return std::to_string(groupe);
}

// The new list is the old one's successor: same owner where allowed, same group, same mode.
void garder_proprietes(int descripteur, const struct stat& ancien, const std::string& chemin,
                       std::vector<std::string>& remarques) {
    if (::fchown(descripteur, ancien.st_uid, ancien.st_gid) != 0) {
        // Where even the group cannot be kept, the check below says so.
        const int groupe_garde = ::fchown(descripteur, static_cast<uid_t>(-1), ancien.st_gid);
        static_cast<void>(groupe_garde);
    }
    struct stat nouveau {};
    if (::fstat(descripteur, &nouveau) == 0 && nouveau.st_gid != ancien.st_gid) {
        remarques.push_back(
            "attention, " + nom_entre_guillemets(chemin) + " était du groupe « " + nom_de_groupe(ancien.st_gid) +
            " », qui ne peut pas être gardé : la série est du groupe « " + nom_de_groupe(nouveau.st_gid) + " »");
    }
    // After the owner: changing it clears the set-id bits.
    ::fchmod(descripteur, ancien.st_mode & 07777);
}

// A file with no name yet, through which the list never shows half-written: its descriptor,
// or -1 with errno set. EOPNOTSUPP when the file system cannot make one or /proc is missing.
int fichier_sans_nom(const std::string& dossier, std::string& lien) {
    const int descripteur = ::open(dossier.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (descripteur < 0) {
        // Kernels without it say EISDIR, some file systems EINVAL.
        if (errno == EISDIR || errno == EINVAL) {
            errno = EOPNOTSUPP;
        }
        return -1;
    }
    // linkat's AT_EMPTY_PATH needs a capability; the descriptor's /proc link does not.
    lien = "/proc/self/fd/" + std::to_string(descripteur);
    struct stat etat {};
    if (::lstat(lien.c_str(), &etat) != 0) {
        ::close(descripteur);
        errno = EOPNOTSUPP;
        return -1;
    }
    return descripteur;
}

}  // namespace

ecriture ecrire_liste(const std::string& chemin, std::string_view contenu, si_existante existante) {
    ecriture resultat;
    struct stat avant {};
    const bool presente = ::lstat(chemin.c_str(), &avant) == 0;
    if (!presente && errno != ENOENT) {
        resultat.echec = raison(errno);
        return resultat;
    }
    if (presente) {
        resultat.echec = refus_de_cible(avant, existante);
        if (resultat.echec) {
            return resultat;
        }
    }
    const bool remplace_un_lien = presente && S_ISLNK(avant.st_mode);
    const std::string lien_remplace = remplace_un_lien ? cible_du_lien(chemin).value_or(std::string()) : std::string();

    std::string dossier = std::filesystem::path(chemin).parent_path().string();
    if (dossier.empty()) {
        // A character, not a literal: GCC 12 warns falsely (-Wrestrict) on assigning the literal here.
        dossier.assign(1, '.');
    }
    nom_temporaire temporaire(dossier);
    std::string lien;
    int descripteur = fichier_sans_nom(dossier, lien);
    const bool sans_nom = descripteur >= 0;
    if (!sans_nom) {
        if (errno != EOPNOTSUPP) {
            resultat.echec = raison(errno);
            return resultat;
        }
        descripteur = temporaire.creer_fichier();
        if (descripteur < 0) {
            resultat.echec = raison(errno);
            return resultat;
        }
        // mkostemp makes it private; a list is read like any file the user makes.
        const mode_t masque = ::umask(0);
        ::umask(masque);
        ::fchmod(descripteur, 0666 & ~masque);
    }
    if (presente && S_ISREG(avant.st_mode)) {
        garder_proprietes(descripteur, avant, chemin, resultat.remarques);
    }

    const bool remplacer = existante == si_existante::remplacer;
    bool ecrit = ecrire_tout(descripteur, contenu) && ::fsync(descripteur) == 0;
    int erreur = errno;
    if (!sans_nom && ::close(descripteur) != 0 && ecrit) {
        ecrit = false;
        erreur = errno;
    }
    if (ecrit && sans_nom && !remplacer) {
        // A link refuses an existing name, so nothing can be replaced here.
        ecrit = ::linkat(AT_FDCWD, lien.c_str(), AT_FDCWD, chemin.c_str(), AT_SYMLINK_FOLLOW) == 0;
        erreur = errno;
    } else if (ecrit) {
        // A name of its own first, then the target's.
        ecrit = !sans_nom || temporaire.lier(lien);
        erreur = errno;
        if (ecrit && remplacer) {
            // What stands there may have changed since it was looked at.
            resultat.echec = place_refusee(chemin, existante);
            ecrit = !resultat.echec;
        }
        if (ecrit) {
            ecrit = temporaire.renommer(chemin, remplacer);
            erreur = errno;
        }
    }
    if (sans_nom) {
        ::close(descripteur);
    }
    if (!ecrit) {
        if (!resultat.echec) {
            const std::optional<std::string> refus = erreur == EEXIST ? place_refusee(chemin, existante) : std::nullopt;
            resultat.echec = refus ? *refus : raison(erreur);
        }
        resultat.remarques.clear();
        return resultat;
    }
    synchroniser_dossier(dossier);
    if (remplace_un_lien) {
        resultat.remarques.push_back(nom_entre_guillemets(chemin) + " était un lien symbolique vers " +
                                     nom_entre_guillemets(lien_remplace) + " : c'est le lien qui est remplacé, " +
                                     nom_entre_guillemets(lien_remplace) + " reste tel quel");
    }
    return resultat;
}

}  // namespace tagrol::outil
