// Start-up and the board reset.
#include <iterator>

#include "messages.h"
#include "partie.h"
#include "texte.h"

namespace tagrol::essais {
namespace {

using Demarrage = Partie;

// Follows the board from construction, through demarrer, to the reset and the first round.
// Construction gives placeholder texts; demarrer fills the tiles and works out the path of the
// default list, but leaves the gallows and the series label alone until a round starts. The tests
// also give demarrer awkward directories and jouer_tuile clicks that must change nothing,
// comparing whole boards before and after.
TEST_F(Demarrage, AvantLeChargementLePlateauEstCeluiDeLaFenetreCreee) {
    EXPECT_EQ(vu().tuiles[0], u"A");
    EXPECT_EQ(vu().tuiles[28], u"A");
    EXPECT_EQ(pieces(), std::vector<bool>(9, true));
    EXPECT_EQ(vu().boutons, jeu::boutons_au_repos);
    EXPECT_FALSE(vu().selecteur.visible);
    EXPECT_EQ(vu().texte_serie, u"Série: général: 98 mots");
    EXPECT_EQ(vu().score, u"0/0");
}

TEST_F(Demarrage, LeChargementRemplitLesTuilesEtVisePremiereListe) {
    demarrer({"CHAT"});
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(vu().tuiles[i], std::u16string(1, static_cast<char16_t>(u'A' + i)));
    }
    EXPECT_EQ(vu().tuiles[26], u" ");
    EXPECT_EQ(vu().tuiles[27], u"'");
    EXPECT_EQ(vu().tuiles[28], u"-");
    // The random source is seeded once, by demarrer.
    EXPECT_EQ(source.semis, 1);
    EXPECT_FALSE(vu().selecteur.visible);
    EXPECT_EQ(etat().serie, u"general");
    EXPECT_EQ(etat().fichier, dossier.chemin_texte() + u"/general");
    // Untouched until the first round.
    EXPECT_EQ(pieces(), std::vector<bool>(9, true));
    EXPECT_EQ(cases(), std::u16string(19, u'.'));
    EXPECT_EQ(vu().texte_serie, u"Série: général: 98 mots");
    EXPECT_EQ(etat().ratees, 0);
    EXPECT_TRUE(dialogues.messages.empty());
}

// Both spellings must give one path, with a single separator before the list's name.
TEST_F(Demarrage, UnDossierFiniParUnSeparateurNeLeDoublePas) {
    le_jeu.demarrer(u"/opt/jeu/");
    EXPECT_EQ(etat().fichier, u"/opt/jeu/general");
    le_jeu.demarrer(u"/opt/jeu");
    EXPECT_EQ(etat().fichier, u"/opt/jeu/general");
}

// The window passes no directory when the program's own file cannot be found.
TEST_F(Demarrage, SansDossierIlNYAPasDeListeEtRienNEstCree) {
    const fs::path ici = fs::current_path();
    // Moving into the empty directory makes a stray relative "general" show up in the last check.
    fs::current_path(dossier.chemin());
    // An empty directory joined to "/general" would name a file at the root. The machine may
    // already have one, so the test compares before and after.
    const bool a_la_racine = fs::exists("/general");
    le_jeu.demarrer(u"");
    le_jeu.nouvelle_manche();
    const std::vector<std::u16string> vus = le_jeu.contenu_liste();
    // The working directory belongs to the whole process, so it is put back before other tests
    // run.
    fs::current_path(ici);

    EXPECT_EQ(etat().fichier, u"");
    const std::vector<std::u16string> illisible{std::u16string(jeu::messages::illisible)};
    EXPECT_EQ(dialogues.messages, illisible);
    EXPECT_EQ(vus, illisible);
    EXPECT_EQ(vu().boutons, jeu::boutons_au_repos);
    EXPECT_EQ(fs::exists("/general"), a_la_racine);
    EXPECT_TRUE(fs::is_empty(dossier.chemin()));
}

TEST_F(Demarrage, UnDossierQuiNEstPasEnUtf8EstAtteintOctetPourOctet) {
    // None of the three is valid UTF-8: a lone E9, a C3 cut off at the end, and bytes that cannot
    // start a character. The path must survive the trip to UTF-16 and back unchanged.
    for (const std::string nom : {"inv\xE9lide", "coup\xC3", "\xFF\xFE\x80"}) {
        const fs::path ici = dossier.chemin() / nom;
        fs::create_directory(ici);
        ecrire(ici / "general", liste({"ELAN"}));
        le_jeu.demarrer(texte::depuis_utf8(ici.string()));
        EXPECT_EQ(texte::vers_utf8(etat().fichier), (ici / "general").string());

        le_jeu.nouvelle_manche();
        EXPECT_EQ(etat().mot, u"ELAN");
        // The count is shown as the record's first four characters, "1" and three spaces, followed
        // by the label's own space.
        EXPECT_EQ(vu().texte_serie, u"Série: general : 1    mots");
        le_jeu.abandonner();
        // A path altered on the way could have created a second file; only the list written above
        // may be there.
        EXPECT_EQ(std::distance(fs::directory_iterator(ici), fs::directory_iterator()), 1);
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(dossier.chemin()), fs::directory_iterator()), 3);
}

TEST_F(Demarrage, UneTuileAvantToutePartieNeFaitRien) {
    demarrer({"CHAT"});
    const jeu::plateau avant = vu();
    for (int i = 0; i <= 28; ++i) {
        le_jeu.jouer_tuile(i);
    }
    EXPECT_EQ(vu(), avant);
    EXPECT_TRUE(dialogues.messages.empty());
}

TEST_F(Demarrage, LaRemiseAZeroCacheLePenduSaufLeSol) {
    demarrer({"CHAT"});
    le_jeu.effacer_jeu();
    EXPECT_EQ(etat().ratees, 0);
    // Index 8 is the ground, the one piece that stays.
    EXPECT_EQ(pieces(), std::vector<bool>({false, false, false, false, false, false, false, false, true}));
    EXPECT_EQ(cases(), std::u16string(19, u'.'));
    EXPECT_EQ(vu().tuiles[25], u"Z");
}

TEST_F(Demarrage, DesTuilesHorsDuJeuSontIgnorees) {
    demarrer({"CHAT"});
    // A round must be running, or the clicks would be ignored for that reason and not for their
    // index.
    le_jeu.nouvelle_manche();
    const jeu::plateau avant = vu();
    // Tiles run from 0 to 28, so -1 and 29 are the nearest values outside.
    for (const int i : {-1, 29, 1000, INT32_MIN}) {
        le_jeu.jouer_tuile(i);
    }
    EXPECT_EQ(vu(), avant);
}

}  // namespace
}  // namespace tagrol::essais
