// A hidden temporary name beside a list, removed if the program is interrupted while it stands.
#include "nom_temporaire.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <random>

namespace tagrol::dossier {

namespace {

// Puts a file or link into a directory under a random hidden name, then renames it into place. The
// name held lives twice: in the object, and in static storage that the signal handler can read.
// The constructor diverts the signals, the creating methods record the name they obtained, a
// successful rename forgets it, and the destructor removes a name still held before giving the
// signals back. Names change only while the signals are blocked. Since the static state is shared,
// a second live object would overwrite the first one's name and saved actions.
constexpr std::array<int, 3> interruptions = {SIGINT, SIGTERM, SIGHUP};

// What the handler reads: it may neither allocate nor lock.
char nom_a_retirer[NAME_MAX + 1];
volatile sig_atomic_t dossier_du_nom = -1;
volatile sig_atomic_t nom_pose = 0;
// Both arrays are indexed like interruptions: entry i is the former action of signal i, and
// whether it was replaced.
std::array<struct sigaction, 3> actions_d_avant{};
std::array<bool, 3> detournees{};

extern "C" void retirer_puis_finir(int signal) {
    // The former disposition may be a handler that returns; the interrupted code then goes on and
    // must find its own errno.
    const int erreur = errno;
    if (nom_pose != 0) {
        ::unlinkat(dossier_du_nom, nom_a_retirer, 0);
        nom_pose = 0;
    }
    for (std::size_t i = 0; i < interruptions.size(); ++i) {
        if (interruptions[i] == signal) {
            ::sigaction(signal, &actions_d_avant[i], nullptr);
        }
    }
    // Delivered once this handler returns, with the disposition the program had.
    ::raise(signal);
    errno = erreur;
}

// Around each change of name, so that the handler never sees one half made.
class interruptions_retenues {
public:
    // Keeps the mask found on entry, so that the destructor restores it instead of unblocking: a
    // signal that was already blocked stays blocked.
    interruptions_retenues() {
        sigset_t ensemble;
        ::sigemptyset(&ensemble);
        for (const int signal : interruptions) {
            ::sigaddset(&ensemble, signal);
        }
        ::sigprocmask(SIG_BLOCK, &ensemble, &avant_);
    }
    ~interruptions_retenues() { ::sigprocmask(SIG_SETMASK, &avant_, nullptr); }
    interruptions_retenues(const interruptions_retenues&) = delete;
    interruptions_retenues& operator=(const interruptions_retenues&) = delete;

private:
    sigset_t avant_{};
};

// Takes the target's name only if nothing holds it yet. Some network file systems know no
// such rename; a hard link refuses an existing name just as surely.
bool renommer_sans_remplacer(int dossier, const std::string& source, const std::string& cible) {
    if (::renameat2(dossier, source.c_str(), dossier, cible.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // Only EINVAL, a file system without this flag, leads to the hard link. Any other error,
    // EEXIST included, is final and left in errno.
    if (errno != EINVAL) {
        return false;
    }
    if (::linkat(dossier, source.c_str(), dossier, cible.c_str(), 0) != 0) {
        return false;
    }
    ::unlinkat(dossier, source.c_str(), 0);
    return true;
}

}  // namespace

std::string suffixe_au_hasard(std::size_t longueur) {
    constexpr std::string_view signes = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    // Both bounds are inclusive, hence the minus one: 62 signs give indexes 0 to 61.
    std::uniform_int_distribution<std::size_t> tirage(0, signes.size() - 1);
    std::string suffixe(longueur, ' ');
    for (char& c : suffixe) {
        c = signes[tirage(source)];
    }
    return suffixe;
}

bool nom_temporaire::est_le_notre(std::string_view nom) {
    // The 6 must match the suffix length the creating methods ask for: 14 characters of prefix and
    // 6 drawn make exactly 20.
    if (!nom.starts_with(prefixe) || nom.size() != prefixe.size() + 6) {
        return false;
    }
    nom.remove_prefix(prefixe.size());
    return nom.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789") ==
           std::string_view::npos;
}

nom_temporaire::nom_temporaire(const dossier_ouvert& d) : dossier_(d) {
    struct sigaction action {};
    action.sa_handler = retirer_puis_finir;
    ::sigemptyset(&action.sa_mask);
    // The former action is saved before the handler goes in, because the handler needs it to end
    // the program.
    for (std::size_t i = 0; i < interruptions.size(); ++i) {
        ::sigaction(interruptions[i], nullptr, &actions_d_avant[i]);
        // A signal the program was told to ignore (nohup) stays ignored.
        detournees[i] = actions_d_avant[i].sa_handler != SIG_IGN;
        if (detournees[i]) {
            ::sigaction(interruptions[i], &action, nullptr);
        }
    }
}

nom_temporaire::~nom_temporaire() {
    {
        // The inner block ends before the dispositions are restored. A signal held back meanwhile
        // then reaches the handler, which finds no name to remove and ends as the program would
        // have.
        const interruptions_retenues retenues;
        if (!nom_.empty()) {
            ::unlinkat(dossier_.numero(), nom_.c_str(), 0);
        }
        oublier();
    }
    for (std::size_t i = 0; i < interruptions.size(); ++i) {
        if (detournees[i]) {
            ::sigaction(interruptions[i], &actions_d_avant[i], nullptr);
        }
    }
}

int nom_temporaire::creer_fichier() {
    // Only a name already taken is worth another draw; any other error returns at once, with its
    // errno.
    for (int essai = 0; essai < 100; ++essai) {
        const std::string nom = std::string(prefixe) + suffixe_au_hasard(6);
        // Blocked from before the creation until the name is recorded: a signal between the two
        // would leave a file the handler knows nothing of.
        const interruptions_retenues retenues;
        const int descripteur =
            ::openat(dossier_.numero(), nom.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (descripteur >= 0) {
            retenir(nom);
            return descripteur;
        }
        if (errno != EEXIST) {
            return -1;
        }
    }
    return -1;
}

bool nom_temporaire::lier(const std::string& source) {
    for (int essai = 0; essai < 100; ++essai) {
        const std::string nom = std::string(prefixe) + suffixe_au_hasard(6);
        const interruptions_retenues retenues;
        // AT_SYMLINK_FOLLOW links the file that the /proc link leads to, not the link itself.
        if (::linkat(AT_FDCWD, source.c_str(), dossier_.numero(), nom.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            retenir(nom);
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

bool nom_temporaire::lier_symboliquement(std::string_view cible) {
    const std::string vers(cible);
    for (int essai = 0; essai < 100; ++essai) {
        const std::string nom = std::string(prefixe) + suffixe_au_hasard(6);
        const interruptions_retenues retenues;
        if (::symlinkat(vers.c_str(), dossier_.numero(), nom.c_str()) == 0) {
            retenir(nom);
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

bool nom_temporaire::renommer(std::string_view cible, bool remplacer) {
    const interruptions_retenues retenues;
    const std::string vers(cible);
    const bool fait = remplacer ? ::renameat(dossier_.numero(), nom_.c_str(), dossier_.numero(), vers.c_str()) == 0
                                : renommer_sans_remplacer(dossier_.numero(), nom_, vers);
    // After a failure the name is still held, so the caller may try another target, and the
    // destructor removes it otherwise.
    if (fait) {
        oublier();
    }
    return fait;
}

// Call with the signals blocked. The size plus one copies the terminating zero too, and the
// 20-character names fit well within the buffer.
void nom_temporaire::retenir(const std::string& nom) {
    nom_ = nom;
    std::memcpy(nom_a_retirer, nom.c_str(), nom.size() + 1);
    dossier_du_nom = dossier_.numero();
    nom_pose = 1;
}

void nom_temporaire::oublier() {
    nom_.clear();
    nom_pose = 0;
}

}  // namespace tagrol::dossier
