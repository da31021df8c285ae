// The window's own actions: the help messages, the word-list viewer, and quitting.
#include <QFile>
#include <QPushButton>

#include "aides_fenetre.h"

namespace tagrol::essais {
namespace {

using Fenetre = fenetre_test;

// In the order shown; the tests compare the texts character for character.
const std::vector<QString> aide = {
    "Pour commmencer à jouer, il faut cliquer soit sur Mot de l'ordinateur, soit sur Proposer un mot",
    "Vous disposez de plusieurs séries de mots à thèmes, il suffit de choisir un fichier (ex: plantes, prenom ) "
    "après avoir cliqué Changer de série",
};

TEST_F(Fenetre, LAideMontreSesDeuxMessagesEtNeChangeRien) {
    ouvrir();
    repondeur r;
    cliquer_sur(noms::aide);
    EXPECT_EQ(r.messages, aide);

    cliquer_sur(noms::mot_ordinateur);
    proposer_lettre('E');
    const jeu::plateau avant = fenetre_->partie().lire_plateau();
    // The answerer accumulates messages, so without this the second comparison would see four
    // instead of two.
    r.messages.clear();
    cliquer_sur(noms::aide);
    EXPECT_EQ(r.messages, aide);
    EXPECT_EQ(fenetre_->partie().lire_plateau(), avant);
    EXPECT_EQ(texte(nom_de_case(1)), "E");
}

TEST_F(Fenetre, LaVisionneuseMontreLeNombrePuisChaqueEnregistrement) {
    struct cas {
        std::string octets;
        std::vector<QString> messages;
    };
    // The count comes first as its own message, then one message per record, padded with spaces to
    // 20 characters: ELAN is followed by 16. Control characters show as visible symbols, one for
    // one.
    const cas table[] = {
        {liste({"ELAN", "ZOO"}), {"2", "ELAN                ", "ZOO                 "}},
        {enreg("0"), {"0"}},
        {liste({"<b>X</b>"}), {"1", "<b>X</b>            "}},
        // The count as read bounds the records: 2.6 shows 2 words, though a draw has 3.
        {liste("2.6", {"UN", "DEUX", "TROIS"}), {"2.6", "UN                  ", "DEUX                "}},
        {liste({"A\x1B[2J\nB"}), {"1", "A\u241B[2J\u240AB             "}},
    };
    ouvrir();
    for (const cas& c : table) {
        // The list is rewritten under the open window, so each click must read the file afresh. A
        // new answerer per case keeps the records apart.
        ecrire(chemin("general"), c.octets);
        repondeur r;
        cliquer_sur(noms::zone_liste);
        EXPECT_EQ(r.messages, c.messages);
        // One format per message, each plain text, so that a word such as <b>X</b> shows its tags
        // instead of turning bold.
        EXPECT_EQ(r.formats, std::vector<Qt::TextFormat>(c.messages.size(), Qt::PlainText));
    }
}

TEST_F(Fenetre, LaVisionneuseDeLaListeLivreeMontre99Messages) {
    ouvrir();
    // QFile::copy refuses to overwrite, and ouvrir has already written a list under this name.
    QFile::remove(chemin("general"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAGROL_LISTES_FAITES "/general"), chemin("general")));
    repondeur r;
    cliquer_sur(noms::zone_liste);
    // One message for the count, 98, plus one for each of the 98 records.
    ASSERT_EQ(r.messages.size(), 99U);
    EXPECT_EQ(r.messages.front(), "98");
    for (const QString& m : r.messages) {
        // Only the count is exempt from the 20-character width; it is recognised by address, which
        // works because m is a reference into the vector.
        if (&m != &r.messages.front()) {
            EXPECT_EQ(m.size(), 20) << m.toStdString();
        }
    }
}

TEST_F(Fenetre, TerminerFermeLaFenetre) {
    ouvrir();
    cliquer_sur(noms::terminer);
    // Closing only hides the window here: fenetre_ still owns the object, so it can be queried.
    EXPECT_FALSE(fenetre_->isVisible());
}

}  // namespace
}  // namespace tagrol::essais
