// The window as it opens: what it shows, where every element lies, what lies in front, the focus.
#include <QApplication>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "aides_fenetre.h"

namespace tagrol::essais {
namespace {

using Demarrage = fenetre_test;

TEST_F(Demarrage, MontreLaPotenceEntiereLesTuilesEtDesCasesVides) {
    ouvrir();
    for (int i = 0; i < 26; ++i) {
        EXPECT_EQ(texte(nom_de_tuile(i)), QString(QChar(u'A' + i)));
    }
    // Tiles 26 to 28 are the signs that are not letters. Their indexes run right to left on
    // screen: the placement table puts prop_28 at 600 twips, prop_27 at 1200 and prop_26 at 1800.
    EXPECT_EQ(texte(nom_de_tuile(26)), " ");
    EXPECT_EQ(texte(nom_de_tuile(27)), "'");
    EXPECT_EQ(texte(nom_de_tuile(28)), "-");
    // One comparison settles two things: there are exactly 19 cells, and each is empty, since the
    // vector is built with 19 default QStrings.
    EXPECT_EQ(cases(), std::vector<QString>(19));
    for (int i = 0; i <= 8; ++i) {
        EXPECT_TRUE(visible(nom_de_piece(i))) << i;
    }
    EXPECT_EQ(texte(noms::score), "0/0");
    EXPECT_EQ(texte(noms::serie), "Série: général: 98 mots");
    EXPECT_EQ(texte(noms::titre_score), "SCORE");
    EXPECT_EQ(texte(noms::titre), "Jeu du tagrol");
    EXPECT_EQ(texte(noms::titre_tuiles), "Lettres disponibles");
    EXPECT_EQ(texte(noms::zone_liste), "");

    for (const char* bouton :
         {noms::aide, noms::mot_ordinateur, noms::proposer_mot, noms::changer_serie, noms::terminer}) {
        EXPECT_TRUE(visible(bouton)) << bouton;
    }
    EXPECT_FALSE(visible(noms::langue_au_chat));
    EXPECT_FALSE(visible(noms::selecteur));
    EXPECT_FALSE(element(noms::selecteur).isEnabled());
    EXPECT_EQ(element<QPushButton>(noms::mot_ordinateur).text(), "Mot de l'ordinateur");
    EXPECT_EQ(element<QPushButton>(noms::changer_serie).text(), "Changer de série");
    EXPECT_EQ(element<QPushButton>(noms::langue_au_chat).text(), "Langue au chat");

    EXPECT_EQ(fenetre_->windowTitle(), "jeu_du_tagrol");
    EXPECT_EQ(fenetre_->size(), QSize(633, 377));
    EXPECT_EQ(fenetre_->minimumSize(), fenetre_->maximumSize());
}

TEST_F(Demarrage, LesTuilesEtLesCasesOntUnNomQuiSePrononce) {
    ouvrir();
    EXPECT_EQ(element(nom_de_tuile(0)).accessibleName(), "A");
    EXPECT_EQ(element(nom_de_tuile(26)).accessibleName(), "espace");
    EXPECT_EQ(element(nom_de_tuile(27)).accessibleName(), "apostrophe");
    // A cell past the word has nothing to say.
    EXPECT_EQ(element(nom_de_case(3)).accessibleName(), "");
}

// Left, top, width, height in twips, as the layout gives them.
struct place {
    // Null stands for a word cell: the checking loop then makes the name from a running count, so
    // such entries must be listed in cell order.
    const char* nom;
    int gauche, haut, largeur, hauteur;
};

TEST_F(Demarrage, ChaqueElementEstASaPlace) {
    ouvrir();
    std::vector<place> places = {
        {"boutonbaide", 360, 120, 1575, 735},   {"nouveau", 3240, 2400, 1695, 375},
        {"proposer", 3240, 2880, 1695, 375},    {"Changer", 3240, 3360, 1695, 375},
        {"Terminer", 3240, 3840, 1695, 375},    {"Langue", 3240, 4380, 1695, 375},
        {"File1", 6240, 240, 2535, 4965},       {"Etiquette5", 2520, 120, 3060, 555},
        {"Score", 6480, 120, 2412, 372},        {"SCOREVALEUR", 6480, 480, 2412, 372},
        {"Serie", 5400, 900, 3492, 252},        {"Label1", 4920, 900, 432, 192},
        {"Etiquette1", 720, 3240, 1455, 375},   {"Etiquette6", 480, 5160, 5052, 372},
        {"Etiquette4", 3000, 2160, 2052, 2832}, {"Etiquette7", 5760, 2520, 3255, 3015},
        {"Forme1_0", 6000, 2760, 375, 2415},    {"Forme1_1", 6360, 2760, 1815, 255},
        {"Forme1_2", 7320, 3000, 135, 615},     {"Forme1_3", 7080, 3480, 615, 735},
        {"Forme1_4", 7080, 4080, 615, 615},     {"Forme1_5", 6600, 4200, 1575, 135},
        {"Forme1_6", 7560, 4680, 135, 495},     {"Forme1_7", 7080, 4680, 135, 495},
        {"Forme1_8", 5880, 5160, 2895, 135},    {"prop_0", 360, 2280, 375, 375},
        {"prop_5", 2160, 2280, 375, 375},       {"prop_6", 360, 2760, 375, 375},
        {"prop_12", 360, 3240, 375, 375},       {"prop_13", 2160, 3240, 375, 375},
        {"prop_14", 360, 3720, 375, 375},       {"prop_19", 2160, 3720, 375, 375},
        {"prop_20", 360, 4200, 375, 375},       {"prop_25", 2160, 4200, 375, 375},
        {"prop_28", 600, 4680, 372, 372},       {"prop_27", 1200, 4680, 372, 372},
        {"prop_26", 1800, 4680, 372, 372},
    };
    // Cells start 480 twips apart, 32 pixels, and are 29 pixels wide. For i = 19 the left edge is
    // 120 + 480 * 18 = 8760 twips, hence the 584 checked after the loop.
    for (int i = 1; i <= 19; ++i) {
        places.push_back({nullptr, 120 + 480 * (i - 1), 1200, 432, 732});
    }
    int cellule = 0;
    for (const place& p : places) {
        const QString nom = p.nom != nullptr ? QString(p.nom) : nom_de_case(++cellule);
        // A pixel is 15 twips at 96 dots per inch. Position and size are rounded separately, not
        // the far edge: 372 / 15 = 24.8 gives a height of 25, so Score, from 120 / 15 = 8, fills
        // rows 8 to 32.
        auto px = [](int twips) { return static_cast<int>(std::lround(twips / 15.0)); };
        EXPECT_EQ(element(nom).geometry(), QRect(px(p.gauche), px(p.haut), px(p.largeur), px(p.hauteur)))
            << nom.toStdString();
    }
    // The last cell ends inside the window.
    EXPECT_EQ(element(nom_de_case(19)).geometry(), QRect(584, 80, 29, 49));
    EXPECT_LE(element(nom_de_case(19)).geometry().right(), fenetre_->width() - 1);
    // The row of M and N: columns 1 and 6, the label between them.
    EXPECT_EQ(element(nom_de_tuile(12)).geometry().topLeft(), QPoint(24, 216));
    EXPECT_EQ(element(nom_de_tuile(13)).geometry().topLeft(), QPoint(144, 216));
}

TEST_F(Demarrage, CeQuiSeChevaucheEstDevantDansLOrdreVoulu) {
    ouvrir();
    // childAt gives the topmost visible widget at a point, so its name tells which of two
    // overlapping elements is in front. It returns null where there is no child, and the result is
    // dereferenced: a point passed here must lie on an element.
    auto devant = [this](QPoint point) { return fenetre_->childAt(point)->objectName(); };
    const QRect m = element(nom_de_tuile(12)).geometry();
    const QRect n = element(nom_de_tuile(13)).geometry();
    const QRect e1 = element(noms::titre_tuiles).geometry();
    // Label and tiles share a single column on either side. Etiquette1 starts at column 48, the
    // last one of M (24 + 25 - 1), and ends at 48 + 97 - 1 = 144, the first one of N. Other points
    // of the label would not test the order.
    EXPECT_EQ(devant(QPoint(e1.left(), e1.center().y())), nom_de_tuile(12));
    EXPECT_EQ(devant(QPoint(e1.right(), e1.center().y())), nom_de_tuile(13));
    EXPECT_EQ(devant(m.center()), nom_de_tuile(12));
    EXPECT_EQ(devant(n.center()), nom_de_tuile(13));
    // The body covers the bottom of the head; arms and legs cover the body.
    const QRect corps = element(nom_de_piece(4)).geometry();
    EXPECT_EQ(devant(QPoint(corps.center().x(), corps.top() + 1)), nom_de_piece(4));
    EXPECT_EQ(devant(QPoint(corps.center().x(), element(nom_de_piece(5)).geometry().center().y())), nom_de_piece(5));
    // Row 312 is the one row common to the body, rows 272 to 312, and to this leg, which starts at
    // 312; one pixel higher the leg is absent.
    EXPECT_EQ(devant(QPoint(element(nom_de_piece(6)).geometry().center().x(), corps.bottom())), nom_de_piece(6));
    EXPECT_EQ(devant(element(nom_de_piece(2)).geometry().bottomLeft()), nom_de_piece(3));
    // Score over SCOREVALEUR where they meet.
    EXPECT_EQ(devant(QPoint(element(noms::titre_score).geometry().center().x(), element(noms::score).geometry().top())),
              noms::titre_score);
    EXPECT_EQ(devant(centre(element(noms::mot_ordinateur))), noms::mot_ordinateur);
    EXPECT_EQ(devant(element(nom_de_piece(0)).geometry().topLeft()), nom_de_piece(0));

    // The chooser, once open, covers cells and gallows.
    repondeur r;
    cliquer_sur(noms::changer_serie);
    auto& File1 = element<QListView>(noms::selecteur);
    for (QPoint point :
         {centre(element(nom_de_case(16))), centre(element(nom_de_piece(4))), centre(element(noms::serie))}) {
        QWidget* w = fenetre_->childAt(point);
        // A list view draws its items in a viewport, which is a child widget, so childAt can
        // return that child rather than File1 itself; both answers mean the chooser is in front.
        EXPECT_TRUE(w == &File1 || File1.isAncestorOf(w)) << w->objectName().toStdString();
    }
}

TEST_F(Demarrage, LeFocusPartDeTerminerEtSuitLOrdreDesBoutons) {
    ouvrir();
    QApplication::setActiveWindow(fenetre_.get());
    // focusWidget() is null while no window of the application is active, and the loop below sends
    // keys to what it returns, so the test stops here if activation fails.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre_.get()));
    EXPECT_EQ(QApplication::focusWidget(), &element(noms::terminer));
    std::vector<QString> suite;
    // Five stops lie outside Terminer, so the sixth Tab must come back to it, which shows that the
    // chain is closed.
    for (int i = 0; i < 6; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        suite.push_back(QApplication::focusWidget()->objectName());
    }
    // Langue and File1 are hidden between rounds, and so is the word; the tiles are one stop.
    EXPECT_EQ(suite, (std::vector<QString>{"Changer", "proposer", "nouveau", "boutonbaide", "prop_0", "Terminer"}));
    // findChildren returns hidden labels too, so the word's policy is checked although Tab cannot
    // reach it now. The tiles must all have TabFocus even though the walk above stopped at prop_0
    // alone: their single stop does not come from the policy.
    for (QWidget* w : fenetre_->findChildren<QLabel*>()) {
        const bool au_clavier =
            w->objectName().startsWith(QLatin1String(noms::debut_tuile)) || w->objectName() == QLatin1String(noms::mot);
        EXPECT_EQ(w->focusPolicy(), au_clavier ? Qt::TabFocus : Qt::NoFocus) << w->objectName().toStdString();
    }
}

}  // namespace
}  // namespace tagrol::essais
