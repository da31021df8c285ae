// Scratch directories, list files written into them, the process's open descriptors, child processes.
#include "fichiers.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>

namespace tagrol::essais {

// Gives tests scratch directories, list files built byte by byte, and the output of child
// processes. A dossier_temporaire owns one directory for its lifetime, and its writing methods
// pass through the free functions that pad and join records. A directory or file that cannot be
// made is a non-fatal GoogleTest failure, so the test carries on but fails.
dossier_temporaire::dossier_temporaire() {
    // mkdtemp replaces the X's in place, so this string then holds the real path.
    std::string modele = (fs::path(testing::TempDir()) / "tagrol_XXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr) {
        ADD_FAILURE() << "mkdtemp : " << modele;
    }
    chemin_ = modele;
    // mkdtemp gives rights to the owner alone.
    fs::permissions(chemin_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
}

dossier_temporaire::~dossier_temporaire() {
    std::error_code erreur;
    for (auto entree = fs::recursive_directory_iterator(chemin_, erreur);
         !erreur && entree != fs::recursive_directory_iterator(); entree.increment(erreur)) {
        // The rights are restored before the iterator descends into the directory. is_directory
        // follows links, so without the second test a link could change rights outside the scratch
        // directory.
        if (entree->is_directory(erreur) && !entree->is_symlink(erreur)) {
            fs::permissions(entree->path(), fs::perms::owner_all, fs::perm_options::add, erreur);
        }
    }
    fs::permissions(chemin_, fs::perms::owner_all, fs::perm_options::add, erreur);
    fs::remove_all(chemin_, erreur);
}

std::vector<std::string> noms_dans(const fs::path& dossier) {
    std::vector<std::string> trouves;
    for (const auto& entree : fs::directory_iterator(dossier)) {
        trouves.push_back(entree.path().filename().string());
    }
    // Directory order is unspecified; sorting lets tests compare with a fixed list.
    std::sort(trouves.begin(), trouves.end());
    return trouves;
}

fs::path dossier_temporaire::ecrire(const std::string& nom, const std::string& octets) const {
    const fs::path fichier = chemin_ / nom;
    // Qualified because the member of the same name hides the free function.
    essais::ecrire(fichier, octets);
    return fichier;
}

fs::path dossier_temporaire::ecrire_liste(const std::string& nom, const std::vector<std::string>& mots) const {
    return ecrire(nom, liste(mots));
}

std::string enreg(std::string texte) {
    // Counts bytes and also cuts: a longer text loses what follows its 20th byte.
    texte.resize(20, ' ');
    return texte;
}

// The count is free text, so a test can make it wrong: "5" with one word gives 40 bytes announcing
// five words.
std::string liste(const std::string& nombre, const std::vector<std::string>& mots) {
    std::string octets = enreg(nombre);
    for (const std::string& mot : mots) {
        octets += enreg(mot);
    }
    return octets;
}

std::string liste(const std::vector<std::string>& mots) { return liste(std::to_string(mots.size()), mots); }

void ecrire(const fs::path& chemin, const std::string& octets) {
    std::ofstream fichier(chemin, std::ios::binary | std::ios::trunc);
    fichier << octets;
    if (!fichier) {
        ADD_FAILURE() << "écriture impossible : " << chemin;
    }
}

int nombre_descripteurs() {
    int nombre = 0;
    // Includes the descriptor the iterator itself opens, so compare two calls rather than trust
    // one figure.
    for ([[maybe_unused]] const auto& entree : fs::directory_iterator("/proc/self/fd")) {
        ++nombre;
    }
    return nombre;
}

fin_enfant attendre_enfant(int lecture, pid_t enfant) {
    fin_enfant fin;
    char tampon[4096];
    ssize_t n = 0;
    // Reading comes before waitpid, since a child blocked on a full pipe would never exit. The
    // caller must have closed its own writing end, or the end never comes.
    while ((n = ::read(lecture, tampon, sizeof tampon)) > 0) {
        fin.sortie.append(tampon, static_cast<std::size_t>(n));
    }
    ::close(lecture);
    ::waitpid(enfant, &fin.statut, 0);
    return fin;
}

}  // namespace tagrol::essais
