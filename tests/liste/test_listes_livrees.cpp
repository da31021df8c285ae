// The shipped series: their text, the lists the build makes of it, the text read back, their
// words against the French dictionary, and the count the software centres are told.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>
#include <unordered_set>

#include "aides.h"
#include "listes_livrees.h"
#include "normalisation.h"
#include "texte.h"

namespace tagrol::outil {
namespace {

namespace fs = std::filesystem;

// The words of a shipped list, read back by the tool as the player's text would be.
std::vector<std::string> mots_livres(const std::string& serie) {
    const resultat lue = lancer({"lire", (fs::path(essais::dossier_listes_livrees) / serie).string()});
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
        return vers_utf8(en_majuscules(depuis_utf8(entree)));
    }
    const std::u16string texte = depuis_utf8(entree);
    std::u16string converti;
    for (std::size_t debut = 0; debut < texte.size();) {
        const std::size_t longueur = longueur_caractere(std::u16string_view(texte).substr(debut));
        converti += normaliser(std::u16string_view(texte).substr(debut, longueur), true);
        debut += longueur;
    }
    return vers_utf8(converti);
}

const std::unordered_set<std::string>& dictionnaire() {
    static const std::unordered_set<std::string> entrees = [] {
        std::unordered_set<std::string> lues;
        std::ifstream fichier(TAGROL_DICTIONNAIRE);
        for (std::string ligne; std::getline(fichier, ligne);) {
            lues.insert(comme_dans_une_liste(ligne));
        }
        return lues;
    }();
    return entrees;
}

// The parts of a word that are not in the dictionary. A part is what lies between spaces,
// hyphens and apostrophes; one followed by an apostrophe is an elision (AUJOURD'HUI, PAIN D'EPICES).
std::vector<std::string> parties_inconnues(const std::string& mot) {
    std::vector<std::string> inconnues;
    std::string partie;
    for (std::size_t position = 0; position <= mot.size(); ++position) {
        const char c = position < mot.size() ? mot[position] : ' ';
        if (c != ' ' && c != '-' && c != '\'') {
            partie += c;
            continue;
        }
        if (c != '\'' && !partie.empty() && !dictionnaire().contains(partie)) {
            inconnues.push_back(partie);
        }
        partie.clear();
    }
    return inconnues;
}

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

// First names are not in a dictionary; every other series is French words only. One test, so
// the dictionary is read once.
TEST(ListesLivrees, NOntQueDesMotsDuDictionnaire) {
    ASSERT_GT(dictionnaire().size(), 100000U) << TAGROL_DICTIONNAIRE << " manque : installez le paquet wfrench";
    EXPECT_EQ(comme_dans_une_liste("écœuré"), "ECOEURE");
    EXPECT_EQ(parties_inconnues("PRESQU'ILE"), std::vector<std::string>{});
    EXPECT_EQ(parties_inconnues("CHOUX D'HIBOUX"), std::vector<std::string>{});
    EXPECT_EQ(parties_inconnues("ZORGLUB-BLEU BLIP'"), (std::vector<std::string>{"ZORGLUB"}));
    EXPECT_EQ(parties_inconnues("QU'UN VRAC A XYZZY"), (std::vector<std::string>{"XYZZY"}));

    for (const std::string serie : essais::listes_livrees) {
        if (serie == "prenom") {
            continue;
        }
        const std::vector<std::string> mots = mots_livres(serie);
        EXPECT_FALSE(mots.empty()) << serie;
        for (const std::string& mot : mots) {
            for (const std::string& partie : parties_inconnues(mot)) {
                ADD_FAILURE() << serie << " : " << mot << " (" << partie << ")";
            }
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
    for (const std::string serie : essais::listes_livrees) {
        const std::vector<std::string> mots = mots_livres(serie);
        ASSERT_FALSE(mots.empty()) << serie;
        differents.insert(mots.begin(), mots.end());
    }
    const std::string series = std::to_string(essais::listes_livrees.size());
    const std::string fiche = contenu(TAGROL_FICHE_LOGICIEL);
    EXPECT_NE(fiche.find(series + " themed series holding " + en_milliers(differents.size(), ',') + " different words"),
              std::string::npos)
        << "mots différents : " << differents.size();
    EXPECT_NE(fiche.find(series + " séries à thèmes, " + en_milliers(differents.size(), ' ') +
                         " mots et expressions différents"),
              std::string::npos)
        << "mots différents : " << differents.size();
}

}  // namespace
}  // namespace tagrol::outil
