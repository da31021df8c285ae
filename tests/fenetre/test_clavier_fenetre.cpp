// The keyboard's way through the window: letter keys play their tiles as clicks do, the arrows
// move in the grid, and a mouse player sees not one pixel of it.
#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QTest>

#include "aides_fenetre.h"

namespace tagrol::essais {
namespace {

using Clavier = fenetre_test;

void activer(QWidget& fenetre) {
    QApplication::setActiveWindow(&fenetre);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fenetre));
}

// A key as the desktop sends it: to the focused control of the active window, whatever it is.
// Once a message has closed, the desktop's window manager gives the window back its activity.
void taper(QWidget& fenetre, const QString& texte, Qt::KeyboardModifiers modificateurs = Qt::NoModifier,
           bool repetee = false) {
    if (QApplication::activeModalWidget() == nullptr && !fenetre.isActiveWindow()) {
        activer(fenetre);
    }
    // A message not yet active takes the key as a whole.
    QWidget* cible =
        QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : QApplication::activeModalWidget();
    ASSERT_NE(cible, nullptr);
    const int touche = texte == u"_" ? Qt::Key_Underscore : QKeySequence(texte)[0].key();
    QKeyEvent appui(QEvent::KeyPress, touche, modificateurs, texte, repetee);
    QApplication::sendEvent(cible, &appui);
    QKeyEvent relache(QEvent::KeyRelease, touche, modificateurs, texte, repetee);
    QApplication::sendEvent(cible, &relache);
}

QString focalise() { return QApplication::focusWidget() != nullptr ? QApplication::focusWidget()->objectName() : ""; }

// One game clicked, one typed: the same boards after each tile and the same messages, in either
// case, for the punctuation tiles too, before the round (nothing), on a tile already played (its
// message) and through to the win.
TEST_F(Clavier, UneToucheJoueSaTuileCommeUnClic) {
    const QString touches = "rzR'_aipPule";
    struct partie_jouee {
        std::vector<jeu::plateau> plateaux;
        std::vector<QString> messages;
    };
    auto jouer = [&](bool au_clavier) {
        ouvrir({"L'AIR PUR"});
        activer(*fenetre_);
        repondeur r;
        partie_jouee partie;
        auto jouer_tuile = [&](QChar c) {
            if (au_clavier) {
                taper(*fenetre_, QString(c));
            } else {
                proposer_lettre(c == u'_' ? QChar(u' ') : c.toUpper());
            }
            partie.plateaux.push_back(fenetre_->partie().lire_plateau());
        };
        jouer_tuile(u'e');
        cliquer_sur(noms::mot_ordinateur);
        for (QChar c : touches) {
            jouer_tuile(c);
        }
        partie.messages = r.messages;
        fenetre_.reset();
        return partie;
    };
    const partie_jouee cliquee = jouer(false);
    const partie_jouee tapee = jouer(true);
    EXPECT_EQ(cliquee.messages, (std::vector<QString>{"lettre déjà proposée", "lettre déjà proposée",
                                                      "C'est gagné !!\n\nla réponse est bien\n\nL'AIR PUR"}));
    EXPECT_EQ(tapee.messages, cliquee.messages);
    ASSERT_EQ(tapee.plateaux.size(), cliquee.plateaux.size());
    for (std::size_t i = 0; i < cliquee.plateaux.size(); ++i) {
        EXPECT_TRUE(tapee.plateaux[i] == cliquee.plateaux[i]) << "après la touche " << i;
    }
}

// A held key's repeats, Ctrl, Alt and Meta chords, the space bar and characters without a tile
// play nothing; a key typed while a message is up goes to the message.
TEST_F(Clavier, CesTouchesNeJouentRien) {
    ouvrir({"ZOO"});
    activer(*fenetre_);
    repondeur r;
    cliquer_sur(noms::mot_ordinateur);
    const jeu::plateau en_manche = fenetre_->partie().lire_plateau();
    taper(*fenetre_, "z", Qt::NoModifier, true);
    taper(*fenetre_, "z", Qt::ControlModifier);
    taper(*fenetre_, "z", Qt::AltModifier);
    taper(*fenetre_, "z", Qt::MetaModifier);
    for (const char* texte : {"é", "1", ".", "*"}) {
        taper(*fenetre_, QString::fromUtf8(texte));
    }
    EXPECT_EQ(fenetre_->partie().lire_plateau(), en_manche);
    EXPECT_TRUE(r.messages.empty());

    r.pendant = [&] { taper(*fenetre_, "q"); };
    cliquer_sur(noms::aide);
    EXPECT_EQ(r.messages.size(), 2U);
    EXPECT_EQ(fenetre_->partie().lire_plateau(), en_manche);
    // The space bar presses the focused button, not the space tile.
    r.pendant = nullptr;
    r.messages.clear();
    activer(*fenetre_);
    element(noms::langue_au_chat).setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(r.messages.size(), 1U);
    EXPECT_FALSE(visible(noms::langue_au_chat));
}

