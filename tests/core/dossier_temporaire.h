// A fresh directory per test, and list files written into it.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tagrol::essais {

class dossier_temporaire {
public:
    dossier_temporaire();
    ~dossier_temporaire();
    dossier_temporaire(const dossier_temporaire&) = delete;
    dossier_temporaire& operator=(const dossier_temporaire&) = delete;

    const std::filesystem::path& chemin() const { return chemin_; }
    std::u16string chemin_texte() const { return chemin_.u16string(); }

    // Writes exactly these bytes.
    std::filesystem::path ecrire(const std::string& nom, const std::string& octets) const;
    // A well-formed list: the count record, then one padded record a word.
    std::filesystem::path ecrire_liste(const std::string& nom, const std::vector<std::string>& mots) const;

private:
    std::filesystem::path chemin_;
};

// A 20-byte record: the text, padded with spaces.
std::string enreg(const std::string& texte);

}  // namespace tagrol::essais
