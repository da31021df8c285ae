// The window's colours, read back from pixels of its picture at start-up and after a reset.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include "aides.h"

namespace tagrol::essais {
namespace {

// A point inside an element, from its top left corner; negative counts from the far edge.
struct echantillon {
    const char* nom;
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
                << e.nom << " (" << e.x << "," << e.y << ") : " << std::hex << pixel(image, point);
        }
    }
};

constexpr QRgb cyan = 0x00FFFF, olive = 0xC0C000, brun = 0x400000, rose = 0xFFC0FF, noir = 0x000000, rouge = 0xFF0000,
               gris = 0xC0C0C0, mauve = 0x8080FF, jaune = 0xFFFF80, vert = 0x00FF00;

TEST_F(Couleurs, AuDepartEtApresLaMiseAZero) {
    ouvrir();
    const std::vector<echantillon> toujours = {
        {"Etiquette2_1", 3, -3, cyan}, {"Etiquette2_19", 3, -3, cyan}, {"prop_0", 3, -4, olive},
        {"prop_0", 0, 12, noir},       {"prop_26", 12, 12, olive},     {"Etiquette1", 2, -2, olive},
        {"Etiquette4", 4, 4, rouge},   {"Etiquette4", 4, -4, rouge},   {"Etiquette7", 4, 4, gris},
        {"Etiquette6", 1, 1, rouge},   {"Serie", 2, 2, mauve},         {"Score", 2, 2, jaune},
        {"SCOREVALEUR", 2, -2, jaune}, {"Etiquette5", -2, -2, vert},   {"Forme1_8", 20, 4, noir},
    };
    verifier(toujours);
    verifier({{"Forme1_0", 12, 80, brun},
              {"Forme1_1", 60, 8, brun},
              {"Forme1_3", 20, 24, rose},
              {"Forme1_4", 20, 20, rose},
              {"Forme1_6", 4, 20, rose},
              // The head is round: its box's corners show the panel.
              {"Forme1_3", 1, 1, gris}});

    repondeur r;
    cliquer_sur(noms::mot_ordinateur);
    verifier(toujours);
    verifier({{"Forme1_0", 12, 80, gris},
              {"Forme1_1", 60, 8, gris},
              {"Forme1_3", 20, 24, gris},
              {"Forme1_4", 20, 20, gris}});
    EXPECT_TRUE(r.messages.empty());
}

// A new palette for the whole application reaches the labels in what they do not colour
// themselves: here the tiles' box, drawn in the ink they take from the window.
TEST_F(Couleurs, LesEtiquettesSuiventLaPaletteDeLApplication) {
    ouvrir();
    struct retour_a_la_palette {
        QPalette avant = QApplication::palette();
        ~retour_a_la_palette() { QApplication::setPalette(avant); }
    } retour;
    QPalette nouvelle = retour.avant;
    nouvelle.setColor(QPalette::WindowText, QColor::fromRgb(vert));
    QApplication::setPalette(nouvelle);
    // The window hears of it through a posted event.
    QApplication::processEvents();
    verifier({{"prop_0", 0, 12, vert},
              {"prop_0", 3, -4, olive},
              {"Etiquette2_1", 3, -3, cyan},
              {"Etiquette6", 1, 1, rouge}});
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

// Drawn by the game, a mauve button looks, in every state, like the button a style sheet of the
// same colours draws: the plain way to get that look is the measure of the fast one.
TEST_F(Couleurs, LesBoutonsMauvesGardentLeurAspect) {
    ouvrir();
    QApplication::setActiveWindow(fenetre_.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre_.get()));
    auto& terminer = element<QPushButton>(noms::terminer);
    const QColor fond(mauve);
    QPushButton modele(terminer.text(), fenetre_.get());
    modele.setGeometry(terminer.geometry());
    modele.setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2;"
                       " border-radius: 2px; }"
                       "QPushButton:focus { border-color: %3; }"
                       "QPushButton:pressed { background-color: %4; }")
            .arg(fond.name(), fond.darker(160).name(), fond.darker(300).name(), fond.darker(120).name()));
    enum class etat { repos, focus, enfonce };
    auto image = [&](QPushButton& montre, QPushButton& cache, etat e) {
        cache.hide();
        montre.show();
        if (e == etat::repos) {
            element(noms::changer_serie).setFocus();
        } else {
            montre.setFocus();
        }
        montre.setDown(e == etat::enfonce);
        QApplication::processEvents();
        return fenetre_->grab(terminer.geometry()).toImage();
    };
    for (const etat e : {etat::repos, etat::focus, etat::enfonce}) {
        const QImage attendue = image(modele, terminer, e);
        EXPECT_TRUE(image(terminer, modele, e) == attendue) << "état " << static_cast<int>(e);
    }
}

}  // namespace
}  // namespace tagrol::essais
