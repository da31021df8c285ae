// The game's command line: what it answers, what it refuses and what it leaves to the toolkit.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "ligne_de_commande.h"

namespace tagrol::systeme {
namespace {

// Feeds argument lists to the command line's answering function and checks the status it returns
// and what it writes to two string streams standing in for the output and the error output. Each
// row of the table gives the arguments, the expected status and the first line expected; one
// parameterised test runs them all. A separate test then looks inside the help text, of which the
// table checks only the first line.
struct cas_ligne {
    std::vector<std::string_view> arguments;
    // Empty when the game should go on and start; 0 when the line was answered, 2 when it was
    // refused.
    std::optional<int> statut;
    // The first line written, on the output or else on the error output.
    std::string premiere_ligne;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// cas_ligne. A case without arguments prints as nothing.
void PrintTo(const cas_ligne& c, std::ostream* sortie) {
    for (const std::string_view argument : c.arguments) {
        *sortie << argument << ' ';
    }
}

class LigneDeCommande : public testing::TestWithParam<cas_ligne> {};

TEST_P(LigneDeCommande, RepondOuLaisseJouer) {
    std::ostringstream sortie;
    std::ostringstream erreurs;
    EXPECT_EQ(ligne_de_commande::repondre(GetParam().arguments, sortie, erreurs), GetParam().statut);
    // The error output counts only when the output is empty. With no newline, find gives npos and
    // substr keeps the whole text.
    const std::string dit = sortie.str().empty() ? erreurs.str() : sortie.str();
    EXPECT_EQ(dit.substr(0, dit.find('\n')), GetParam().premiere_ligne);
    // An empty status compares unequal to 2, so those cases take the other branch.
    if (GetParam().statut == 2) {
        EXPECT_EQ(sortie.str(), "");
        // A refusal is compared whole: the message, the hint, and nothing after.
        EXPECT_EQ(erreurs.str(), GetParam().premiere_ligne + "\nEssayez « jeu-du-tagrol --help » pour l'aide.\n");
    } else {
        EXPECT_EQ(erreurs.str(), "");
    }
}

const std::string aide = "Utilisation : jeu-du-tagrol [--help | --version]";
const std::string version = "jeu-du-tagrol 1.0.0";

INSTANTIATE_TEST_SUITE_P(
    Options, LigneDeCommande,
    testing::Values(
        cas_ligne{{}, std::nullopt, ""}, cas_ligne{{"--help"}, 0, aide}, cas_ligne{{"-h"}, 0, aide},
        cas_ligne{{"--version"}, 0, version}, cas_ligne{{"--version", "--help"}, 0, aide},
        // The toolkit's options, and anything after "--", are not the game's to judge.
        cas_ligne{{"-platform", "offscreen", "-display", ":1"}, std::nullopt, ""},
        cas_ligne{{"-platform", "offscreen", "--version"}, 0, version},
        cas_ligne{{"--", "--toto", "--help"}, std::nullopt, ""}, cas_ligne{{"--help", "--", "--toto"}, 0, aide},
        cas_ligne{{"--version", "--toto"}, 2, "jeu-du-tagrol : Option inconnue \"toto\"."},
        cas_ligne{{"--toto=oui"}, 2, "jeu-du-tagrol : Option inconnue \"toto\"."},
        cas_ligne{{"---help"}, 2, "jeu-du-tagrol : Option inconnue \"-help\"."},
        cas_ligne{{"--b\xE9te"}, 2, "jeu-du-tagrol : Option inconnue \"b\uFFFDte\"."},
        cas_ligne{{"--\xF0\x9F\x92\x80"}, 2, "jeu-du-tagrol : Option inconnue \"\U0001F480\"."},
        cas_ligne{{"--un", "-h", "--deux"}, 2, "jeu-du-tagrol : Options inconnues : un, deux."},
        cas_ligne{{"--help=oui"}, 2, "jeu-du-tagrol : Valeur inattendue après \"--help\"."},
        // The last value given is the one told, before any unknown option.
        cas_ligne{{"--toto", "--help=", "--version=2"}, 2, "jeu-du-tagrol : Valeur inattendue après \"--version\"."}));

TEST(LigneDeCommande, LAideDitCommentJouerEtOuSontLesSeries) {
    std::ostringstream sortie;
    std::ostringstream erreurs;
    const std::vector<std::string_view> arguments{"-h"};
    ligne_de_commande::repondre(arguments, sortie, erreurs);
    // The leading newline and the single string require both option lines to be whole and
    // adjacent.
    EXPECT_NE(sortie.str().find("\n  -h, --help  affiche cette aide\n  --version   affiche la version\n"),
              std::string::npos)
        << sortie.str();
    EXPECT_NE(sortie.str().find("dossier jeu-du-tagrol/series/"), std::string::npos);
    EXPECT_TRUE(sortie.str().ends_with("\nLe manuel : man 6 jeu-du-tagrol\n"));
}

}  // namespace
}  // namespace tagrol::systeme
