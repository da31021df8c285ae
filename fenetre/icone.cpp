// The game's icon, painted from the gallows of the layout table: no image file to find or decode.
#include "icone.h"

#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <algorithm>
#include <string>

#include "disposition.h"
#include "noms_des_elements.h"
#include "plateau.h"

namespace tagrol::fenetre {

namespace {

// A shape of the icon, in the window's twips.
struct forme_icone {
    bool cercle;
    QRect boite;
    QColor couleur;
};

// The grey panel made square, then every piece of the gallows on it, back to front. No outline:
// at icon sizes the window's one-pixel border would be thicker than a rope.
struct dessin_icone {
    QRect carre;
    std::vector<forme_icone> formes;
};

dessin_icone dessin() {
    const element& panneau = trouver(noms::panneau_potence);
    const int cote = std::max(panneau.largeur, panneau.hauteur);
    const QRect carre(panneau.gauche - (cote - panneau.largeur) / 2, panneau.haut - (cote - panneau.hauteur) / 2, cote,
                      cote);
    dessin_icone d{carre, {{false, carre, couleur(panneau.fond.value_or(0xC0C0C0))}}};
    for (int i = jeu::premiere_piece; i <= jeu::derniere_piece; ++i) {
        const element& piece = trouver(noms::piece(i));
        QRect boite(piece.gauche, piece.haut, piece.largeur, piece.hauteur);
        const bool cercle = piece.type == genre::cercle;
        if (cercle) {
            // As in the window: the width is the diameter, centred in the taller box.
            const int diametre = std::min(piece.largeur, piece.hauteur);
            QRect cadre(0, 0, diametre, diametre);
            cadre.moveCenter(boite.center());
            boite = cadre;
        }
        d.formes.push_back({cercle, boite, couleur(piece.fond.value_or(0))});
    }
    return d;
}

// The drawing fitted into the box.
void peindre(QPainter& peintre, const QRect& boite_icone) {
    const dessin_icone d = dessin();
    const int cote = std::min(boite_icone.width(), boite_icone.height());
    const double echelle = static_cast<double>(cote) / d.carre.width();
    peintre.save();
    peintre.translate(boite_icone.center() - QPoint(cote / 2, cote / 2));
    peintre.scale(echelle, echelle);
    peintre.translate(-d.carre.topLeft());
    peintre.setPen(Qt::NoPen);
    for (const forme_icone& f : d.formes) {
        peintre.setBrush(f.couleur);
        if (f.cercle) {
            // Smoothing only here: on the straight edges it would cost most of the painting.
            peintre.setRenderHint(QPainter::Antialiasing);
            peintre.drawEllipse(f.boite);
            peintre.setRenderHint(QPainter::Antialiasing, false);
        } else {
            peintre.drawRect(f.boite);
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

namespace {

// A length given in half twips, as the SVG takes it.
std::string depuis_demis(int demis) { return std::to_string(demis / 2) + (demis % 2 != 0 ? ".5" : ""); }

std::string attribut(const char* nom, int valeur) {
    return std::string(" ") + nom + "=\"" + std::to_string(valeur) + "\"";
}

}  // namespace

std::string icone_svg() {
    const dessin_icone d = dessin();
    const QRect& c = d.carre;
    std::string svg =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!-- The game's icon, in the window's twips: made by the build from the drawing the game "
        "paints. -->\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"" +
        std::to_string(c.x()) + " " + std::to_string(c.y()) + " " + std::to_string(c.width()) + " " +
        std::to_string(c.height()) + "\">\n";
    for (const forme_icone& f : d.formes) {
        const QRect& b = f.boite;
        const std::string fond = " fill=\"" + f.couleur.name().toStdString() + "\"/>\n";
        if (f.cercle) {
            svg += "  <ellipse cx=\"" + depuis_demis(2 * b.x() + b.width()) + "\" cy=\"" +
                   depuis_demis(2 * b.y() + b.height()) + "\" rx=\"" + depuis_demis(b.width()) + "\" ry=\"" +
                   depuis_demis(b.height()) + "\"" + fond;
        } else {
            svg += "  <rect" + attribut("x", b.x()) + attribut("y", b.y()) + attribut("width", b.width()) +
                   attribut("height", b.height()) + fond;
        }
    }
    return svg + "</svg>\n";
}

}  // namespace tagrol::fenetre
