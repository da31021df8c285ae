// The shipped series: their text, the lists the build makes of it, and the text read back agree.
#include <gtest/gtest.h>

#include "aides.h"
#include "listes_livrees.h"

namespace tagrol::outil {
namespace {

namespace fs = std::filesystem;

class ListesLivreesEnTexte : public testing::TestWithParam<const char*> {};

// The shipped text, the list built from it, and the text read back from that list agree.
TEST_P(ListesLivreesEnTexte, SeRelisentEnLeurTexteEtSeRefontALIdentique) {
    essais::dossier_temporaire dossier;
    const fs::path livree = fs::path(essais::dossier_listes_livrees) / GetParam();
    const resultat lue = lancer({"lire", livree.string()});
    ASSERT_EQ(lue.statut, 0);
    EXPECT_EQ(lue.sortie, contenu(fs::path(essais::dossier_listes_texte) / (std::string(GetParam()) + ".txt")));

    const resultat refaite =
        lancer({"fabriquer", dossier.ecrire("mots.txt", lue.sortie).string(), (dossier.chemin() / "refaite").string()});
    ASSERT_EQ(refaite.statut, 0) << refaite.erreurs;
    EXPECT_EQ(contenu(dossier.chemin() / "refaite"), contenu(livree));
    EXPECT_EQ(lancer({"verifier", livree.string()}).statut, 0);
}

INSTANTIATE_TEST_SUITE_P(Livrees, ListesLivreesEnTexte, testing::ValuesIn(essais::listes_livrees));

}  // namespace
}  // namespace tagrol::outil
