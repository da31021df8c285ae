// Scratch directories, list files written into them, the process's open descriptors, child processes.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

namespace tagrol::essais {

namespace fs = std::filesystem;

// Removed with everything in it, whatever rights a test took away; readable by the
// unprivileged user some tests run as.
class dossier_temporaire {
public:
    dossier_temporaire();
    ~dossier_temporaire();
    dossier_temporaire(const dossier_temporaire&) = delete;
    dossier_temporaire& operator=(const dossier_temporaire&) = delete;

    const fs::path& chemin() const { return chemin_; }
    std::u16string chemin_texte() const { return chemin_.u16string(); }

    // Writes exactly these bytes.
    fs::path ecrire(const std::string& nom, const std::string& octets) const;
    // A well-formed list: its count, then its words.
    fs::path ecrire_liste(const std::string& nom, const std::vector<std::string>& mots) const;

private:
    fs::path chemin_;
};

// A 20-byte record: the text, padded with spaces.
std::string enreg(std::string texte);
// A list as the game's files hold it: the count record as given, then one record per word.
std::string liste(const std::string& nombre, const std::vector<std::string>& mots);
std::string liste(const std::vector<std::string>& mots);
void ecrire(const fs::path& chemin, const std::string& octets);
// The names directly in a directory, sorted; links are not followed.
std::vector<std::string> noms_dans(const fs::path& dossier);

int nombre_descripteurs();

// What a child process wrote into a pipe, read to its end, and how the child ended.
struct fin_enfant {
    std::string sortie;
    int statut = 0;
};
// Closes the reading end once the child has closed the other, and reaps the child.
fin_enfant attendre_enfant(int lecture, pid_t enfant);

}  // namespace tagrol::essais
