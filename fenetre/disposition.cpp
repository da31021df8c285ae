// The window's layout table, back to front, and the one conversion from twips to pixels.
#include "disposition.h"

#include <cstdlib>
#include <iterator>

#include "noms_des_elements.h"
#include "plateau.h"

namespace tagrol::fenetre {

namespace {

constexpr std::uint32_t vert = 0x00FF00;
constexpr std::uint32_t jaune_pale = 0xFFFF80;
constexpr std::uint32_t mauve = 0x8080FF;
constexpr std::uint32_t olive = 0xC0C000;
constexpr std::uint32_t rouge = 0xFF0000;
constexpr std::uint32_t gris = 0xC0C0C0;
constexpr std::uint32_t cyan = 0x00FFFF;
// Zero is a real colour here; an element without one has its optional left as {}.
constexpr std::uint32_t noir = 0x000000;
constexpr std::uint32_t brun = 0x400000;
constexpr std::uint32_t rose = 0xFFC0FF;

// clang-format off
std::vector<element> construire() {
    using enum role;
    using enum option_texte;
    std::vector<element> t;

    // The two panels go in first because later elements are drawn over them: the command buttons
    // lie inside this one, the gallows pieces inside the next.
    t.push_back({noms::panneau_commandes, decor, 0, genre::etiquette, 3000, 2160, 2052, 2832, "", rouge, {}});
    t.push_back({noms::panneau_potence, panneau_potence, 0, genre::etiquette, 5760, 2520, 3255, 3015, "", gris, {}});

    // The post, beam and rope, the head, body, arms and legs, then the ground.
    const element pieces[] = {
        {"", piece, 0, genre::rectangle, 6000, 2760,  375, 2415, "", brun, {}},
        {"", piece, 0, genre::rectangle, 6360, 2760, 1815,  255, "", brun, {}},
        {"", piece, 0, genre::rectangle, 7320, 3000,  135,  615, "", brun, {}},
        {"", piece, 0, genre::cercle,    7080, 3480,  615,  735, "", rose, {}},
        {"", piece, 0, genre::rectangle, 7080, 4080,  615,  615, "", rose, {}},
        {"", piece, 0, genre::rectangle, 6600, 4200, 1575,  135, "", rose, {}},
        {"", piece, 0, genre::rectangle, 7560, 4680,  135,  495, "", rose, {}},
        {"", piece, 0, genre::rectangle, 7080, 4680,  135,  495, "", rose, {}},
        {"", piece, 0, genre::rectangle, 5880, 5160, 2895,  135, "", noir, {}},
    };
    // A piece's place in the array gives its number on the board, so rows must keep the board's
    // order. The assertion catches a missing or extra row, but not two swapped ones.
    static_assert(std::size(pieces) == jeu::derniere_piece - jeu::premiere_piece + 1);
    for (int i = jeu::premiere_piece; i <= jeu::derniere_piece; ++i) {
        // The rows above leave the name empty and the rank at 0; each copy gets its own here.
        element e = pieces[i - jeu::premiere_piece];
        e.nom = noms::piece(i);
        e.rang = i;
        t.push_back(e);
    }

    t.push_back({noms::titre,        decor,      0, genre::etiquette, 2520,  120, 3060, 555, "Jeu du tagrol", vert, noir,
                 {famille_installee, 24}});
    t.push_back({noms::score,        score,      0, genre::etiquette, 6480,  480, 2412, 372, "", jaune_pale, noir,
                 {famille_installee, 12}, centre});
    t.push_back({noms::titre_score,  decor,      0, genre::etiquette, 6480,  120, 2412, 372, "SCORE", jaune_pale, noir,
                 {famille_installee, 12}, centre});
    t.push_back({noms::serie,        serie,      0, genre::etiquette, 5400,  900, 3492, 252, "", mauve, noir,
                 {famille_installee, 9}, centre});
    // With no text and no colours it shows nothing of its own. It ends at 4920 + 432 = 5352, just
    // short of the series label at 5400.
    t.push_back({noms::zone_liste,   zone_liste, 0, genre::etiquette, 4920,  900,  432, 192, "", {}, {}});
    // This box fills the gap in the third row of tiles and overlaps M and N by 15 twips, one
    // pixel, at each end. The tiles are added later, so their borders stay on top.
    t.push_back({noms::titre_tuiles, decor,      0, genre::etiquette,  720, 3240, 1455, 375, "Lettres disponibles", olive,
                 noir, police_fenetre, centre | retour_ligne});
    // Too long for one line at the window font: it wraps, on two lines the box was made to hold.
    t.push_back({noms::consigne,     decor,      0, genre::etiquette,  480, 5160, 5052, 372,
                 "Cliquer sur une des lettres disponibles pour reconstituer le mot proposé à l'ordinateur",
                 rouge, noir, police_fenetre, centre | retour_ligne});

    for (int i = jeu::premiere_case; i <= jeu::derniere_case; ++i) {
        // Cells are 432 wide at a step of 480, which leaves 48 twips between them. Subtracting
        // premiere_case keeps the first at 120 whatever its number.
        t.push_back({noms::case_mot(i), case_mot, i, genre::etiquette, 120 + 480 * (i - jeu::premiere_case), 1200, 432, 732,
                     "", cyan, rouge, {famille_installee, 24}});
    }

    // Columns are 360 apart but tiles 375 wide, so neighbours in a row overlap by one pixel and
    // their borders merge into a single line.
    const int colonnes[] = {360, 720, 1080, 1440, 1800, 2160};
    const int rangees[] = {2280, 2760, 3240, 3720, 4200};
    auto ajouter_tuile = [&t](int i, int gauche, int haut, int cote) {
        t.push_back({noms::tuile(i), tuile, i, genre::etiquette, gauche, haut, cote, cote, "", olive, noir,
                     {famille_installee, 12}, centre | bordure});
    };
    for (int i = 0; i < 26; ++i) {
        // The third row holds only M and N, at either end, around "Lettres disponibles".
        const int place = i < 12 ? i : i == 12 ? 12 : i == 13 ? 17 : i + 4;
        // The place counts across six columns, then down. Tile 13 has place 17, so column 5 and
        // row 2, at 2160, 3240; tile 14 has place 18 and starts row 3 at 360, 3720. Places 13 to
        // 16 stay empty, and tile 25 takes the last one, 29.
        ajouter_tuile(i, colonnes[place % 6], rangees[place / 6], 375);
    }
    // The last three tiles sit below the grid and run from right to left. Their 372 twips round to
    // 25 pixels, as 375 does, so they look the same size as the others.
    ajouter_tuile(26, 1800, 4680, 372);
    ajouter_tuile(27, 1200, 4680, 372);
    ajouter_tuile(28,  600, 4680, 372);

    t.push_back({noms::aide,           aide,           0, genre::bouton,          360,  120, 1575,  735, "aide", {}, {}});
    t.push_back({noms::mot_ordinateur, mot_ordinateur, 0, genre::bouton,         3240, 2400, 1695,  375,
                 "Mot de l'ordinateur", {}, {}});
    t.push_back({noms::proposer_mot,   proposer_mot,   0, genre::bouton,         3240, 2880, 1695,  375,
                 "Proposer un mot", {}, {}});
    t.push_back({noms::changer_serie,  changer_serie,  0, genre::bouton,         3240, 3360, 1695,  375,
                 "Changer de série", {}, {}});
    t.push_back({noms::terminer,       terminer,       0, genre::bouton,         3240, 3840, 1695,  375, "Terminer", mauve,
                 noir});
    t.push_back({noms::langue_au_chat, langue_au_chat, 0, genre::bouton,         3240, 4380, 1695,  375, "Langue au chat",
                 mauve, noir});
    // The selector must stay last: its box covers the score, most of the series label and much of
    // the gallows, and anything added after it would be drawn over it.
    t.push_back({noms::selecteur,      selecteur,      0, genre::liste_fichiers, 6240,  240, 2535, 4965, "", {}, {}});
    return t;
}
// clang-format on

}  // namespace

// Adding 7 before the integer division rounds to nearest: 367 gives 374 / 15 = 24, and 368 gives
// 375 / 15 = 25. This works from zero up; division truncates toward zero, so -15 would give 0.
int en_pixels(int twips) { return (twips + twips_par_pixel / 2) / twips_par_pixel; }

// Width and height are rounded on their own rather than from the far edges, so elements of equal
// size in twips stay equal in pixels: every word cell is 29 wide.
QRect en_pixels(const element& e) {
    return {en_pixels(e.gauche), en_pixels(e.haut), en_pixels(e.largeur), en_pixels(e.hauteur)};
}

// The table's values have a zero top byte; fromRgb ignores it and gives an opaque colour, where
// fromRgba would read it as fully transparent.
QColor couleur(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

// Built at the first call and never changed after, so references to its elements, such as those
// trouver returns, stay valid as long as the table does.
const std::vector<element>& disposition() {
    static const std::vector<element> table = construire();
    return table;
}

// Scans from the back of the window to the front and returns the first match, so a name used twice
// would hide the later element.
const element& trouver(const std::string& nom) {
    for (const element& e : disposition()) {
        if (e.nom == nom) {
            return e;
        }
    }
    // Names are fixed in the code: a miss is a programming error.
    std::abort();
}

}  // namespace tagrol::fenetre
