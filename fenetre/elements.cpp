// The widgets that draw the layout table, made by what each element is for.
#include "elements.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>
#include <cstring>

#include "apparence.h"
#include "disposition.h"

namespace tagrol::fenetre {

namespace {

// A gallows piece: solid fill with a thin black border, a rectangle or a circle centred in its box.
class forme : public QWidget {
public:
    forme(bool cercle, QColor fond, QWidget* parent) : QWidget(parent), cercle_(cercle), fond_(fond) {
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter peintre(this);
        peintre.setPen(QPen(Qt::black, 0));
        peintre.setBrush(fond_);
        if (!cercle_) {
            peintre.drawRect(rect().adjusted(0, 0, -1, -1));
            return;
        }
        // The box is taller than wide; the circle keeps the width as its diameter.
        const int diametre = std::min(width(), height());
        QRect cadre(0, 0, diametre - 1, diametre - 1);
        cadre.moveCenter(rect().center());
        peintre.setRenderHint(QPainter::Antialiasing);
        peintre.drawEllipse(cadre);
    }

private:
    bool cercle_;
    QColor fond_;
};

bool meme_police(const police& a, const police& b) {
    return std::strcmp(a.famille, b.famille) == 0 && a.points == b.points;
}

template <typename T>
T* placer(T* w, const element& e) {
    w->setObjectName(QString::fromStdString(e.nom));
    w->setGeometry(en_pixels(e));
    // Set only where it differs: the others inherit the window's.
    if (!meme_police(e.fonte, police_fenetre)) {
        w->setFont(fonte(e.fonte));
    }
    return w;
}

// Two lines of the window font are a pixel taller than the boxes that wrap them. Where the font
// leaves a blank row above the first line's tallest letter, the text can start a row higher and
// keep its descenders.
bool place_au_dessus(const element& e) {
    if (!e.mise_en_page.testFlag(option_texte::retour_ligne)) {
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

template <typename T = QLabel>
T* creer_etiquette(const element& e, QWidget& fenetre) {
    auto* etiquette = placer(new T(&fenetre), e);
    // Named before its text: Qt builds a label's accessible interface, once, at that first change.
    etiquette->setTextFormat(Qt::PlainText);
    etiquette->setText(QString::fromUtf8(e.texte));
    etiquette->setAlignment((e.mise_en_page.testFlag(option_texte::centre) ? Qt::AlignHCenter : Qt::AlignLeft) |
                            Qt::AlignTop);
    etiquette->setWordWrap(e.mise_en_page.testFlag(option_texte::retour_ligne));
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
    if (e.mise_en_page.testFlag(option_texte::bordure)) {
        etiquette->setFrameStyle(QFrame::Box | QFrame::Plain);
        etiquette->setLineWidth(1);
    }
    if (e.fond || e.encre) {
        // Only these roles are set: the others keep following the application's palette.
        QPalette couleurs = etiquette->palette();
        if (e.fond) {
            couleurs.setColor(QPalette::Window, couleur(*e.fond));
        }
        if (e.encre) {
            couleurs.setColor(QPalette::WindowText, couleur(*e.encre));
        }
        etiquette->setPalette(couleurs);
    }
    etiquette->setAutoFillBackground(e.fond.has_value());
    return etiquette;
}

bouton* creer_bouton(const element& e, QWidget& fenetre) {
    auto* b = placer(new bouton(QString::fromUtf8(e.texte), &fenetre), e);
    if (e.fond) {
        // Fusion would pale a palette colour; a style sheet keeps it. Flat, with a thin border
        // rounded at the corners, darker with the focus and while pressed. No outline: the darker
        // border shows the focus, however it came; Fusion's frame, drawn once Tab has been used,
        // would tint the mauve and ring it in blue.
        const QColor fond = couleur(*e.fond);
        b->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2; border: 1px solid %3;"
                                        " border-radius: 2px; outline: none; }"
                                        "QPushButton:focus { border-color: %4; }"
                                        "QPushButton:pressed { background-color: %5; }")
                             .arg(fond.name(), couleur(e.encre.value_or(0)).name(), fond.darker(160).name(),
                                  fond.darker(300).name(), fond.darker(120).name()));
    }
    return b;
}

QWidget* creer_forme(const element& e, QWidget& fenetre) {
    return placer(new forme(e.type == genre::cercle, couleur(e.fond.value_or(0)), &fenetre), e);
}

}  // namespace

elements_du_plateau creer_elements(QWidget& fenetre) {
    elements_du_plateau faits;
    for (const element& e : disposition()) {
        switch (e.sert_a) {
            case role::decor:
                creer_etiquette(e, fenetre);
                break;
            case role::tuile:
                faits.tuiles[e.rang] = creer_etiquette<tuile>(e, fenetre);
                break;
            case role::case_mot:
                faits.cases[e.rang] = creer_etiquette(e, fenetre);
                break;
            case role::piece:
                faits.pieces[e.rang] = creer_forme(e, fenetre);
                break;
            case role::panneau_potence:
                faits.panneau_potence = creer_etiquette(e, fenetre);
                break;
            case role::serie:
                faits.serie = creer_etiquette(e, fenetre);
                break;
            case role::score:
                faits.score = creer_etiquette(e, fenetre);
                break;
            case role::zone_liste:
                faits.zone_liste = creer_etiquette<etiquette_cliquable>(e, fenetre);
                break;
            case role::aide:
                faits.aide = creer_bouton(e, fenetre);
                break;
            case role::mot_ordinateur:
                faits.mot_ordinateur = creer_bouton(e, fenetre);
                break;
            case role::proposer_mot:
                faits.proposer_mot = creer_bouton(e, fenetre);
                break;
            case role::changer_serie:
                faits.changer_serie = creer_bouton(e, fenetre);
                break;
            case role::terminer:
                faits.terminer = creer_bouton(e, fenetre);
                break;
            case role::langue_au_chat:
                faits.langue_au_chat = creer_bouton(e, fenetre);
                break;
            case role::selecteur:
                faits.liste_series = placer(new selecteur(&fenetre), e);
                break;
        }
    }
    return faits;
}

}  // namespace tagrol::fenetre
