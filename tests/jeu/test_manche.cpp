// Rounds: uncovering the word, the gallows, the three endings and the score.
#include "partie.h"

namespace tagrol::essais {
namespace {

using Manche = Partie;

// Plays whole rounds by clicking tiles and checks the squares, gallows, messages and score. A
// right tile uncovers all its places and a wrong one shows the next piece; the round ends on a
// complete word, on the eighth error or when the player gives up. The message opens first, then
// the board is reset, so most final checks see an empty board. Lists hold one word, or two with a
// scripted draw, so that the word is known. The vector here is the gallows at rest, with the
// ground alone visible.
const std::vector<bool> pendu_vide = {false, false, false, false, false, false, false, false, true};

TEST_F(Manche, UneLettreDecouvreToutesSesPlacesSansErreur) {
    demarrer({"ANANAS"});
    le_jeu.nouvelle_manche();
    cliquer(u"A");
    // A star is a hidden character and a dot an unused square: six places for ANANAS, then 13
    // dots. The clicked tile goes blank, which marks it as played.
    EXPECT_EQ(cases(), u"A*A*A*.............");
    EXPECT_EQ(vu().tuiles[0], u"");
    EXPECT_EQ(etat().ratees, 0);
    EXPECT_EQ(pieces(), pendu_vide);
}

TEST_F(Manche, UneMancheGagneeMontreLeMotCompteEtRemetLePlateau) {
    demarrer({"CHAT"});
    le_jeu.nouvelle_manche();
    // Three right letters and one error. The score waits for the end of the round, and the error
    // is back to 0 after the win.
    cliquer(u"CZHA");
    EXPECT_EQ(vu().score, u"0/0");
    cliquer(u"T");
    EXPECT_EQ(dialogues.messages, std::vector<std::u16string>{u"C'est gagné !!\n\nla réponse est bien\n\nCHAT"});
    EXPECT_EQ(etat().gagnees, 1);
    EXPECT_EQ(etat().parties, 1);
    EXPECT_EQ(vu().score, u"1/1");
    EXPECT_TRUE(etat().manche_finie);
    EXPECT_EQ(etat().ratees, 0);
    EXPECT_EQ(pieces(), pendu_vide);
    EXPECT_EQ(cases(), std::u16string(19, u'.'));
    EXPECT_EQ(vu().tuiles[tuile(u'T')], u"T");
    EXPECT_EQ(vu().boutons, jeu::boutons_au_repos);

    // The round is over: tiles no longer play.
    cliquer(u"C");
    EXPECT_EQ(dialogues.messages.size(), 1U);
    EXPECT_EQ(vu().tuiles[tuile(u'C')], u"C");
}

TEST_F(Manche, SeptErreursMontrentSeptPiecesLaHuitiemePerd) {
    demarrer({"CHAT", "LOUP"});
    // Scripts the value (1 - 0.5) / 2 = 0.25, which draws word 1 of 2, CHAT. The later call gives
    // 0.75, for LOUP.
    tirer_ensuite(1, 2);
    le_jeu.nouvelle_manche();
    cliquer(u"BDEFGIJ");
    // The seven errors show pieces 0 to 6. Piece 7 is still hidden and piece 8 is the ground.
    EXPECT_EQ(pieces(), std::vector<bool>({true, true, true, true, true, true, true, false, true}));
    EXPECT_EQ(etat().ratees, 7);
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_EQ(vu().boutons, jeu::boutons_en_manche);

    cliquer(u"K");
    EXPECT_EQ(dialogues.messages, std::vector<std::u16string>{u"C'est perdu : la réponse était CHAT"});
    EXPECT_EQ(pieces(), pendu_vide);
    EXPECT_TRUE(etat().manche_finie);
    EXPECT_EQ(vu().score, u"0/1");
    EXPECT_EQ(vu().boutons, jeu::boutons_au_repos);

    // One win and one loss.
    tirer_ensuite(2, 2);
    le_jeu.nouvelle_manche();
    cliquer(u"LOUP");
    EXPECT_EQ(vu().score, u"1/2");
}

TEST_F(Manche, LeDernierCoupEstSurLePlateauQuandLeMessageParait) {
    // The window draws the board as it stands when a message opens.
    struct hote_qui_regarde final : jeu::hote {
        // The game needs its host when it is built and the host needs the game. A reference to a
        // pointer breaks the circle: it is null until the game exists, so no message may open
        // before then.
        explicit hote_qui_regarde(const jeu::jeu*& observe) : observe_(observe) {}
        // Stores a copy, because the game resets its board once the message returns.
        void afficher_message(const std::u16string&) override { vus.push_back(observe_->lire_plateau()); }
        std::u16string demander_texte(const std::u16string&) override { return {}; }
        const jeu::jeu*& observe_;
        std::vector<jeu::plateau> vus;
    };
    const jeu::jeu* observe = nullptr;
    hote_qui_regarde regard(observe);
    jeu::jeu partie(regard, source);
    observe = &partie;
    dossier.ecrire_liste("general", {"OS"});
    partie.demarrer(dossier.chemin_texte());
    partie.nouvelle_manche();
    // Tiles 0 to 7 are A to H, none of them in OS: eight errors, the last of which loses.
    for (const int i : {0, 1, 2, 3, 4, 5, 6, 7}) {
        partie.jouer_tuile(i);
    }
    ASSERT_EQ(regard.vus.size(), 1U);
    EXPECT_TRUE(regard.vus[0].pieces[7]);
    EXPECT_EQ(partie.lire_plateau().pieces[7], false);
}

// Giving up counts a game but no win, and puts its own phrase before the usual losing message.
TEST_F(Manche, AbandonnerCompteUnePartiePerdue) {
    demarrer({"CHAT"});
    le_jeu.nouvelle_manche();
    cliquer(u"C");
    le_jeu.abandonner();
    EXPECT_EQ(dialogues.messages, std::vector<std::u16string>{
                                      u"Vous avez donné votre langue au chat: C'est perdu : la réponse était CHAT"});
    EXPECT_EQ(vu().score, u"0/1");
    EXPECT_TRUE(etat().manche_finie);
    EXPECT_EQ(cases(), std::u16string(19, u'.'));
    EXPECT_EQ(vu().boutons, jeu::boutons_au_repos);
}

TEST_F(Manche, EspacesApostrophesEtTraitsSeDecouvrentParLeursTuiles) {
    demarrer({"L'ARC-EN CIEL"});
    le_jeu.nouvelle_manche();
    // The space, apostrophe and hyphen are hidden like letters, so all 13 characters start as
    // stars.
    EXPECT_EQ(cases(), u"*************......");
    cliquer(u"LARCENI");
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_EQ(cases(), u"L*ARC*EN*CIEL......");
    // Only three places are left, and the round is won on the last of these clicks, the space.
    cliquer(u"'- ");
    EXPECT_EQ(dialogues.messages.size(), 1U);
    EXPECT_EQ(etat().gagnees, 1);
}

TEST_F(Manche, UneTuileDejaProposeeLeDitEtNeChangeRien) {
    demarrer({"CHAT"});
    le_jeu.nouvelle_manche();
    cliquer(u"CZ");
    const jeu::plateau avant = vu();
    const int ratees = etat().ratees;
    // Z was an error and C a hit; both give the same message, with no second error.
    cliquer(u"Z");
    cliquer(u"C");
    EXPECT_EQ(dialogues.messages, std::vector<std::u16string>(2, u"lettre déjà proposée"));
    EXPECT_EQ(vu(), avant);
    EXPECT_EQ(etat().ratees, ratees);
}

TEST_F(Manche, UnMotQueLesTuilesNePeuventFinirSePerd) {
    dossier.ecrire("general", enreg("1") + enreg("\xC9T\xC9"));
    le_jeu.demarrer(dossier.chemin_texte());
    le_jeu.nouvelle_manche();
    EXPECT_EQ(etat().mot, u"ÉTÉ");
    cliquer(u"T");
    EXPECT_EQ(cases(), u"*T*................");
    // The E tile does not match É, so it is the first of eight errors, and the word can only be
    // lost.
    cliquer(u"EABCDFGH");
    EXPECT_EQ(dialogues.messages, std::vector<std::u16string>{u"C'est perdu : la réponse était ÉTÉ"});
}

// A word with control bytes is played as it is, and shown in the messages with stand-ins.
TEST_F(Manche, UnMotDeControlesSeMontreSansAgir) {
    const std::u16string reel = u"A\x1B[2J\nB\tC";
    // Each control character is replaced by the symbol at U+2400 plus its code: 1B becomes 241B,
    // 0A becomes 240A and 09 becomes 2409.
    const std::u16string montre = u"A\u241B[2J\u240AB\u2409C";
    dossier.ecrire("general", enreg("1") + enreg("A\x1B[2J\nB\tC"));
    le_jeu.demarrer(dossier.chemin_texte());
    le_jeu.nouvelle_manche();
    EXPECT_EQ(etat().mot, reel);
    cliquer(u"AB");
    EXPECT_EQ(cases(), u"A*****B**..........");
    le_jeu.abandonner();

    le_jeu.choisir_serie(dossier.chemin_texte() + u"/general");
    le_jeu.nouvelle_manche();
    // Eight wrong letters; J is skipped because the word contains one. This checks the losing
    // message as well as the one for giving up.
    cliquer(u"DEFGHIKL");
    EXPECT_EQ(dialogues.messages, (std::vector<std::u16string>{
                                      u"Vous avez donné votre langue au chat: C'est perdu : la réponse était " + montre,
                                      u"C'est perdu : la réponse était " + montre}));
}

TEST_F(Manche, LesCompteursSArretentAuPlusGrand16Bits) {
    dossier.ecrire("general", enreg("1") + enreg("A"));
    le_jeu.demarrer(dossier.chemin_texte());
    // Three rounds more than 32767, the largest signed 16-bit value, so a counter that wrapped
    // would show a negative score.
    for (int manche = 0; manche < 32770; ++manche) {
        le_jeu.nouvelle_manche();
        // The word is the single letter A, so tile 0 wins the round at once. Choosing the list
        // again afterwards does not clear the score.
        le_jeu.jouer_tuile(0);
        le_jeu.choisir_serie(etat().fichier);
    }
    EXPECT_EQ(etat().parties, 32767);
    EXPECT_EQ(etat().gagnees, 32767);
    EXPECT_EQ(vu().score, u"32767/32767");
}

}  // namespace
}  // namespace tagrol::essais
