// The game's icon, painted from the gallows of the layout table: no image file to find or decode.
#include "icone.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <string>

#include "disposition.h"
#include "noms.h"
#include "plateau.h"

namespace tagrol::fenetre {

namespace {

// The grey panel, made square, with every piece of the gallows on it, fitted into the box.
void peindre(QPainter& peintre, const QRect& boite_icone) {
    const element& panneau = trouver(noms::panneau_potence);
    const int carre = std::max(panneau.largeur, panneau.hauteur);
    const QRect fond(panneau.gauche - (carre - panneau.largeur) / 2, panneau.haut - (carre - panneau.hauteur) / 2,
                     carre, carre);
    const int cote = std::min(boite_icone.width(), boite_icone.height());
    peintre.save();
    peintre.translate(boite_icone.center() - QPoint(cote / 2, cote / 2));
    peintre.scale(static_cast<double>(cote) / carre, static_cast<double>(cote) / carre);
    peintre.translate(-fond.topLeft());
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(couleur(panneau.fond.value_or(0xC0C0C0)));
    peintre.drawRect(fond);
    // No outline: at these sizes the window's one-pixel border would be thicker than a rope.
    for (int i = premiere_piece; i <= derniere_piece; ++i) {
        const element& piece = trouver(noms::piece(i));
        peintre.setBrush(couleur(piece.fond.value_or(0)));
        const QRect boite(piece.gauche, piece.haut, piece.largeur, piece.hauteur);
        if (piece.type == genre::cercle) {
            // As in the window: the width is the diameter, centred in the taller box.
            const int diametre = std::min(piece.largeur, piece.hauteur);
            QRect cadre(0, 0, diametre, diametre);
            cadre.moveCenter(boite.center());
            // Smoothing only here: on the straight edges it would cost most of the painting.
            peintre.setRenderHint(QPainter::Antialiasing);
            peintre.drawEllipse(cadre);
            peintre.setRenderHint(QPainter::Antialiasing, false);
        } else {
            peintre.drawRect(boite);
        }
    }
    peintre.restore();
}

// Paints only when a size is asked for: where nothing shows the icon, starting costs nothing.
class moteur_icone final : public QIconEngine {
public:
    QIconEngine* clone() const override { return new moteur_icone; }

    void paint(QPainter* peintre, const QRect& boite, QIcon::Mode, QIcon::State) override { peindre(*peintre, boite); }

    // The window system may ask for the same size more than once: each is painted once.
    QPixmap pixmap(const QSize& taille, QIcon::Mode, QIcon::State) override {
        for (const QPixmap& image : peintes_) {
            if (image.size() == taille) {
                return image;
            }
        }
        QPixmap image(taille);
        image.fill(Qt::transparent);
        {
            QPainter peintre(&image);
            peindre(peintre, image.rect());
        }
        peintes_.push_back(image);
        return image;
    }

    // The sizes window managers ask for, each painted at its own size rather than scaled down.
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override { return {{16, 16}, {32, 32}, {48, 48}, {64, 64}}; }

private:
    QList<QPixmap> peintes_;
};

}  // namespace

QIcon icone_du_jeu() { return QIcon(new moteur_icone); }

}  // namespace tagrol::fenetre
