// The game's icon, painted from the gallows of the layout table: no image file to find or decode.
#include "icone.h"

#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <string>

#include "disposition.h"

namespace tagrol::fenetre {

namespace {

QColor couleur(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// The grey panel, made square, with every piece of the gallows on it.
QPixmap peindre(int cote) {
    const element& panneau = trouver("Etiquette7");
    const int carre = std::max(panneau.largeur, panneau.hauteur);
    const QRect fond(panneau.gauche - (carre - panneau.largeur) / 2, panneau.haut - (carre - panneau.hauteur) / 2,
                     carre, carre);
    QPixmap image(cote, cote);
    image.fill(Qt::transparent);
    QPainter peintre(&image);
    peintre.setRenderHint(QPainter::Antialiasing);
    peintre.scale(static_cast<double>(cote) / carre, static_cast<double>(cote) / carre);
    peintre.translate(-fond.topLeft());
    peintre.setPen(Qt::NoPen);
    peintre.setBrush(couleur(panneau.fond.value_or(0xC0C0C0)));
    peintre.drawRect(fond);
    peintre.setPen(QPen(Qt::black, 0));
    for (int i = 0; i <= 8; ++i) {
        const element& piece = trouver("Forme1_" + std::to_string(i));
        peintre.setBrush(couleur(piece.fond.value_or(0)));
        const QRect boite(piece.gauche, piece.haut, piece.largeur, piece.hauteur);
        if (piece.type == genre::cercle) {
            // As in the window: the width is the diameter, centred in the taller box.
            const int diametre = std::min(piece.largeur, piece.hauteur);
            QRect cadre(0, 0, diametre, diametre);
            cadre.moveCenter(boite.center());
            peintre.drawEllipse(cadre);
        } else {
            peintre.drawRect(boite);
        }
    }
    return image;
}

}  // namespace

QIcon icone_du_jeu() {
    QIcon icone;
    for (const int cote : {16, 32, 48, 64}) {
        icone.addPixmap(peindre(cote));
    }
    return icone;
}

}  // namespace tagrol::fenetre
