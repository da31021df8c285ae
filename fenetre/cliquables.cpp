// The labels the player clicks: the letter tiles, and the area that opens the list viewer.
#include "cliquables.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleHints>

#include "pression.h"

namespace tagrol::fenetre {

namespace {

// Keyed on the tile's own class name: the viewer's area, a bare etiquette_cliquable, stays a label.
QAccessibleInterface* fabrique(const QString& classe, QObject* objet) {
    auto* t = qobject_cast<tuile*>(objet);
    if (t == nullptr || classe != QLatin1String(tuile::staticMetaObject.className())) {
        return nullptr;
    }
    return new interface_pressable(t, [t] { emit t->clique(); });
}

}  // namespace

etiquette_cliquable::etiquette_cliquable(QWidget* parent) : QLabel(parent) { setFocusPolicy(Qt::NoFocus); }

void etiquette_cliquable::mousePressEvent(QMouseEvent* evenement) {
    appui_.reset();
    if (evenement->button() == Qt::LeftButton) {
        appui_ = evenement->timestamp();
    }
    evenement->accept();
}

void etiquette_cliquable::mouseReleaseEvent(QMouseEvent* evenement) {
    const bool clic =
        appui_ && evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint());
    if (clic) {
        dernier_clic_ = appui_;
    }
    appui_.reset();
    evenement->accept();
    if (clic) {
        emit clique();
    }
}

void etiquette_cliquable::mouseDoubleClickEvent(QMouseEvent* evenement) {
    // Qt turns a double click's second press into this event. Right after a click here it adds
    // nothing; after a click on a neighbour, or none, it is this label's own press.
    const bool suite_d_un_clic_ici =
        evenement->button() == Qt::LeftButton && dernier_clic_ &&
        evenement->timestamp() - *dernier_clic_ <=
            static_cast<quint64>(QGuiApplication::styleHints()->mouseDoubleClickInterval());
    if (suite_d_un_clic_ici) {
        evenement->accept();
        return;
    }
    mousePressEvent(evenement);
}

tuile::tuile(QWidget* parent) : etiquette_cliquable(parent) {
    static const bool installee = [] {
        QAccessible::installFactory(fabrique);
        return true;
    }();
    static_cast<void>(installee);
    setFocusPolicy(Qt::TabFocus);
}

void tuile::keyPressEvent(QKeyEvent* evenement) {
    const bool espace = evenement->key() == Qt::Key_Space || evenement->key() == Qt::Key_Select;
    if (espace && !evenement->isAutoRepeat() && evenement->modifiers() == Qt::NoModifier) {
        evenement->accept();
        emit clique();
        return;
    }
    etiquette_cliquable::keyPressEvent(evenement);
}

void tuile::paintEvent(QPaintEvent* evenement) {
    etiquette_cliquable::paintEvent(evenement);
    if (!focus_montre(*this)) {
        return;
    }
    // The tile's black border, three pixels thick: clear of the letter, and 5:1 on the olive.
    QPainter peintre(this);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(Qt::black);
    const QRect r = rect();
    peintre.drawRect(r.x(), r.y(), r.width(), 3);
    peintre.drawRect(r.x(), r.bottom() - 2, r.width(), 3);
    peintre.drawRect(r.x(), r.y(), 3, r.height());
    peintre.drawRect(r.right() - 2, r.y(), 3, r.height());
}

bool focus_montre(const QWidget& w) { return w.hasFocus() && w.window()->testAttribute(Qt::WA_KeyboardFocusChange); }

}  // namespace tagrol::fenetre
