// The window's layout as data: every element with its place in twips, texts, colours and font.
#pragma once

#include <QColor>
#include <QFlags>
#include <QRect>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tagrol::fenetre {

enum class genre { bouton, liste_fichiers, etiquette, rectangle, cercle };

// What the window does with an element: most only show, the others it draws into or wires.
enum class role {
    decor,
    tuile,
    case_mot,
    piece,
    panneau_potence,
    serie,
    score,
    zone_liste,
    aide,
    mot_ordinateur,
    proposer_mot,
    changer_serie,
    terminer,
    langue_au_chat,
    selecteur,
};

struct police {
    const char* famille;
    double points;
};

// The game was laid out in Arial and MS Sans Serif, which Debian has not. Liberation Sans, of
// fonts-liberation, has Arial's metrics, so texts fit their boxes in it; it is named here rather
// than left for fontconfig to find in place of those two, which costs the start-up a search.
inline constexpr const char* famille_installee = "Liberation Sans";

inline constexpr police police_fenetre{famille_installee, 8.25};

// Ways a label sets out its text, combined with | into a set; none is left-aligned, unframed, on
// one line.
enum class option_texte {
    centre = 1,
    bordure = 2,
    retour_ligne = 4,  // on word boundaries
};
Q_DECLARE_FLAGS(options_texte, option_texte)
Q_DECLARE_OPERATORS_FOR_FLAGS(options_texte)

struct element {
    std::string nom;
    role sert_a;
    // Which tile, word cell or gallows piece, numbered as the board numbers them.
    int rang;
    genre type;
    // Twips, from the client area's top left corner.
    int gauche;
    int haut;
    int largeur;
    int hauteur;
    std::string texte;                  // UTF-8; the game's own texts come from the board
    std::optional<std::uint32_t> fond;  // #RRGGBB; none keeps the style's own
    // A text on a background of the table's own has its ink from the table too: the theme's
    // would be drawn for the theme's background, and a dark theme's near-white text vanishes on
    // the pale ones. None follows the theme.
    std::optional<std::uint32_t> encre;
    police fonte = police_fenetre;  // always bold
    options_texte mise_en_page = {};
};

inline constexpr int largeur_client = 9495;
inline constexpr int hauteur_client = 5655;
inline constexpr int twips_par_pixel = 15;

// Rounded to the nearest pixel; Qt's own scaling takes it from there on dense screens.
int en_pixels(int twips);
QRect en_pixels(const element& e);
// A colour of the table, #RRGGBB, as Qt takes it.
QColor couleur(std::uint32_t rgb);

// Back to front: a later element is drawn over an earlier one where they overlap.
const std::vector<element>& disposition();

const element& trouver(const std::string& nom);

}  // namespace tagrol::fenetre
