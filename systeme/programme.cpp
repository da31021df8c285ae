// Where the running program file lives, byte for byte, whatever the encoding of its path.
#include "programme.h"

#include <fcntl.h>
#include <link.h>
#include <sys/auxv.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <optional>

#include "cible_du_lien.h"
#include "identite_fichier.h"

namespace tagrol::systeme {

namespace {

// The kernel's own record of the running file, links resolved, as the bytes it holds.
std::optional<std::string> fichier_du_noyau() { return cible_du_lien(AT_FDCWD, "/proc/self/exe"); }

// The file the dynamic loader passed on to: the loader sets AT_EXECFN to the name it was given,
// which may be relative to the directory the program was started from.
std::optional<std::string> fichier_donne_au_chargeur() {
    const auto* nom = reinterpret_cast<const char*>(::getauxval(AT_EXECFN));
    if (nom == nullptr) {
        return std::nullopt;
    }
    const std::unique_ptr<char, decltype(&std::free)> resolu(::realpath(nom, nullptr), &std::free);
    if (!resolu) {
        return std::nullopt;
    }
    return std::string(resolu.get());
}

// The dynamic loader the program's own headers name; the first object listed is the program.
std::optional<std::string> chargeur_du_programme() {
    std::optional<std::string> chargeur;
    ::dl_iterate_phdr(
        [](dl_phdr_info* objet, std::size_t, void* resultat) {
            for (ElfW(Half) i = 0; i < objet->dlpi_phnum; ++i) {
                if (objet->dlpi_phdr[i].p_type == PT_INTERP) {
                    *static_cast<std::optional<std::string>*>(resultat) =
                        reinterpret_cast<const char*>(objet->dlpi_addr + objet->dlpi_phdr[i].p_vaddr);
                }
            }
            return 1;
        },
        &chargeur);
    return chargeur;
}

// Started as "ld-linux… program", the kernel ran the loader: its file is not the program's.
bool est_le_chargeur(const std::string& fichier) {
    const std::optional<std::string> chargeur = chargeur_du_programme();
    return chargeur && meme_fichier(fichier, *chargeur);
}

std::optional<std::string> chercher_fichier_du_programme() {
    for (const auto& source : {fichier_du_noyau, fichier_donne_au_chargeur}) {
        const std::optional<std::string> fichier = source();
        if (fichier && fichier->find('/') != std::string::npos && !est_le_chargeur(*fichier)) {
            return fichier;
        }
    }
    return std::nullopt;
}

// Found before main: a relative name given to the loader means the directory the program was
// started from, which nothing has changed yet.
const std::optional<std::string> fichier_au_lancement = chercher_fichier_du_programme();

}  // namespace

const std::optional<std::string>& fichier_du_programme() { return fichier_au_lancement; }

std::optional<std::string> dossier_du_programme() {
    if (!fichier_au_lancement) {
        return std::nullopt;
    }
    const std::size_t separateur = fichier_au_lancement->rfind('/');
    // A program at the root keeps the root as its directory.
    return fichier_au_lancement->substr(0, std::max<std::size_t>(separateur, 1));
}

}  // namespace tagrol::systeme
