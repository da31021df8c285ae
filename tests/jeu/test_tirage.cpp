// Drawing words without repetition, the series label, changing series and the viewer.
#include <limits>
#include <set>

#include "partie.h"
#include "texte.h"

namespace tagrol::essais {
namespace {

using Tirage = Partie;

// Expected when a list has no word left to draw, whether all of them have come out or it holds
// none. Tests compare the whole dialog text, so accents count too.
const std::u16string epuise = u"le fichier de mots est épuisé";

TEST_F(Tirage, UnMotTireSeMontreEnEtoilesEtRecritLaSerie) {
    demarrer({"UN", "CHOU-FLEUR", "TROIS"});
    // Queues a draw that lands on word 2 of 3. Words are numbered from 1, which is why CHOU-FLEUR
    // is deja_tire[2] below.
    tirer_ensuite(2, 3);
    le_jeu.nouvelle_manche();
    EXPECT_EQ(etat().mot, u"CHOU-FLEUR");
    // The hyphen is hidden like a letter: ten stars for CHOU-FLEUR, then nine dots up to the 19
    // cells.
    EXPECT_EQ(cases(), u"**********.........");
    // The label takes the first four characters of the count record, padding included: "3   "
    // followed by " mots" leaves four spaces after the 3.
    EXPECT_EQ(vu().texte_serie, u"Série: general : 3    mots");
    EXPECT_EQ(vu().boutons, jeu::boutons_en_manche);
    EXPECT_TRUE(etat().deja_tire[2]);
}

TEST_F(Tirage, LaListeParDefautAfficheSonNombre) {
    // One record for the count, then 98 word records of 20 bytes. The draw must rewrite the label
    // from the file; a draw that fails to read its list leaves the other wording, "général: 98
    // mots".
    dossier.ecrire("general", enreg("98") + std::string(98 * 20, 'A'));
    le_jeu.demarrer(dossier.chemin_texte());
    le_jeu.nouvelle_manche();
    EXPECT_EQ(vu().texte_serie, u"Série: general : 98   mots");
}

TEST_F(Tirage, AvecUnSeulMotLeSecondTirageEstEpuise) {
    demarrer({"SEUL"});
    le_jeu.nouvelle_manche();
    EXPECT_EQ(etat().mot, u"SEUL");
    le_jeu.abandonner();
    le_jeu.nouvelle_manche();
    // Giving up a round shows a message of its own, so the one about the exhausted list comes
    // second.
    ASSERT_EQ(dialogues.messages.size(), 2U);
    EXPECT_EQ(dialogues.messages[1], epuise);
    EXPECT_EQ(vu().boutons, jeu::boutons_au_repos);

    // Picking the same series again makes its words drawable again.
    le_jeu.ouvrir_selecteur();
    le_jeu.choisir_serie(dossier.chemin_texte() + u"/general");
    le_jeu.nouvelle_manche();
    EXPECT_EQ(etat().mot, u"SEUL");
    EXPECT_EQ(dialogues.messages.size(), 2U);
}

TEST_F(Tirage, UneListeAbsenteDansUnDossierDisparuNePeutPasEtreOuverte) {
    le_jeu.demarrer(dossier.chemin_texte() + u"/parti");
    le_jeu.nouvelle_manche();
    // The single message comes from the draw, not from the start. The last check makes sure that
    // trying to open the list did not create the missing folder.
    EXPECT_EQ(dialogues.messages, std::vector<std::u16string>{u"le fichier de mots ne peut pas être ouvert : " +
                                                              dossier.chemin_texte() + u"/parti/general"});
    EXPECT_EQ(vu().boutons, jeu::boutons_au_repos);
    EXPECT_FALSE(fs::exists(dossier.chemin() / "parti"));
}

TEST_F(Tirage, TroisMotsSortentChacunUneFois) {
    demarrer({"UN", "DEUX", "TROIS"});
    // Draws that fall on words already out are drawn again.
    for (const int k : {3, 3, 1, 3, 1, 1, 2}) {
        tirer_ensuite(k, 3);
    }
    std::set<std::u16string> tires;
    for (int manche = 0; manche < 3; ++manche) {
        le_jeu.nouvelle_manche();
        tires.insert(etat().mot);
        le_jeu.abandonner();
    }
    EXPECT_EQ(tires, (std::set<std::u16string>{u"UN", u"DEUX", u"TROIS"}));
    EXPECT_TRUE(source.valeurs.empty());
    le_jeu.nouvelle_manche();
    EXPECT_EQ(dialogues.messages.back(), epuise);
}

TEST_F(Tirage, UnTirageAuBordResteDansLaListe) {
    demarrer({"UN", "DEUX", "TROIS"});
    // 1.0 and above land on the last word, below 0 and NaN on the first.
    source.valeurs = {1.0F, 2.5F, -0.5F, std::numeric_limits<float>::quiet_NaN(), 0.5F};
    std::vector<std::u16string> tires;
    for (int manche = 0; manche < 3; ++manche) {
        le_jeu.nouvelle_manche();
        tires.push_back(etat().mot);
        le_jeu.abandonner();
    }
    EXPECT_EQ(tires, (std::vector<std::u16string>{u"TROIS", u"UN", u"DEUX"}));
}

TEST_F(Tirage, UneSourceBloqueeNeFigePasLeJeu) {
    // This source gives the same value on every call, so drawing again until a free word turns up
    // would never end in round 2. The game must reach the remaining words some other way, here in
    // list order.
    struct hasard_fige final : jeu::hasard {
        float tirer() override { return 0.0F; }
        void semer_depuis_horloge() override {}
    } fige;
    // A second game is needed to draw from fige instead of the fixture's source. fige is declared
    // first, so it outlives the game that uses it.
    jeu::jeu partie(dialogues, fige);
    dossier.ecrire_liste("general", {"UN", "DEUX", "TROIS"});
    partie.demarrer(dossier.chemin_texte());
    std::vector<std::u16string> tires;
    for (int manche = 0; manche < 3; ++manche) {
        partie.nouvelle_manche();
        tires.push_back(partie.lire_etat().mot);
        partie.abandonner();
    }
    EXPECT_EQ(tires, (std::vector<std::u16string>{u"UN", u"DEUX", u"TROIS"}));
}

TEST_F(Tirage, UneListeEpuiseeNeCommencePasDeManche) {
    demarrer({});
    le_jeu.nouvelle_manche();
    EXPECT_EQ(dialogues.messages, std::vector<std::u16string>{epuise});
    EXPECT_EQ(etat().parties, 0);
    EXPECT_TRUE(etat().manche_finie);
    EXPECT_EQ(etat().mot_cache, u"");
    EXPECT_EQ(vu().boutons, jeu::boutons_au_repos);
    EXPECT_EQ(pieces(), std::vector<bool>({false, false, false, false, false, false, false, false, true}));
    // An empty list is still read, so the label shows its count of 0 even though no round starts.
    EXPECT_EQ(vu().texte_serie, u"Série: general : 0    mots");
    // With no round under way a click must do nothing: no further message, and the tile keeps its
    // letter.
    le_jeu.jouer_tuile(0);
    EXPECT_EQ(dialogues.messages.size(), 1U);
    EXPECT_EQ(vu().tuiles[0], u"A");
}

TEST_F(Tirage, UneListeEpuiseeApresUneMancheNeRejouePasLAncienMot) {
    demarrer({"CHAT"});
    le_jeu.nouvelle_manche();
    cliquer(u"CHAT");
    le_jeu.nouvelle_manche();
    EXPECT_EQ(dialogues.messages.back(), epuise);
    EXPECT_EQ(etat().parties, 1);
    // C is in CHAT, so a click that still reached the old word could show here. The cells must
    // stay blank and the tile must still read C.
    le_jeu.jouer_tuile(tuile(u'C'));
    EXPECT_EQ(cases(), std::u16string(19, u'.'));
    EXPECT_EQ(vu().tuiles[tuile(u'C')], u"C");
}

TEST_F(Tirage, LeSelecteurSOuvreEtSeFermeSurUnChoix) {
    demarrer({"CHAT"});
    dossier.ecrire_liste("plantes", {"ROSE", "LYS"});
    le_jeu.nouvelle_manche();
    le_jeu.ouvrir_selecteur();
    EXPECT_TRUE(vu().selecteur.visible);
    EXPECT_EQ(vu().boutons, jeu::boutons_en_manche);

    // During a round the series changes, but the round goes on with its word.
    le_jeu.choisir_serie(dossier.chemin_texte() + u"/plantes");
    EXPECT_FALSE(vu().selecteur.visible);
    EXPECT_EQ(etat().serie, u"plantes");
    EXPECT_EQ(vu().texte_serie, u"Série: plantes : 2    mots");
    EXPECT_EQ(etat().mot, u"CHAT");
    // CHAT was word 1 of the old list. Changing series clears the marks, otherwise ROSE, word 1 of
    // the new one, would count as already out.
    EXPECT_FALSE(etat().deja_tire[1]);
    // Ends the round on CHAT so that the next draw comes from plantes, where word 2 of 2 is LYS.
    cliquer(u"CHAT");

    tirer_ensuite(2, 2);
    le_jeu.nouvelle_manche();
    EXPECT_EQ(etat().mot, u"LYS");
}

TEST_F(Tirage, LeNomDeSerieQuitteSesDossiers) {
    demarrer({"CHAT"});
    const std::u16string ici = dossier.chemin_texte() + u"/";
    // The series name is what follows the last slash or backslash, while fichier keeps the full
    // path. Neither file is written first: a missing list in an existing folder is accepted,
    // unlike a directory.
    for (const std::u16string& nom : {ici + u"a\\b\\plantes", ici + u"plantes"}) {
        le_jeu.choisir_serie(nom);
        EXPECT_EQ(etat().serie, u"plantes");
        EXPECT_EQ(etat().fichier, nom);
    }
}

TEST_F(Tirage, LeLibelleMontreLesCaracteresQuiGouverneraientLeTexte) {
    demarrer({"CHAT"});
    struct cas {
        std::string nom;
        std::u16string vu;
    };
    // Control characters below 0x20 show as U+2400 plus their code, so a line feed (0x0A) becomes
    // U+240A, and 0x7F becomes U+2421. Direction marks become U+FFFD.
    const cas table[] = {
        {"\xE2\x80\xAEstom", u"\uFFFDstom"},
        {"deux\nlignes", u"deux\u240Alignes"},
        {"\tonglet\x7F", u"\u2409onglet\u2421"},
        {"\xE2\x81\xA6isole\xE2\x80\x8F", u"\uFFFDisole\uFFFD"},
    };
    for (const cas& c : table) {
        dossier.ecrire_liste(c.nom, {"LYS"});
        const std::u16string nom = texte::depuis_utf8(dossier.chemin().string() + "/" + c.nom);
        le_jeu.choisir_serie(nom);
        EXPECT_EQ(vu().texte_serie, u"Série: " + c.vu + u" : 1    mots");
        EXPECT_EQ(etat().serie, texte::depuis_utf8(c.nom));
        EXPECT_EQ(etat().fichier, nom);
        // The word still comes from the file of that very name.
        le_jeu.nouvelle_manche();
        EXPECT_EQ(etat().mot, u"LYS");
        EXPECT_EQ(vu().texte_serie, u"Série: " + c.vu + u" : 1    mots");
        le_jeu.abandonner();
    }
}

TEST_F(Tirage, LeTexteDuNombreSeMontreSansCasserLeLibelle) {
    struct cas {
        std::string nombre;
        std::u16string vu;
    };
    // Each text is padded to a full record and cut to four characters for the label. The escape is
    // split from the "1" because a hex escape would swallow the digit.
    const cas table[] = {
        {"1\t\n ", u"1\u2409\u240A "},
        {"\x1B"
         "1",
         u"\u241B1  "},
        {"1\x7F\r", u"1\u2421\u240D "},
    };
    demarrer({"CHAT"});
    for (const cas& c : table) {
        dossier.ecrire("general", enreg(c.nombre) + enreg("LYS"));
        // The file is read again at each draw. The label follows its count even when no word can
        // be drawn, so it does not matter that word 1 may already be out.
        le_jeu.nouvelle_manche();
        EXPECT_EQ(vu().texte_serie, u"Série: general : " + c.vu + u" mots");
        le_jeu.abandonner();
    }
}

// The name stays real for the file opened; only the message shows stand-ins.
TEST_F(Tirage, LeMessageDUneListeIllisibleMontreLeNomSansLeLaisserAgir) {
    struct cas {
        std::string nom;
        std::u16string vu;
    };
    const cas table[] = {
        {"Facture\xE2\x80\xAE"
         "fdp",
         u"Facture\uFFFDfdp"},
        {"\x1B]0;titre\x07", u"\u241B]0;titre\u2407"},
        {"deux\nlignes", u"deux\u240Alignes"},
    };
    demarrer({"CHAT"});
    for (const cas& c : table) {
        const fs::path chemin = dossier.chemin() / c.nom;
        // A directory under the list's name exists but cannot be read as a list, which forces the
        // error message.
        fs::create_directory(chemin);
        dialogues.messages.clear();
        le_jeu.choisir_serie(texte::depuis_utf8(chemin.string()));
        const std::u16string attendu =
            u"le fichier de mots ne peut pas être ouvert : " + dossier.chemin_texte() + u"/" + c.vu;
        EXPECT_EQ(dialogues.messages, std::vector<std::u16string>{attendu});

        // A program whose own directory holds the same characters.
        le_jeu.demarrer(texte::depuis_utf8(chemin.string()));
        fs::create_directory(chemin / "general");
        dialogues.messages.clear();
        le_jeu.nouvelle_manche();
        EXPECT_EQ(dialogues.messages, std::vector<std::u16string>{attendu + u"/general"});
        EXPECT_EQ(le_jeu.contenu_liste(), std::vector<std::u16string>{attendu + u"/general"});
        EXPECT_EQ(etat().fichier, texte::depuis_utf8((chemin / "general").string()));
    }
}

TEST_F(Tirage, UneListeIllisibleNeChangePasLaSerie) {
    demarrer({"CHAT"});
    std::filesystem::create_directory(dossier.chemin() / "dossier");
    // Drawing first marks a word and rewrites the label, so the comparisons below would notice if
    // the failed choice reset either one.
    le_jeu.nouvelle_manche();
    const jeu::etat_jeu avant = etat();
    const std::u16string serie_avant = vu().texte_serie;
    le_jeu.ouvrir_selecteur();
    const std::u16string nom = dossier.chemin_texte() + u"/dossier";
    le_jeu.choisir_serie(nom);
    EXPECT_EQ(dialogues.messages, std::vector<std::u16string>{u"le fichier de mots ne peut pas être ouvert : " + nom});
    // The selector closes even though the choice is refused; file, series, marks and label all
    // stay as they were.
    EXPECT_FALSE(vu().selecteur.visible);
    EXPECT_EQ(etat().fichier, avant.fichier);
    EXPECT_EQ(etat().serie, avant.serie);
    EXPECT_EQ(etat().deja_tire, avant.deja_tire);
    EXPECT_EQ(vu().texte_serie, serie_avant);
}

TEST_F(Tirage, UnTirageSurUneListeIllisibleNeCommencePasDeManche) {
    std::filesystem::create_directory(dossier.chemin() / "general");
    le_jeu.demarrer(dossier.chemin_texte());
    le_jeu.nouvelle_manche();
    EXPECT_EQ(dialogues.messages,
              std::vector<std::u16string>{u"le fichier de mots ne peut pas être ouvert : " + etat().fichier});
    EXPECT_EQ(etat().parties, 0);
    EXPECT_TRUE(etat().manche_finie);
    EXPECT_EQ(vu().boutons, jeu::boutons_au_repos);
    // No count could be read, so the label keeps its starting text. An empty list, by contrast,
    // rewrites it with 0.
    EXPECT_EQ(vu().texte_serie, u"Série: général: 98 mots");
}

TEST_F(Tirage, LaVisionneuseMontreLeNombrePuisChaqueEnregistrement) {
    demarrer({"UN", "POMME DE TERRE"});
    // The count loses its padding, but each word keeps the full 20 characters of its record.
    EXPECT_EQ(le_jeu.contenu_liste(),
              (std::vector<std::u16string>{u"2", u"UN                  ", u"POMME DE TERRE      "}));

    struct cas {
        std::string octets;
        std::vector<std::u16string> messages;
    };
    // Records are shown from k = 2 up to the count plus one. With 0.9 the bound is 1.9 and no word
    // shows; with 5 it is 6, but reading stops at the end of the file.
    const cas table[] = {
        {enreg("0") + enreg("CACHE"), {u"0"}},
        // The unrounded count is the bound: records 2 while k <= 2.5, then 2 and 3 while k <= 3.6.
        {enreg("1.5") + enreg("UN") + enreg("DEUX"), {u"1.5", u"UN                  "}},
        {enreg("2.6") + enreg("UN") + enreg("DEUX") + enreg("TROIS"),
         {u"2.6", u"UN                  ", u"DEUX                "}},
        {enreg("0.9") + enreg("UN"), {u"0.9"}},
        // Control characters of a record show as stand-ins, one for one.
        {enreg("1") + enreg("A\x1B[2J\tB\r\n"), {u"1", u"A\u241B[2J\u2409B\u240D\u240A           "}},
        {enreg("5") + enreg("UN"), {u"5", u"UN                  "}},
        {enreg("1") + enreg("<b>X</b>"), {u"1", u"<b>X</b>            "}},
    };
    for (const cas& c : table) {
        // The game is not restarted between cases: the viewer reads the file afresh on each call.
        dossier.ecrire("general", c.octets);
        EXPECT_EQ(le_jeu.contenu_liste(), c.messages);
    }
    // Viewing opens no dialog and marks no word as drawn, so it leaves later draws unchanged.
    EXPECT_TRUE(dialogues.messages.empty());
    EXPECT_FALSE(etat().deja_tire[1]);
}

TEST_F(Tirage, LaVisionneuseDitQuandLaListeEstIllisible) {
    std::filesystem::create_directory(dossier.chemin() / "general");
    le_jeu.demarrer(dossier.chemin_texte());
    EXPECT_EQ(le_jeu.contenu_liste(),
              std::vector<std::u16string>{u"le fichier de mots ne peut pas être ouvert : " + etat().fichier});
}

}  // namespace
}  // namespace tagrol::essais
