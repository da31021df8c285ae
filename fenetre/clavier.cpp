// The keyboard's way to the tiles: which tile a key plays, and where an arrow key leads in the grid.
#include "clavier.h"

#include <cstdlib>
#include <tuple>

namespace tagrol::fenetre {

std::optional<int> tuile_de_touche(const QKeyEvent& touche) {
    constexpr Qt::KeyboardModifiers reserves = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    const QString texte = touche.text();
    if (touche.isAutoRepeat() || (touche.modifiers() & reserves) != Qt::NoModifier || texte.size() != 1) {
        return std::nullopt;
    }
    const char16_t c = texte[0].unicode();
    if (c == touche_espace) {
        return jeu::tuile_de(u' ');
    }
    if (c == u' ') {
        return std::nullopt;
    }
    if (c >= u'a' && c <= u'z') {
        return jeu::tuile_de(static_cast<char16_t>(c - u'a' + u'A'));
    }
    return jeu::tuile_de(c);
}

std::optional<int> tuile_voisine(const places_des_tuiles& places, int depuis, int touche) {
    const QPoint ici = places[depuis].center();
    const bool horizontale = touche == Qt::Key_Left || touche == Qt::Key_Right;
    const int sens = touche == Qt::Key_Left || touche == Qt::Key_Up ? -1 : 1;
    if (!horizontale && touche != Qt::Key_Up && touche != Qt::Key_Down) {
        return std::nullopt;
    }
    std::optional<int> choisie;
    std::tuple<int, int> meilleure{};
    for (int i = jeu::premiere_tuile; i <= jeu::derniere_tuile; ++i) {
        const QPoint la = places[i].center();
        // Along the arrow, and across it: a row is the tiles whose centres lie within half a tile.
        const int avance = (horizontale ? la.x() - ici.x() : la.y() - ici.y()) * sens;
        const int ecart = std::abs(horizontale ? la.y() - ici.y() : la.x() - ici.x());
        const int demi = places[depuis].height() / 2;
        const bool meme_rangee = std::abs(la.y() - ici.y()) < demi;
        if (i == depuis || (horizontale ? !meme_rangee || avance <= 0 : avance < demi)) {
            continue;
        }
        const std::tuple<int, int> cle{avance, ecart};
        if (!choisie || cle < meilleure) {
            choisie = i;
            meilleure = cle;
        }
    }
    return choisie;
}

}  // namespace tagrol::fenetre
