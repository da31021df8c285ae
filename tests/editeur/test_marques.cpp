// What each line becomes stands beside that line, however the words are scrolled, typed or reached.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLabel>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWheelEvent>
#include <fstream>
#include <random>

#include "aides_editeur.h"
#include "analyse_du_texte.h"
#include "fichiers.h"
#include "format_brouillon.h"
#include "zone_des_mots.h"

namespace tagrol::essais {
namespace {

class Marques : public editeur_test {
protected:
    // A series of many lines, some with a problem, one long enough to wrap, open in the window.
    editeur::zone_des_mots& ouvrir_longue() {
        QStringList lignes;
        for (int i = 0; i < 80; ++i) {
            QString mot = QStringLiteral("mot");
            for (int n = i; n > 0 || mot.size() == 3; n /= 26) {
                mot.append(QChar(u'a' + n % 26));
            }
            lignes.append(i % 7 == 3 ? mot + QStringLiteral(" 2") : mot);
        }
        lignes[20] = QStringLiteral("une expression bien trop longue pour une seule ligne du jeu, et qui se replie");
        ecrire("long.txt", (lignes.join(u'\n') + u'\n').toStdString());
        ouvrir();
        fenetre_->resize(900, 500);
        choisir(QStringLiteral("long"));
        auto& zone = element<editeur::zone_des_mots>(noms::texte);
        QApplication::processEvents();
        return zone;
    }

