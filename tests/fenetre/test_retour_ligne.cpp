// The labels that wrap onto two lines show both whole, whatever hinting draws their font.
#include <QApplication>
#include <QLabel>

#include "aides_fenetre.h"

namespace tagrol::essais {
namespace {

using RetourLigne = fenetre_test;

// Rows of the label's picture, and whether each holds anything but its background.
QImage image_de(QLabel& etiquette) { return etiquette.grab().toImage().convertToFormat(QImage::Format_RGB32); }

// Only the 24 colour bits are compared, so the alpha byte of either value plays no part. The first
// pixel that differs settles the answer.
bool ligne_vide(const QImage& image, int y, QRgb fond) {
    for (int x = 0; x < image.width(); ++x) {
        if ((image.pixel(x, y) & 0xFFFFFF) != (fond & 0xFFFFFF)) {
            return false;
        }
    }
    return true;
}

TEST_F(RetourLigne, LesDeuxLignesTiennentEntieresDansLeurBoite) {
    const QFont police_de_depart = QApplication::font();
    // The font belongs to the whole application and would carry over into later tests. Its return
    // is left to a destructor so that it also happens when an ASSERT leaves the test early.
    struct retour_a_la_police_de_depart {
        QFont police;
        ~retour_a_la_police_de_depart() { QApplication::setFont(police); }
    } retour{police_de_depart};

    for (const QFont::HintingPreference ajustement : {QFont::PreferDefaultHinting, QFont::PreferNoHinting,
                                                      QFont::PreferVerticalHinting, QFont::PreferFullHinting}) {
        QFont police = police_de_depart;
        police.setHintingPreference(ajustement);
        // Set before ouvrir(), so that the window is built and laid out with this hinting.
        QApplication::setFont(police);
        ouvrir();
        for (const char* nom : {noms::consigne, noms::titre_tuiles}) {
            auto& etiquette = element<QLabel>(nom);
            ASSERT_EQ(etiquette.height(), 25) << nom;
            const QImage vue = image_de(etiquette);
            const QRgb fond = etiquette.palette().color(QPalette::Window).rgb();

            // The same text with room all round: five rows above it and five below.
            constexpr int marge = 5;
            const QMargins marges = etiquette.contentsMargins();
            // The text area starts 5 rows lower and ends 10 rows lower. Text laid from the top
            // therefore moves down by exactly 5 rows and gains 5 free rows beneath. The label goes
            // from 25 rows to 35.
            etiquette.setContentsMargins(marges + QMargins(0, marge, 0, 0));
            etiquette.resize(etiquette.width(), etiquette.height() + 2 * marge);
            const QImage entiere = image_de(etiquette);
            etiquette.setContentsMargins(marges);
            // The picture's size stands in for the label's, which holds as long as one pixel of
            // the picture is one pixel of the label.
            etiquette.resize(vue.size());

            // With 35 rows, rows 5 to 29 must match rows 0 to 24 of the ordinary picture. Rows 0
            // to 4 and 30 to 34 must be plain background: any ink there is a part of the text that
            // the 25-row box cuts off.
            for (int y = 0; y < entiere.height(); ++y) {
                const bool dans_la_boite = y >= marge && y < marge + vue.height();
                if (dans_la_boite) {
                    EXPECT_EQ(entiere.copy(0, y, vue.width(), 1), vue.copy(0, y - marge, vue.width(), 1))
                        << nom << ", ajustement " << ajustement << ", ligne " << y - marge;
                } else {
                    EXPECT_TRUE(ligne_vide(entiere, y, fond))
                        << nom << ", ajustement " << ajustement << " : coupée à la ligne " << y - marge;
                }
            }
        }
        // Each hinting gets a window of its own, and the last one is gone before the starting font
        // comes back.
        fenetre_.reset();
    }
}

}  // namespace
}  // namespace tagrol::essais
