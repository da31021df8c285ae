// A word typed in the input box: accepted and played, or refused with its message.
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include "aides_fenetre.h"

namespace tagrol::essais {
namespace {

using Proposition = fenetre_test;

const QString invite =
    "\n\nentrez votre mot ou expression \nde 19 lettres au plus\net de 3 lettres au moins\n"
    "puis appuyez sur entrée      pour valider";

TEST_F(Proposition, AccepteeEtJoueeSansCompterAuScore) {
    ouvrir();
    repondeur r({{"l'eau"}});
    bool boutons_caches = false;
    // Read while the input box is still open: the buttons change over before the word is known to
    // be acceptable, so a refusal has to put them back.
    r.pendant = [&] { boutons_caches = !visible(noms::proposer_mot) && visible(noms::langue_au_chat); };
    cliquer_sur(noms::proposer_mot);
    EXPECT_EQ(r.invites, std::vector<QString>{invite});
    EXPECT_TRUE(boutons_caches);
    EXPECT_TRUE(r.messages.empty());
    std::vector<QString> attendu(19);
    // The apostrophe takes a case and is hidden like a letter: "l'eau" fills five cases, not four.
    std::fill_n(attendu.begin(), 5, "*");
    EXPECT_EQ(cases(), attendu);
    EXPECT_TRUE(visible(noms::langue_au_chat));

    // The apostrophe has a tile of its own and must be played too. It comes last here, so the
    // single win message also shows that the four letters alone did not end the round. The word
    // typed in lower case is played and announced in capitals.
    for (QChar c : QString("LEAU'")) {
        proposer_lettre(c);
    }
    EXPECT_EQ(r.messages, std::vector<QString>{"C'est gagné !!\n\nla réponse est bien\n\nL'EAU"});
    EXPECT_EQ(texte(noms::score), "0/0");
}

TEST_F(Proposition, RefuseeAvecSaRaison) {
    struct cas {
        reponse saisie;
        const char* message;
    };
    // Length is judged before content: "a1" has two characters and gets the length message, while
    // "abc1" is long enough and is refused for its digit. The twenty letters from a to t are one
    // over the limit. Accented capitals are refused as well. "maison" has a fitting length, but
    // cancelling or closing the box drops it and ends on the length message.
    const cas table[] = {
        {{"ab"}, "longueur incorrecte"},
        {{"abcdefghijklmnopqrst"}, "longueur incorrecte"},
        {{"a1"}, "longueur incorrecte"},
        {{"abc1"}, "mot incorrect"},
        {{"ÉTÉ"}, "mot incorrect"},
        {{"maison", fin_saisie::annuler}, "longueur incorrecte"},
        {{"maison", fin_saisie::fermer}, "longueur incorrecte"},
    };
    ouvrir();
    for (const cas& c : table) {
        // A new answerer for each case starts with no messages, so the counts below concern this
        // case alone.
        repondeur r({c.saisie});
        cliquer_sur(noms::proposer_mot);
        EXPECT_EQ(r.messages, std::vector<QString>{c.message}) << c.saisie.texte.toStdString();
        EXPECT_TRUE(visible(noms::mot_ordinateur));
        EXPECT_TRUE(visible(noms::proposer_mot));
        EXPECT_TRUE(visible(noms::changer_serie));
        EXPECT_EQ(cases(), std::vector<QString>(19));
        // The refused text is not played against.
        proposer_lettre('A');
        EXPECT_EQ(texte(nom_de_tuile(0)), "A");
        EXPECT_EQ(r.messages.size(), 1U);
    }
}

TEST_F(Proposition, LeMenuDeLaSaisieEstEnFrancais) {
    ouvrir();
    repondeur r;
    QStringList actions;
    // Runs for each dialog of the proposal, first the input box and then the refusal message,
    // which has no "saisie" field.
    r.pendant = [&] {
        auto* saisie = QApplication::activeModalWidget()->findChild<QLineEdit*>("saisie");
        // Given up, the proposal ends on a message.
        if (saisie == nullptr) {
            return;
        }
        const QPoint point = saisie->rect().center();
        // The event carries the same point twice, in the field's coordinates and in the screen's,
        // where the menu opens. QLineEdit pops its menu up without waiting for a choice, so
        // sendEvent returns with the menu still active.
        QContextMenuEvent clic_droit(QContextMenuEvent::Mouse, point, saisie->mapToGlobal(point));
        QApplication::sendEvent(saisie, &clic_droit);
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        // A failure here leaves only the lambda. The list of actions then stays empty and the
        // checks after the click fail too.
        ASSERT_NE(menu, nullptr);
        // "Co&uper\tCtrl+X" shows as "Couper".
        for (const QAction* action : menu->actions()) {
            actions.append(action->text().section('\t', 0, 0).remove('&'));
        }
        // The texts were copied into actions, so nothing of the menu is needed once it closes.
        menu->close();
    };
    cliquer_sur(noms::proposer_mot);
    EXPECT_TRUE(actions.contains("Couper")) << actions.join(", ").toStdString();
    EXPECT_TRUE(actions.contains("Coller")) << actions.join(", ").toStdString();
}

}  // namespace
}  // namespace tagrol::essais
