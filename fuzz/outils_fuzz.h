// What the fuzz targets share: a reader over the fuzz bytes, a scratch directory, and checks.
#pragma once

#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

namespace tagrol::fuzz {

// A broken rule must stop the run whatever the build, so a plain assert is not enough.
#define EXIGER(condition)                                                                       \
    do {                                                                                        \
        if (!(condition)) {                                                                     \
            std::fprintf(stderr, "%s:%d: règle violée : %s\n", __FILE__, __LINE__, #condition); \
            std::abort();                                                                       \
        }                                                                                       \
    } while (false)

// Reads the input front to back; once it is used up every byte reads as 0.
class flux_octets {
public:
    flux_octets(const std::uint8_t* donnees, std::size_t taille) : donnees_(donnees), reste_(taille) {}

    bool vide() const { return reste_ == 0; }

    std::uint8_t octet() {
        if (reste_ == 0) {
            return 0;
        }
        --reste_;
        return *donnees_++;
    }

    std::uint16_t mot16() {
        const auto fort = octet();
        return static_cast<std::uint16_t>((fort << 8) | octet());
    }

    std::string_view octets(std::size_t nombre) {
        const std::size_t pris = nombre < reste_ ? nombre : reste_;
        const std::string_view vue(reinterpret_cast<const char*>(donnees_), pris);
        donnees_ += pris;
        reste_ -= pris;
        return vue;
    }

private:
    const std::uint8_t* donnees_;
    std::size_t reste_;
};

// Open descriptors of the process, as the kernel lists them. Read with getdents64 into a
// buffer on the stack: opendir's heap buffer, counted after every step, cost more than the game.
inline int nombre_descripteurs() {
    const int dossier = ::open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXIGER(dossier >= 0);
    int nombre = 0;
    alignas(8) char tampon[4096];
    for (;;) {
        const long lus = ::syscall(SYS_getdents64, dossier, tampon, sizeof tampon);
        EXIGER(lus >= 0);
        if (lus == 0) {
            break;
        }
        for (long position = 0; position < lus;) {
            std::uint16_t longueur = 0;
            std::memcpy(&longueur, tampon + position + 16, sizeof longueur);
            position += longueur;
            ++nombre;
        }
    }
    ::close(dossier);
    return nombre;
}

inline void ecrire_fichier(const std::string& chemin, std::string_view contenu) {
    const int descripteur = ::open(chemin.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    EXIGER(descripteur >= 0);
    std::size_t ecrits = 0;
    while (ecrits < contenu.size()) {
        const ssize_t n = ::write(descripteur, contenu.data() + ecrits, contenu.size() - ecrits);
        EXIGER(n > 0);
        ecrits += static_cast<std::size_t>(n);
    }
    ::close(descripteur);
}

// One per process, removed at exit; each fuzzing job gets its own. Memory-backed where it can
// be, since every input rewrites files.
class dossier_fuzz {
public:
    dossier_fuzz() {
        const char* demande = std::getenv("TMPDIR");
        std::string base = demande != nullptr && *demande != '\0' ? demande : "/tmp";
        if (demande == nullptr && ::access("/dev/shm", W_OK | X_OK) == 0) {
            base = "/dev/shm";
        }
        std::string modele = base + "/tagrol_fuzz_XXXXXX";
        EXIGER(::mkdtemp(modele.data()) != nullptr);
        chemin = modele;
    }
    ~dossier_fuzz() {
        std::error_code erreur;
        std::filesystem::remove_all(chemin, erreur);
    }
    dossier_fuzz(const dossier_fuzz&) = delete;
    dossier_fuzz& operator=(const dossier_fuzz&) = delete;

    std::string chemin;
};

}  // namespace tagrol::fuzz
