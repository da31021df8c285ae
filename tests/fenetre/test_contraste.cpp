// Every text the window and its dialogs show, against its background, under a light and a dark
// desktop palette: each must be readable (WCAG 2.1 AA).
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QLineEdit>
#include <QPalette>
#include <cmath>
#include <optional>

#include "aides_fenetre.h"

namespace tagrol::essais {
namespace {

double luminance(QColor c) {
    auto canal = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
}

double contraste(QColor a, QColor b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What is painted behind a widget that fills no background of its own: the nearest that does.
QColor fond_sous(const QWidget& w) {
    for (const QWidget* p = &w; p != nullptr; p = p->parentWidget()) {
        if (p->autoFillBackground() || p->isWindow()) {
            return p->palette().color(p->backgroundRole());
        }
    }
    return {};
}

struct texte_vu {
    QString quoi;
    QColor encre;
    QColor fond;
    bool grand;  // 14 pt bold or 18 pt: AA asks 3:1 of it, 4.5:1 of the rest
};

// The texts a player sees in this window or dialog now, with the colours they are drawn in.
std::vector<texte_vu> textes_de(const QWidget& haut) {
    std::vector<texte_vu> vus;
    for (const QWidget* w : haut.findChildren<QWidget*>()) {
        if (!w->isVisibleTo(&haut)) {
            continue;
        }
        const QPalette& p = w->palette();
        const bool grand = (w->font().bold() && w->font().pointSizeF() >= 14) || w->font().pointSizeF() >= 18;
        const QString quoi = w->objectName() + u' ' + w->metaObject()->className();
        if (const auto* etiquette = qobject_cast<const QLabel*>(w);
            etiquette != nullptr && !etiquette->text().isEmpty()) {
            vus.push_back({quoi, p.color(w->foregroundRole()), fond_sous(*w), grand});
        } else if (qobject_cast<const QAbstractButton*>(w) != nullptr) {
            vus.push_back({quoi, p.color(QPalette::ButtonText), p.color(QPalette::Button), grand});
        } else if (qobject_cast<const QLineEdit*>(w) != nullptr ||
                   qobject_cast<const QAbstractItemView*>(w) != nullptr) {
            vus.push_back({quoi, p.color(QPalette::Text), p.color(QPalette::Base), grand});
        }
    }
    return vus;
}

// A desktop's palette, as the theme gives it: no colour is given, Qt's own stays.
struct palette_nommee {
    const char* nom;
    std::optional<QRgb> texte;
    QRgb fond = 0;
    QRgb base = 0;
};

void PrintTo(const palette_nommee& p, std::ostream* sortie) { *sortie << p.nom; }

class Contraste : public fenetre_test, public ::testing::WithParamInterface<palette_nommee> {
protected:
    void SetUp() override {
        fenetre_test::SetUp();
        const palette_nommee& p = GetParam();
        if (p.texte) {
            const QColor texte(*p.texte);
            const QColor fond(p.fond);
            theme_.emplace(QPalette(texte, fond, fond.lighter(150), fond.darker(200), fond.darker(150), texte,
                                    Qt::white, QColor(p.base), fond));
        }
    }

    void verifier(const QWidget& haut, const char* moment) {
        const std::vector<texte_vu> vus = textes_de(haut);
        EXPECT_FALSE(vus.empty()) << moment;
        for (const texte_vu& t : vus) {
            const double rapport = contraste(t.encre, t.fond);
            EXPECT_GE(rapport, t.grand ? 3.0 : 4.5)
                << moment << " : " << t.quoi.toStdString() << ", " << t.encre.name().toStdString() << " sur "
                << t.fond.name().toStdString();
        }
    }

    std::optional<palette_du_bureau> theme_;
};

TEST_P(Contraste, ChaqueTexteSeLitSurSonFond) {
    ouvrir();
    verifier(*fenetre_, "au départ");
    repondeur r;
    r.pendant = [&] { verifier(*QApplication::activeModalWidget(), "dialogue"); };
    cliquer_sur(noms::mot_ordinateur);
    verifier(*fenetre_, "en manche");
    cliquer_sur(noms::aide);
    cliquer_sur(noms::langue_au_chat);
    cliquer_sur(noms::proposer_mot);
    cliquer_sur(noms::changer_serie);
    verifier(*fenetre_, "au choix d'une série");
    // The two help messages, the lost round's, the proposal's box and its refusal were all looked at.
    EXPECT_EQ(r.messages.size() + r.invites.size(), 5U);
}

INSTANTIATE_TEST_SUITE_P(Palettes, Contraste,
                         ::testing::Values(palette_nommee{"qt", {}},
                                           palette_nommee{"sombre", 0xF0F0F0, 0x323232, 0x2A2A2A},
                                           palette_nommee{"claire", 0x2E3436, 0xF6F5F4, 0xFFFFFF}),
                         [](const ::testing::TestParamInfo<palette_nommee>& info) {
                             return std::string(info.param.nom);
                         });

}  // namespace
}  // namespace tagrol::essais
