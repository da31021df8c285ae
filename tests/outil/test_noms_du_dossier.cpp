// A series' text and back: the one rule the tool, the folder's preparation and the editor name texts by.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "noms_du_dossier.h"

namespace tagrol::dossier {
namespace {

TEST(NomDuTexte, VaDeLaSerieAuTexteEtRevient) {
    // Any series name, even one the chooser would not list, comes back byte for byte.
    for (const std::string serie : {"animaux", "fruits-et-légumes", "b\xEAte", "mots.txt", ""}) {
        EXPECT_EQ(nom_du_texte(serie), serie + ".txt");
        EXPECT_EQ(serie_du_texte(nom_du_texte(serie)), serie) << serie;
    }
}

TEST(NomDuTexte, SeulUnTxtFinalEnMinusculesFaitUnTexte) {
    struct cas {
        std::string_view nom;
        std::optional<std::string_view> serie;
        // The name the editor puts forward for a file brought in.
        std::string_view proposee;
    };
    const cas table[] = {
        {"animaux.txt", "animaux", "animaux"},
        {"animaux.TXT", std::nullopt, "animaux"},
        {"mots.txt.txt", "mots.txt", "mots"},
        {"mots.Txt.txt", "mots.Txt", "mots"},
        {".txt", "", ""},
        {"animaux", std::nullopt, "animaux"},
        {"animaux.fr", std::nullopt, "animaux.fr"},
        {"txt", std::nullopt, "txt"},
    };
    for (const cas& c : table) {
        EXPECT_EQ(serie_du_texte(c.nom), c.serie) << c.nom;
        EXPECT_EQ(sans_les_fins_texte(c.nom), c.proposee) << c.nom;
    }
}

}  // namespace
}  // namespace tagrol::dossier
