// The editor's widgets by object name: what tests and the guide's pictures find them by.
#pragma once

namespace tagrol::editeur::noms {

inline constexpr const char* fenetre = "editeur_de_series";
inline constexpr const char* liste = "liste_des_series";
inline constexpr const char* titre = "titre";
inline constexpr const char* remarque = "remarque";
inline constexpr const char* texte = "texte";
// The side of the words where what each line becomes is painted.
inline constexpr const char* apercu = "apercu";
inline constexpr const char* compteur = "compteur";
inline constexpr const char* problemes = "problemes";
// What a screen reader is told, holding nothing drawn.
inline constexpr const char* annonces = "annonces";

inline constexpr const char* nouvelle = "nouvelle";
inline constexpr const char* enregistrer = "enregistrer";
inline constexpr const char* renommer = "renommer";
inline constexpr const char* copier = "copier";
inline constexpr const char* corriger = "corriger";
inline constexpr const char* masquer = "masquer";
// « Ne plus partager » on a common series.
inline constexpr const char* partager = "partager";
inline constexpr const char* supprimer = "supprimer";
inline constexpr const char* importer = "importer";
inline constexpr const char* exporter = "exporter";
// The lessons of a vocabulary to import.
inline constexpr const char* lecons = "lecons";
inline constexpr const char* mots_choisis = "mots_choisis";
inline constexpr const char* une_serie_par_lecon = "une_serie_par_lecon";
inline constexpr const char* series_coupees = "series_coupees";
inline constexpr const char* ouvrir_dossier = "ouvrir_dossier";
inline constexpr const char* aide = "aide";
inline constexpr const char* quitter = "quitter";
inline constexpr const char* reprendre = "reprendre";
inline constexpr const char* corbeille = "corbeille";
inline constexpr const char* annuler_suppression = "annuler_suppression";
// Ctrl+S while Enregistrer cannot be done.
inline constexpr const char* pourquoi_pas_enregistrer = "pourquoi_pas_enregistrer";

// In the questions about drafts.
inline constexpr const char* garder_le_brouillon = "garder_le_brouillon";
inline constexpr const char* reprendre_le_brouillon = "reprendre_le_brouillon";
inline constexpr const char* jeter_le_brouillon = "jeter_le_brouillon";
inline constexpr const char* plus_tard = "plus_tard";

// In the trash's list, and the question about another program's version.
inline constexpr const char* liste_corbeille = "liste_corbeille";
inline constexpr const char* remettre_de_la_corbeille = "remettre_de_la_corbeille";
inline constexpr const char* ouvrir_a_cote = "ouvrir_a_cote";
// The status bar's button that undoes the last Supprimer.
inline constexpr const char* bouton_annuler = "bouton_annuler";

// In the name dialog.
inline constexpr const char* nom = "nom";
inline constexpr const char* verdict = "verdict";

}  // namespace tagrol::editeur::noms
