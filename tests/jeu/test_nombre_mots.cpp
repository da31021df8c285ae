// The word count read from a list's first record.
#include <gtest/gtest.h>

#include "fichiers.h"
#include "nombre_mots.h"

namespace tagrol::essais {
namespace {

// Gives lire_nombre one 20-byte record per row and compares the text it keeps with the rounded and
// the truncated count.
struct cas_nombre {
    std::string enregistrement;
    std::u16string texte;
    int arrondi;
    int entier;
};

class NombreMots : public testing::TestWithParam<cas_nombre> {};

TEST_P(NombreMots, SeLitAvecIndulgence) {
    const jeu::nombre_lu lu = jeu::lire_nombre(GetParam().enregistrement);
    // Spaces, tabs and line feeds are skipped even between digits, and reading stops at the first
    // character that cannot continue the number: "12abc" gives 12 and "1e9" gives 1. A carriage
    // return is not skipped, so "\r98" gives 0. The text loses a plus sign and leading zeros but
    // is not limited in size.
    EXPECT_EQ(lu.texte, GetParam().texte);
    // Halves go to the even neighbour: 1.5 and 2.5 both give 2, and -0.5 gives 0.
    EXPECT_EQ(lu.arrondi, GetParam().arrondi);
    // The fraction is dropped, so 199.99 gives 199. Both counts are held within -32768 and 32767.
    EXPECT_EQ(lu.entier, GetParam().entier);
}

INSTANTIATE_TEST_SUITE_P(
    Enregistrements, NombreMots,
    testing::Values(cas_nombre{enreg("98"), u"98", 98, 98}, cas_nombre{enreg("  98"), u"98", 98, 98},
                    cas_nombre{enreg("9 8"), u"98", 98, 98}, cas_nombre{enreg("\t98"), u"98", 98, 98},
                    cas_nombre{enreg("9\n8"), u"98", 98, 98}, cas_nombre{enreg("+3"), u"3", 3, 3},
                    cas_nombre{enreg("1.5"), u"1.5", 2, 1}, cas_nombre{enreg("2.5"), u"2.5", 2, 2},
                    cas_nombre{enreg("2.51"), u"2.51", 3, 2}, cas_nombre{enreg("3.49"), u"3.49", 3, 3},
                    cas_nombre{enreg("-4"), u"-4", -4, -4}, cas_nombre{enreg("- 2.5"), u"-2.5", -2, -2},
                    cas_nombre{enreg("abc"), u"0", 0, 0}, cas_nombre{enreg(""), u"0", 0, 0},
                    cas_nombre{enreg("12abc"), u"12", 12, 12}, cas_nombre{enreg("1e9"), u"1", 1, 1},
                    cas_nombre{enreg("1.5.3"), u"1.5", 2, 1}, cas_nombre{enreg("007"), u"7", 7, 7},
                    cas_nombre{enreg("99999"), u"99999", 32767, 32767},
                    cas_nombre{enreg("32768"), u"32768", 32767, 32767},
                    cas_nombre{enreg("-99999"), u"-99999", -32768, -32768},
                    cas_nombre{std::string(20, '9'), u"99999999999999999999", 32767, 32767},
                    cas_nombre{enreg("\r98"), u"0", 0, 0}, cas_nombre{enreg("2.6"), u"2.6", 3, 2},
                    cas_nombre{enreg("-0.5"), u"-0.5", 0, 0}, cas_nombre{enreg("199.99"), u"199.99", 200, 199}));

}  // namespace
}  // namespace tagrol::essais
