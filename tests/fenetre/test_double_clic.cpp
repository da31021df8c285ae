// A double click, delivered as the windowing system reports it, is one click on the labels that take clicks.
#include <QApplication>
#include <QTest>
#include <QWindow>

#include "aides_fenetre.h"

namespace tagrol::essais {
namespace {

using DoubleClic = fenetre_test;

// Counts the double clicks that Qt makes out of the presses it is given.
class compteur_doubles_clics : public QObject {
public:
    compteur_doubles_clics() { qApp->installEventFilter(this); }
    ~compteur_doubles_clics() override { qApp->removeEventFilter(this); }
    int nombre = 0;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() == QEvent::MouseButtonDblClick && objet->isWidgetType()) {
            ++nombre;
        }
        return false;
    }
};

// Press, release, press, release in one instant: the second press lands on second, which may
// be a pixel or two from first.
void double_clic(QWidget& fenetre, QPoint premier, QPoint second) {
    QWindow* fenetre_systeme = fenetre.windowHandle();
    ASSERT_NE(fenetre_systeme, nullptr);
    // Far from any earlier click, so that only these two presses pair up.
    QTest::lastMouseTimestamp += 10 * QTest::mouseDoubleClickInterval;
    for (QPoint point : {premier, second}) {
        const QPointF global = fenetre_systeme->mapToGlobal(QPointF(point));
        qt_handleMouseEvent(fenetre_systeme, point, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress,
                            {}, ++QTest::lastMouseTimestamp);
        qt_handleMouseEvent(fenetre_systeme, point, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease,
                            {}, ++QTest::lastMouseTimestamp);
    }
    QTest::lastMouseTimestamp += 10 * QTest::mouseDoubleClickInterval;
    QApplication::processEvents();
}

TEST_F(DoubleClic, CompteUneFoisSurUneLettreEtSurLaVisionneuse) {
    struct cas {
        QString premier;
        QString second;
        std::vector<QString> cases;
        std::vector<QString> messages;
        bool premiere_piece;
    };
    const std::vector<QString> mot_cache = {"*", "*", "*", "*"};
    // clang-format off
    const cas table[] = {
        // E, played once: no "already proposed".
        {nom_de_tuile(4), nom_de_tuile(4), {"E", "*", "*", "*"}, {}, false},
        // From A to its neighbour B: two tiles, both played.
        {nom_de_tuile(0), nom_de_tuile(1), {"*", "*", "A", "*"}, {}, true},
        // The viewer opens once.
        {noms::zone_liste, noms::zone_liste, mot_cache, {"3", "ELAN                ", "ELAN                ", "ELAN                "},
         false},
    };
    // clang-format on
    // One word for each case to draw.
    ouvrir({"ELAN", "ELAN", "ELAN"});
    for (const cas& c : table) {
        repondeur r;
        cliquer_sur(noms::mot_ordinateur);
        std::vector<QString> attendu(19);
        std::copy(mot_cache.begin(), mot_cache.end(), attendu.begin());
        ASSERT_EQ(cases(), attendu);
        // Between neighbours, the presses fall on either side of their common edge.
        const bool meme = c.premier == c.second;
        const QRect premier = element(c.premier).geometry();
        const QPoint point_premier = meme ? premier.center() : QPoint(premier.right() - 1, premier.center().y());
        const QPoint point_second = meme ? point_premier : point_premier + QPoint(2, 0);
        ASSERT_EQ(fenetre_->childAt(point_premier)->objectName(), c.premier);
        ASSERT_EQ(fenetre_->childAt(point_second)->objectName(), c.second);

        compteur_doubles_clics doubles;
        double_clic(*fenetre_, point_premier, point_second);
        EXPECT_EQ(doubles.nombre, 1) << c.premier.toStdString();
        std::copy(c.cases.begin(), c.cases.end(), attendu.begin());
        EXPECT_EQ(cases(), attendu) << c.premier.toStdString();
        EXPECT_EQ(r.messages, c.messages) << c.premier.toStdString();
        EXPECT_EQ(visible(nom_de_piece(0)), c.premiere_piece) << c.premier.toStdString();
        cliquer_sur(noms::langue_au_chat);
    }
}

}  // namespace
}  // namespace tagrol::essais
