// Reading list files: records, the count, the words, and the lists shipped with the game.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>

#include "fichier_liste.h"
#include "fichiers.h"
#include "installation.h"

namespace tagrol::essais {
namespace {

// Checks how a list file is opened and read. A file is a run of 20-byte records: record 1 holds
// the count and word k sits in record k + 1. The tests write such bytes, open them through
// fichier_liste and compare the words, the two counts and the state of the disk afterwards.
// Opening can create an absent file or refuse, and a refusal can carry an errno value. The last
// tests apply the same reader to the lists shipped with the game.
std::optional<jeu::fichier_liste> ouvrir(const std::filesystem::path& chemin) {
    return jeu::fichier_liste::ouvrir(chemin.u16string());
}

// Padding after a word is dropped but leading spaces are kept, and a blank record still counts as
// a word. The count's text is the first four bytes as they stand, so "  3" comes back with one
// padding space.
TEST(FichierListe, DonneLeNombreSonTexteEtLesMots) {
    dossier_temporaire dossier;
    const auto chemin = dossier.ecrire("liste", enreg("  3") + enreg("POMME DE TERRE") + enreg(" CHAT") + enreg(""));
    const auto liste = ouvrir(chemin);
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->lire_enreg(2), enreg("POMME DE TERRE"));
    EXPECT_EQ(liste->texte_nombre(), u"  3 ");
    EXPECT_EQ(liste->nombre_utilisable(), 3);
    EXPECT_EQ(liste->mot(1), u"POMME DE TERRE");
    EXPECT_EQ(liste->mot(2), u" CHAT");
    EXPECT_EQ(liste->mot(3), u"");
}

// The record holds A to T, 20 letters, and the T in the last byte is lost: a word has 19
// characters at most.
TEST(FichierListe, LeVingtiemeOctetEstToujoursDuRemplissage) {
    dossier_temporaire dossier;
    const auto liste = ouvrir(dossier.ecrire("liste", enreg("1") + "ABCDEFGHIJKLMNOPQRST"));
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->mot(1), u"ABCDEFGHIJKLMNOPQRS");
}

// Bytes 80 and 9C are control codes in Latin-1 but the euro sign and the oe ligature in
// Windows-1252, so they tell the two encodings apart.
TEST(FichierListe, LesOctetsSontDesCaracteresWindows1252) {
    dossier_temporaire dossier;
    const auto liste = ouvrir(dossier.ecrire("liste", enreg("1") + enreg("\xC9T\xC9 \x80\x9C")));
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->mot(1), u"ÉTÉ €œ");
}

TEST(FichierListe, NeCompteQueLesMotsQueLeFichierTient) {
    dossier_temporaire dossier;
    // The draw takes the rounded count, the viewer the unrounded one: 2.6 draws 3 words, shows 2.
    struct cas {
        std::string octets;
        int utilisable;
        int a_montrer;
    };
    // The usable count is the least of three: the rounded count, the records present after the
    // first, and 200, and it is never below 0. In the third row 250 words are announced and 210
    // held, giving 200. In the second, 42 bytes make two full records and a part, giving two
    // words.
    const cas table[] = {
        {enreg("5") + enreg("UN") + enreg("DEUX"), 2, 2},
        {enreg("5") + enreg("UN") + "DE", 2, 2},  // a record held in part still counts
        {enreg("250") + std::string(210 * 20, 'A'), 200, 200},
        {enreg("199.6") + std::string(210 * 20, 'A'), 200, 199},
        {enreg("2.6") + enreg("UN") + enreg("DEUX") + enreg("TROIS"), 3, 2},
        {enreg("2.6") + enreg("UN"), 1, 1},
        {enreg("0.6") + enreg("UN"), 1, 0},
        {enreg("-1") + enreg("UN"), 0, 0},
        {enreg("3"), 0, 0},
        {"98", 0, 0},
        {"", 0, 0},
    };
    for (const cas& c : table) {
        const auto liste = ouvrir(dossier.ecrire("liste", c.octets));
        ASSERT_TRUE(liste);
        // The first 20 bytes are the count's record, enough to tell which row failed.
        EXPECT_EQ(liste->nombre_utilisable(), c.utilisable) << c.octets.substr(0, 20);
        EXPECT_EQ(liste->nombre_a_montrer(), c.a_montrer) << c.octets.substr(0, 20);
    }
}

