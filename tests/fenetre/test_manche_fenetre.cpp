// Computer-word rounds played with the mouse: a win, a loss, a give-up, and what the board shows.
#include "aides_fenetre.h"

namespace tagrol::essais {
namespace {

using Manche = fenetre_test;

// Lays mot out the way cases() reports the board: 19 entries, one character in each from the
// first, the rest empty. "EL**" gives E, L and two stars, then fifteen empty strings. mot must
// hold 19 characters at most, as the loop writes one entry for each without checking.
std::vector<QString> mot_dans_les_cases(const QString& mot) {
    std::vector<QString> cases(19);
    for (int i = 0; i < mot.size(); ++i) {
        cases[static_cast<std::size_t>(i)] = mot[i];
    }
    return cases;
}

TEST_F(Manche, GagneeEnCliquantLesLettres) {
    ouvrir({"ELAN", "ZOO"});
    repondeur r;
    cliquer_sur(noms::mot_ordinateur);
    EXPECT_EQ(cases(), mot_dans_les_cases("****"));
    EXPECT_TRUE(visible(noms::langue_au_chat));
    for (const char* cache : {noms::mot_ordinateur, noms::proposer_mot, noms::changer_serie, noms::terminer}) {
        EXPECT_FALSE(visible(cache)) << cache;
    }
    // Pieces 0 to 7 come one for each wrong letter, so none shows yet; piece 8 is there from the
    // start of the round.
    for (int i = 0; i <= 7; ++i) {
        EXPECT_FALSE(visible(nom_de_piece(i))) << i;
    }
    EXPECT_TRUE(visible(nom_de_piece(8)));
    EXPECT_EQ(texte(noms::serie), "Série: general : 2    mots");

    proposer_lettre('E');
    proposer_lettre('L');
    // A played tile goes blank but keeps its object name, so it can still be found and clicked.
    // Tiles count from A at 0, which makes E number 4.
    EXPECT_EQ(texte(nom_de_tuile(4)), "");
    EXPECT_EQ(cases(), mot_dans_les_cases("EL**"));
    proposer_lettre('X');
    EXPECT_TRUE(visible(nom_de_piece(0)));
    EXPECT_TRUE(r.messages.empty());

    cliquer_sur(nom_de_tuile(4));
    EXPECT_EQ(r.messages, std::vector<QString>{"lettre déjà proposée"});

    // The board behind the win message is the finished word, not the one before the click.
    std::vector<QString> derriere;
    // pendant runs while the dialog is up. The board has to be read there, because it is emptied
    // by the time proposer_lettre returns.
    r.pendant = [&] { derriere = cases(); };
    proposer_lettre('A');
    proposer_lettre('N');
    EXPECT_EQ(r.messages.back(), "C'est gagné !!\n\nla réponse est bien\n\nELAN");
    EXPECT_EQ(derriere, mot_dans_les_cases("ELAN"));
    EXPECT_EQ(r.titres.back(), "jeu_du_tagrol");

    EXPECT_EQ(cases(), std::vector<QString>(19));
    EXPECT_EQ(texte(nom_de_tuile(4)), "E");
    EXPECT_EQ(texte(noms::score), "1/1");
    EXPECT_FALSE(visible(nom_de_piece(0)));
    EXPECT_FALSE(visible(noms::langue_au_chat));
    EXPECT_TRUE(visible(noms::terminer));
    // Between rounds the tiles do nothing.
    proposer_lettre('Z');
    // Between rounds the tile keeps its letter and no message is added: the two are the repeated
    // letter and the win.
    EXPECT_EQ(texte(nom_de_tuile(25)), "Z");
    EXPECT_EQ(r.messages.size(), 2U);
}

TEST_F(Manche, PerdueALaHuitiemeErreur) {
    // With two words in the file, a draw of 0.9 falls on the second one, ZOO, hence the three
    // stars below.
    hasard_.valeurs = {0.9F};
    ouvrir({"ELAN", "ZOO"});
    repondeur r;
    cliquer_sur(noms::mot_ordinateur);
    EXPECT_EQ(cases(), mot_dans_les_cases("***"));
    const QString erreurs = "ABCDEFGH";
    // None of A to H is in ZOO. The loop plays the seven letters A to G: A shows piece 0 and
    // leaves piece 1 hidden, and G shows piece 6 and leaves piece 7 hidden. H is kept for the
    // losing click.
    for (int i = 0; i < 7; ++i) {
        proposer_lettre(erreurs[i]);
        EXPECT_TRUE(visible(nom_de_piece(i))) << i;
        EXPECT_FALSE(visible(nom_de_piece(i + 1))) << i;
    }
    EXPECT_TRUE(r.messages.empty());
    // The last piece is visible only while the loss is being announced, so it is read from inside
    // the dialog; the next round's board is already bare afterwards.
    bool potence_complete = false;
    r.pendant = [&] { potence_complete = visible(nom_de_piece(7)); };
    proposer_lettre('H');
    EXPECT_EQ(r.messages, std::vector<QString>{"C'est perdu : la réponse était ZOO"});
    EXPECT_TRUE(potence_complete);
    EXPECT_FALSE(visible(nom_de_piece(7)));
    EXPECT_EQ(texte(noms::score), "0/1");
    EXPECT_TRUE(visible(noms::mot_ordinateur));
}

TEST_F(Manche, LangueAuChatPuisListeEpuisee) {
    ouvrir({"ZOO"});
    repondeur r;
    cliquer_sur(noms::mot_ordinateur);
    proposer_lettre('O');
    cliquer_sur(noms::langue_au_chat);
    EXPECT_EQ(r.messages,
              std::vector<QString>{"Vous avez donné votre langue au chat: C'est perdu : la réponse était ZOO"});
    // A give-up counts as a round played and lost, even after a right letter.
    EXPECT_EQ(texte(noms::score), "0/1");
    EXPECT_EQ(cases(), std::vector<QString>(19));
    EXPECT_TRUE(visible(noms::terminer));

    // The only word was used by the round just given up. The draw finds nothing, so no round
    // starts and the buttons stay as they were.
    cliquer_sur(noms::mot_ordinateur);
    EXPECT_EQ(r.messages.back(), "le fichier de mots est épuisé");
    EXPECT_TRUE(visible(noms::mot_ordinateur));
    EXPECT_FALSE(visible(noms::langue_au_chat));
}

}  // namespace
}  // namespace tagrol::essais
