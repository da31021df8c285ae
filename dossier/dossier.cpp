// A directory held by one descriptor: every operation in it is made relative to that descriptor.
#include "dossier.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>

#include "affichage_liste.h"
#include "cible_du_lien.h"
#include "flux_dossier.h"

namespace tagrol::dossier {

namespace {

std::string en_chaine(std::string_view nom) { return std::string(nom); }

// Why the part of the path at fault stops the folder, in the words the player reads.
std::string pourquoi_pas(const std::string& partie, const std::string& parent, int erreur, bool en_creant) {
    if (erreur == ENOTDIR || erreur == ELOOP) {
        return systeme::nom_entre_guillemets(partie) + " n'est pas un dossier";
    }
    if (en_creant && (erreur == EACCES || erreur == EPERM || erreur == EROFS)) {
        return "on ne peut pas écrire dans " + systeme::nom_entre_guillemets(parent.empty() ? "/" : parent);
    }
    if (erreur == EACCES || erreur == EPERM) {
        return "on ne peut pas entrer dans " + systeme::nom_entre_guillemets(partie);
    }
    return systeme::nom_entre_guillemets(partie) + " : " + systeme::raison(erreur);
}

}  // namespace

std::optional<dossier_ouvert> dossier_ouvert::ouvrir(const std::string& chemin) {
    jeu::descripteur d(::open(chemin.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!d.ouvert()) {
        return std::nullopt;
    }
    return dossier_ouvert(std::move(d), chemin);
}

std::optional<dossier_ouvert> dossier_ouvert::ouvrir_parent(const std::string& chemin_fichier) {
    const std::size_t barre = chemin_fichier.find_last_of('/');
    if (barre == std::string::npos) {
        return ouvrir(".");
    }
    return ouvrir(barre == 0 ? "/" : chemin_fichier.substr(0, barre));
}

dossier_ouvert::ouverture dossier_ouvert::ouvrir_ou_creer(const std::string& chemin) {
    ouverture resultat;
    // The parts above are only passed through: a search right is enough there.
    jeu::descripteur courant(::open(chemin.starts_with('/') ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    std::string fait = chemin.starts_with('/') ? "" : ".";
    std::size_t debut = 0;
    while (debut < chemin.size()) {
        std::size_t fin = chemin.find('/', debut);
        if (fin == std::string::npos) {
            fin = chemin.size();
        }
        const std::string partie = chemin.substr(debut, fin - debut);
        debut = fin + 1;
        if (partie.empty() || partie == ".") {
            continue;
        }
        const bool derniere = chemin.find_first_not_of('/', debut) == std::string::npos;
        const int mode = (derniere ? O_RDONLY : O_PATH) | O_DIRECTORY | O_CLOEXEC;
        const std::string parent = fait;
        fait += "/" + partie;
        jeu::descripteur suivant(::openat(courant.numero(), partie.c_str(), mode));
        if (!suivant.ouvert() && errno == ENOENT) {
            // 0700 whatever the umask: a folder others may write into could be swapped under the player.
            if (::mkdirat(courant.numero(), partie.c_str(), 0700) != 0 && errno != EEXIST) {
                resultat.echec = pourquoi_pas(fait, parent, errno, true);
                return resultat;
            }
            suivant = jeu::descripteur(::openat(courant.numero(), partie.c_str(), mode | O_NOFOLLOW));
        }
        if (!suivant.ouvert()) {
            resultat.echec = pourquoi_pas(fait, parent, errno, false);
            return resultat;
        }
        courant = std::move(suivant);
    }
    if (fait.empty() || fait == ".") {
        // The root itself, or ".": opened for reading, not only passed through.
        courant = jeu::descripteur(::open(chemin.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!courant.ouvert()) {
            resultat.echec = pourquoi_pas(chemin, chemin, errno, false);
            return resultat;
        }
    }
    resultat.ouvert = dossier_ouvert(std::move(courant), chemin);
    return resultat;
}

std::optional<std::vector<dossier_ouvert::entree>> dossier_ouvert::entrees() const {
    // fdopendir takes the descriptor it is given: a new one, so this one stays.
    const int autre = ::openat(numero(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (autre < 0) {
        return std::nullopt;
    }
    const systeme::flux_dossier flux(::fdopendir(autre));
    if (!flux) {
        ::close(autre);
        return std::nullopt;
    }
    std::vector<entree> toutes;
    errno = 0;
    while (const dirent* e = ::readdir(flux.get())) {
        const std::string_view nom(e->d_name);
        if (nom != "." && nom != "..") {
            toutes.push_back({std::string(nom), e->d_type, e->d_ino});
        }
        errno = 0;
    }
    if (errno != 0) {
        return std::nullopt;
    }
    return toutes;
}

std::optional<struct stat> dossier_ouvert::etat(std::string_view nom) const {
    struct stat etat {};
    if (::fstatat(numero(), en_chaine(nom).c_str(), &etat, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    return etat;
}

dossier_ouvert::fichier_lu dossier_ouvert::lire_debut(std::string_view nom, std::size_t n) const {
    // Without following a link, and without waiting on a FIFO put there meanwhile.
    return lire_par(O_NOFOLLOW, nom, n);
}

dossier_ouvert::fichier_lu dossier_ouvert::lire_debut_en_suivant(std::string_view nom, std::size_t n) const {
    return lire_par(0, nom, n);
}

dossier_ouvert::fichier_lu dossier_ouvert::lire_par(int suivi, std::string_view nom, std::size_t n) const {
    fichier_lu resultat;
    const jeu::descripteur fichier(
        ::openat(numero(), en_chaine(nom).c_str(), O_RDONLY | suivi | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fichier.ouvert()) {
        resultat.lu.echec = errno == ELOOP && suivi == O_NOFOLLOW ? "c'est un lien symbolique, qui n'est pas suivi"
                                                                  : systeme::raison(errno);
        return resultat;
    }
    if (::fstat(fichier.numero(), &resultat.etat) != 0) {
        resultat.lu.echec = systeme::raison(errno);
    } else if (S_ISDIR(resultat.etat.st_mode)) {
        resultat.lu.echec = systeme::raison(EISDIR);
    } else if (!S_ISREG(resultat.etat.st_mode)) {
        resultat.lu.echec = "ce n'est pas un fichier ordinaire";
    } else if (n >= systeme::taille_texte_maximale) {
        resultat.lu = systeme::lire_texte(fichier.numero());
    } else {
        resultat.lu.octets.resize(n);
        const ssize_t lus = ::pread(fichier.numero(), resultat.lu.octets.data(), n, 0);
        if (lus < 0) {
            resultat.lu.echec = systeme::raison(errno);
            resultat.lu.octets.clear();
        } else {
            resultat.lu.octets.resize(static_cast<std::size_t>(lus));
        }
    }
    return resultat;
}

dossier_ouvert::fichier_lu dossier_ouvert::lire(std::string_view nom) const {
    return lire_debut(nom, systeme::taille_texte_maximale);
}

std::optional<std::string> dossier_ouvert::cible_du_lien(std::string_view nom) const {
    return tagrol::systeme::cible_du_lien(numero(), en_chaine(nom).c_str());
}

bool dossier_ouvert::mene_quelque_part(std::string_view nom) const {
    struct stat etat {};
    return ::fstatat(numero(), en_chaine(nom).c_str(), &etat, 0) == 0;
}

bool dossier_ouvert::retirer(std::string_view nom) const {
    return ::unlinkat(numero(), en_chaine(nom).c_str(), 0) == 0;
}

bool dossier_ouvert::lier(std::string_view cible, std::string_view nom) const {
    return ::symlinkat(en_chaine(cible).c_str(), numero(), en_chaine(nom).c_str()) == 0;
}

bool dossier_ouvert::renommer_sans_remplacer(std::string_view de, std::string_view vers) const {
    return ::renameat2(numero(), en_chaine(de).c_str(), numero(), en_chaine(vers).c_str(), RENAME_NOREPLACE) == 0;
}

void dossier_ouvert::synchroniser() const {
    // The files are in place already; this only hurries their names to the disk.
    ::fsync(numero());
}

}  // namespace tagrol::dossier
