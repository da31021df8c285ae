// Whether a file carries an access ACL beyond what its mode bits say.
#include "droits_etendus.h"

#include <sys/xattr.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace tagrol::systeme {

namespace {

// The kernel's form of an access ACL: a version word, then 8-byte entries of a tag, a permission
// and an id, all little-endian (linux/posix_acl_xattr.h).
constexpr std::uint32_t version_acl = 2;
constexpr std::size_t taille_en_tete = 4;
constexpr std::size_t taille_entree = 8;
// The three entries the mode bits say: the owner, the owning group, the others. Any other tag
// (a named user or group, the mask that goes with them) grants what the mode does not show.
constexpr std::uint16_t proprietaire = 0x01;
constexpr std::uint16_t groupe_proprietaire = 0x04;
constexpr std::uint16_t les_autres = 0x20;

std::uint32_t mot_de_32(const unsigned char* octets) {
    return static_cast<std::uint32_t>(octets[0]) | static_cast<std::uint32_t>(octets[1]) << 8 |
           static_cast<std::uint32_t>(octets[2]) << 16 | static_cast<std::uint32_t>(octets[3]) << 24;
}

}  // namespace

std::optional<bool> a_des_droits_etendus(int descripteur) {
    // fgetxattr refuses an O_PATH descriptor; its /proc link names the very same file.
    const std::string lien = "/proc/self/fd/" + std::to_string(descripteur);
    constexpr const char* nom = "system.posix_acl_access";
    std::vector<unsigned char> valeur;
    // Grown between the two calls, it is asked again; a few times, not for ever.
    for (int essai = 0;; ++essai) {
        const ssize_t taille = ::getxattr(lien.c_str(), nom, nullptr, 0);
        if (taille < 0) {
            if (errno == ENODATA || errno == ENOTSUP) {
                return false;
            }
            return std::nullopt;
        }
        valeur.resize(static_cast<std::size_t>(taille));
        const ssize_t lue = ::getxattr(lien.c_str(), nom, valeur.data(), valeur.size());
        if (lue >= 0) {
            valeur.resize(static_cast<std::size_t>(lue));
            break;
        }
        if (errno == ENODATA) {
            return false;
        }
        if (errno != ERANGE || essai == 4) {
            return std::nullopt;
        }
    }
    if (valeur.size() < taille_en_tete || (valeur.size() - taille_en_tete) % taille_entree != 0 ||
        mot_de_32(valeur.data()) != version_acl) {
        // A form this code does not know may grant anything.
        return true;
    }
    for (std::size_t i = taille_en_tete; i < valeur.size(); i += taille_entree) {
        const auto tag = static_cast<std::uint16_t>(valeur[i] | valeur[i + 1] << 8);
        if (tag != proprietaire && tag != groupe_proprietaire && tag != les_autres) {
            return true;
        }
    }
    return false;
}

}  // namespace tagrol::systeme
