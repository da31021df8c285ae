// Helpers for the tests of the lists, the folder, the launcher and the tool: what a directory holds, as a
// test states it.
#include "aides_outil.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

namespace tagrol::outil {

namespace {

// Cuts the bytes into records of 20 and drops each one's trailing spaces: "1" and 19 spaces, then
// "CHAT" and 16 spaces, give "1|CHAT". A last piece shorter than 20 is taken as it is.
std::string sans_bourrage(const std::string& octets) {
    std::string texte;
    for (std::size_t debut = 0; debut < octets.size(); debut += 20) {
        std::string enreg = octets.substr(debut, 20);
        // For a record of spaces alone the search gives npos, and npos + 1 wraps to 0, so the
        // whole record is erased.
        enreg.erase(enreg.find_last_not_of(' ') + 1);
        texte += (debut == 0 ? "" : "|") + enreg;
    }
    return texte;
}

}  // namespace

std::vector<std::string> mots_distincts(int nombre) {
    std::vector<std::string> mots;
    for (int i = 0; i < nombre; ++i) {
        // Counts in base 26: 0 gives "AA", 27 "BB", 675 "ZZ". Past 676 words the first character
        // is no longer a letter.
        mots.push_back(std::string(1, static_cast<char>('A' + i / 26)) + static_cast<char>('A' + i % 26));
    }
    return mots;
}

std::string en_lignes(const std::vector<std::string>& mots) {
    std::string texte;
    for (const std::string& mot : mots) {
        texte += mot + "\n";
    }
    return texte;
}

std::vector<std::string> decrire(const std::filesystem::path& dossier) {
    std::vector<std::string> entrees;
    for (const auto& entree : std::filesystem::directory_iterator(dossier)) {
        const std::string nom = entree.path().filename().string();
        // lstat, so that a link is described as a link and not as what it points to.
        struct stat etat {};
        ::lstat(entree.path().c_str(), &etat);
        if (S_ISLNK(etat.st_mode)) {
            entrees.push_back(nom + " -> " + std::filesystem::read_symlink(entree.path()).string());
        } else if (S_ISDIR(etat.st_mode)) {
            entrees.push_back(nom + "/");
        } else if (S_ISFIFO(etat.st_mode)) {
            entrees.push_back(nom + " |");
        } else {
            char mode[8];
            std::snprintf(mode, sizeof mode, "%o", static_cast<unsigned>(etat.st_mode & 07777));
            entrees.push_back(nom + " (" + mode + ") = " + sans_bourrage(contenu(entree.path())));
        }
    }
    // The iterator gives names in no set order.
    std::sort(entrees.begin(), entrees.end());
    return entrees;
}

}  // namespace tagrol::outil
