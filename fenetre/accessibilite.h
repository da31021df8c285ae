// What a screen reader gets from the board: spoken names of the tiles, the word, the gallows and the score.
#pragma once

#include <QString>
#include <string>

#include "plateau.h"

namespace tagrol::fenetre {

// A character as it is said: a bare punctuation mark is easily missed.
QString nom_caractere(const QString& caractere);

// Tile i: its character while it can be played; once played, that it was and whether the word
// holds it, as many times as its cells now show it.
QString nom_tuile(const jeu::plateau& p, int i);

// A word cell: its number and letter, a hidden letter, or nothing past the word.
QString nom_case(int i, const QString& texte);

// The word as one sentence, its length then each character, found or hidden; empty between rounds.
QString nom_mot(const jeu::plateau& p);

// The misses the gallows shows, the ground bar apart.
int erreurs(const jeu::plateau& p);
QString nom_potence(int erreurs);

// The score's "won/played" in words.
QString nom_score(const std::u16string& score);

// How many cells show c.
int nombre_trouve(const jeu::plateau& p, char16_t c);
// How many characters the word has: its cells, hidden or found.
int longueur_du_mot(const jeu::plateau& p);

}  // namespace tagrol::fenetre
