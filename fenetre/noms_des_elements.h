// The object names of the window and of its elements, by which the tests, the benchmark, the
// package check's driver and the picture tool find them. Scripts written against the game find
// its elements by these names: they stay exactly as they are, however little they say.
#pragma once

#include <string>

namespace tagrol::fenetre::noms {

inline constexpr char fenetre[] = "jeu_du_tagrol";

inline constexpr char titre[] = "Etiquette5";
inline constexpr char titre_score[] = "Score";
inline constexpr char score[] = "SCOREVALEUR";
inline constexpr char serie[] = "Serie";
// The caption-less area left of the series label that opens the list viewer.
inline constexpr char zone_liste[] = "Label1";
inline constexpr char titre_tuiles[] = "Etiquette1";
inline constexpr char consigne[] = "Etiquette6";
// The red panel behind the command buttons, and the grey one behind the gallows.
inline constexpr char panneau_commandes[] = "Etiquette4";
inline constexpr char panneau_potence[] = "Etiquette7";

inline constexpr char aide[] = "boutonbaide";
inline constexpr char mot_ordinateur[] = "nouveau";
inline constexpr char proposer_mot[] = "proposer";
inline constexpr char changer_serie[] = "Changer";
inline constexpr char terminer[] = "Terminer";
inline constexpr char langue_au_chat[] = "Langue";
inline constexpr char selecteur[] = "File1";
// The word as one object for a screen reader, over the cells.
inline constexpr char mot[] = "Mot";
// What the screen reader is told, holding nothing drawn.
inline constexpr char annonces[] = "Annonces";

// Numbered as the board numbers them: tiles from 0, word cells from 1, gallows pieces from 0.
inline constexpr char debut_tuile[] = "prop_";
inline std::string tuile(int i) { return debut_tuile + std::to_string(i); }
inline std::string case_mot(int i) { return "Etiquette2_" + std::to_string(i); }
inline std::string piece(int i) { return "Forme1_" + std::to_string(i); }

}  // namespace tagrol::fenetre::noms
