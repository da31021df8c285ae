// Writing a list whole or not at all, beside its target, never through a link.
#include "ecriture.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "affichage_liste.h"
#include "descripteur.h"
#include "disque.h"
#include "nom_temporaire.h"

namespace tagrol::dossier {

namespace {

struct refus_de_place {
    std::string pourquoi;
    obstacle remplacable = obstacle::aucun;
};

// Why what stands at the target, as lstat saw it, may not make way for the list.
std::optional<refus_de_place> refus_de_cible(const struct stat& etat, si_existante existante) {
    if (S_ISDIR(etat.st_mode)) {
        return refus_de_place{"c'est un dossier"};
    }
    if (S_ISLNK(etat.st_mode)) {
        if (existante == si_existante::remplacer) {
            return std::nullopt;
        }
        return refus_de_place{"c'est un lien symbolique", obstacle::lien};
    }
    if (!S_ISREG(etat.st_mode)) {
        return refus_de_place{"ce n'est pas un fichier ordinaire"};
    }
    if (existante == si_existante::remplacer) {
        return std::nullopt;
    }
    return refus_de_place{"le fichier existe déjà", obstacle::fichier};
}

std::string nom_de_groupe(gid_t groupe) {
    if (const struct group* g = ::getgrgid(groupe)) {
        return g->gr_name;
    }
    return std::to_string(groupe);
}

// The new list is the old one's successor: same owner where allowed, same group, the same read
// and write rights; never a set-id, sticky or execute bit, which a list has no use for.
void garder_proprietes(int descripteur, const struct stat& ancien, const std::string& montre,
                       std::vector<std::string>& remarques) {
    if (::fchown(descripteur, ancien.st_uid, ancien.st_gid) != 0) {
        // Where even the group cannot be kept, the check below says so.
        const int groupe_garde = ::fchown(descripteur, static_cast<uid_t>(-1), ancien.st_gid);
        static_cast<void>(groupe_garde);
    }
    struct stat nouveau {};
    if (::fstat(descripteur, &nouveau) == 0 && nouveau.st_gid != ancien.st_gid) {
        remarques.push_back("attention, " + systeme::nom_entre_guillemets(montre) + " était du groupe " +
                            systeme::nom_entre_guillemets(nom_de_groupe(ancien.st_gid)) +
                            ", qui ne peut pas être gardé : la série est du groupe " +
                            systeme::nom_entre_guillemets(nom_de_groupe(nouveau.st_gid)));
    }
    // After the owner, which the mode must not outlive.
    ::fchmod(descripteur, ancien.st_mode & 0666);
}

// A new list is read like any file the user makes, but nobody else may change it: in a folder
// others could write, a list of theirs would be played as the player's.
void donner_le_mode_d_un_nouveau(int descripteur) {
    const mode_t masque = ::umask(0);
    ::umask(masque);
    ::fchmod(descripteur, 0666 & ~masque & ~mode_t{022});
}

// A file with no name yet, through which the list never shows half-written, and the /proc link
// that names it for linkat. EOPNOTSUPP when the file system cannot make one or /proc is missing.
struct fichier_sans_nom {
    jeu::descripteur fichier;
    std::string lien;
};
std::optional<fichier_sans_nom> creer_sans_nom(const dossier_ouvert& d) {
    jeu::descripteur fichier(::openat(d.numero(), ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600));
    if (!fichier.ouvert()) {
        // Kernels without it say EISDIR, some file systems EINVAL.
        if (errno == EISDIR || errno == EINVAL) {
            errno = EOPNOTSUPP;
        }
        return std::nullopt;
    }
    // linkat's AT_EMPTY_PATH needs a capability; the descriptor's /proc link does not.
    std::string lien = "/proc/self/fd/" + std::to_string(fichier.numero());
    struct stat etat {};
    if (::lstat(lien.c_str(), &etat) != 0) {
        errno = EOPNOTSUPP;
        return std::nullopt;
    }
    return fichier_sans_nom{std::move(fichier), std::move(lien)};
}

// One write of a list into a directory: each step a reader can name, the first failure kept.
class ecrivain {
public:
    ecrivain(const dossier_ouvert& d, std::string_view nom, std::string montre, si_existante existante)
        : dossier_(d), nom_(nom), montre_(std::move(montre)), existante_(existante), temporaire_(d) {}

    // What stands at the target, and whether it may make way.
    bool regarder_la_place() {
        const std::optional<struct stat> etat = dossier_.etat(nom_);
        if (!etat) {
            return errno == ENOENT || echouer(systeme::raison(errno));
        }
        avant_ = *etat;
        if (std::optional<refus_de_place> refus = refus_de_cible(*avant_, existante_)) {
            return echouer(std::move(*refus));
        }
        if (S_ISLNK(avant_->st_mode)) {
            lien_remplace_ = dossier_.cible_du_lien(nom_).value_or(std::string());
        }
        return true;
    }

