// Scripted dialogs and draws, scratch directories and descriptor counts for the robustness tests.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <deque>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "fichier_liste.h"
#include "hasard.h"
#include "hote.h"

namespace tagrol::essai {

namespace fs = std::filesystem;

inline std::u16string u16(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

// Records every message; answers the typed texts it was given, then cancels.
class hote_scripte final : public hote {
public:
    void afficher_message(const std::u16string& texte) override { messages.push_back(texte); }
    std::u16string demander_texte(const std::u16string&) override {
        if (reponses.empty()) {
            return {};
        }
        std::u16string texte = reponses.front();
        reponses.pop_front();
        return texte;
    }

    std::vector<std::u16string> messages;
    std::deque<std::u16string> reponses;
};

// The values it was given, then a sweep finer than 1/200 that reaches every word.
class hasard_scripte final : public hasard {
public:
    float tirer() override {
        if (!valeurs.empty()) {
            const float valeur = valeurs.front();
            valeurs.pop_front();
            return valeur;
        }
        return (static_cast<float>(balayage_++ % 256) + 0.5F) / 256.0F;
    }
    void semer_depuis_horloge() override {}

    std::deque<float> valeurs;

private:
    unsigned balayage_ = 0;
};

// The real distribution under a fixed seed: a long session that can be replayed.
class hasard_graine final : public hasard {
public:
    explicit hasard_graine(unsigned graine) : generateur_(graine) {}
    float tirer() override { return loi_(generateur_); }
    void semer_depuis_horloge() override {}

private:
    std::mt19937 generateur_;
    std::uniform_real_distribution<float> loi_{0.0F, 1.0F};
};

// Removed with everything in it, whatever rights a test took away.
class dossier_temporaire {
public:
    dossier_temporaire() {
        std::string modele = (fs::path(testing::TempDir()) / "tagrol_XXXXXX").string();
        if (::mkdtemp(modele.data()) == nullptr) {
            ADD_FAILURE() << "mkdtemp : " << modele;
        }
        chemin = modele;
        // Open to the unprivileged user some cases run as.
        fs::permissions(chemin, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                    fs::perms::others_read | fs::perms::others_exec);
    }
    ~dossier_temporaire() {
        std::error_code erreur;
        for (auto entree = fs::recursive_directory_iterator(chemin, erreur);
             !erreur && entree != fs::recursive_directory_iterator(); entree.increment(erreur)) {
            if (entree->is_directory(erreur) && !entree->is_symlink(erreur)) {
                fs::permissions(entree->path(), fs::perms::owner_all, fs::perm_options::add, erreur);
            }
        }
        fs::permissions(chemin, fs::perms::owner_all, fs::perm_options::add, erreur);
        fs::remove_all(chemin, erreur);
    }
    dossier_temporaire(const dossier_temporaire&) = delete;
    dossier_temporaire& operator=(const dossier_temporaire&) = delete;

    fs::path chemin;
};

inline int nombre_descripteurs() {
    int nombre = 0;
    for ([[maybe_unused]] const auto& entree : fs::directory_iterator("/proc/self/fd")) {
        ++nombre;
    }
    return nombre;
}

inline std::string enregistrement(std::string texte) {
    texte.resize(longueur_enreg, ' ');
    return texte;
}

// A list as the game's files hold it: the count record, then one record per word.
inline std::string liste(const std::string& nombre, const std::vector<std::string>& mots) {
    std::string contenu = enregistrement(nombre);
    for (const std::string& mot : mots) {
        contenu += enregistrement(mot);
    }
    return contenu;
}

inline void ecrire(const fs::path& chemin, const std::string& contenu) {
    std::ofstream fichier(chemin, std::ios::binary | std::ios::trunc);
    fichier << contenu;
    if (!fichier) {
        ADD_FAILURE() << "écriture impossible : " << chemin;
    }
}

}  // namespace tagrol::essai
