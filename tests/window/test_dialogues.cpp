// The two dialogs the game asks for: a plain message, and a typed text that Cancel empties.
#include <QApplication>
#include <QMessageBox>

#include "aides.h"
#include "dialogues.h"

namespace tagrol::essais {
namespace {

// Opens the message and text dialogs over a bare widget and checks what they show and give back.
// Each test puts a repondeur in place before the call and reads what it recorded once the call
// returns. Its pendant hook looks at the dialog while it is the active modal widget, before the
// call has returned. avant_ counts the runs of the callback given to hote_, and the tests that
// check it expect one run per dialog.
class Dialogues : public ::testing::Test {
protected:
    Dialogues() : hote_(fenetre_, [this] { ++avant_; }) { fenetre_.setWindowTitle("jeu_du_tagrol"); }

    QWidget fenetre_;
    int avant_ = 0;
    // Declared last because it is built from fenetre_ and a callback that writes avant_: both then
    // exist before it and are destroyed after it.
    fenetre::dialogues hote_;
};

TEST_F(Dialogues, UnMessageEnTexteBrutAvecLeTitreDeLaFenetre) {
    repondeur r;
    QMessageBox* vue = nullptr;
    r.pendant = [&] { vue = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); };
    hote_.afficher_message(u"<b>X</b>\nsuite");
    ASSERT_NE(vue, nullptr);
    EXPECT_EQ(r.messages, std::vector<QString>{"<b>X</b>\nsuite"});
    EXPECT_EQ(r.formats, std::vector<Qt::TextFormat>{Qt::PlainText});
    EXPECT_EQ(r.titres, std::vector<QString>{"jeu_du_tagrol"});
    EXPECT_EQ(avant_, 1);
}

TEST_F(Dialogues, LeMessageNAQuUnBoutonEtPasDIcone) {
    repondeur r;
    // These start on values the checks refuse, so a hook that never ran would fail the test.
    QMessageBox::Icon icone = QMessageBox::Warning;
    qsizetype boutons = 0;
    QWidget* parent = nullptr;
    r.pendant = [&] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        icone = boite->icon();
        boutons = boite->buttons().size();
        parent = boite->parentWidget();
    };
    hote_.afficher_message(u"bonjour");
    EXPECT_EQ(icone, QMessageBox::NoIcon);
    EXPECT_EQ(boutons, 1);
    EXPECT_EQ(parent, &fenetre_);
}

TEST_F(Dialogues, LaSaisieRendLeTexteOuRienSiElleEstAnnulee) {
    struct cas {
        reponse r;
        std::u16string attendu;
    };
    // clang-format off
    const cas table[] = {
        {{"maison", fin_saisie::entree}, u"maison"},
        {{"pomme de terre", fin_saisie::bouton_ok}, u"pomme de terre"},
        {{"<i>x</i>", fin_saisie::entree}, u"<i>x</i>"},
        {{"", fin_saisie::entree}, u""},
        {{"maison", fin_saisie::annuler}, u""},
        {{"maison", fin_saisie::fermer}, u""},
    };
    // clang-format on
    for (const cas& c : table) {
        // A new repondeur for each case, so invites and titres hold one entry, not those of
        // earlier turns.
        repondeur r({c.r});
        EXPECT_EQ(hote_.demander_texte(u"<b>invite</b>\nligne"), c.attendu) << c.r.texte.toStdString();
        EXPECT_EQ(r.invites, std::vector<QString>{"<b>invite</b>\nligne"});
        EXPECT_EQ(r.titres, std::vector<QString>{"jeu_du_tagrol"});
    }
    // Six cases, six runs: the callback counts for cancelled and closed dialogs too.
    EXPECT_EQ(avant_, static_cast<int>(std::size(table)));
}

TEST_F(Dialogues, LInviteEstEnTexteBrut) {
    repondeur r({{"x"}});
    Qt::TextFormat format = Qt::RichText;
    r.pendant = [&] { format = QApplication::activeModalWidget()->findChild<QLabel*>("invite")->textFormat(); };
    hote_.demander_texte(u"<b>invite</b>");
    EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace
}  // namespace tagrol::essais
