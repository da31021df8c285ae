// Which file names are series, for the chooser that lists them, and why one is not, as the tool, the folder
// and the editor say it.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "nom_de_serie.h"

namespace tagrol::systeme {
namespace {

struct cas_nom {
    std::string nom;
    std::optional<defaut_de_nom> defaut;
};

void PrintTo(const cas_nom& c, std::ostream* sortie) {
    for (const char octet : c.nom) {
        *sortie << std::hex << static_cast<int>(static_cast<unsigned char>(octet)) << ' ';
    }
}

class NomDeSerie : public testing::TestWithParam<cas_nom> {};

TEST_P(NomDeSerie, DitPourquoiUnNomNEstPasUneSerie) {
    EXPECT_EQ(defaut_du_nom(GetParam().nom), GetParam().defaut);
    EXPECT_EQ(est_un_nom_de_serie(GetParam().nom), !GetParam().defaut);
}

INSTANTIATE_TEST_SUITE_P(
    Noms, NomDeSerie,
    testing::Values(cas_nom{"plantes", std::nullopt}, cas_nom{"a\nb", std::nullopt},
                    cas_nom{"b\xC3\xAAtes", std::nullopt},
                    // Characters past U+FFFF, this one's second half in the range raw bytes take.
                    cas_nom{"\xF0\x9F\x92\x80", std::nullopt}, cas_nom{"x\xEF\xBB\xBF", std::nullopt},
                    cas_nom{"", defaut_de_nom::vide}, cas_nom{"general.txt", defaut_de_nom::point},
                    cas_nom{".cache", defaut_de_nom::point}, cas_nom{"b\xEAte.txt", defaut_de_nom::point},
                    cas_nom{"b\xEAtes", defaut_de_nom::pas_utf8}, cas_nom{"\xC3", defaut_de_nom::pas_utf8},
                    // Encoded surrogates and overlong forms are not UTF-8 either.
                    cas_nom{"\xED\xB2\x80", defaut_de_nom::pas_utf8}, cas_nom{"\xC0\xAF", defaut_de_nom::pas_utf8},
                    cas_nom{"\xEF\xBB\xBF"
                            "animaux",
                            defaut_de_nom::marque_d_ordre}));

TEST(DefautDit, ChaqueDefautDitUneFoisSelonQuiLePorte) {
    struct cas {
        defaut_de_nom defaut;
        porteur_du_defaut porteur;
        std::string nom;
        std::string dit;
    };
    const cas table[] = {
        {defaut_de_nom::vide, porteur_du_defaut::serie_a_venir, {}, "le nom de la série serait vide"},
        {defaut_de_nom::point, porteur_du_defaut::serie_a_venir, {}, "le nom de la série aurait un point"},
        {defaut_de_nom::marque_d_ordre,
         porteur_du_defaut::serie_a_venir,
         {},
         "le nom de la série commencerait par une marque d'ordre des octets"},
        {defaut_de_nom::pas_utf8, porteur_du_defaut::ce_fichier, {}, "son nom n'est pas de l'UTF-8"},
        {defaut_de_nom::marque_d_ordre,
         porteur_du_defaut::ce_fichier,
         {},
         "son nom commence par une marque d'ordre des octets (U+FEFF)"},
        // The name given is quoted with what could break the line made visible.
        {defaut_de_nom::point, porteur_du_defaut::nom_donne, "a\nb.lst", "« a␊b.lst » a un point dans son nom"},
        {defaut_de_nom::pas_utf8, porteur_du_defaut::nom_donne, "s\xE9rie",
         "le nom de « s\xE9rie » n'est pas de l'UTF-8"},
    };
    for (const cas& c : table) {
        EXPECT_EQ(defaut_dit(c.defaut, c.porteur, c.nom), c.dit);
    }
}

}  // namespace
}  // namespace tagrol::systeme
