// The shipped series: their text, the lists the build makes of it, the text read back, their
// words against the dictionary of their language, and the count the software centres are told.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <unordered_map>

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

// A dictionary's entries by the form a list gives them (CREPE: "crêpe" and "crêpé"), which gives
// back the accents a list drops.
using formes_du_dictionnaire = std::unordered_map<std::string, std::vector<std::string>>;

const formes_du_dictionnaire& dictionnaire(langue l) {
    static std::map<langue, formes_du_dictionnaire> lus;
    auto [place, nouveau] = lus.try_emplace(l);
    if (nouveau) {
        std::ifstream fichier(dictionnaire_de(l).fichier);
        for (std::string ligne; std::getline(fichier, ligne);) {
            place->second[comme_dans_une_liste(ligne)].push_back(ligne);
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

// What French Hunspell (hunspell-fr) says of each entry, as its lines for that entry: with -a,
// "*", "+" or "-" for a word it knows, "&" or "#" for one it does not; with -m, its analyses
// ("st:boulanger po:nom is:fem is:sg"). An entry is one word to Hunspell, with no space, so that
// each gets one block of lines.
std::vector<std::vector<std::string>> selon_hunspell(const std::string& option,
                                                     const std::vector<std::string>& entrees) {
    if (!fs::exists(TAGROL_HUNSPELL) || !fs::exists(std::string(TAGROL_HUNSPELL_FRANCAIS) + ".dic")) {
        ADD_FAILURE() << TAGROL_HUNSPELL << " ou " << TAGROL_HUNSPELL_FRANCAIS
                      << ".dic manque : installez les paquets hunspell et hunspell-fr";
        return {};
    }
    essais::dossier_temporaire dossier;
    std::string lignes;
    for (const std::string& entree : entrees) {
        // A caret keeps a word from being read as one of -a's commands.
        lignes += (option == "-a" ? "^" : "") + entree + "\n";
    }
    const fs::path demande = dossier.ecrire("entrees.txt", lignes);
    int tube[2];
    if (::pipe(tube) != 0) {
        ADD_FAILURE() << "pipe";
        return {};
    }
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        const int lue = ::open(demande.c_str(), O_RDONLY);
        if (lue < 0 || ::dup2(lue, STDIN_FILENO) < 0 || ::dup2(tube[1], STDOUT_FILENO) < 0) {
            ::_exit(126);
        }
        ::execl(TAGROL_HUNSPELL, "hunspell", "-i", "utf-8", "-d", TAGROL_HUNSPELL_FRANCAIS, option.c_str(), nullptr);
        ::_exit(127);
    }
    ::close(tube[1]);
    const essais::fin_enfant fin = essais::attendre_enfant(tube[0], enfant);
    if (!WIFEXITED(fin.statut) || WEXITSTATUS(fin.statut) != 0) {
        ADD_FAILURE() << "hunspell " << option << " : statut " << fin.statut;
        return {};
    }
    std::istringstream sortie(fin.sortie);
    std::string ligne;
    if (option == "-a") {
        std::getline(sortie, ligne);  // its banner
    }
    std::vector<std::vector<std::string>> blocs(1);
    while (std::getline(sortie, ligne)) {
        if (ligne.empty()) {
            blocs.emplace_back();
        } else {
            blocs.back().push_back(ligne);
        }
    }
    if (blocs.back().empty()) {
        blocs.pop_back();
    }
    EXPECT_EQ(blocs.size(), entrees.size()) << "hunspell " << option;
    blocs.resize(entrees.size());
    return blocs;
}

// The dictionary's spellings of these list forms, in one list for one run of Hunspell.
std::vector<std::string> entrees_francaises(const std::set<std::string>& formes) {
    std::vector<std::string> entrees;
    for (const std::string& forme : formes) {
        if (const auto trouvee = dictionnaire(langue::francais).find(forme);
            trouvee != dictionnaire(langue::francais).end()) {
            entrees.insert(entrees.end(), trouvee->second.begin(), trouvee->second.end());
        }
    }
    return entrees;
}

// Of these list forms, those French Hunspell knows in one of the spellings wfrench gives them:
// wfrench holds English words too (dog, lunch), Hunspell's French dictionary does not, but it
// knows CREPE only as "crêpe".
std::set<std::string> connues_du_francais(const std::set<std::string>& formes) {
    const std::vector<std::string> entrees = entrees_francaises(formes);
    const std::vector<std::vector<std::string>> reponses = selon_hunspell("-a", entrees);
    std::set<std::string> connues;
    for (std::size_t i = 0; i < reponses.size(); ++i) {
        const bool connue = !reponses[i].empty() &&
                            std::all_of(reponses[i].begin(), reponses[i].end(),
                                        [](const std::string& r) { return r[0] == '*' || r[0] == '+' || r[0] == '-'; });
        if (connue) {
            connues.insert(comme_dans_une_liste(entrees[i]));
        }
    }
    return connues;
}

// The parts of a French series' word that are English and not French: in British English and
// unknown to French Hunspell. A word French took in whole passes (HOT-DOG, whose DOG is English
// alone), and so do the hundreds both languages write alike (CHAT, TRAIN, DENT).
std::vector<std::string> parties_anglaises(const std::string& mot, const std::set<std::string>& francaises) {
    if (francaises.contains(mot)) {
        return {};
    }
    std::vector<std::string> anglaises;
    std::string partie;
    for (std::size_t position = 0; position <= mot.size(); ++position) {
        const char c = position < mot.size() ? mot[position] : ' ';
        if (c != ' ' && c != '-' && c != '\'') {
            partie += c;
            continue;
        }
        const bool elision = c == '\'' && elisions(langue::francais).contains(partie);
        if (!partie.empty() && !elision && dictionnaire(langue::anglais).contains(partie) &&
            !francaises.contains(partie)) {
            anglaises.push_back(partie);
        }
        partie.clear();
    }
    return anglaises;
}

// A word and its parts, the forms Hunspell is asked about for it.
void ajouter_ses_formes(std::set<std::string>& formes, const std::string& mot) {
    formes.insert(mot);
    for (const std::string& partie : parties(mot)) {
        formes.insert(partie);
    }
}

// Whether French writes a word so too, whole or in every part (LION, ZERO as zéro; not ORANGE
// JUICE), so that it teaches a pupil no English spelling.
bool ecrit_comme_en_francais(const std::string& mot, const std::set<std::string>& francaises) {
    const std::vector<std::string> ses_parties = parties(mot);
    return francaises.contains(mot) || std::all_of(ses_parties.begin(), ses_parties.end(),
                                                   [&](const std::string& p) { return francaises.contains(p); });
}

// The words and expressions a text names: its runs of words in capitals ("HOT CHOCOLATE"), each
// whole, so that BIRTHDAY CAKE names no CAKE.
std::set<std::string> noms_dans(const std::string& texte) {
    static const std::regex nom("[A-Z][A-Z'-]*(?: [A-Z][A-Z'-]*)*(?![A-Za-z'-])");
    const auto lettre = [](char c) {
        return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '-' || c == '\'';
    };
    std::set<std::string> noms;
    for (auto trouve = std::sregex_iterator(texte.begin(), texte.end(), nom); trouve != std::sregex_iterator();
         ++trouve) {
        if (trouve->position() == 0 || !lettre(texte[static_cast<std::size_t>(trouve->position()) - 1])) {
            noms.insert(trouve->str());
        }
    }
    return noms;
}

enum class genre { feminin, masculin, commun };

// The words of a job Hunspell is asked about: the whole when wfrench holds it (SAGE-FEMME), or
// else its parts.
std::vector<std::string> mots_du_metier(const std::string& metier) {
    return dictionnaire(langue::francais).contains(metier) ? std::vector<std::string>{metier} : parties(metier);
}

// What French Hunspell's analyses (-m) are of each list form, in all the spellings wfrench gives it.
std::map<std::string, std::vector<std::string>> analyses_du_francais(const std::set<std::string>& formes) {
    const std::vector<std::string> entrees = entrees_francaises(formes);
    const std::vector<std::vector<std::string>> reponses = selon_hunspell("-m", entrees);
    std::map<std::string, std::vector<std::string>> analyses;
    for (std::size_t i = 0; i < reponses.size(); ++i) {
        std::vector<std::string>& de_la_forme = analyses[comme_dans_une_liste(entrees[i])];
        de_la_forme.insert(de_la_forme.end(), reponses[i].begin(), reponses[i].end());
    }
    return analyses;
}

// A job's gender: that of the first of its words, up to a preposition, that is a noun of one
// gender only (GARDE FORESTIERE is feminine, PEINTRE EN BATIMENT the same for both); nothing when
// none of them is a noun. Verbs and participles do not count: MARCHANDE is no "marchandé".
std::optional<genre> genre_du_metier(const std::string& metier,
                                     const std::map<std::string, std::vector<std::string>>& analyses) {
    const std::vector<std::string> mots = mots_du_metier(metier);
    bool nom = false;
    for (std::size_t i = 0; i < mots.size(); ++i) {
        const auto trouvees = analyses.find(mots[i]);
        if (trouvees == analyses.end()) {
            continue;
        }
        const auto a = [](const std::string& ligne, const char* marque) {
            return ligne.find(marque) != std::string::npos;
        };
        if (i > 0 && std::any_of(trouvees->second.begin(), trouvees->second.end(),
                                 [&](const std::string& ligne) { return a(ligne, " po:prep"); })) {
            break;
        }
        bool feminin = false;
        bool masculin = false;
        bool les_deux = false;
        for (const std::string& ligne : trouvees->second) {
            if (a(ligne, " po:nom")) {
                nom = true;
                feminin = feminin || a(ligne, " is:fem");
                masculin = masculin || a(ligne, " is:mas");
                les_deux = les_deux || a(ligne, " is:epi");
            }
        }
        if (feminin != masculin && !les_deux) {
            return feminin ? genre::feminin : genre::masculin;
        }
    }
    return nom ? std::optional(genre::commun) : std::nullopt;
}

// Whether a word holds a series' name as whole parts, so that it gives the answer away.
bool donne_le_nom(const std::string& mot, std::string_view serie) {
    const std::vector<std::string> du_mot = parties(mot);
    const std::vector<std::string> du_nom = parties(comme_dans_une_liste(serie));
    return std::search(du_mot.begin(), du_mot.end(), du_nom.begin(), du_nom.end()) != du_mot.end();
}

// A series' words file, as the source tree keeps it.
std::string texte_de(const std::string& serie) {
    return outil::contenu(fs::path(TAGROL_LISTES_TEXTE) / (serie + ".txt"));
}

// A words file's comments (its lines that start with #) or else its words, the lines the tool
// takes; blank lines are neither.
std::string lignes_du_texte(const std::string& texte, bool commentaires) {
    std::istringstream lignes(texte);
    std::string gardees;
    for (std::string ligne; std::getline(lignes, ligne);) {
        const std::size_t debut = ligne.find_first_not_of(" \t\r");
        if (debut != std::string::npos && (ligne[debut] == '#') == commentaires) {
            gardees += ligne + "\n";
        }
    }
    return gardees;
}

class ListesLivreesEnTexte : public testing::TestWithParam<std::string_view> {};

// The shipped text, the list built from it, and the text read back from that list agree.
TEST_P(ListesLivreesEnTexte, SeRelisentEnLeurTexteEtSeRefontALIdentique) {
    essais::dossier_temporaire dossier;
    const fs::path livree = fs::path(TAGROL_LISTES_FAITES) / GetParam();
    const outil::resultat lue = outil::lancer({"lire", livree.string()});
    ASSERT_EQ(lue.statut, 0);
    EXPECT_EQ(lue.sortie, lignes_du_texte(texte_de(std::string(GetParam())), false));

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

// wfrench holds English words as well (dog, lunch), so the dictionary test lets an English word
// into a French series; one that British English has and French Hunspell does not is caught
// here. LUNCH is not: like SANDWICH and FOOTBALL it is in every French dictionary Debian has, as
// a word French took in, and no dictionary tells the one a class says from the others.
TEST(ListesLivrees, LesSeriesFrancaisesNOntPasDeMotAnglais) {
    struct cas {
        std::string mot;
        std::vector<std::string> anglaises;
    };
    const std::vector<cas> table = {
        {"DOG", {"DOG"}}, {"JUICE", {"JUICE"}}, {"HOT DOG", {"DOG"}}, {"CHAT DOG CAT", {"DOG", "CAT"}},
        {"HOT-DOG", {}},  {"PORC-EPIC", {}},    {"CHAT", {}},         {"TRAIN", {}},
        {"DENT", {}},     {"CREPE", {}},        {"JUS D'ORANGE", {}}, {"L'ECOLE", {}},
        {"SANDWICH", {}}, {"LUNCH", {}},
    };
    std::set<std::string> formes;
    for (const cas& c : table) {
        ajouter_ses_formes(formes, c.mot);
    }
    std::map<std::string, std::vector<std::string>> francaises;
    for (const auto& [serie, l] : langue_des_series) {
        if (l == langue::francais) {
            francaises[serie] = mots_livres(serie);
            for (const std::string& mot : francaises[serie]) {
                ajouter_ses_formes(formes, mot);
            }
        }
    }
    const std::set<std::string> connues = connues_du_francais(formes);
    ASSERT_FALSE(connues.empty());
    for (const cas& c : table) {
        EXPECT_EQ(parties_anglaises(c.mot, connues), c.anglaises) << c.mot;
    }
    for (const auto& [serie, mots] : francaises) {
        for (const std::string& mot : mots) {
            for (const std::string& partie : parties_anglaises(mot, connues)) {
                ADD_FAILURE() << serie << " : " << mot << " (" << partie << ", un mot anglais)";
            }
        }
    }
}

// An English series teaches spelling, so a word French writes the same is there only on purpose,
// a false friend (CAKE) or a word no pupil knows as French (GREEN, which golf took), and its text's
// comments name it: none slips in unawares.
TEST(ListesLivrees, LesSeriesAnglaisesNommentLeursMotsEcritsCommeEnFrancais) {
    struct cas {
        std::string mot;
        bool comme_en_francais;
    };
    const std::vector<cas> table = {
        {"LION", true},    {"ZERO", true},          {"HOT CHOCOLATE", true},   {"TIGER", false},
        {"COLOUR", false}, {"ORANGE JUICE", false}, {"FISH AND CHIPS", false},
    };
    EXPECT_EQ(noms_dans("# CAKE (a fruit loaf), FOUR (an oven)"), (std::set<std::string>{"CAKE", "FOUR"}));
    EXPECT_EQ(noms_dans("# CHOCOLATE and HOT CHOCOLATE"), (std::set<std::string>{"CHOCOLATE", "HOT CHOCOLATE"}));
    EXPECT_EQ(noms_dans("# BIRTHDAY CAKE, PANCAKES, SON-IN-LAW"),
              (std::set<std::string>{"BIRTHDAY CAKE", "PANCAKES", "SON-IN-LAW"}));
    EXPECT_EQ(noms_dans("# Words French spells alike"), std::set<std::string>{});

    std::set<std::string> formes;
    for (const cas& c : table) {
        ajouter_ses_formes(formes, c.mot);
    }
    std::map<std::string, std::vector<std::string>> anglaises;
    for (const auto& [serie, l] : langue_des_series) {
        if (l == langue::anglais) {
            anglaises[serie] = mots_livres(serie);
            for (const std::string& mot : anglaises[serie]) {
                ajouter_ses_formes(formes, mot);
            }
        }
    }
    const std::set<std::string> connues = connues_du_francais(formes);
    for (const cas& c : table) {
        EXPECT_EQ(ecrit_comme_en_francais(c.mot, connues), c.comme_en_francais) << c.mot;
    }
    for (const auto& [serie, mots] : anglaises) {
        const std::set<std::string> nommes = noms_dans(lignes_du_texte(texte_de(serie), true));
        for (const std::string& mot : mots) {
            if (ecrit_comme_en_francais(mot, connues) && !nommes.contains(mot)) {
                ADD_FAILURE() << serie << " : " << mot
                              << " s'écrit aussi en français ; s'il est gardé exprès, que les commentaires le nomment";
            }
        }
    }
}

// The jobs hold the rule the top of their text gives: where French has a feminine and a
// masculine form, as many jobs stand in the one as in the other, give or take one.
TEST(ListesLivrees, LesMetiersSontAutantAuFemininQuAuMasculin) {
    struct cas {
        std::string metier;
        std::optional<genre> attendu;
    };
    const std::vector<cas> table = {
        {"BOULANGERE", genre::feminin},
        {"BOULANGER", genre::masculin},
        {"MARCHANDE", genre::feminin},
        {"HOTESSE DE L'AIR", genre::feminin},
        {"CHAUFFEUR DE TAXI", genre::masculin},
        {"MAITRE-NAGEUR", genre::masculin},
        {"GARDE FORESTIERE", genre::feminin},
        {"GARDE FORESTIER", genre::masculin},
        {"DENTISTE", genre::commun},
        {"SAGE-FEMME", genre::commun},
        {"PEINTRE EN BATIMENT", genre::commun},
        {"XQZWORT", std::nullopt},
    };
    const std::vector<std::string> metiers = mots_livres("métiers");
    std::set<std::string> formes;
    for (const cas& c : table) {
        const std::vector<std::string> mots = mots_du_metier(c.metier);
        formes.insert(mots.begin(), mots.end());
    }
    for (const std::string& metier : metiers) {
        const std::vector<std::string> mots = mots_du_metier(metier);
        formes.insert(mots.begin(), mots.end());
    }
    const std::map<std::string, std::vector<std::string>> analyses = analyses_du_francais(formes);
    for (const cas& c : table) {
        EXPECT_EQ(genre_du_metier(c.metier, analyses), c.attendu) << c.metier;
    }
    std::map<genre, int> nombre;
    for (const std::string& metier : metiers) {
        const std::optional<genre> g = genre_du_metier(metier, analyses);
        if (!g) {
            ADD_FAILURE() << metier << " : aucun de ses mots n'est un nom pour Hunspell";
            continue;
        }
        ++nombre[*g];
    }
    EXPECT_LE(std::abs(nombre[genre::feminin] - nombre[genre::masculin]), 1)
        << nombre[genre::feminin] << " au féminin, " << nombre[genre::masculin] << " au masculin";
    EXPECT_GT(nombre[genre::feminin], 0);
}

// A word that holds its own series' name is half guessed before the first letter. A starfish
// has no other name, though, and a class would miss it by the sea; ETOILE is still to find.
TEST(ListesLivrees, NeDonnentPasLeNomDeLeurSerie) {
    EXPECT_TRUE(donne_le_nom("ETOILE DE MER", "mer"));
    EXPECT_FALSE(donne_le_nom("MERLAN", "mer"));
    EXPECT_TRUE(donne_le_nom("L'ECOLE", "école"));
    EXPECT_TRUE(donne_le_nom("SALADE DE FRUITS-ET-LEGUMES", "fruits-et-légumes"));
    EXPECT_FALSE(donne_le_nom("SALADE DE FRUITS", "fruits-et-légumes"));

    const std::set<std::pair<std::string, std::string>> permis = {{"mer", "ETOILE DE MER"}};
    std::set<std::pair<std::string, std::string>> trouves;
    for (const std::string& serie : series_livrees()) {
        for (const std::string& mot : mots_livres(serie)) {
            if (permis.contains({serie, mot})) {
                trouves.insert({serie, mot});
            } else {
                EXPECT_FALSE(donne_le_nom(mot, serie)) << serie << " : " << mot;
            }
        }
    }
    // Each word let through is still in its series, so that the exception goes when it does.
    EXPECT_EQ(trouves, permis);
}

// Thousands grouped as each language writes them: 1,707 and 1 707.
std::string en_milliers(std::size_t nombre, char separateur) {
    std::string chiffres = std::to_string(nombre);
    for (std::size_t position = chiffres.size(); position > 3; position -= 3) {
        chiffres.insert(position - 3, 1, separateur);
    }
    return chiffres;
}

// The software centres tell what the game ships: as many series and different words as the build
// makes. Not all of them have a theme: general has none.
TEST(ListesLivrees, LaFicheDuLogicielEnDitLeNombre) {
    std::set<std::string> differents;
    for (const std::string& serie : series_livrees()) {
        const std::vector<std::string> mots = mots_livres(serie);
        ASSERT_FALSE(mots.empty()) << serie;
        differents.insert(mots.begin(), mots.end());
    }
    const std::string series = std::to_string(systeme::installation::series_livrees.size());
    const std::string fiche = outil::contenu(TAGROL_FICHE_LOGICIEL);
    EXPECT_NE(fiche.find(series + " series holding " + en_milliers(differents.size(), ',') + " different words"),
              std::string::npos)
        << "mots différents : " << differents.size();
    EXPECT_NE(
        fiche.find(series + " séries, " + en_milliers(differents.size(), ' ') + " mots et expressions différents"),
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
