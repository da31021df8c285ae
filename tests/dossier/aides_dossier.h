// What the folder library's tests share: a player's home in a scratch directory, an installed game's
// shipped series, and the folder as an editor holds it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "dossier_en_edition.h"
#include "fichiers.h"
#include "series_livrees.h"

namespace tagrol::dossier {

namespace fs = std::filesystem;

// A tmpfs anyone may write in mounted at ou, in a mount namespace of this process's own, so that
// no mount outlives the test; false when the process may not (not root, or in a container
// that forbids it).
bool monter_un_tmpfs(const fs::path& ou);

class dossier_essai : public testing::Test {
protected:
    // HOME and XDG_DATA_HOME in the scratch home, given back as they were after the test.
    void SetUp() override;
    void TearDown() override;

    // jeu-du-tagrol/series under the scratch XDG_DATA_HOME.
    fs::path series() const { return donnees() / "jeu-du-tagrol" / "series"; }
    fs::path donnees() const { return maison.chemin() / "donnees"; }
    fs::path ici(const std::string& nom) const { return series() / nom; }
    void ecrire(const std::string& nom, const std::string& octets) const;
    std::string lire(const std::string& nom) const;
    // A series the installed game ships; present: its file exists, so a start links it.
    void livrer(const std::string& nom, const std::vector<std::string>& mots, bool present = true);
    // The folder as the editor holds it, made ready as a start makes it.
    dossier_en_edition ouvrir() const;

    essais::dossier_temporaire maison;
    essais::dossier_temporaire jeu;
    series_livrees livrees;

private:
    std::optional<std::string> home_;
    std::optional<std::string> xdg_data_home_;
};

}  // namespace tagrol::dossier
