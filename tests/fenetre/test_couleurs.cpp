// The window's colours, read back from pixels of its picture at start-up and after a reset.
#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <algorithm>

#include "aides_fenetre.h"

namespace tagrol::essais {
namespace {

// A point inside an element, from its top left corner; negative counts from the far edge.
struct echantillon {
    QString nom;
    int x, y;
    QRgb attendu;
};

class Couleurs : public fenetre_test {
protected:
    void verifier(const std::vector<echantillon>& table) {
        const QImage image = fenetre_->grab().toImage();
        for (const echantillon& e : table) {
            const QRect r = element(e.nom).geometry();
            const QPoint point(e.x >= 0 ? r.left() + e.x : r.right() + 1 + e.x,
                               e.y >= 0 ? r.top() + e.y : r.bottom() + 1 + e.y);
            EXPECT_EQ(pixel(image, point), e.attendu)
                << e.nom.toStdString() << " (" << e.x << "," << e.y << ") : " << std::hex << pixel(image, point);
        }
    }
};

constexpr QRgb cyan = 0x00FFFF, olive = 0xC0C000, brun = 0x400000, rose = 0xFFC0FF, noir = 0x000000, rouge = 0xFF0000,
               gris = 0xC0C0C0, mauve = 0x8080FF, jaune = 0xFFFF80, vert = 0x00FF00;

TEST_F(Couleurs, AuDepartEtApresLaMiseAZero) {
    ouvrir();
    const std::vector<echantillon> toujours = {
        {nom_de_case(1), 3, -3, cyan},
        {nom_de_case(19), 3, -3, cyan},
        {nom_de_tuile(0), 3, -4, olive},
        {nom_de_tuile(0), 0, 12, noir},
        {nom_de_tuile(26), 12, 12, olive},
        {noms::titre_tuiles, 2, -2, olive},
        {noms::panneau_commandes, 4, 4, rouge},
        {noms::panneau_commandes, 4, -4, rouge},
        {noms::panneau_potence, 4, 4, gris},
        {noms::consigne, 1, 1, rouge},
        {noms::serie, 2, 2, mauve},
        {noms::titre_score, 2, 2, jaune},
        {noms::score, 2, -2, jaune},
        {noms::titre, -2, -2, vert},
        {nom_de_piece(8), 20, 4, noir},
    };
    verifier(toujours);
    verifier({{nom_de_piece(0), 12, 80, brun},
              {nom_de_piece(1), 60, 8, brun},
              {nom_de_piece(3), 20, 24, rose},
              {nom_de_piece(4), 20, 20, rose},
              {nom_de_piece(6), 4, 20, rose},
              // The head is round: its box's corners show the panel.
              {nom_de_piece(3), 1, 1, gris}});

    repondeur r;
    cliquer_sur(noms::mot_ordinateur);
    verifier(toujours);
    verifier({{nom_de_piece(0), 12, 80, gris},
              {nom_de_piece(1), 60, 8, gris},
              {nom_de_piece(3), 20, 24, gris},
              {nom_de_piece(4), 20, 20, gris}});
    EXPECT_TRUE(r.messages.empty());
}

// A desktop whose theme changes while the game runs: what has a background of the layout's own
// keeps the layout's ink (here the tiles' box), the rest takes the theme's.
TEST_F(Couleurs, UnNouveauThemeNeChangeQueCeQuiLeSuit) {
    ouvrir();
    QPalette nouvelle = QApplication::palette();
    nouvelle.setColor(QPalette::WindowText, QColor::fromRgb(vert));
    nouvelle.setColor(QPalette::ButtonText, QColor::fromRgb(vert));
    const palette_du_bureau theme(nouvelle);
    QApplication::processEvents();
    verifier({{nom_de_tuile(0), 0, 12, noir},
              {nom_de_tuile(0), 3, -4, olive},
              {nom_de_case(1), 3, -3, cyan},
              {noms::consigne, 1, 1, rouge}});
    EXPECT_EQ(element(noms::mot_ordinateur).palette().color(QPalette::ButtonText), QColor::fromRgb(vert));
    EXPECT_EQ(element(noms::terminer).palette().color(QPalette::ButtonText), QColor::fromRgb(noir));
}

TEST_F(Couleurs, TerminerEtLangueAuChatSontMauves) {
    ouvrir();
    const QPoint bord(6, 4);
    QImage image = fenetre_->grab().toImage();
    EXPECT_EQ(pixel(image, element(noms::terminer).geometry().topLeft() + bord), mauve);
    EXPECT_NE(pixel(image, element(noms::mot_ordinateur).geometry().topLeft() + bord), mauve);
    repondeur r;
    cliquer_sur(noms::mot_ordinateur);
    image = fenetre_->grab().toImage();
    EXPECT_EQ(pixel(image, element(noms::langue_au_chat).geometry().topLeft() + bord), mauve);
}

// How many pixels of two pictures of the same size differ.
long pixels_differents(const QImage& a, const QImage& b) {
    EXPECT_EQ(a.size(), b.size());
    long differents = 0;
    for (int y = 0; y < std::min(a.height(), b.height()); ++y) {
        for (int x = 0; x < std::min(a.width(), b.width()); ++x) {
            differents += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
        }
    }
    return differents;
}

// A mauve button reached by Tab looks as it does with the focus the window gives it: its mauve
// kept, its darker border the one sign of the focus, which must still show.
TEST_F(Couleurs, UnBoutonMauveAtteintAuClavierGardeSonAir) {
    for (const char* nom_court : {noms::terminer, noms::langue_au_chat}) {
        const QString nom = QString::fromLatin1(nom_court);
        SCOPED_TRACE(nom.toStdString());
        ouvrir();
        QApplication::setActiveWindow(fenetre_.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre_.get()));
        repondeur r;
        if (nom == QLatin1String(noms::langue_au_chat)) {
            cliquer_sur(noms::mot_ordinateur);
        }
        QWidget& bouton = element(nom);
        // Terminer has the window's opening focus; Langue au chat is given it the same way.
        bouton.setFocus();
        ASSERT_TRUE(bouton.hasFocus());
        const QImage sans_clavier = bouton.grab().toImage();
        QTest::keyClick(&bouton, Qt::Key_Backtab);
        ASSERT_FALSE(bouton.hasFocus());
        const QImage sans_focus = bouton.grab().toImage();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_TRUE(bouton.hasFocus());
        EXPECT_EQ(pixels_differents(bouton.grab().toImage(), sans_clavier), 0);
        EXPECT_GT(pixels_differents(sans_focus, sans_clavier), 0);
        EXPECT_TRUE(r.messages.empty());
    }
}

}  // namespace
}  // namespace tagrol::essais
