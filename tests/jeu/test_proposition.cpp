// Words typed by a player: the checks, and the uncounted round they start.
#include "partie.h"

namespace tagrol::essais {
namespace {

using Proposition = Partie;

// Tests words that a player types for another to guess. Each scripted reply goes through
// proposer_mot, which puts it in capitals and either starts a round or shows one refusal and
// leaves the game at rest. Length is checked before content, so a text wrong in both ways is
// refused for its length. Rounds started this way play and end like drawn ones but leave the score
// alone.
struct cas_proposition {
    std::u16string tape;
    std::u16string mot;      // what is played, when accepted
    std::u16string message;  // the refusal, when refused
};

// Partie is already a testing::Test, so only the parameter interface is added; TestWithParam would
// bring in a second Test base.
class Propositions : public Partie, public testing::WithParamInterface<cas_proposition> {};

TEST_P(Propositions, SontAccepteesOuRefusees) {
    demarrer({"CHAT"});
    dialogues.reponses.push_back(GetParam().tape);
    le_jeu.proposer_mot();
    // An empty message in the row means that the word must be accepted.
    if (GetParam().message.empty()) {
        EXPECT_TRUE(dialogues.messages.empty());
        EXPECT_EQ(etat().mot, GetParam().mot);
        const std::size_t n = GetParam().mot.size();
        // Every character is hidden, spaces and punctuation included, and the rest of the 19
        // squares stay empty.
        EXPECT_EQ(cases(), std::u16string(n, u'*') + std::u16string(19 - n, u'.'));
        EXPECT_FALSE(etat().manche_finie);
        EXPECT_EQ(vu().boutons, jeu::boutons_en_manche);
    } else {
        EXPECT_EQ(dialogues.messages, std::vector<std::u16string>{GetParam().message});
        // No round came before this one, so a refused text must leave the word empty.
        EXPECT_EQ(etat().mot, u"");
        EXPECT_EQ(vu().boutons, jeu::boutons_au_repos);
        // The refused text is never played against.
        le_jeu.jouer_tuile(0);
        EXPECT_EQ(vu().tuiles[0], u"A");
    }
}

// The limits are 3 and 19: ABC and the 19 letters to S pass, AB and the 20 to T do not. Length
// counts characters, not UTF-16 units: two emoji take four units but are still too short. Accented
// letters are refused here, although a list file may hold them.
INSTANTIATE_TEST_SUITE_P(
    Regles, Propositions,
    testing::Values(
        cas_proposition{u"chat", u"CHAT", u""}, cas_proposition{u"ABC", u"ABC", u""},
        cas_proposition{u"ABCDEFGHIJKLMNOPQRS", u"ABCDEFGHIJKLMNOPQRS", u""},
        cas_proposition{u"aujourd'hui", u"AUJOURD'HUI", u""}, cas_proposition{u"arc-en ciel", u"ARC-EN CIEL", u""},
        cas_proposition{u"   ", u"   ", u""}, cas_proposition{u"", u"", u"longueur incorrecte"},
        cas_proposition{u"AB", u"", u"longueur incorrecte"}, cas_proposition{u"A1", u"", u"longueur incorrecte"},
        cas_proposition{u"ABCDEFGHIJKLMNOPQRST", u"", u"longueur incorrecte"},
        cas_proposition{u"éé", u"", u"longueur incorrecte"}, cas_proposition{u"😀😀", u"", u"longueur incorrecte"},
        cas_proposition{u"ÉTÉ", u"", u"mot incorrect"}, cas_proposition{u"été", u"", u"mot incorrect"},
        cas_proposition{u"R2D2", u"", u"mot incorrect"}, cas_proposition{u"OUI!", u"", u"mot incorrect"},
        cas_proposition{u"ǅEUX", u"", u"mot incorrect"}, cas_proposition{u"<b>X</b>", u"", u"mot incorrect"},
        cas_proposition{u"A\tB", u"", u"mot incorrect"}));

TEST_F(Proposition, DemandeLeMotAvecSonInvite) {
    demarrer({"CHAT"});
    // No reply is scripted, and the request ends as it does for an empty word.
    le_jeu.proposer_mot();
    EXPECT_EQ(dialogues.invites, std::vector<std::u16string>{
                                     u"\n\nentrez votre mot ou expression \nde 19 lettres au plus\net de 3 lettres "
                                     u"au moins\npuis appuyez sur entrée      pour valider"});
    EXPECT_EQ(dialogues.messages, std::vector<std::u16string>{u"longueur incorrecte"});
}

TEST_F(Proposition, UneMancheProposeeNeCompteDansAucunScore) {
    demarrer({"CHAT"});
    dialogues.reponses = {u"loup", u"ours"};
    le_jeu.proposer_mot();
    // A win first, then a loss, as each ending could touch the counters by itself.
    cliquer(u"LOUP");
    EXPECT_EQ(dialogues.messages.back(), u"C'est gagné !!\n\nla réponse est bien\n\nLOUP");
    EXPECT_EQ(vu().score, u"0/0");
    le_jeu.proposer_mot();
    // None of these eight letters is in OURS, so the last one loses.
    cliquer(u"ABCDEFGH");
    EXPECT_EQ(dialogues.messages.back(), u"C'est perdu : la réponse était OURS");
    EXPECT_EQ(etat().parties, 0);
    EXPECT_EQ(etat().gagnees, 0);
}

TEST_F(Proposition, TroisEspacesSeGagnentParLaTuileEspace) {
    demarrer({"CHAT"});
    dialogues.reponses = {u"   "};
    le_jeu.proposer_mot();
    EXPECT_EQ(cases(), u"***................");
    // One click uncovers all three places and wins. The message keeps the three spaces untrimmed.
    cliquer(u" ");
    EXPECT_EQ(dialogues.messages, std::vector<std::u16string>{u"C'est gagné !!\n\nla réponse est bien\n\n   "});
}

TEST_F(Proposition, UnRefusApresUneMancheRendLeJeuAuRepos) {
    demarrer({"CHAT"});
    le_jeu.nouvelle_manche();
    cliquer(u"CHAT");
    // Two letters, one under the minimum.
    dialogues.reponses = {u"no"};
    le_jeu.proposer_mot();
    // A refusal leaves the finished round as it was, word and kind included. The game must not
    // take the refused text for a round in progress.
    EXPECT_EQ(etat().mot, u"CHAT");
    EXPECT_NE(etat().genre, jeu::genre_manche::proposee);
    EXPECT_TRUE(etat().manche_finie);
    EXPECT_EQ(vu().boutons, jeu::boutons_au_repos);
    le_jeu.jouer_tuile(tuile(u'C'));
    // The tile keeps its letter, so the click was ignored.
    EXPECT_EQ(vu().tuiles[tuile(u'C')], u"C");
    EXPECT_EQ(vu().score, u"1/1");
}

}  // namespace
}  // namespace tagrol::essais
