// The widgets that draw the layout table: clickable labels, gallows shapes, and their making.
#include "elements.h"

#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleOptionButton>
#include <cstring>

#include "apparence.h"
#include "selecteur.h"

namespace tagrol::fenetre {

etiquette_cliquable::etiquette_cliquable(QWidget* parent) : QLabel(parent) { setFocusPolicy(Qt::NoFocus); }

void etiquette_cliquable::mousePressEvent(QMouseEvent* evenement) {
    enfonce_ = evenement->button() == Qt::LeftButton;
    evenement->accept();
}

void etiquette_cliquable::mouseReleaseEvent(QMouseEvent* evenement) {
    const bool clic =
        enfonce_ && evenement->button() == Qt::LeftButton && rect().contains(evenement->position().toPoint());
    enfonce_ = false;
    evenement->accept();
    if (clic) {
        emit clique();
    }
}

forme::forme(bool cercle, QColor fond, QWidget* parent) : QWidget(parent), cercle_(cercle), fond_(fond) {
    setFocusPolicy(Qt::NoFocus);
}

void forme::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    peintre.setPen(QPen(Qt::black, 0));
    peintre.setBrush(fond_);
    if (cercle_) {
        // The box is taller than wide; the circle keeps the width as its diameter.
        const int diametre = std::min(width(), height());
        QRect cadre(0, 0, diametre - 1, diametre - 1);
        cadre.moveCenter(rect().center());
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.drawEllipse(cadre);
    } else {
        peintre.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

bouton_colore::bouton_colore(const QString& texte, QColor fond, QWidget* parent)
    : QPushButton(texte, parent), fond_(fond) {}

void bouton_colore::paintEvent(QPaintEvent*) {
    QPainter peintre(this);
    const qreal largeur = width();
    const qreal hauteur = height();
    const QColor bord = hasFocus() ? fond_.darker(300) : fond_.darker(160);
    peintre.setRenderHint(QPainter::Antialiasing);
    // The fill reaches the middle of the border; the border's corners have a radius of 2.
    QPainterPath interieur;
    interieur.addRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 1.5, 1.5);
    peintre.fillPath(interieur, isDown() ? fond_.darker(120) : fond_);
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(bord);
    peintre.drawRect(QRectF(2, hauteur - 1, largeur - 4, 1));
    peintre.drawRect(QRectF(largeur - 1, 2, 1, hauteur - 4));
    peintre.drawRect(QRectF(0, 2, 1, hauteur - 4));
    peintre.drawRect(QRectF(2, 0, largeur - 4, 1));
    // Each corner in two eighths of a circle, one from each side that meets there, in this order:
    // the overlaps blend, and this is the look the game has always had.
    struct huitieme {
        QPointF coin;
        int debut;
        int etendue;
    };
    const qreal droite = largeur - 3.5;
    const qreal bas = hauteur - 3.5;
    const huitieme huitiemes[] = {{{0.5, bas}, 270, -45},   {{droite, bas}, 270, 45}, {{droite, 0.5}, 45, -45},
                                  {{droite, bas}, 315, 45}, {{0.5, 0.5}, 135, 45},    {{0.5, bas}, 180, 45},
                                  {{0.5, 0.5}, 135, -45},   {{droite, 0.5}, 45, 45}};
    peintre.setPen(QPen(bord, 1, Qt::SolidLine, Qt::SquareCap));
    peintre.setBrush(Qt::NoBrush);
    for (const huitieme& h : huitiemes) {
        peintre.drawArc(QRectF(h.coin, QSizeF(3, 3)), h.debut * 16, h.etendue * 16);
    }
    peintre.setRenderHint(QPainter::Antialiasing, false);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, &peintre, this);
}

namespace {

QColor couleur(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

QWidget* creer_etiquette(const element& e, QWidget* parent) {
    auto* etiquette = new etiquette_cliquable(parent);
    etiquette->setTextFormat(Qt::PlainText);
    etiquette->setText(QString::fromUtf8(e.texte));
    etiquette->setAlignment(((e.mise_en_page & centre) != 0 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    etiquette->setWordWrap((e.mise_en_page & retour_ligne) != 0);
    // The text may not push the label out of its box.
    etiquette->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    etiquette->setContentsMargins(0, 0, 0, 0);
    etiquette->setIndent(0);
    if ((e.mise_en_page & bordure) != 0) {
        etiquette->setFrameStyle(QFrame::Box | QFrame::Plain);
        etiquette->setLineWidth(1);
    }
    QPalette palette = etiquette->palette();
    if (e.fond) {
        palette.setColor(QPalette::Window, couleur(*e.fond));
        etiquette->setAutoFillBackground(true);
    }
    if (e.encre) {
        palette.setColor(QPalette::WindowText, couleur(*e.encre));
    }
    etiquette->setPalette(palette);
    return etiquette;
}

QWidget* creer_bouton(const element& e, QWidget* parent) {
    const QString texte = QString::fromUtf8(e.texte);
    QPushButton* bouton = e.fond ? new bouton_colore(texte, couleur(*e.fond), parent) : new QPushButton(texte, parent);
    bouton->setAutoDefault(false);
    return bouton;
}

}  // namespace

QWidget* creer(const element& e, QWidget* parent) {
    QWidget* w = nullptr;
    switch (e.type) {
        case genre::etiquette:
            w = creer_etiquette(e, parent);
            break;
        case genre::bouton:
            w = creer_bouton(e, parent);
            break;
        case genre::liste_fichiers:
            w = new selecteur(parent);
            break;
        case genre::rectangle:
        case genre::cercle:
            w = new forme(e.type == genre::cercle, couleur(e.fond.value_or(0)), parent);
            break;
    }
    w->setObjectName(QString::fromStdString(e.nom));
    w->setGeometry(en_pixels(e));
    // The window font comes from the window: set on each widget, it costs for nothing.
    if (std::strcmp(e.fonte.famille, police_fenetre.famille) != 0 || e.fonte.points != police_fenetre.points) {
        w->setFont(fonte(e.fonte));
    }
    return w;
}

}  // namespace tagrol::fenetre
