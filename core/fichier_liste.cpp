// Word-list files: fixed 20-byte records, read one at a time, never written.
#include "fichier_liste.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <utility>

#include "texte.h"

namespace tagrol {

namespace {

// O_NONBLOCK keeps a FIFO or a device named like a list from stalling the game.
constexpr int mode_lecture = O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY;
// A missing list is made only as a new file at that very name: O_EXCL neither follows a
// final link nor takes a file that appeared meanwhile, and the list is still never opened
// for writing.
constexpr int mode_creation = mode_lecture | O_CREAT | O_EXCL;

int ouvrir_sans_interruption(const std::string& chemin, int mode) {
    int descripteur = -1;
    do {
        descripteur = ::open(chemin.c_str(), mode, 0666);
    } while (descripteur < 0 && errno == EINTR);
    return descripteur;
}

// The list as it is, or made empty if nothing at all bears its name.
int ouvrir_ou_creer(const std::string& chemin) {
    const int descripteur = ouvrir_sans_interruption(chemin, mode_lecture);
    if (descripteur >= 0 || errno != ENOENT) {
        return descripteur;
    }
    const int cree = ouvrir_sans_interruption(chemin, mode_creation);
    if (cree >= 0 || errno != EEXIST) {
        return cree;
    }
    // A dangling link stays dangling; a file that appeared since is read as it is.
    return ouvrir_sans_interruption(chemin, mode_lecture);
}

}  // namespace

std::optional<fichier_liste> fichier_liste::ouvrir(const std::u16string& chemin, si_absente absente) {
    const std::string nom = vers_utf8(chemin);
    if (nom.empty()) {
        return std::nullopt;
    }
    // A device is not even opened: opening some of them already does something.
    struct stat avant {};
    if (::stat(nom.c_str(), &avant) == 0 && !S_ISREG(avant.st_mode)) {
        return std::nullopt;
    }
    const int descripteur =
        absente == si_absente::creer ? ouvrir_ou_creer(nom) : ouvrir_sans_interruption(nom, mode_lecture);
    // A list that is missing and could not be made is not used up: it cannot be opened.
    if (descripteur < 0) {
        return std::nullopt;
    }
    struct stat etat {};
    if (::fstat(descripteur, &etat) != 0 || !S_ISREG(etat.st_mode)) {
        ::close(descripteur);
        return std::nullopt;
    }
    return fichier_liste(descripteur, static_cast<std::uint64_t>(etat.st_size));
}

fichier_liste::fichier_liste(int descripteur, std::uint64_t taille) : descripteur_(descripteur), taille_(taille) {
    premier_ = lire_enreg(1);
}

fichier_liste::fichier_liste(fichier_liste&& autre) noexcept
    : descripteur_(std::exchange(autre.descripteur_, -1)),
      taille_(std::exchange(autre.taille_, 0)),
      premier_(std::move(autre.premier_)) {}

fichier_liste& fichier_liste::operator=(fichier_liste&& autre) noexcept {
    if (this != &autre) {
        if (descripteur_ >= 0) {
            ::close(descripteur_);
        }
        descripteur_ = std::exchange(autre.descripteur_, -1);
        taille_ = std::exchange(autre.taille_, 0);
        premier_ = std::move(autre.premier_);
    }
    return *this;
}

fichier_liste::~fichier_liste() {
    if (descripteur_ >= 0) {
        ::close(descripteur_);
    }
}

std::string fichier_liste::lire_enreg(int k) const {
    std::string enreg(longueur_enreg, ' ');
    if (descripteur_ < 0 || k < 1) {
        return enreg;
    }
    const auto debut = static_cast<off_t>(k - 1) * longueur_enreg;
    std::size_t lus = 0;
    while (lus < enreg.size()) {
        const ssize_t n =
            ::pread(descripteur_, enreg.data() + lus, enreg.size() - lus, debut + static_cast<off_t>(lus));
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

std::u16string fichier_liste::texte_nombre() const { return depuis_windows_1252(premier_.substr(0, 4)); }

int fichier_liste::nombre_utilisable() const {
    const std::uint64_t annonce = static_cast<std::uint64_t>(std::clamp(nombre().arrondi, 0, mots_par_liste));
    return static_cast<int>(std::min(annonce, mots_tenus()));
}

std::u16string fichier_liste::mot(int k) const {
    std::string octets = lire_enreg(k + 1).substr(0, longueur_mot);
    octets.erase(octets.find_last_not_of(' ') + 1);
    return depuis_windows_1252(octets);
}

}  // namespace tagrol
