// The widgets that draw the layout table: clickable labels, gallows shapes, and their making.
#include "elements.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStyleHints>
#include <QStyleOptionButton>
#include <QTextLayout>
#include <cstring>

#include "apparence.h"
#include "selecteur.h"

namespace tagrol::fenetre {

namespace {

// A gallows piece: solid fill with a thin black border, a rectangle or a circle centred in its box.
class forme : public QWidget {
public:
    forme(bool cercle, QColor fond, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    bool cercle_;
    QColor fond_;
};

// A push button in a colour of its own, flat, with a thin border rounded at the corners, darker
// with the focus and while pressed. Fusion would pale a palette colour; a style sheet would keep
// it, but loads the whole style sheet engine for two buttons.
class bouton_colore : public QPushButton {
public:
    bouton_colore(const QString& texte, QColor fond, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QColor fond_;
};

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

// The board's labels are plain text, with a plain box or no frame, and a background of their own
// or none: painted here with one painter, as QLabel would paint them (0.6 M instructions fewer at
// start-up than Qt's background painter followed by QLabel's, which draws the box through the
// style, and nothing at all for an empty label without a box). Anything else is left to QLabel.
void etiquette_cliquable::paintEvent(QPaintEvent* evenement) {
    const bool boite = frameShape() == QFrame::Box && frameShadow() == QFrame::Plain && lineWidth() == 1;
    const bool selectionnable =
        (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard)) != 0;
    const bool simple = textFormat() == Qt::PlainText && !selectionnable && buddy() == nullptr && indent() == 0 &&
                        pixmap().isNull() && movie() == nullptr && (boite || frameShape() == QFrame::NoFrame);
    const bool fond = testAttribute(Qt::WA_OpaquePaintEvent);
    if (!simple || (!fond && !boite && text().isEmpty())) {
        if (fond) {
            QPainter(this).fillRect(rect(), palette().brush(backgroundRole()));
        }
        if (simple) {
            return;
        }
        QLabel::paintEvent(evenement);
        return;
    }
    QPainter peintre(this);
    const QPalette& couleurs = palette();
    if (fond) {
        peintre.fillRect(rect(), couleurs.brush(backgroundRole()));
    }
    if (boite) {
        const QRect r = frameRect();
        const QColor trait = couleurs.color(QPalette::WindowText);
        peintre.fillRect(QRect(r.left(), r.top(), r.width(), 1), trait);
        peintre.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), trait);
        peintre.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), trait);
        peintre.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), trait);
    }
    if (text().isEmpty()) {
        return;
    }
    const Qt::LayoutDirection sens = text().isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
    int drapeaux = static_cast<int>(QStyle::visualAlignment(sens, alignment())) | Qt::TextExpandTabs |
                   (sens == Qt::LeftToRight ? Qt::TextForceLeftToRight : Qt::TextForceRightToLeft);
    if (wordWrap()) {
        drapeaux |= Qt::TextWordWrap;
    }
    const int m = margin();
    QStyleOption option;
    option.initFrom(this);
    style()->drawItemText(&peintre, contentsRect().adjusted(m, m, -m, -m), drapeaux, option.palette, isEnabled(),
                          text(), foregroundRole());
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
        // The same pixels as a rectangle stroked with a one-pixel pen, for 0.2 M instructions
        // fewer at start-up.
        peintre.fillRect(rect(), Qt::black);
        peintre.fillRect(rect().adjusted(1, 1, -1, -1), fond_);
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
    // Each corner in two eighths of a circle of diameter 3, one from each side that meets there,
    // in this order: the overlaps blend, and this is the look the game has always had (one
    // rounded rectangle stroked whole changes 16 pixels of the corners).
    struct morceau {
        QPointF centre;
        // From this angle, in degrees counter-clockwise, 45 degrees one way (1) or the other (-1).
        int droit;
        int sens;
    };
    const QPointF haut_gauche(2, 2);
    const QPointF haut_droit(largeur - 2, 2);
    const QPointF bas_gauche(2, hauteur - 2);
    const QPointF bas_droit(largeur - 2, hauteur - 2);
    const morceau morceaux[] = {{bas_gauche, 270, -1}, {bas_droit, 270, 1},    {haut_droit, 0, 1},
                                {bas_droit, 0, -1},    {haut_gauche, 180, -1}, {bas_gauche, 180, 1},
                                {haut_gauche, 90, 1},  {haut_droit, 90, -1}};
    peintre.setPen(QPen(bord, 1, Qt::SolidLine, Qt::SquareCap));
    peintre.setBrush(Qt::NoBrush);
    for (const morceau& m : morceaux) {
        const QRectF cercle(m.centre - QPointF(1.5, 1.5), QSizeF(3, 3));
        QPainterPath huitieme;
        huitieme.arcMoveTo(cercle, m.droit);
        huitieme.arcTo(cercle, m.droit, 45 * m.sens);
        peintre.drawPath(huitieme);
    }
    peintre.setRenderHint(QPainter::Antialiasing, false);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.rect = rect().adjusted(1, 1, -1, -1);
    style()->drawControl(QStyle::CE_PushButtonLabel, &option, &peintre, this);
}

