// The first frame drawn by one widget from the layout table: every text in its font, size and
// colour at its place, the boxes, the gallows and plain buttons, but no widget of their own.
#include <QApplication>
#include <QPainter>
#include <QWidget>

#include "apparence.h"
#include "disposition.h"
#include "plateau.h"

namespace {

using namespace tagrol::jeu;
using namespace tagrol::fenetre;

// What the first frame shows in the elements whose text the game sets.
QString texte_au_depart(const element& e, const plateau& p) {
    switch (e.sert_a) {
        case role::tuile:
            return QString(QChar(lettre_de_tuile(e.rang)));
        case role::serie:
            return QString::fromStdU16String(p.texte_serie);
        case role::score:
            return QString::fromStdU16String(p.score);
        default:
            return QString::fromUtf8(e.texte);
    }
}

// One paintEvent draws the whole window, in the table's order: where two elements overlap, the
// later covers the earlier.
class dessin final : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override {
        // A default-constructed board, with no game run on it: texte_au_depart reads the series
        // and score texts from it.
        const plateau depart;
        QPainter peintre(this);
        for (const element& e : disposition()) {
            const QRect boite = en_pixels(e);
            // Elements with these two roles are left out of the first frame, box and text alike.
            const bool cache = e.sert_a == role::selecteur || e.sert_a == role::langue_au_chat;
            if (cache) {
                continue;
            }
            // Set again for each element, since the text below leaves its own colour in the pen.
            // Width 0 is Qt's cosmetic pen, one pixel wide at any scale.
            peintre.setPen(QPen(Qt::black, 0));
            switch (e.type) {
                case genre::rectangle:
                    peintre.setBrush(couleur(e.fond.value_or(0)));
                    // A one-pixel outline covers one pixel more than the rectangle's size: a box
                    // 40 wide is passed as 39 to fill exactly 40.
                    peintre.drawRect(boite.adjusted(0, 0, -1, -1));
                    // Inside this switch, continue moves to the next element and so skips the
                    // text, while break goes on to draw it.
                    continue;
                case genre::cercle: {
                    // The circle takes the box's smaller side: 40 by 30 gives a diameter of 30,
                    // passed as 29 for the outline, then centred in the box.
                    const int diametre = std::min(boite.width(), boite.height());
                    QRect cadre(0, 0, diametre - 1, diametre - 1);
                    cadre.moveCenter(boite.center());
                    peintre.setBrush(couleur(e.fond.value_or(0)));
                    peintre.drawEllipse(cadre);
                    continue;
                }
                case genre::bouton:
                    peintre.setBrush(e.fond ? couleur(*e.fond) : palette().button().color());
                    peintre.drawRect(boite.adjusted(0, 0, -1, -1));
                    break;
                case genre::etiquette:
                    if (e.fond) {
                        peintre.fillRect(boite, couleur(*e.fond));
                    }
                    if (e.mise_en_page.testFlag(option_texte::bordure)) {
                        // Otherwise the brush left by a shape or button drawn earlier would fill
                        // the label over its background.
                        peintre.setBrush(Qt::NoBrush);
                        peintre.drawRect(boite.adjusted(0, 0, -1, -1));
                    }
                    break;
                case genre::liste_fichiers:
                    break;
            }
            peintre.setFont(fonte(e.fonte));
            peintre.setPen(e.encre ? couleur(*e.encre) : palette().windowText().color());
            // Buttons centre their text both ways; the other elements start at the top, centred
            // across only if the table asks for it.
            int alignement = e.type == genre::bouton                         ? Qt::AlignCenter
                             : e.mise_en_page.testFlag(option_texte::centre) ? Qt::AlignHCenter | Qt::AlignTop
                                                                             : Qt::AlignLeft | Qt::AlignTop;
            if (e.mise_en_page.testFlag(option_texte::retour_ligne)) {
                alignement |= Qt::TextWordWrap;
            }
            peintre.drawText(boite, alignement, texte_au_depart(e, depart));
        }
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    preparer_apparence();
    dessin fenetre;
    fenetre.setFont(fonte(police_fenetre));
    fenetre.setFixedSize(en_pixels(largeur_client), en_pixels(hauteur_client));
    fenetre.show();
    return QApplication::exec();
}
