// What the folder library's tests share: a player's home in a scratch directory, an installed game's
// shipped series, and the folder as an editor holds it.
#include "aides_dossier.h"

#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace tagrol::dossier {

namespace {

// Returns a copy, because a later setenv may invalidate the pointer getenv gave; nullopt keeps an
// unset variable distinct from an empty one.
std::optional<std::string> variable(const char* nom) {
    const char* valeur = std::getenv(nom);
    return valeur != nullptr ? std::optional<std::string>(valeur) : std::nullopt;
}

void remettre(const char* nom, const std::optional<std::string>& valeur) {
    if (valeur) {
        ::setenv(nom, valeur->c_str(), 1);
    } else {
        ::unsetenv(nom);
    }
}

}  // namespace

bool monter_un_tmpfs(const fs::path& ou) {
    // Tried once per process, and a failure is remembered too. The order matters: the new
    // namespace inherits shared propagation, so the tree is made private before any tmpfs is
    // mounted, or the mount could spread outside.
    static const bool a_soi = ::geteuid() == 0 && ::unshare(CLONE_NEWNS) == 0 &&
                              ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    return a_soi && ::mount("tagrol", ou.c_str(), "tmpfs", 0, "mode=1777") == 0;
}

void dossier_essai::SetUp() {
    // Both values are saved before either is overwritten, since TearDown restores from these
    // copies.
    home_ = variable("HOME");
    xdg_data_home_ = variable("XDG_DATA_HOME");
    ::setenv("HOME", maison.chemin().c_str(), 1);
    ::setenv("XDG_DATA_HOME", donnees().c_str(), 1);
    livrees.dossier_jeu = (jeu.chemin() / "lib/games/jeu-du-tagrol").string();
    fs::create_directories(livrees.dossier_jeu);
    fs::create_directories(series());
}

void dossier_essai::TearDown() {
    remettre("HOME", home_);
    remettre("XDG_DATA_HOME", xdg_data_home_);
}

void dossier_essai::ecrire(const std::string& nom, const std::string& octets) const {
    essais::ecrire(ici(nom), octets);
}

std::string dossier_essai::lire(const std::string& nom) const {
    std::ifstream fichier(ici(nom), std::ios::binary);
    return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

void dossier_essai::livrer(const std::string& nom, const std::vector<std::string>& mots, bool present) {
    if (present) {
        essais::ecrire(fs::path(livrees.dossier_jeu) / nom, essais::liste(mots));
    }
    // Listed even when no file was written, which is how a test gets a shipped series that is
    // missing from disk.
    livrees.noms.push_back(nom);
}

dossier_en_edition dossier_essai::ouvrir() const {
    dossier_en_edition::preparee faite = dossier_en_edition::preparer(livrees);
    if (!faite.ouverte) {
        ADD_FAILURE() << faite.echec;
        // ADD_FAILURE only records the failure and execution goes on; with no folder to return,
        // the process has to stop here rather than dereference an empty optional.
        std::abort();
    }
    return std::move(*faite.ouverte);
}

}  // namespace tagrol::dossier
