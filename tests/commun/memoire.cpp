// How much memory the test process holds, for tests that check it stays flat.
#include "memoire.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
#define TAGROL_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAGROL_ASAN 1
#endif
#endif
#ifdef TAGROL_ASAN
// From the sanitizer runtime; gcc ships no header for it.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace tagrol::essais {

std::size_t octets_alloues() {
#ifdef TAGROL_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

std::size_t octets_residents() {
#ifdef TAGROL_ASAN
    return octets_alloues();
#else
    std::ifstream statm("/proc/self/statm");
    std::size_t taille = 0;
    std::size_t pages = 0;
    statm >> taille >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#endif
}

}  // namespace tagrol::essais
