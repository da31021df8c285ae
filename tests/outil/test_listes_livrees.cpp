// The shipped series: their text, the lists the build makes of it, the text read back, their
// words against the dictionary of their language, and the count the software centres are told.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <unordered_set>

#include "aides_outil.h"
#include "installation.h"
#include "normalisation.h"
#include "texte.h"

namespace tagrol::listes {
namespace {

namespace fs = std::filesystem;

std::vector<std::string> series_livrees() {
    return {systeme::installation::series_livrees.begin(), systeme::installation::series_livrees.end()};
}

// The words of a shipped list, read back by the tool as the player's text would be.
std::vector<std::string> mots_livres(const std::string& serie) {
    const outil::resultat lue = outil::lancer({"lire", (fs::path(TAGROL_LISTES_FAITES) / serie).string()});
    std::vector<std::string> mots;
    std::istringstream lignes(lue.sortie);
    for (std::string ligne; std::getline(lignes, ligne);) {
        mots.push_back(ligne);
    }
    return mots;
}

// A dictionary entry as the tool would write it with --sans-accents: "écœuré" is "ECOEURE".
std::string comme_dans_une_liste(std::string_view entree) {
    if (std::all_of(entree.begin(), entree.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
        return texte::vers_utf8(texte::en_majuscules(texte::depuis_utf8(entree)));
    }
    const std::u16string texte = texte::depuis_utf8(entree);
    std::u16string converti;
    for (std::size_t debut = 0; debut < texte.size();) {
        const std::size_t longueur = texte::longueur_caractere(std::u16string_view(texte).substr(debut));
        converti += normaliser(std::u16string_view(texte).substr(debut, longueur), true);
        debut += longueur;
    }
    return texte::vers_utf8(converti);
}

enum class langue { francais, anglais };

// Each series against the word list of its language; first names are in no dictionary. A series
// missing here fails the check, so a new one cannot slip by unread.
const std::map<std::string, std::optional<langue>> langue_des_series = {
    {"general", langue::francais},
    {"plantes", langue::francais},
    {"prenom", std::nullopt},
    {"anglais", langue::anglais},
    {"anglais-maison", langue::anglais},
    {"animaux", langue::francais},
    {"corps", langue::francais},
    {"cuisine", langue::francais},
    {"école", langue::francais},
    {"fruits-et-légumes", langue::francais},
    {"maison", langue::francais},
    {"mer", langue::francais},
    {"métiers", langue::francais},
    {"musique", langue::francais},
    {"nature", langue::francais},
    {"sports", langue::francais},
    {"transports", langue::francais},
    {"vêtements", langue::francais},
};

// The Debian word list of a language, and the package that installs it.
struct dictionnaire_debian {
    const char* fichier;
    const char* paquet;
};

dictionnaire_debian dictionnaire_de(langue l) {
    return l == langue::francais ? dictionnaire_debian{TAGROL_DICTIONNAIRE_FRANCAIS, "wfrench"}
                                 : dictionnaire_debian{TAGROL_DICTIONNAIRE_ANGLAIS, "wbritish"};
}

const std::unordered_set<std::string>& dictionnaire(langue l) {
    static std::map<langue, std::unordered_set<std::string>> lus;
    auto [place, nouveau] = lus.try_emplace(l);
    if (nouveau) {
        std::ifstream fichier(dictionnaire_de(l).fichier);
        for (std::string ligne; std::getline(fichier, ligne);) {
            place->second.insert(comme_dans_une_liste(ligne));
        }
    }
    return place->second;
}

// French drops a vowel before an apostrophe in these words only; any other part before one is
// a typing slip unless the whole entry is a dictionary word (AUJOURD'HUI, O'CLOCK).
const std::set<std::string>& elisions(langue l) {
    static const std::set<std::string> francaises = {"C", "D",  "J",     "L",      "M",      "N",      "S",
                                                     "T", "QU", "JUSQU", "LORSQU", "PUISQU", "PRESQU", "QUELQU"};
    static const std::set<std::string> aucune;
    return l == langue::francais ? francaises : aucune;
}

// The parts of a word the dictionary does not know. A part is what lies between spaces, hyphens
// and apostrophes; one before an apostrophe is shown with it.
std::vector<std::string> parties_inconnues(const std::string& mot, langue l) {
    if (dictionnaire(l).contains(mot)) {
        return {};
    }
    std::vector<std::string> inconnues;
    std::string partie;
    for (std::size_t position = 0; position <= mot.size(); ++position) {
        const char c = position < mot.size() ? mot[position] : ' ';
        if (c != ' ' && c != '-' && c != '\'') {
            partie += c;
            continue;
        }
        if (c == '\'') {
            if (!elisions(l).contains(partie)) {
                inconnues.push_back(partie + "'");
            }
        } else if (!partie.empty() && !dictionnaire(l).contains(partie)) {
            inconnues.push_back(partie);
        }
        partie.clear();
    }
    return inconnues;
}

// What lies between spaces, hyphens and apostrophes.
std::vector<std::string> parties(const std::string& texte) {
    std::vector<std::string> trouvees(1);
    for (const char c : texte) {
        if (c == ' ' || c == '-' || c == '\'') {
            trouvees.emplace_back();
        } else {
            trouvees.back() += c;
        }
    }
    std::erase(trouvees, std::string());
    return trouvees;
}

// Whether a word holds a series' name as whole parts, so that it gives the answer away.
bool donne_le_nom(const std::string& mot, std::string_view serie) {
    const std::vector<std::string> du_mot = parties(mot);
    const std::vector<std::string> du_nom = parties(comme_dans_une_liste(serie));
    return std::search(du_mot.begin(), du_mot.end(), du_nom.begin(), du_nom.end()) != du_mot.end();
}

class ListesLivreesEnTexte : public testing::TestWithParam<std::string_view> {};

// The shipped text, the list built from it, and the text read back from that list agree.
TEST_P(ListesLivreesEnTexte, SeRelisentEnLeurTexteEtSeRefontALIdentique) {
    essais::dossier_temporaire dossier;
    const fs::path livree = fs::path(TAGROL_LISTES_FAITES) / GetParam();
    const outil::resultat lue = outil::lancer({"lire", livree.string()});
    ASSERT_EQ(lue.statut, 0);
    EXPECT_EQ(lue.sortie, outil::contenu(fs::path(TAGROL_LISTES_TEXTE) / (std::string(GetParam()) + ".txt")));

    const outil::resultat refaite = outil::lancer(
        {"fabriquer", dossier.ecrire("mots.txt", lue.sortie).string(), (dossier.chemin() / "refaite").string()});
    ASSERT_EQ(refaite.statut, 0) << refaite.erreurs;
    EXPECT_EQ(outil::contenu(dossier.chemin() / "refaite"), outil::contenu(livree));
    EXPECT_EQ(outil::lancer({"verifier", livree.string()}).statut, 0);
}

INSTANTIATE_TEST_SUITE_P(Livrees, ListesLivreesEnTexte, testing::ValuesIn(systeme::installation::series_livrees));

// A part before an apostrophe passes only as a French elision or inside a whole dictionary entry,
// so a slip such as XQZWORT'ILE cannot hide there.
TEST(ListesLivrees, LesPartiesSontChercheesDansLeDictionnaire) {
    for (const langue l : {langue::francais, langue::anglais}) {
        ASSERT_GT(dictionnaire(l).size(), 50000U)
            << dictionnaire_de(l).fichier << " manque : installez le paquet " << dictionnaire_de(l).paquet;
    }
    EXPECT_EQ(comme_dans_une_liste("écœuré"), "ECOEURE");
    struct cas {
        std::string mot;
        langue l;
        std::vector<std::string> inconnues;
    };
    const std::vector<cas> table = {
        {"AUJOURD'HUI", langue::francais, {}},
        {"PRESQU'ILE", langue::francais, {}},
        {"QUELQU'UN", langue::francais, {}},
        {"L'ECOLE", langue::francais, {}},
        {"CHOUX D'HIBOUX", langue::francais, {}},
        {"XQZWORT'ILE", langue::francais, {"XQZWORT'"}},
        {"AUJOURD'XQZ", langue::francais, {"AUJOURD'", "XQZ"}},
        {"ECOLE'ILE", langue::francais, {"ECOLE'"}},
        {"ZORGLUB-BLEU BLIP'", langue::francais, {"ZORGLUB", "BLIP'"}},
        {"QU'UN VRAC A XYZZY", langue::francais, {"XYZZY"}},
        {"O'CLOCK", langue::anglais, {}},
        {"TEDDY BEAR", langue::anglais, {}},
        {"L'APPLE", langue::anglais, {"L'"}},
        {"POMME", langue::anglais, {"POMME"}},
    };
    for (const cas& c : table) {
        EXPECT_EQ(parties_inconnues(c.mot, c.l), c.inconnues) << c.mot;
    }
}

// Every word of a series is in its language's dictionary, apart from the first names. One test,
// so each dictionary is read once.
TEST(ListesLivrees, NOntQueDesMotsDuDictionnaire) {
    EXPECT_EQ(langue_des_series.size(), systeme::installation::series_livrees.size());
    for (const std::string& serie : series_livrees()) {
        const auto trouvee = langue_des_series.find(serie);
        if (trouvee == langue_des_series.end()) {
            ADD_FAILURE() << serie << " : série sans langue dans le tableau de ce test";
            continue;
        }
        const std::vector<std::string> mots = mots_livres(serie);
        EXPECT_FALSE(mots.empty()) << serie;
        if (!trouvee->second) {
            continue;
        }
        for (const std::string& mot : mots) {
            for (const std::string& partie : parties_inconnues(mot, *trouvee->second)) {
                ADD_FAILURE() << serie << " : " << mot << " (" << partie << ")";
            }
        }
    }
}

// A word that holds its own series' name is half guessed before the first letter.
TEST(ListesLivrees, NeDonnentPasLeNomDeLeurSerie) {
    EXPECT_TRUE(donne_le_nom("ETOILE DE MER", "mer"));
    EXPECT_FALSE(donne_le_nom("MERLAN", "mer"));
    EXPECT_TRUE(donne_le_nom("L'ECOLE", "école"));
    EXPECT_TRUE(donne_le_nom("SALADE DE FRUITS-ET-LEGUMES", "fruits-et-légumes"));
    EXPECT_FALSE(donne_le_nom("SALADE DE FRUITS", "fruits-et-légumes"));

    for (const std::string& serie : series_livrees()) {
        for (const std::string& mot : mots_livres(serie)) {
            EXPECT_FALSE(donne_le_nom(mot, serie)) << serie << " : " << mot;
        }
    }
}

// Thousands grouped as each language writes them: 1,707 and 1 707.
std::string en_milliers(std::size_t nombre, char separateur) {
    std::string chiffres = std::to_string(nombre);
    for (std::size_t position = chiffres.size(); position > 3; position -= 3) {
        chiffres.insert(position - 3, 1, separateur);
    }
    return chiffres;
}

// The software centres tell what the game ships: as many series and different words as the build makes.
TEST(ListesLivrees, LaFicheDuLogicielEnDitLeNombre) {
    std::set<std::string> differents;
    for (const std::string& serie : series_livrees()) {
        const std::vector<std::string> mots = mots_livres(serie);
        ASSERT_FALSE(mots.empty()) << serie;
        differents.insert(mots.begin(), mots.end());
    }
    const std::string series = std::to_string(systeme::installation::series_livrees.size());
    const std::string fiche = outil::contenu(TAGROL_FICHE_LOGICIEL);
    EXPECT_NE(fiche.find(series + " themed series holding " + en_milliers(differents.size(), ',') + " different words"),
              std::string::npos)
        << "mots différents : " << differents.size();
    EXPECT_NE(fiche.find(series + " séries à thèmes, " + en_milliers(differents.size(), ' ') +
                         " mots et expressions différents"),
              std::string::npos)
        << "mots différents : " << differents.size();
}

// The README's table gives each series with its count, and the totals below it add them up.
TEST(ListesLivrees, LeReadmeEnDitLeNombre) {
    const std::string readme = outil::contenu(TAGROL_README);
    std::size_t total = 0;
    std::set<std::string> differents;
    for (const std::string& serie : series_livrees()) {
        const std::vector<std::string> mots = mots_livres(serie);
        total += mots.size();
        differents.insert(mots.begin(), mots.end());
        const std::regex ligne("\\| `" + serie + "`[^|]*\\| " + std::to_string(mots.size()) + " \\|");
        EXPECT_TRUE(std::regex_search(readme, ligne)) << serie << " : " << mots.size() << " mots";
    }
    EXPECT_NE(readme.find("That is " + en_milliers(total, ',') + " words and expressions, " +
                          en_milliers(differents.size(), ',') + " of them different"),
              std::string::npos)
        << total << " mots, " << differents.size() << " différents";
}

}  // namespace
}  // namespace tagrol::listes
