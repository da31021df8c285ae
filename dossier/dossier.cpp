// A directory held by one descriptor: every operation in it is made relative to that descriptor.
#include "dossier.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "affichage_liste.h"
#include "chemin_du_joueur.h"
#include "cible_du_lien.h"
#include "flux_dossier.h"

namespace tagrol::dossier {

namespace {

// The system calls need a terminating zero, which a string_view does not promise. The temporary
// string lives until the end of the full expression, so its c_str() is good for the call it is
// passed to, but must not be kept.
std::string en_chaine(std::string_view nom) { return std::string(nom); }

}  // namespace

std::optional<dossier_ouvert> dossier_ouvert::ouvrir(const std::string& chemin) {
    // O_DIRECTORY makes the open fail with ENOTDIR on anything that is no directory, so a held
    // descriptor can serve as the base of the *at calls.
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
    // "/a/b.txt" has its last slash at 2 and gives "/a". "/b.txt" has it at 0, where substr would
    // give an empty path that open refuses, hence the "/" chosen by hand.
    return ouvrir(barre == 0 ? "/" : chemin_fichier.substr(0, barre));
}

dossier_ouvert::ouverture dossier_ouvert::ouvrir_ou_creer(const std::string& chemin) {
    return ouvrir_chemin_du_joueur(chemin, joueur_de_ce_processus(), si_manquant::creer);
}

std::optional<std::vector<dossier_ouvert::entree>> dossier_ouvert::entrees() const {
    // fdopendir takes the descriptor it is given: a new one, so this one stays.
    const int autre = ::openat(numero(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (autre < 0) {
        return std::nullopt;
    }
    // fdopendir owns the descriptor only when it succeeds; on failure autre is still ours and is
    // closed by hand below.
    const systeme::flux_dossier flux(::fdopendir(autre));
    if (!flux) {
        ::close(autre);
        return std::nullopt;
    }
    std::vector<entree> toutes;
    // readdir returns null both at the end and on an error; only errno tells them apart, so it
    // must be zero before each call.
    errno = 0;
    while (const dirent* e = ::readdir(flux.get())) {
        const std::string_view nom(e->d_name);
        if (nom != "." && nom != "..") {
            toutes.push_back({std::string(nom), e->d_type, e->d_ino});
        }
        // Storing the entry may allocate and leave errno set, which would pass for a failed read
        // after the loop.
        errno = 0;
    }
    if (errno != 0) {
        return std::nullopt;
    }
    return toutes;
}

std::optional<struct stat> dossier_ouvert::etat(std::string_view nom) const {
    struct stat etat {};
    // A link gives its own state, so a dangling one still counts as a name that is present.
    if (::fstatat(numero(), en_chaine(nom).c_str(), &etat, AT_SYMLINK_NOFOLLOW) != 0) {
        return std::nullopt;
    }
    return etat;
}

dossier_ouvert::fichier_lu dossier_ouvert::lire_par(int suivi, std::string_view nom, std::size_t n,
                                                    std::size_t maximum) const {
    fichier_lu resultat;
    // Never waiting on a FIFO put there meanwhile; without following a link unless asked.
    const jeu::descripteur fichier(
        ::openat(numero(), en_chaine(nom).c_str(), O_RDONLY | suivi | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fichier.ouvert()) {
        // With O_NOFOLLOW, ELOOP means the name itself is a link. When links are followed it means
        // too many of them, and the system's own wording is right.
        resultat.lu.echec = errno == ELOOP && suivi == O_NOFOLLOW ? "c'est un lien symbolique, qui n'est pas suivi"
                                                                  : systeme::raison(errno);
        return resultat;
    }
    // The state is asked of the opened descriptor, not of the name, so it describes the same file
    // as the bytes read below even if the name changes hands.
    if (::fstat(fichier.numero(), &resultat.etat) != 0) {
        resultat.lu.echec = systeme::raison(errno);
    } else if (S_ISDIR(resultat.etat.st_mode)) {
        // A read-only open succeeds on a directory, so it has to be turned away here.
        resultat.lu.echec = systeme::raison(EISDIR);
    } else if (!S_ISREG(resultat.etat.st_mode)) {
        resultat.lu.echec = "ce n'est pas un fichier ordinaire";
    } else if (n >= maximum) {
        // lire and lire_au_plus pass n equal to maximum and so come here; a shorter n takes the
        // single read below.
        resultat.lu = systeme::lire_texte(fichier.numero(), maximum);
    } else {
        // Not zeroed first: a series is mostly a small part of the n bytes asked, and an editor
        // reads the start of each of a folder's series as it lists them.
        const std::unique_ptr<char[]> tampon(new char[n]);
        // With n at 4096 and a file of 120 bytes, lus is 120 and only those bytes are copied, so
        // the unset rest of the buffer is never looked at. An empty file gives 0, which is no
        // failure.
        const ssize_t lus = ::pread(fichier.numero(), tampon.get(), n, 0);
        if (lus < 0) {
            resultat.lu.echec = systeme::raison(errno);
        } else {
            resultat.lu.octets.assign(tampon.get(), static_cast<std::size_t>(lus));
        }
    }
    return resultat;
}

dossier_ouvert::fichier_lu dossier_ouvert::lire_debut(std::string_view nom, std::size_t n) const {
    return lire_par(O_NOFOLLOW, nom, n, systeme::taille_texte_maximale);
}

dossier_ouvert::fichier_lu dossier_ouvert::lire_debut_en_suivant(std::string_view nom, std::size_t n) const {
    return lire_par(0, nom, n, systeme::taille_texte_maximale);
}

dossier_ouvert::fichier_lu dossier_ouvert::lire(std::string_view nom) const {
    return lire_par(O_NOFOLLOW, nom, systeme::taille_texte_maximale, systeme::taille_texte_maximale);
}

dossier_ouvert::fichier_lu dossier_ouvert::lire_au_plus(std::string_view nom, std::size_t maximum) const {
    return lire_par(O_NOFOLLOW, nom, maximum, maximum);
}

std::optional<std::string> dossier_ouvert::cible_du_lien(std::string_view nom) const {
    // Qualified in full, since the bare name would find this member instead of the function.
    return tagrol::systeme::cible_du_lien(numero(), en_chaine(nom).c_str());
}

bool dossier_ouvert::mene_quelque_part(std::string_view nom) const {
    struct stat etat {};
    // No flag, so the link is followed: a dangling one is false here though etat finds it.
    return ::fstatat(numero(), en_chaine(nom).c_str(), &etat, 0) == 0;
}

bool dossier_ouvert::retirer(std::string_view nom) const {
    // Without AT_REMOVEDIR a directory is refused, and a link goes without its target being
    // touched.
    return ::unlinkat(numero(), en_chaine(nom).c_str(), 0) == 0;
}

bool dossier_ouvert::lier(std::string_view cible, std::string_view nom) const {
    return ::symlinkat(en_chaine(cible).c_str(), numero(), en_chaine(nom).c_str()) == 0;
}

bool dossier_ouvert::lier_en_dur(std::string_view de, std::string_view vers) const {
    return ::linkat(numero(), en_chaine(de).c_str(), numero(), en_chaine(vers).c_str(), 0) == 0;
}

bool dossier_ouvert::renommer_sans_remplacer(std::string_view de, std::string_view vers) const {
    // The kernel checks and renames in one step, so a name created just before is refused with
    // EEXIST; asking etat first would leave a gap between the two.
    return ::renameat2(numero(), en_chaine(de).c_str(), numero(), en_chaine(vers).c_str(), RENAME_NOREPLACE) == 0;
}

void dossier_ouvert::synchroniser() const {
    // The files are in place already; this only hurries their names to the disk.
    ::fsync(numero());
}

std::string dossier_des_series_refuse(const std::string& chemin, const dossier_ouvert::ouverture& ouverture) {
    return "le dossier des séries " + systeme::nom_entre_guillemets(chemin) +
           (ouverture.pas_sur ? " n'est pas sûr : " : " est inutilisable : ") + ouverture.echec;
}

}  // namespace tagrol::dossier
