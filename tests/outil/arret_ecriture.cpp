// Preloaded into the real list tool: holds it at its first write of a list, after it has read the
// text, until the test says so, so that the test can swap the folder for a link meanwhile.
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

namespace {

bool deja_arrete = false;

bool existe(const std::string& chemin) {
    struct stat etat {};
    return ::stat(chemin.c_str(), &etat) == 0;
}

// Says it has arrived, then waits for the test, 10 s at most.
void attendre_le_test() {
    const char* dossier = std::getenv("TAGROL_ESSAI_ARRET");
    if (dossier == nullptr || deja_arrete) {
        return;
    }
    deja_arrete = true;
    const std::string arrive = std::string(dossier) + "/arrive";
    ::close(::creat(arrive.c_str(), 0644));
    for (int i = 0; i < 1000 && !existe(std::string(dossier) + "/repris"); ++i) {
        ::usleep(10000);
    }
}

using openat_reel = int (*)(int, const char*, int, ...);

int ouvrir(const char* nom, int dossier, const char* chemin, int options, mode_t mode) {
    // A list's file, not the lock's: the text has been read by then.
    if ((options & O_TMPFILE) == O_TMPFILE) {
        attendre_le_test();
    }
    static const auto reel = reinterpret_cast<openat_reel>(::dlsym(RTLD_NEXT, nom));
    return reel(dossier, chemin, options, mode);
}

}  // namespace

extern "C" int openat(int dossier, const char* chemin, int options, ...) {
    va_list suite;
    va_start(suite, options);
    const mode_t mode = (options & O_CREAT) != 0 || (options & O_TMPFILE) == O_TMPFILE ? va_arg(suite, mode_t) : 0;
    va_end(suite);
    return ouvrir("openat", dossier, chemin, options, mode);
}

extern "C" int openat64(int dossier, const char* chemin, int options, ...) {
    va_list suite;
    va_start(suite, options);
    const mode_t mode = (options & O_CREAT) != 0 || (options & O_TMPFILE) == O_TMPFILE ? va_arg(suite, mode_t) : 0;
    va_end(suite);
    return ouvrir("openat64", dossier, chemin, options, mode);
}
