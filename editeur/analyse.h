// What a series' text becomes as it is typed: each line's word, the problems, the count, the bytes.
#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "fabrication.h"

namespace tagrol::editeur {

// The editor shows this many problems; past them, one line says how many more there are.
inline constexpr long problemes_montres = 100;

struct analyse {
    // One entry per line of the text: the word it becomes in the game, what is wrong with it
    // (after a mark), or nothing for a line the game skips.
    QStringList apercu;
    // The first problemes_montres, in line order, in the list tool's words.
    std::vector<listes::probleme> problemes;
    long nombre_problemes = 0;
    int nombre_mots = 0;
    // The series' bytes, the very ones tagrol-liste makes of this text; empty while a problem is left.
    std::string contenu;
};

// Accents are converted, as the series folder does it for every text.
analyse analyser(const QString& texte);

// "N mots (200 au plus)".
QString compteur(int nombre_mots);

// A problem as the list tool shows it, with the text's file name, its line and its column.
QString probleme_situe(const QString& nom_texte, const listes::probleme& p);

}  // namespace tagrol::editeur
