// The two dialogs the game asks for: a plain message, and a typed text that Cancel empties.
#include <QApplication>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>

#include "aides_fenetre.h"
#include "apparence.h"
#include "dialogues.h"

namespace tagrol::essais {
namespace {

// Tests drive hote_ over a bare QWidget, while a repondeur answers the modal dialog that holds up
// the call. hote_ is declared last because it is handed the widget and a callback that writes
// avant_: it is built after both and destroyed before them.
class Dialogues : public ::testing::Test {
protected:
    // The title is set once hote_ exists, so the dialogs can only bear it if it is read later than
    // construction.
    Dialogues() : hote_(fenetre_, [this] { ++avant_; }) { fenetre_.setWindowTitle("jeu_du_tagrol"); }

    QWidget fenetre_;
    int avant_ = 0;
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
    // The start values differ from the expected ones, so the test fails if pendant never runs. The
    // box is examined inside pendant because it is open then; it need not outlive the call.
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

// Fusion as desktops whose theme puts icons on dialog buttons have it; counts the icons asked of it.
class style_a_icones : public QProxyStyle {
public:
    style_a_icones() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* retour) const override {
        return hint == SH_DialogButtonBox_ButtonsHaveIcons ? 1 : QProxyStyle::styleHint(hint, option, widget, retour);
    }
    QIcon standardIcon(StandardPixmap image, const QStyleOption* option, const QWidget* widget) const override {
        ++icones_demandees;
        return QProxyStyle::standardIcon(image, option, widget);
    }

    mutable int icones_demandees = 0;
};

TEST_F(Dialogues, LesBoutonsNOntQueLeurTexteQuelQueSoitLeTheme) {
    auto* style = new style_a_icones;
    QApplication::setStyle(style);
    // Puts the game's style back however the test ends. As a local it acts after the last read of
    // style->icones_demandees, which matters because QApplication owns the style and deletes it
    // when another replaces it.
    struct retour_au_style_du_jeu {
        ~retour_au_style_du_jeu() { fenetre::preparer_apparence(); }
    } retour;

    repondeur r({{"x"}});
    std::vector<QStringList> textes;
    bool icone = false;
    r.pendant = [&] {
        textes.emplace_back();
        for (const QPushButton* bouton : QApplication::activeModalWidget()->findChildren<QPushButton*>()) {
            textes.back().push_back(bouton->text());
            icone = icone || !bouton->icon().isNull();
        }
    };
    hote_.afficher_message(u"bonjour");
    hote_.demander_texte(u"invite");
    EXPECT_EQ(textes, (std::vector<QStringList>{{"OK"}, {"OK", "Annuler"}}));
    EXPECT_FALSE(icone);
    // A button whose icon was fetched and then cleared would pass the check above; this count
    // would catch it.
    EXPECT_EQ(style->icones_demandees, 0);
}

TEST_F(Dialogues, LaSaisieRendLeTexteOuRienSiElleEstAnnulee) {
    // Cancelling or closing gives the same empty string as confirming nothing, so a caller cannot
    // tell them apart. Those rows type maison first to show that the typed text is dropped.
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
        repondeur r({c.r});
        EXPECT_EQ(hote_.demander_texte(u"<b>invite</b>\nligne"), c.attendu) << c.r.texte.toStdString();
        EXPECT_EQ(r.invites, std::vector<QString>{"<b>invite</b>\nligne"});
        EXPECT_EQ(r.titres, std::vector<QString>{"jeu_du_tagrol"});
    }
    // Six rows, six calls of the callback: it runs for cancelled entries as well.
    EXPECT_EQ(avant_, static_cast<int>(std::size(table)));
}

TEST_F(Dialogues, LInviteEstEnTexteBrut) {
    repondeur r({{"x"}});
    Qt::TextFormat format = Qt::RichText;
    // The label is found by its object name and dereferenced at once, so the dialog must keep a
    // QLabel called invite.
    r.pendant = [&] { format = QApplication::activeModalWidget()->findChild<QLabel*>("invite")->textFormat(); };
    hote_.demander_texte(u"<b>invite</b>");
    EXPECT_EQ(format, Qt::PlainText);
}

}  // namespace
}  // namespace tagrol::essais
