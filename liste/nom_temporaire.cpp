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

namespace tagrol::outil {

namespace {

// Claims a random hidden name in a folder, and mirrors it in file-level variables so that a signal
// handler can unlink it. The constructor saves the earlier signal actions and installs the
// handler; creer_fichier or lier then takes a name through retenir. A successful renommer gives
// the file its final name and forgets the hidden one, while the destructor unlinks a name still
// held and puts the earlier actions back. The mirrored state belongs to the whole process, so two
// live objects would overwrite each other's.
constexpr std::array<int, 3> interruptions = {SIGINT, SIGTERM, SIGHUP};

// What the handler reads: it may neither allocate nor lock.
char nom_a_retirer[PATH_MAX];
// Set last in retenir: nonzero means that the name and the descriptor above are both complete.
volatile sig_atomic_t nom_pose = 0;
std::array<struct sigaction, 3> actions_d_avant{};
// Same order as interruptions; the destructor restores only the signals marked here.
std::array<bool, 3> detournees{};

extern "C" void retirer_puis_finir(int signal) {
    const int erreur = errno;
    if (nom_pose != 0) {
        ::unlink(nom_a_retirer);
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
    interruptions_retenues() {
        sigset_t ensemble;
        ::sigemptyset(&ensemble);
        for (const int signal : interruptions) {
            ::sigaddset(&ensemble, signal);
        }
        ::sigprocmask(SIG_BLOCK, &ensemble, &avant_);
    }
    // Puts back the saved mask instead of unblocking, so a signal the caller had blocked stays
    // blocked. One that arrived meanwhile is delivered here, once the name is settled.
    ~interruptions_retenues() { ::sigprocmask(SIG_SETMASK, &avant_, nullptr); }
    interruptions_retenues(const interruptions_retenues&) = delete;
    interruptions_retenues& operator=(const interruptions_retenues&) = delete;

private:
    sigset_t avant_{};
};

std::string suffixe_au_hasard() {
    constexpr std::string_view signes = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    std::random_device source;
    std::uniform_int_distribution<std::size_t> tirage(0, signes.size() - 1);
    // 62 signs in 6 places give about 57 billion names, so a collision is rare and a retry settles
    // it.
    std::string suffixe(6, ' ');
    for (char& c : suffixe) {
        c = signes[tirage(source)];
    }
    return suffixe;
}

// Takes the target's name only if nothing holds it yet. Some network file systems know no
// such rename; a hard link refuses an existing name just as surely.
bool renommer_sans_remplacer(const std::string& source, const std::string& cible) {
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, cible.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    if (errno != EINVAL) {
        return false;
    }
    if (::link(source.c_str(), cible.c_str()) != 0) {
        return false;
    }
    ::unlink(source.c_str());
    return true;
}

}  // namespace

nom_temporaire::nom_temporaire(const std::string& dossier) : dossier_(dossier) {
    struct sigaction action {};
    action.sa_handler = retirer_puis_finir;
    ::sigemptyset(&action.sa_mask);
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
        const interruptions_retenues retenues;
        if (!nom_.empty()) {
            ::unlink(nom_.c_str());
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
    // A dot keeps it out of the game's series chooser.
    std::string modele = dossier_ + "/.tagrol-liste-XXXXXX";
    if (modele.size() >= sizeof nom_a_retirer) {
        errno = ENAMETOOLONG;
        return -1;
    }
    const interruptions_retenues retenues;
    const int descripteur = ::mkostemp(modele.data(), O_CLOEXEC);
    if (descripteur >= 0) {
        retenir(modele);
    }
    return descripteur;
}

bool nom_temporaire::lier(const std::string& source) {
    for (int essai = 0; essai < 100; ++essai) {
        const std::string nom = dossier_ + "/.tagrol-liste-" + suffixe_au_hasard();
        if (nom.size() >= sizeof nom_a_retirer) {
            errno = ENAMETOOLONG;
            return false;
        }
        const interruptions_retenues retenues;
        if (::linkat(AT_FDCWD, source.c_str(), AT_FDCWD, nom.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            retenir(nom);
            return true;
        }
        if (errno != EEXIST) {
            return false;
        }
    }
    return false;
}

bool nom_temporaire::renommer(const std::string& cible, bool remplacer) {
    const interruptions_retenues retenues;
    const bool fait = remplacer ? ::rename(nom_.c_str(), cible.c_str()) == 0 : renommer_sans_remplacer(nom_, cible);
    if (fait) {
        oublier();
    }
    return fait;
}

void nom_temporaire::retenir(const std::string& nom) {
    nom_ = nom;
    std::memcpy(nom_a_retirer, nom.c_str(), nom.size() + 1);
    nom_pose = 1;
}

void nom_temporaire::oublier() {
    nom_.clear();
    nom_pose = 0;
}

}  // namespace tagrol::outil