// Only part of record 2 exists and nothing of record 3. Both are filled out with spaces, so mot(2)
// is empty instead of an error.
TEST(FichierListe, UnEnregistrementAuDelaDeLaFinSeLitEnEspaces) {
    dossier_temporaire dossier;
    const auto liste = ouvrir(dossier.ecrire("liste", enreg("2") + "UN"));
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->lire_enreg(2), enreg("UN"));
    EXPECT_EQ(liste->lire_enreg(3), enreg(""));
    EXPECT_EQ(liste->mot(1), u"UN");
    EXPECT_EQ(liste->mot(2), u"");
}

TEST(FichierListe, UnFichierAbsentEstCreeVideSansRienEcraser) {
    dossier_temporaire dossier;
    const auto chemin = dossier.chemin() / "nouvelle";
    {
        const auto liste = ouvrir(chemin);
        ASSERT_TRUE(liste);
        EXPECT_EQ(liste->nombre_utilisable(), 0);
        EXPECT_EQ(liste->texte_nombre(), u"    ");
    }
    ASSERT_TRUE(std::filesystem::is_regular_file(chemin));
    // Creation writes no count record: the file has no bytes, and the four spaces read above are
    // padding.
    EXPECT_EQ(std::filesystem::file_size(chemin), 0U);

    dossier.ecrire_liste("pleine", {"UN"});
    { const auto liste = ouvrir(dossier.chemin() / "pleine"); }
    // Two records, the count and one word, make 40 bytes: opening with creation allowed did not
    // truncate an existing list.
    EXPECT_EQ(std::filesystem::file_size(dossier.chemin() / "pleine"), 40U);
}

TEST(FichierListe, UnLienSeLitSaCibleSansJamaisLaCreer) {
    struct cas {
        const char* cible;
        // Words of the list read through the link; none when it cannot be opened.
        std::optional<int> utilisable;
    };
    // Targets are relative to the directory that holds the link. Creation is allowed here, yet it
    // must not reach through a link whose target is absent.
    const cas table[] = {
        {"vraie", 2},
        {"nulle_part", std::nullopt},
        {"absent/nulle_part", std::nullopt},
        {"relais", std::nullopt},  // a link to a dangling link
    };
    for (const cas& c : table) {
        // Each row needs a fresh directory, as create_symlink fails on a name that exists.
        dossier_temporaire dossier;
        dossier.ecrire_liste("vraie", {"UN", "DEUX"});
        std::filesystem::create_symlink("nulle_part", dossier.chemin() / "relais");
        std::filesystem::create_symlink(c.cible, dossier.chemin() / "lien");
        const std::vector<std::string> avant = noms_dans(dossier.chemin());

        const auto liste = ouvrir(dossier.chemin() / "lien");
        ASSERT_EQ(liste.has_value(), c.utilisable.has_value()) << c.cible;
        if (liste) {
            EXPECT_EQ(liste->nombre_utilisable(), *c.utilisable) << c.cible;
        }
        // Same names before and after: neither the target nor anything else was created.
        EXPECT_EQ(noms_dans(dossier.chemin()), avant) << c.cible;
        EXPECT_EQ(std::filesystem::file_size(dossier.chemin() / "vraie"), 60U) << c.cible;
    }
}

TEST(FichierListe, SansCreationUnFichierAbsentResteAbsent) {
    dossier_temporaire dossier;
    const auto chemin = dossier.chemin() / "absente";
    // With refuser, an absent file gives no list and leaves no trace; a list that exists opens as
    // usual.
    EXPECT_FALSE(jeu::fichier_liste::ouvrir(chemin.u16string(), jeu::si_absente::refuser));
    EXPECT_FALSE(std::filesystem::exists(chemin));

    const auto liste =
        jeu::fichier_liste::ouvrir(dossier.ecrire_liste("pleine", {"UN"}).u16string(), jeu::si_absente::refuser);
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->mot(1), u"UN");
    EXPECT_EQ(liste->taille(), 40U);
}

