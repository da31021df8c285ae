// A text put in the place of the one on disk by exchanging the two, so that what stood there
// comes out whole, to be told apart from what the editor expected.
#include "echange.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "affichage_liste.h"
#include "descripteur.h"
#include "disque.h"
#include "ecriture.h"
#include "nom_temporaire.h"

namespace tagrol::dossier {

namespace {

// The whole of a file held open, from its start; nothing when it cannot be read or is no text.
std::optional<std::string> relire(int descripteur) {
    if (::lseek(descripteur, 0, SEEK_SET) != 0) {
        return std::nullopt;
    }
    systeme::texte_lu lu = systeme::lire_texte(descripteur);
    if (!lu.echec.empty()) {
        return std::nullopt;
    }
    return std::move(lu.octets);
}

bool meme_fichier(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

texte_echange comme_une_liste(const dossier_ouvert& d, std::string_view nom, std::string_view octets,
                              si_existante existante) {
    texte_echange fait;
    fait.echec = ecrire_liste(d, nom, octets, existante).echec;
    return fait;
}

}  // namespace

texte_echange echanger_le_texte(const dossier_ouvert& d, std::string_view nom, std::string_view octets,
                                const std::optional<std::string>& attendu, bool comparer) {
    texte_echange fait;
    const std::string cible(nom);
    const std::optional<struct stat> avant = d.etat(cible);
    if (!avant) {
        // Nothing there to lose: a file made there meanwhile is refused, not replaced.
        return comme_une_liste(d, nom, octets, si_existante::refuser);
    }
    if (!S_ISREG(avant->st_mode)) {
        return comme_une_liste(d, nom, octets, si_existante::remplacer);
    }
    nom_temporaire temporaire(d);
    const jeu::descripteur nouveau(temporaire.creer_fichier());
    if (!nouveau.ouvert()) {
        fait.echec = systeme::raison(errno);
        return fait;
    }
    // The old file's group where it can be kept, and its mode, but never an execute or special bit.
    if (::fchown(nouveau.numero(), static_cast<uid_t>(-1), avant->st_gid) != 0) {
        errno = 0;
    }
    ::fchmod(nouveau.numero(), avant->st_mode & 0666);
    if (!systeme::ecrire_tout(nouveau.numero(), octets) || ::fsync(nouveau.numero()) != 0) {
        fait.echec = systeme::raison(errno);
        return fait;
    }
    struct stat ecrit {};
    ::fstat(nouveau.numero(), &ecrit);
    std::optional<std::string> sorti;
    if (::renameat2(d.numero(), temporaire.nom().c_str(), d.numero(), cible.c_str(), RENAME_EXCHANGE) == 0) {
        // The hidden name now holds what stood at the name, whatever it was a moment ago.
        const jeu::descripteur ancien(
            ::openat(d.numero(), temporaire.nom().c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (ancien.ouvert()) {
            sorti = relire(ancien.numero());
        }
    } else if (errno == EINVAL) {
        // No exchange here: the old file is held open, so that a change made to it until the
        // rename is still seen after.
        const jeu::descripteur ancien(
            ::openat(d.numero(), cible.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat tenu {};
        if (!ancien.ouvert() || ::fstat(ancien.numero(), &tenu) != 0 || !S_ISREG(tenu.st_mode)) {
            fait.echec = systeme::raison(ancien.ouvert() ? EINVAL : errno);
            return fait;
        }
        const std::optional<std::string> juste_avant = relire(ancien.numero());
        if (comparer && juste_avant != attendu) {
            // Changed since the editor looked: nothing is written, the editor asks again.
            fait.remplace_aussitot = true;
            return fait;
        }
        const std::optional<struct stat> encore = d.etat(cible);
        if (!encore || !meme_fichier(*encore, tenu)) {
            fait.remplace_aussitot = true;
            return fait;
        }
        if (!temporaire.renommer(cible, true)) {
            fait.echec = systeme::raison(errno);
            return fait;
        }
        sorti = relire(ancien.numero());
    } else {
        fait.echec = systeme::raison(errno);
        return fait;
    }
    d.synchroniser();
    if (comparer && sorti && sorti != attendu && *sorti != octets) {
        fait.autre_version = std::move(sorti);
    }
    // Someone else's file at the name right after: the player's words are not on disk.
    if (const std::optional<struct stat> apres = d.etat(cible); !apres || !meme_fichier(*apres, ecrit)) {
        fait.remplace_aussitot = true;
    }
    return fait;
}

}  // namespace tagrol::dossier
