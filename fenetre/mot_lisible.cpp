// The word as one object for a screen reader, over the cells that draw it.
#include "mot_lisible.h"

#include <QPainter>

#include "cliquables.h"

namespace tagrol::fenetre {

namespace {

// Room for the frame around the cells, between them and their neighbours.
constexpr int marge = 3;

}  // namespace

mot_lisible::mot_lisible(QWidget* parent, const QRect& cellules) : QLabel(parent) {
    setGeometry(cellules.adjusted(-marge, -marge, marge, marge));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::TabFocus);
    setTextFormat(Qt::PlainText);
}

void mot_lisible::entourer(const QRect& mot) {
    const QRect dans_le_mot = mot.translated(-pos()).adjusted(-marge, -marge, marge, marge);
    if (dans_le_mot != mot_) {
        mot_ = dans_le_mot;
        update();
    }
}

void mot_lisible::paintEvent(QPaintEvent*) {
    if (!focus_montre(*this) || mot_.isEmpty()) {
        return;
    }
    // Two pixels of black, a pixel clear of the cells.
    QPainter peintre(this);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(Qt::black);
    const QRect& r = mot_;
    peintre.drawRect(r.x(), r.y(), r.width(), 2);
    peintre.drawRect(r.x(), r.bottom() - 1, r.width(), 2);
    peintre.drawRect(r.x(), r.y(), 2, r.height());
    peintre.drawRect(r.right() - 1, r.y(), 2, r.height());
}

}  // namespace tagrol::fenetre