namespace {

// Two lines of the window font are a pixel taller than the boxes that wrap them. Where the font
// leaves a blank row above the first line's tallest letter, the text can start a row higher and
// keep its descenders.
bool place_au_dessus(const element& e) {
    if ((e.mise_en_page & retour_ligne) == 0) {
        return false;
    }
    const QString texte = QString::fromUtf8(e.texte);
    const QFont police = fonte(e.fonte);
    QTextLayout mise_en_lignes(texte, police);
    mise_en_lignes.beginLayout();
    QTextLine premiere = mise_en_lignes.createLine();
    premiere.setLineWidth(en_pixels(e).width());
    mise_en_lignes.endLayout();
    const QFontMetrics mesures(police);
    return mesures.ascent() + mesures.tightBoundingRect(texte.mid(premiere.textStart(), premiere.textLength())).top() >=
           1;
}

QWidget* creer_bouton(const element& e, QWidget* parent) {
    const QString texte = QString::fromUtf8(e.texte);
    QPushButton* bouton = e.fond ? new bouton_colore(texte, couleur(*e.fond), parent) : new QPushButton(texte, parent);
    bouton->setAutoDefault(false);
    return bouton;
}

bool meme_police(const police& a, const police& b) {
    return std::strcmp(a.famille, b.famille) == 0 && a.points == b.points;
}

}  // namespace

const QPalette& atelier::palette_de(const element& e, const QPalette& depart) {
    for (const palette_faite& faite : palettes_) {
        if (faite.fond == e.fond && faite.encre == e.encre) {
            return faite.palette;
        }
    }
    QPalette palette = depart;
    if (e.fond) {
        palette.setColor(QPalette::Window, couleur(*e.fond));
    }
    if (e.encre) {
        palette.setColor(QPalette::WindowText, couleur(*e.encre));
    }
    palette.setResolveMask(~QPalette::ResolveMask(0));
    palettes_.push_back({e.fond, e.encre, palette});
    return palettes_.back().palette;
}

const QFont& atelier::fonte_de(const police& p) {
    for (const fonte_faite& faite : fontes_) {
        if (meme_police(faite.p, p)) {
            return faite.fonte;
        }
    }
    fontes_.push_back({p, fonte(p)});
    return fontes_.back().fonte;
}

QWidget* atelier::creer_etiquette(const element& e, QWidget* parent) {
    auto* etiquette = new etiquette_cliquable(parent);
    // Named before its text: Qt builds a label's accessible interface, once, at that first change.
    etiquette->setObjectName(QString::fromStdString(e.nom));
    etiquette->setTextFormat(Qt::PlainText);
    etiquette->setText(QString::fromUtf8(e.texte));
    etiquette->setAlignment(((e.mise_en_page & centre) != 0 ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
    etiquette->setWordWrap((e.mise_en_page & retour_ligne) != 0);
    // The text may not push the label out of its box.
    etiquette->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    etiquette->setContentsMargins(0, 0, 0, 0);
    if (place_au_dessus(e)) {
        // Qt takes no negative contents margin. A text margin of -1 all round, with side contents
        // margins of 1 that give the width back, moves the top edge alone.
        etiquette->setContentsMargins(1, 0, 1, 0);
        etiquette->setMargin(-1);
    }
    etiquette->setIndent(0);
    if ((e.mise_en_page & bordure) != 0) {
        etiquette->setFrameStyle(QFrame::Box | QFrame::Plain);
        etiquette->setLineWidth(1);
    }
    if (e.fond) {
        etiquette->setAutoFillBackground(true);
        // Its paint handler fills the background, in the same painter as the text.
        etiquette->setAttribute(Qt::WA_OpaquePaintEvent);
    }
    etiquette->setPalette(palette_de(e, etiquette->palette()));
    etiquettes_.emplace_back(etiquette, &e);
    return etiquette;
}

void atelier::repeindre(const QPalette& depart) {
    palettes_.clear();
    for (const auto& [etiquette, e] : etiquettes_) {
        etiquette->setPalette(palette_de(*e, depart));
    }
}

QWidget* atelier::creer(const element& e, QWidget* parent) {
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
    if (!meme_police(e.fonte, police_fenetre)) {
        w->setFont(fonte_de(e.fonte));
    }
    return w;
}

}  // namespace tagrol::fenetre