// Creation is allowed in both calls, but a directory and an empty path are still refused.
TEST(FichierListe, UnDossierNeSOuvrePas) {
    dossier_temporaire dossier;
    std::filesystem::create_directory(dossier.chemin() / "sous");
    EXPECT_FALSE(ouvrir(dossier.chemin() / "sous"));
    EXPECT_FALSE(jeu::fichier_liste::ouvrir(u""));
}

TEST(FichierListe, UnRefusDitPourquoi) {
    dossier_temporaire dossier;
    std::filesystem::create_directory(dossier.chemin() / "sous");
    // A blocking open of a FIFO for reading waits for a writer, so an ouvrir that did this would
    // hang the test. This refusal carries no errno value, unlike the others in the table.
    ASSERT_EQ(::mkfifo((dossier.chemin() / "tube").c_str(), 0644), 0);
    ASSERT_EQ(::symlink("nulle_part", (dossier.chemin() / "lien").c_str()), 0);
    const struct {
        std::filesystem::path chemin;
        jeu::si_absente absente;
        std::optional<int> erreur;
    } cas[] = {
        {dossier.chemin() / "absente", jeu::si_absente::refuser, ENOENT},
        {dossier.chemin() / "absente" / "sous", jeu::si_absente::refuser, ENOENT},
        {dossier.chemin() / "sous", jeu::si_absente::creer, EISDIR},
        {dossier.chemin() / "tube", jeu::si_absente::creer, std::nullopt},
        {dossier.chemin() / "lien", jeu::si_absente::creer, ENOENT},
        {"", jeu::si_absente::creer, ENOENT},
    };
    for (const auto& c : cas) {
        const jeu::ouverture_liste ouverture =
            jeu::fichier_liste::ouvrir_ou_dire_pourquoi(c.chemin.u16string(), c.absente);
        EXPECT_FALSE(ouverture.liste) << c.chemin;
        // An empty optional is a value to match too: the FIFO's row fails if any error number is
        // given.
        EXPECT_EQ(ouverture.refus.erreur, c.erreur) << c.chemin;
    }
}

// The parameter is the name of one shipped list, looked up in the directory given by
// TAGROL_LISTES_FAITES.
class ListesLivrees : public testing::TestWithParam<std::string_view> {};

TEST_P(ListesLivrees, SontBienFormees) {
    const std::filesystem::path chemin = std::filesystem::path(TAGROL_LISTES_FAITES) / GetParam();
    const auto liste = ouvrir(chemin);
    ASSERT_TRUE(liste);
    const int n = liste->nombre_utilisable();
    EXPECT_GE(n, 30);
    // The size must be exact, with no missing word and no stray bytes: 98 words need 20 * 99 =
    // 1980 bytes.
    EXPECT_EQ(std::filesystem::file_size(chemin), 20U * static_cast<unsigned>(n + 1));
    // The count must be plain digits at the start of the record, though the reader would accept
    // looser forms.
    EXPECT_EQ(liste->lire_enreg(1), enreg(std::to_string(n)));
    for (int k = 1; k <= n; ++k) {
        const std::u16string mot = liste->mot(k);
        ASSERT_FALSE(mot.empty()) << k;
        EXPECT_NE(mot.front(), u' ') << k;
        // mot drops the twentieth byte, so a letter left there would be cut off without a sign.
        EXPECT_EQ(liste->lire_enreg(k + 1)[19], ' ') << k;
        for (const char16_t c : mot) {
            // These are the characters of the 29 tiles. A word with any other could not be
            // completed by a player.
            EXPECT_TRUE((c >= u'A' && c <= u'Z') || c == u' ' || c == u'\'' || c == u'-') << k;
        }
        // Comparing with the earlier words only covers each pair once.
        for (int autre = 1; autre < k; ++autre) {
            EXPECT_NE(liste->mot(autre), mot) << k;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Livrees, ListesLivrees, testing::ValuesIn(systeme::installation::series_livrees));

// The label shown before any round already says 98 words, so the shipped list has to hold that
// many.
TEST(ListesLivrees, GeneralTientQuatreVingtDixHuitMots) {
    const auto liste = ouvrir(std::filesystem::path(TAGROL_LISTES_FAITES) / "general");
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->nombre_utilisable(), 98);
    EXPECT_EQ(liste->texte_nombre(), u"98  ");
}

}  // namespace
}  // namespace tagrol::essais
