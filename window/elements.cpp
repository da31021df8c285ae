// The widgets that draw the layout table: clickable labels, gallows shapes, and their making.
#include "elements.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QStyleHints>
#include <QTextLayout>

#include "apparence.h"
#include "selecteur.h"

namespace tagrol::fenetre {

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

namespace {

QColor couleur(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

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

QWidget* creer_etiquette(const element& e, QWidget* parent) {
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
    auto* bouton = new QPushButton(QString::fromUtf8(e.texte), parent);
    bouton->setAutoDefault(false);
    if (e.fond) {
        // Fusion pales a button's palette colour; a style sheet keeps it as given.
        const QColor fond = couleur(*e.fond);
        bouton->setStyleSheet(
            QStringLiteral("QPushButton { background-color: %1; border: 1px solid %2;"
                           " border-radius: 2px; }"
                           "QPushButton:focus { border-color: %3; }"
                           "QPushButton:pressed { background-color: %4; }")
                .arg(fond.name(), fond.darker(160).name(), fond.darker(300).name(), fond.darker(120).name()));
    }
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
    w->setFont(fonte(e.fonte));
    return w;
}

}  // namespace tagrol::fenetre