// Tab enters the grid on its first tile and leaves it in one step; the arrows go along the rows
// and to the nearest tile of the next row, and stop at the edge; Shift+Tab comes back to the tile
// last reached; the space bar plays the focused tile.
TEST_F(Clavier, LesFlechesParcourentLaGrille) {
    ouvrir({"ZOO"});
    activer(*fenetre_);
    repondeur r;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    element<QPushButton>(noms::mot_ordinateur).setFocus(Qt::TabFocusReason);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(focalise(), noms::aide);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focalise(), noms::mot);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focalise(), nom_de_tuile(0));

    const std::vector<std::pair<Qt::Key, char16_t>> chemin = {
        {Qt::Key_Left, u'A'}, {Qt::Key_Up, u'A'},    {Qt::Key_Right, u'B'}, {Qt::Key_Down, u'H'},
        {Qt::Key_Down, u'M'}, {Qt::Key_Right, u'N'}, {Qt::Key_Right, u'N'}, {Qt::Key_Down, u'T'},
        {Qt::Key_Down, u'Z'}, {Qt::Key_Down, u' '},  {Qt::Key_Down, u' '},  {Qt::Key_Left, u'\''},
        {Qt::Key_Left, u'-'}, {Qt::Key_Up, u'V'},    {Qt::Key_Up, u'P'},    {Qt::Key_Up, u'M'},
    };
    for (const auto& [touche, arrivee] : chemin) {
        QTest::keyClick(QApplication::focusWidget(), touche);
        EXPECT_EQ(focalise(), nom_de_tuile(jeu::tuile_de(arrivee).value())) << QString(QChar(arrivee)).toStdString();
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focalise(), noms::langue_au_chat);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(focalise(), nom_de_tuile(jeu::tuile_de(u'M').value()));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(texte(nom_de_tuile(jeu::tuile_de(u'M').value())), "");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(r.messages, std::vector<QString>{"lettre déjà proposée"});
}

// The focus shows on a tile and around the word once the keyboard has moved it, in black: a
// thicker border on the tile, a frame around the word's own cells.
TEST_F(Clavier, LeFocusDuClavierSeVoit) {
    ouvrir({"ZOO"});
    activer(*fenetre_);
    cliquer_sur(noms::mot_ordinateur);
    const QPoint dans_la_bordure(1, 1);
    const QPoint coin_du_mot = element(nom_de_case(1)).geometry().topLeft() - QPoint(2, 2);
    const QPoint apres_le_mot = element(nom_de_case(5)).geometry().topLeft() - QPoint(2, 2);
    const QImage avant = fenetre_->grab().toImage();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(focalise(), noms::mot);
    const QImage sur_le_mot = fenetre_->grab().toImage();
    EXPECT_EQ(pixel(sur_le_mot, coin_du_mot), 0x000000U);
    EXPECT_EQ(pixel(sur_le_mot, apres_le_mot), pixel(avant, apres_le_mot));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(focalise(), nom_de_tuile(0));
    const QPoint tuile = element(nom_de_tuile(0)).geometry().topLeft();
    const QImage sur_la_tuile = fenetre_->grab().toImage();
    EXPECT_NE(pixel(avant, tuile + QPoint(2, 2)), 0x000000U);
    EXPECT_EQ(pixel(sur_la_tuile, tuile + QPoint(2, 2)), 0x000000U);
    EXPECT_EQ(pixel(sur_la_tuile, tuile + dans_la_bordure), 0x000000U);
    EXPECT_EQ(pixel(sur_la_tuile, coin_du_mot), pixel(avant, coin_du_mot));
}

// Every state a mouse player reaches, clicked in the window as it is and in one whose tiles and
// word keep out of the focus as before the keyboard came in: the same focus, and not one pixel
// apart; nor does anything the window adds for a screen reader draw a pixel.
TEST_F(Clavier, LaSourisNeVoitAucunPixelDuClavier) {
    struct etat_vu {
        QImage image;
        QString focus;
    };
    auto jouer = [&](bool comme_avant) {
        // Both games draw the same words.
        hasard_ = hasard_scripte{};
        ouvrir({"ZOO", "ELAN"});
        activer(*fenetre_);
        if (comme_avant) {
            for (int i = 0; i <= 28; ++i) {
                element(nom_de_tuile(i)).setFocusPolicy(Qt::NoFocus);
            }
            element(noms::mot).setFocusPolicy(Qt::NoFocus);
        }
        repondeur r({{"ABC"}});
        std::vector<etat_vu> vus;
        auto voir = [&] {
            QWidget& mot = element(noms::mot);
            QWidget& annonces = element(noms::annonces);
            const bool mot_visible = mot.isVisible();
            const QImage image = fenetre_->grab().toImage();
            mot.hide();
            annonces.hide();
            EXPECT_TRUE(fenetre_->grab().toImage() == image) << "dessin du lecteur d'écran, état " << vus.size();
            mot.setVisible(mot_visible);
            annonces.show();
            vus.push_back({image, focalise()});
        };
        voir();
        const std::vector<QString> clics = {
            noms::mot_ordinateur, nom_de_tuile(25), nom_de_tuile(4),      nom_de_tuile(4),    nom_de_tuile(14),
            noms::mot_ordinateur, nom_de_tuile(0),  noms::langue_au_chat, noms::proposer_mot, nom_de_tuile(1),
            nom_de_tuile(2),      nom_de_tuile(0),  noms::changer_serie,  noms::aide,         noms::terminer,
        };
        for (const QString& nom : clics) {
            if (nom == noms::terminer) {
                break;
            }
            cliquer_sur(nom);
            voir();
        }
        fenetre_.reset();
        return vus;
    };
    const std::vector<etat_vu> maintenant = jouer(false);
    const std::vector<etat_vu> avant = jouer(true);
    ASSERT_EQ(maintenant.size(), avant.size());
    for (std::size_t i = 0; i < avant.size(); ++i) {
        EXPECT_EQ(maintenant[i].focus, avant[i].focus) << "état " << i;
        int differents = 0;
        for (int y = 0; y < avant[i].image.height(); ++y) {
            for (int x = 0; x < avant[i].image.width(); ++x) {
                differents += maintenant[i].image.pixel(x, y) != avant[i].image.pixel(x, y) ? 1 : 0;
            }
        }
        EXPECT_EQ(differents, 0) << "état " << i;
    }
}

}  // namespace
}  // namespace tagrol::essais
