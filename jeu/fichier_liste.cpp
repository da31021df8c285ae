// Word-list files: fixed 20-byte records, read one at a time, never written.
#include "fichier_liste.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "texte.h"

namespace tagrol::jeu {

namespace {

// O_NONBLOCK keeps a FIFO or a device named like a list from stalling the game.
constexpr int mode_lecture = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
// A missing list is made only as a new file at that very name: O_EXCL neither follows a
// final link nor takes a file that appeared meanwhile, and the list is still never opened
// for writing.
constexpr int mode_creation = mode_lecture | O_CREAT | O_EXCL;

int ouvrir_sans_interruption(const std::string& chemin, int mode) {
    int numero = -1;
    do {
        numero = ::open(chemin.c_str(), mode, 0666);
    } while (numero < 0 && errno == EINTR);
    return numero;
}

// The list as it is, or made empty if nothing at all bears its name.
int ouvrir_ou_creer(const std::string& chemin) {
    const int numero = ouvrir_sans_interruption(chemin, mode_lecture);
    if (numero >= 0 || errno != ENOENT) {
        return numero;
    }
    const int cree = ouvrir_sans_interruption(chemin, mode_creation);
    if (cree >= 0 || errno != EEXIST) {
        return cree;
    }
    // A dangling link stays dangling; a file that appeared since is read as it is.
    return ouvrir_sans_interruption(chemin, mode_lecture);
}

// The words a list of taille bytes holds among the count announced: never more than 200.
int tenus_parmi(int annonce, std::uint64_t taille) {
    const auto borne = static_cast<std::uint64_t>(std::clamp(annonce, 0, mots_par_liste));
    return static_cast<int>(std::min(borne, mots_tenus_dans(taille)));
}

ouverture_liste refusee(std::optional<int> erreur) { return {std::nullopt, {erreur}}; }

// A name that is there but is no regular file: a directory says so, anything else is simply not one.
ouverture_liste pas_ordinaire(const struct stat& etat) {
    return refusee(S_ISDIR(etat.st_mode) ? std::optional(EISDIR) : std::nullopt);
}

}  // namespace

std::optional<fichier_liste> fichier_liste::ouvrir(const std::u16string& chemin, si_absente absente) {
    return std::move(ouvrir_ou_dire_pourquoi(chemin, absente).liste);
}

ouverture_liste fichier_liste::ouvrir_ou_dire_pourquoi(const std::u16string& chemin, si_absente absente) {
    const std::string nom = texte::vers_utf8(chemin);
    if (nom.empty()) {
        return refusee(ENOENT);
    }
    // A device is not even opened: opening some of them already does something.
    struct stat avant {};
    if (::stat(nom.c_str(), &avant) == 0 && !S_ISREG(avant.st_mode)) {
        return pas_ordinaire(avant);
    }
    descripteur fichier(absente == si_absente::creer ? ouvrir_ou_creer(nom)
                                                     : ouvrir_sans_interruption(nom, mode_lecture));
    // A list that is missing and could not be made is not used up: it cannot be opened.
    if (!fichier.ouvert()) {
        return refusee(errno);
    }
    struct stat etat {};
    if (::fstat(fichier.numero(), &etat) != 0) {
        return refusee(errno);
    }
    if (!S_ISREG(etat.st_mode)) {
        return pas_ordinaire(etat);
    }
    return {fichier_liste(std::move(fichier), static_cast<std::uint64_t>(etat.st_size)), {}};
}

fichier_liste::fichier_liste(descripteur fichier, std::uint64_t taille)
    : fichier_(std::move(fichier)), taille_(taille) {
    premier_ = lire_enreg(1);
}

std::string fichier_liste::lire_enreg(int k) const {
    std::string enreg(longueur_enreg, ' ');
    if (!fichier_.ouvert() || k < 1) {
        return enreg;
    }
    const auto debut = static_cast<off_t>(k - 1) * longueur_enreg;
    std::size_t lus = 0;
    while (lus < enreg.size()) {
        const ssize_t n =
            ::pread(fichier_.numero(), enreg.data() + lus, enreg.size() - lus, debut + static_cast<off_t>(lus));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            break;
        }
        lus += static_cast<std::size_t>(n);
    }
    // A short read leaves the rest as the spaces it started with.
    return enreg;
}

nombre_lu fichier_liste::nombre() const { return lire_nombre(premier_); }

std::u16string fichier_liste::texte_nombre() const { return texte::depuis_windows_1252(premier_.substr(0, 4)); }

int fichier_liste::nombre_utilisable() const { return jeu::nombre_utilisable(premier_, taille_); }

int fichier_liste::nombre_a_montrer() const { return tenus_parmi(nombre().entier, taille_); }

std::u16string fichier_liste::mot(int k) const { return mot_de_l_enregistrement(lire_enreg(k + 1)); }

std::u16string mot_de_l_enregistrement(std::string_view enregistrement) {
    std::string_view octets = enregistrement.substr(0, longueur_mot);
    octets = octets.substr(0, octets.find_last_not_of(' ') + 1);
    return texte::depuis_windows_1252(octets);
}

int nombre_utilisable(std::string_view premier, std::uint64_t taille) {
    return tenus_parmi(lire_nombre(premier).arrondi, taille);
}

}  // namespace tagrol::jeu
