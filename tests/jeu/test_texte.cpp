// Text helpers: file names as they are shown, paths as bytes, list characters as the code page has them.
#include <gtest/gtest.h>

#include "texte.h"

namespace tagrol::texte {
namespace {

struct cas_nom {
    std::u16string nom;
    std::u16string visible;
};

class NomVisible : public testing::TestWithParam<cas_nom> {};

TEST_P(NomVisible, MontreChaqueControleSansLeLaisserAgir) {
    EXPECT_EQ(nom_visible(GetParam().nom), GetParam().visible);
    EXPECT_EQ(visible_tel_quel(GetParam().nom), GetParam().nom == GetParam().visible);
}

INSTANTIATE_TEST_SUITE_P(
    Noms, NomVisible,
    testing::Values(cas_nom{u"plantes", u"plantes"}, cas_nom{u"Séries été", u"Séries été"},
                    cas_nom{u"a\nb", u"a\u240Ab"}, cas_nom{std::u16string(1, u'\0'), u"\u2400"},
                    cas_nom{u"\x1F\x7F", u"\u241F\u2421"}, cas_nom{u"\u202ELTR", u"\uFFFDLTR"},
                    cas_nom{u"\u200E\u200F\u202A\u202D\u2066\u2069", u"\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD\uFFFD"},
                    cas_nom{u"a\u2028b\u2029c\u0085d\u0080\u009F", u"a\uFFFDb\uFFFDc\uFFFDd\uFFFD\uFFFD"},
                    cas_nom{u"\u00A0\u2065\u206A\U0001F600", u"\u00A0\u2065\u206A\U0001F600"}));

struct cas_utf8 {
    std::string octets;
    std::u16string texte;
};

class Utf8 : public testing::TestWithParam<cas_utf8> {};

// Paths hold any bytes: whatever is not UTF-8 must come back as the very bytes it was.
TEST_P(Utf8, SeDecodeEtRevientOctetPourOctet) {
    EXPECT_EQ(depuis_utf8(GetParam().octets), GetParam().texte);
    EXPECT_EQ(vers_utf8(depuis_utf8(GetParam().octets)), GetParam().octets);
    EXPECT_EQ(est_utf8(GetParam().octets), !a_un_octet_brut(depuis_utf8(GetParam().octets)));
}

// Whether bytes are UTF-8 is told as their decoding tells it, for every sequence of up to three
// bytes among those that start, continue or break a sequence.
TEST(Utf8, EstUtf8CommeLeDecodageLeDit) {
    const unsigned char choix[] = {0x00, 0x41, 0x7F, 0x80, 0x8F, 0x90, 0x9F, 0xA0, 0xBF, 0xC0, 0xC1,
                                   0xC2, 0xDF, 0xE0, 0xED, 0xEE, 0xEF, 0xF0, 0xF4, 0xF5, 0xFF};
    std::string octets;
    const auto essayer = [&] {
        EXPECT_EQ(est_utf8(octets), !a_un_octet_brut(depuis_utf8(octets))) << testing::PrintToString(octets);
    };
    for (const unsigned char a : choix) {
        for (const unsigned char b : choix) {
            for (const unsigned char c : choix) {
                for (const unsigned char d : {0x80, 0xBF, 0x41}) {
                    octets = {static_cast<char>(a), static_cast<char>(b), static_cast<char>(c), static_cast<char>(d)};
                    essayer();
                    octets.resize(3);
                    essayer();
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Octets, Utf8,
    testing::Values(cas_utf8{"general", u"general"}, cas_utf8{"s\xC3\xA9rie", u"série"},
                    cas_utf8{"\xF0\x9F\x98\x80", u"\U0001F600"}, cas_utf8{"inv\xE9lide", u"inv\xDCE9lide"},
                    // Overlong, an encoded surrogate, past U+10FFFF, cut short, a stray continuation byte.
                    cas_utf8{"\xC0\xAF", u"\xDCC0\xDCAF"}, cas_utf8{"\xED\xA0\x80", u"\xDCED\xDCA0\xDC80"},
                    cas_utf8{"\xF4\x90\x80\x80", u"\xDCF4\xDC90\xDC80\xDC80"}, cas_utf8{"a\xE2\x82", u"a\xDCE2\xDC82"},
                    cas_utf8{"\x80z", u"\xDC80z"}));

TEST(Utf8, UneMoitieIsoleeQuiNEstPasUnOctetDevientUnRemplacant) {
    EXPECT_EQ(vers_utf8(u"\xD800"), "\xEF\xBF\xBD");
    EXPECT_EQ(vers_utf8(u"\xDC7F"), "\xEF\xBF\xBD");
}

// Every byte a list may hold must come back from the character it shows as.
TEST(Windows1252, ChaqueOctetRevientDeSonCaractere) {
    for (int octet = 0; octet <= 0xFF; ++octet) {
        const char16_t c = depuis_windows_1252(static_cast<unsigned char>(octet));
        EXPECT_EQ(vers_windows_1252(c), octet) << octet;
    }
}

TEST(Windows1252, UnCaractereHorsDeLaPageNAPasDOctet) {
    struct cas {
        char16_t caractere;
        std::optional<unsigned char> octet;
    };
    const cas table[] = {
        {u'A', 'A'},     {u'\'', '\''}, {u'é', 0xE9},  {u'€', 0x80}, {u'œ', 0x9C}, {u'’', 0x92},    {u'Ÿ', 0x9F},
        {u'\x81', 0x81}, {u'\x80', {}}, {u'\x9C', {}}, {u'Ā', {}},   {u'ı', {}},   {u'\uFEFF', {}}, {u'\xDCE9', {}},
    };
    for (const cas& c : table) {
        EXPECT_EQ(vers_windows_1252(c.caractere), c.octet) << static_cast<int>(c.caractere);
    }
}

}  // namespace
}  // namespace tagrol::texte
