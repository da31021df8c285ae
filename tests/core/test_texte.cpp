// File names as they are shown: nothing in a name may break or reorder the text around it.
#include <gtest/gtest.h>

#include "texte.h"

namespace tagrol {
namespace {

struct cas_nom {
    std::u16string nom;
    std::u16string visible;
};

class NomVisible : public testing::TestWithParam<cas_nom> {};

TEST_P(NomVisible, MontreChaqueControleSansLeLaisserAgir) {
    EXPECT_EQ(nom_visible(GetParam().nom), GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(Noms, NomVisible,
                         testing::Values(cas_nom{u"plantes", u"plantes"}, cas_nom{u"Séries été", u"Séries été"},
                                         cas_nom{u"a\nb", u"a\u240Ab"}, cas_nom{std::u16string(1, u'\0'), u"\u2400"},
                                         cas_nom{u"\x1F\x7F", u"\u241F\u2421"}, cas_nom{u"\u202ELTR", u"\uFFFDLTR"},
                                         cas_nom{u"\u200E\u200F\u202A\u202D\u2066\u2069",
                                                 u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
                                         cas_nom{u"\u2028\u2065\u206A\U0001F600", u"\u2028\u2065\u206A\U0001F600"}));

}  // namespace
}  // namespace tagrol
