// A fresh directory per test, and list files written into it.
#include "dossier_temporaire.h"

#include <cstdlib>
#include <fstream>

namespace tagrol::essais {

// Gives a test its own directory, removed on destruction, and writes list files there as 20-byte
// records, the word count first. If the directory cannot be made the program aborts, so no test
// runs on a bad path.
dossier_temporaire::dossier_temporaire() {
    std::string modele = (std::filesystem::temp_directory_path() / "tagrol-XXXXXX").string();
    if (::mkdtemp(modele.data()) == nullptr) {
        std::abort();
    }
    chemin_ = modele;
}

dossier_temporaire::~dossier_temporaire() {
    std::error_code ignoree;
    // A test may have taken rights away, and remove_all cannot empty a directory its owner may not
    // read or write.
    std::filesystem::permissions(chemin_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                 ignoree);
    std::filesystem::remove_all(chemin_, ignoree);
}

std::filesystem::path dossier_temporaire::ecrire(const std::string& nom, const std::string& octets) const {
    const std::filesystem::path fichier = chemin_ / nom;
    std::ofstream(fichier, std::ios::binary) << octets;
    return fichier;
}

std::filesystem::path dossier_temporaire::ecrire_liste(const std::string& nom,
                                                       const std::vector<std::string>& mots) const {
    std::string octets = enreg(std::to_string(mots.size()));
    for (const std::string& mot : mots) {
        octets += enreg(mot);
    }
    return ecrire(nom, octets);
}

std::string enreg(const std::string& texte) {
    std::string octets = texte;
    // Pads a short text and cuts a long one, so a record is exactly 20 bytes.
    octets.resize(20, ' ');
    return octets;
}

}  // namespace tagrol::essais
