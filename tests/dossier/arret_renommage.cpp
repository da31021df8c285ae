// Preloaded into a process that uses the folder library: holds it just before one kind of
// rename until the test says so, so that the test can rewrite a text or swap the folder for a
// link meanwhile; or kills it there, as a power cut would; or plays a file system that knows no
// exchange (NFS, SMB), which answers EINVAL.
#include <dlfcn.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

int deja = 0;

bool existe(const std::string& chemin) {
    struct stat etat {};
    return ::stat(chemin.c_str(), &etat) == 0;
}

// TAGROL_ESSAI_ARRET_SUR names the rename: "echange" (RENAME_EXCHANGE), "corbeille" (a move
// from one directory to another that takes no name: into the trash), "remplacement" (a plain
// rename over the name). TAGROL_ESSAI_ARRET: the directory where the test and this module
// meet; TAGROL_ESSAI_TUER: kill at that rename rather than wait; TAGROL_ESSAI_ARRET_NOM: only a
// rename to that name.
bool est_celui_la(int de, int vers, const char* nouveau, unsigned int options) {
    const char* sorte = std::getenv("TAGROL_ESSAI_ARRET_SUR");
    const char* nom = std::getenv("TAGROL_ESSAI_ARRET_NOM");
    if (sorte == nullptr || (nom != nullptr && std::strcmp(nom, nouveau) != 0)) {
        return false;
    }
    if (std::strcmp(sorte, "echange") == 0) {
        return (options & RENAME_EXCHANGE) != 0;
    }
    if (std::strcmp(sorte, "corbeille") == 0) {
        return (options & RENAME_NOREPLACE) != 0 && de != vers;
    }
    if (std::strcmp(sorte, "remplacement") == 0) {
        return options == 0;
    }
    return false;
}

// The n-th such rename (TAGROL_ESSAI_RANG, 1 unless told).
void peut_etre_attendre(int de, int vers, const char* nouveau, unsigned int options) {
    if (!est_celui_la(de, vers, nouveau, options)) {
        return;
    }
    const char* rang = std::getenv("TAGROL_ESSAI_RANG");
    if (++deja != (rang != nullptr ? std::atoi(rang) : 1)) {
        return;
    }
    if (std::getenv("TAGROL_ESSAI_TUER") != nullptr) {
        ::raise(SIGKILL);
    }
    const char* dossier = std::getenv("TAGROL_ESSAI_ARRET");
    if (dossier == nullptr) {
        return;
    }
    ::close(::creat((std::string(dossier) + "/arrive").c_str(), 0666));
    for (int i = 0; i < 1000 && !existe(std::string(dossier) + "/repris"); ++i) {
        ::usleep(10000);
    }
}

using renameat2_reel = int (*)(int, const char*, int, const char*, unsigned int);
using renameat_reel = int (*)(int, const char*, int, const char*);

}  // namespace

extern "C" int renameat2(int de, const char* nom, int vers, const char* nouveau, unsigned int options) {
    peut_etre_attendre(de, vers, nouveau, options);
    if ((options & RENAME_EXCHANGE) != 0 && std::getenv("TAGROL_ESSAI_SANS_ECHANGE") != nullptr) {
        errno = EINVAL;
        return -1;
    }
    static const auto reel = reinterpret_cast<renameat2_reel>(::dlsym(RTLD_NEXT, "renameat2"));
    return reel(de, nom, vers, nouveau, options);
}

extern "C" int renameat(int de, const char* nom, int vers, const char* nouveau) {
    peut_etre_attendre(de, vers, nouveau, 0);
    static const auto reel = reinterpret_cast<renameat_reel>(::dlsym(RTLD_NEXT, "renameat"));
    return reel(de, nom, vers, nouveau);
}