    // The file the list goes into, with the owner, group and mode it will keep.
    bool preparer_le_fichier() {
        if (std::optional<fichier_sans_nom> sans_nom = creer_sans_nom(dossier_)) {
            fichier_ = std::move(sans_nom->fichier);
            lien_ = std::move(sans_nom->lien);
        } else if (errno != EOPNOTSUPP) {
            return echouer(systeme::raison(errno));
        } else {
            fichier_ = jeu::descripteur(temporaire_.creer_fichier());
            if (!fichier_.ouvert()) {
                return echouer(systeme::raison(errno));
            }
        }
        if (avant_ && S_ISREG(avant_->st_mode)) {
            garder_proprietes(fichier_.numero(), *avant_, montre_, resultat_.remarques);
        } else {
            donner_le_mode_d_un_nouveau(fichier_.numero());
        }
        return true;
    }

    bool ecrire(std::string_view contenu, synchronisation sync) {
        if (!systeme::ecrire_tout(fichier_.numero(), contenu) ||
            (sync != synchronisation::aucune && ::fsync(fichier_.numero()) != 0)) {
            return echouer(systeme::raison(errno));
        }
        return true;
    }

    // The list takes the target's name: straight from no name when nothing may be replaced,
    // since a link refuses an existing name; else by a name of its own, then a rename.
    bool nommer() {
        const bool remplacer = existante_ == si_existante::remplacer;
        if (!lien_.empty() && !remplacer) {
            if (::linkat(AT_FDCWD, lien_.c_str(), dossier_.numero(), nom_.c_str(), AT_SYMLINK_FOLLOW) != 0) {
                return echouer_au_nommage(errno);
            }
            return true;
        }
        if (!lien_.empty() && !temporaire_.lier(lien_)) {
            return echouer(systeme::raison(errno));
        }
        if (remplacer) {
            // What stands there may have changed since it was looked at.
            const std::optional<struct stat> maintenant = dossier_.etat(nom_);
            if (maintenant) {
                if (std::optional<refus_de_place> refus = refus_de_cible(*maintenant, existante_)) {
                    return echouer(std::move(*refus));
                }
            }
        }
        if (!temporaire_.renommer(nom_, remplacer)) {
            return echouer_au_nommage(errno);
        }
        return true;
    }

    ecriture terminer() {
        if (resultat_.echec) {
            resultat_.remarques.clear();
        } else if (avant_ && S_ISLNK(avant_->st_mode)) {
            resultat_.remarques.push_back(systeme::nom_entre_guillemets(montre_) + " était un lien symbolique vers " +
                                          systeme::nom_entre_guillemets(lien_remplace_) +
                                          " : c'est le lien qui est remplacé, " +
                                          systeme::nom_entre_guillemets(lien_remplace_) + " reste tel quel");
        }
        return std::move(resultat_);
    }

private:
    bool echouer(std::string pourquoi) { return echouer(refus_de_place{std::move(pourquoi)}); }
    bool echouer(refus_de_place refus) {
        resultat_.echec = std::move(refus.pourquoi);
        resultat_.remplacable = refus.remplacable;
        return false;
    }
    // A name taken meanwhile is told as what now stands there.
    bool echouer_au_nommage(int erreur) {
        if (erreur == EEXIST) {
            if (const std::optional<struct stat> etat = dossier_.etat(nom_)) {
                if (std::optional<refus_de_place> refus = refus_de_cible(*etat, existante_)) {
                    return echouer(std::move(*refus));
                }
            }
        }
        return echouer(systeme::raison(erreur));
    }

    const dossier_ouvert& dossier_;
    std::string nom_;
    std::string montre_;
    si_existante existante_;
    nom_temporaire temporaire_;
    std::optional<struct stat> avant_;
    std::string lien_remplace_;
    jeu::descripteur fichier_;
    std::string lien_;
    ecriture resultat_;
};

ecriture ecrire_dans(const dossier_ouvert& d, std::string_view nom, std::string montre, std::string_view contenu,
                     si_existante existante, synchronisation sync) {
    ecrivain e(d, nom, std::move(montre), existante);
    if (e.regarder_la_place() && e.preparer_le_fichier() && e.ecrire(contenu, sync) && e.nommer() &&
        sync == synchronisation::apres_chaque) {
        d.synchroniser();
    }
    return e.terminer();
}

}  // namespace

ecriture ecrire_liste(const std::string& chemin, std::string_view contenu, si_existante existante) {
    const std::size_t barre = chemin.find_last_of('/');
    const std::optional<dossier_ouvert> d = dossier_ouvert::ouvrir_parent(chemin);
    if (!d) {
        return {systeme::raison(errno), {}};
    }
    const std::string_view nom =
        barre == std::string::npos ? std::string_view(chemin) : std::string_view(chemin).substr(barre + 1);
    if (nom.empty()) {
        return {systeme::raison(EISDIR), {}};
    }
    return ecrire_dans(*d, nom, chemin, contenu, existante, synchronisation::apres_chaque);
}

ecriture ecrire_liste(const dossier_ouvert& d, std::string_view nom, std::string_view contenu, si_existante existante,
                      synchronisation sync) {
    return ecrire_dans(d, nom, std::string(nom), contenu, existante, sync);
}

}  // namespace tagrol::dossier