    // Every mark the side shows now stands at the height of its own line, and says what that line
    // becomes; the line at the top has its mark too.
    void verifier_marques(editeur::zone_des_mots& zone, const char* comment) {
        QApplication::processEvents();
        const std::vector<editeur::zone_des_mots::marque> marques = zone.marques_peintes();
        ASSERT_GE(marques.size(), 5U) << comment;
        for (const editeur::zone_des_mots::marque& m : marques) {
            const int ligne = zone.cursorForPosition(QPoint(4, m.haut + 2)).blockNumber();
            EXPECT_EQ(ligne, m.ligne) << comment << " : « " << m.texte.toStdString() << " »";
            EXPECT_EQ(m.texte, zone.resultats().value(ligne)) << comment << ", ligne " << ligne + 1;
        }
        const int en_haut = zone.cursorForPosition(QPoint(4, 2)).blockNumber();
        if (!zone.resultats().value(en_haut).isEmpty()) {
            EXPECT_TRUE(
                std::any_of(marques.begin(), marques.end(), [en_haut](const auto& m) { return m.ligne == en_haut; }))
                << comment << " : rien à côté de la ligne " << en_haut + 1;
        }
    }
    static int ligne_en_haut(const editeur::zone_des_mots& zone) {
        return zone.cursorForPosition(QPoint(4, 2)).blockNumber();
    }
};

TEST_F(Marques, ChaqueMarqueResteACoteDeSaLigneQuoiQuOnFasse) {
    editeur::zone_des_mots& zone = ouvrir_longue();
    zone.setFocus();
    verifier_marques(zone, "à l'ouverture");

    QWheelEvent roulette(QPointF(50, 50), zone.viewport()->mapToGlobal(QPointF(50, 50)), {}, QPoint(0, -360),
                         Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(zone.viewport(), &roulette);
    EXPECT_GT(ligne_en_haut(zone), 0);
    verifier_marques(zone, "après la molette");

    QTest::keyClick(&zone, Qt::Key_End, Qt::ControlModifier);
    EXPECT_GT(ligne_en_haut(zone), 40);
    verifier_marques(zone, "après Ctrl+Fin");

    QTest::keyClick(&zone, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&zone, Qt::Key_PageDown);
    QTest::keyClick(&zone, Qt::Key_PageDown);
    EXPECT_GT(ligne_en_haut(zone), 10);
    verifier_marques(zone, "après Page suivante");

    // Typed past the bottom of the screen, a problem and all.
    QTest::keyClick(&zone, Qt::Key_End, Qt::ControlModifier);
    for (int i = 0; i < 30; ++i) {
        QTest::keyClick(&zone, Qt::Key_Return);
        QTest::keyClicks(&zone, i % 5 == 0 ? QStringLiteral("loup 3") : QStringLiteral("loup"));
    }
    EXPECT_EQ(zone.resultats().size(), 111);
    verifier_marques(zone, "après une frappe passée au-delà de l'écran");

    // Pasted at the top: every line below moves down, and its mark with it.
    QTest::keyClick(&zone, Qt::Key_Home, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("chat\nchien\n4 souris\n"));
    zone.paste();
    EXPECT_EQ(zone.resultats().value(2), QStringLiteral("✗ les chiffres ne se jouent pas ; écrivez-les en lettres"));
    verifier_marques(zone, "après un collage");

    // A click on the last problem takes the words to its line.
    QTest::keyClick(&zone, Qt::Key_Home, Qt::ControlModifier);
    auto& liste = element<QListWidget>(noms::problemes);
    QListWidgetItem* dernier = liste.item(liste.count() - 1);
    liste.scrollToItem(dernier);
    QTest::mouseClick(liste.viewport(), Qt::LeftButton, {}, liste.visualItemRect(dernier).center());
    EXPECT_GT(ligne_en_haut(zone), 40);
    verifier_marques(zone, "après un clic sur un problème");
}

// A letter repaints only the marks it changes: its own line's, and another's it settles.
TEST_F(Marques, UneLettreRepeintSaMarqueEtCellesQuElleChange) {
    editeur::zone_des_mots& zone = ouvrir_longue();
    zone.setFocus();
    QTest::keyClick(&zone, Qt::Key_Home, Qt::ControlModifier);
    QApplication::clipboard()->setText(QStringLiteral("chat\nchat\n"));
    zone.paste();
    verifier_marques(zone, "deux fois le même mot");
    ASSERT_TRUE(zone.resultats().value(1).startsWith(QStringLiteral("✗ ")));

    QTest::keyClick(&zone, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&zone, Qt::Key_End);
    QTest::keyClicks(&zone, QStringLiteral("s"));
    EXPECT_EQ(zone.resultats().value(1), QStringLiteral("CHAT"));
    verifier_marques(zone, "le doublon réglé d'une lettre");

    // Typed until it wraps: every line below moves down a row, and its mark with it.
    QTest::keyClicks(&zone, QStringLiteral(" et tant d'autres mots encore, bien trop pour une seule ligne du texte"));
    ASSERT_GT(zone.document()->firstBlock().layout()->lineCount(), 1) << "la ligne devrait se replier";
    verifier_marques(zone, "une ligne qui se replie sous les doigts");
    for (int i = 0; i < 60; ++i) {
        QTest::keyClick(&zone, Qt::Key_Backspace);
    }
    verifier_marques(zone, "la même revenue sur une rangée");
}

TEST_F(Marques, UneLigneReplieeALaMarqueASaPremiereRangee) {
    editeur::zone_des_mots& zone = ouvrir_longue();
    const QTextBlock longue = zone.document()->findBlockByNumber(20);
    QTextCursor curseur(longue);
    zone.setTextCursor(curseur);
    zone.centerCursor();
    QApplication::processEvents();
    ASSERT_GT(longue.layout()->lineCount(), 1) << "la ligne devrait se replier";
    const std::vector<editeur::zone_des_mots::marque> marques = zone.marques_peintes();
    const auto marque = std::find_if(marques.begin(), marques.end(), [](const auto& m) { return m.ligne == 20; });
    ASSERT_NE(marque, marques.end());
    EXPECT_EQ(marque->haut, zone.cursorRect(curseur).top());
    EXPECT_TRUE(marque->texte.startsWith(QStringLiteral("✗ ")));
    verifier_marques(zone, "autour d'une ligne repliée");
}

TEST_F(Marques, LaLigneDuCurseurEstDiteAuLecteurDEcranEtChaqueProblemeEnEntier) {
    editeur::zone_des_mots& zone = ouvrir_longue();
    struct cas {
        int ligne;
        QString dit;
    };
    for (const cas& c :
         {cas{0, QStringLiteral("Ligne 1, dans le jeu : MOTA")},
          cas{3, QStringLiteral("Ligne 4, problème : les chiffres ne se jouent pas ; écrivez-les en lettres")},
          cas{80, QStringLiteral("Ligne 81 : le jeu ne la prend pas (vide ou remarque).")}}) {
        zone.setTextCursor(QTextCursor(zone.document()->findBlockByNumber(c.ligne)));
        EXPECT_EQ(QAccessible::queryAccessibleInterface(&zone)->text(QAccessible::Description), c.dit);
    }
    // The side may shorten a problem; the list never does.
    EXPECT_TRUE(problemes().contains(
        QStringLiteral("Ligne 21 : « une expression bien trop longue pour une seule ligne du jeu, et qui se replie » a "
                       "77 lettres et signes (les espaces comptent) : 19 au plus")))
        << problemes().join(u'\n').toStdString();
}

// Only the lines an edit changed are read again: whatever is typed, pasted, erased or undone, the
// marks, the count and the problems are those of the whole text read anew, each line of the text
// area is one line of the series, and what the editor keeps of the words is the text area's text.
TEST_F(Marques, ChaqueEditionLaisseLesMarquesDuTexteEntier) {
    editeur::zone_des_mots& zone = ouvrir_longue();
    zone.setFocus();
    std::mt19937 hasard(7);
    const QStringList collages = {QStringLiteral("chat\nchien\n4 souris"), QStringLiteral("lion\u2028tigre"),
                                  QStringLiteral("\n\n"), QStringLiteral("MOTB\nmotb"),
                                  QStringLiteral("ours\u00A0brun")};
    for (int pas = 0; pas < 150; ++pas) {
        const QTextBlock bloc = zone.document()->findBlockByNumber(
            static_cast<int>(hasard() % static_cast<unsigned>(zone.document()->blockCount())));
        QTextCursor curseur(bloc);
        curseur.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor,
                             static_cast<int>(hasard() % static_cast<unsigned>(bloc.length())));
        zone.setTextCursor(curseur);
        switch (hasard() % 8) {
            case 0:
                QTest::keyClicks(&zone, QStringLiteral("mota"));
                break;
            case 1:
                QTest::keyClick(&zone, Qt::Key_Return);
                break;
            case 2:
                QTest::keyClick(&zone, Qt::Key_Backspace);
                break;
            case 3:
                QTest::keyClick(&zone, Qt::Key_Delete);
                break;
            case 4:
                // A line end within the line: a line of its own.
                QTest::keyClick(&zone, Qt::Key_Return, Qt::ShiftModifier);
                break;
            case 5:
                QApplication::clipboard()->setText(collages[static_cast<qsizetype>(hasard() % collages.size())]);
                curseur.movePosition(QTextCursor::Down, QTextCursor::KeepAnchor, static_cast<int>(hasard() % 3));
                zone.setTextCursor(curseur);
                zone.paste();
                break;
            case 6:
                zone.undo();
                break;
            default:
                curseur.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
                zone.setTextCursor(curseur);
                QTest::keyClicks(&zone, QStringLiteral("x 2"));
                break;
        }
        const QString texte = zone.toPlainText();
        const edition::analyse_du_texte attendue = edition::analyser(texte.toUtf8().toStdString());
        QStringList marques;
        for (const std::string& m : attendue.apercu) {
            marques.append(QString::fromStdString(m));
        }
        ASSERT_EQ(zone.resultats(), marques) << "pas " << pas;
        ASSERT_EQ(zone.document()->blockCount(), marques.size()) << "pas " << pas;
        ASSERT_EQ(element<QLabel>(noms::compteur).text(), QString::fromStdString(edition::compteur(attendue)))
            << "pas " << pas;
        ASSERT_EQ(problemes().size(), static_cast<qsizetype>(attendue.problemes.size()) +
                                          (attendue.nombre_problemes > static_cast<long>(attendue.problemes.size())))
            << "pas " << pas;
        for (std::size_t i = 0; i < attendue.problemes.size(); ++i) {
            ASSERT_EQ(problemes()[static_cast<qsizetype>(i)],
                      QString::fromStdString(edition::probleme_situe(attendue.problemes[i])))
                << "pas " << pas;
        }
    }
    verifier_marques(zone, "après tant d'éditions");
    fenetre_->ecrire_le_brouillon();
    std::ifstream fichier(brouillons_ / noms_dans(brouillons_).at(0), std::ios::binary);
    const std::optional<edition::brouillon> brouillon =
        edition::lire_brouillon(std::string(std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()));
    ASSERT_TRUE(brouillon.has_value());
    EXPECT_EQ(brouillon->texte, zone.toPlainText().toStdString());
}

// A line separator within a paragraph (Shift+Entrée, one pasted, typed through an input method, or
// one in a file) ends a line as the game reads what is saved: the text area shows two lines, each
// with its mark, where it showed one with the second line's mark beside the next; what is saved is
// what the text area shows.
TEST_F(Marques, UnSeparateurDeLigneFiniLaLigne) {
    ecrire("zoo.txt", "lion\u2028tigre\nours\n");
    ouvrir();
    choisir(QStringLiteral("zoo"));
    QPlainTextEdit& zone = texte();
    EXPECT_EQ(zone.document()->blockCount(), 4);
    EXPECT_EQ(apercu(), (QStringList{"LION", "TIGRE", "OURS", ""}));
    zone.moveCursor(QTextCursor::End);
    QTest::keyClicks(&zone, QStringLiteral("loup"));
    QTest::keyClick(&zone, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(&zone, QStringLiteral("lynx"));
    QApplication::clipboard()->setText(QStringLiteral("\u2028puma\u2028"));
    zone.paste();
    QInputMethodEvent saisie;
    saisie.setCommitString(QStringLiteral("gnou\u2028"));
    QApplication::sendEvent(&zone, &saisie);
    QTest::sendKeyEvent(QTest::Click, &zone, Qt::Key_unknown, QStringLiteral("\u2028"), Qt::NoModifier);
    EXPECT_EQ(zone.document()->blockCount(), 9);
    EXPECT_EQ(apercu(), (QStringList{"LION", "TIGRE", "OURS", "LOUP", "LYNX", "PUMA", "GNOU", "", ""}));
    EXPECT_FALSE(zone.document()->toRawText().contains(QChar::LineSeparator));
    declencher(noms::enregistrer);
    EXPECT_EQ(lire("zoo.txt"), "lion\ntigre\nours\nloup\nlynx\npuma\ngnou\n\n");
}

// A line separator put in by the program's own cursor is followed too: the model is given the
// whole text and the marks are that text's; once the separator is gone, each edit is followed
// line by line again.
TEST_F(Marques, UnSeparateurVenuDAilleursEstSuiviAussi) {
    ecrire("zoo.txt", "lion\nours\n");
    ouvrir();
    choisir(QStringLiteral("zoo"));
    QPlainTextEdit& zone = texte();
    zone.moveCursor(QTextCursor::End);
    zone.textCursor().insertText(QStringLiteral("loup\u2028lynx"));
    ASSERT_TRUE(zone.document()->toRawText().contains(QChar::LineSeparator));
    EXPECT_EQ(apercu(), (QStringList{"LION", "OURS", "LOUP", "LYNX"}));
    EXPECT_EQ(element<QLabel>(noms::compteur).text(), QStringLiteral("4 mots jouables"));
    zone.moveCursor(QTextCursor::End);
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(&zone, Qt::Key_Backspace);
    }
    QTest::keyClicks(&zone, QStringLiteral(" 2"));
    EXPECT_EQ(apercu(), (QStringList{"LION", "OURS", "✗ les chiffres ne se jouent pas ; écrivez-les en lettres"}));
    EXPECT_EQ(element<QLabel>(noms::compteur).text(), QStringLiteral("2 mots jouables, 1 ligne à corriger"));
}

TEST_F(Marques, AltEtUneLettreNeSeTapePasMaisAltGrOui) {
    ecrire("zoo.txt", "");
    ouvrir();
    choisir(QStringLiteral("zoo"));
    QPlainTextEdit& zone = texte();
    QTest::keyClicks(&zone, QStringLiteral("poule"));
    for (const Qt::Key touche : {Qt::Key_N, Qt::Key_I, Qt::Key_E, Qt::Key_R, Qt::Key_C}) {
        QTest::keyClick(&zone, touche, Qt::AltModifier);
    }
    EXPECT_EQ(zone.toPlainText(), QStringLiteral("poule"));
    // AltGr, as X reports it, and as Windows does (Ctrl and Alt together).
    QTest::sendKeyEvent(QTest::Click, &zone, Qt::Key_unknown, QStringLiteral("œ"), Qt::GroupSwitchModifier);
    QTest::sendKeyEvent(QTest::Click, &zone, Qt::Key_E, QStringLiteral("€"), Qt::ControlModifier | Qt::AltModifier);
    QTest::sendKeyEvent(QTest::Click, &zone, Qt::Key_unknown, QStringLiteral("æ"), Qt::NoModifier);
    EXPECT_EQ(zone.toPlainText(), QStringLiteral("pouleœ€æ"));
}

}  // namespace
}  // namespace tagrol::essais
