// The words of the lessons chosen in a vocabulary, each once, and the series they are cut into.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "kvtml.h"

namespace tagrol::editeur {

// Stands, among the lessons chosen, for the entries no lesson lists.
inline constexpr qsizetype hors_des_lecons = -1;

// How many entries with a word in that language each lesson lists itself (its sub-lessons apart).
QList<qsizetype> mots_par_lecon(const vocabulaire_kvtml& vocabulaire, qsizetype langue);
// How many entries with a word in that language no lesson lists.
qsizetype mots_sans_lecon(const vocabulaire_kvtml& vocabulaire, qsizetype langue);

struct serie_a_faire {
    // Proposed: still to be checked against the folder's names.
    QString nom;
    QStringList mots;
};

// The words of the lessons chosen, in file order; an entry in two of them, or a word that two
// entries make the same in the game (été, ETE), comes once, where it comes first.
QStringList mots_choisis(const vocabulaire_kvtml& vocabulaire, qsizetype langue, const QList<qsizetype>& choisies);

// One series per lesson chosen that has a word left, named after its title ("nom N" for the Nth
// lesson without one), a word in two lessons going to the first; a lesson over the most a series
// holds is cut, "titre 1", "titre 2"…
QList<serie_a_faire> series_par_lecon(const vocabulaire_kvtml& vocabulaire, qsizetype langue,
                                      const QList<qsizetype>& choisies, const QString& nom);
// The words chosen cut into series of the most a series holds, "nom 1", "nom 2"…; "nom" when one does.
QList<serie_a_faire> series_coupees(const QStringList& mots, const QString& nom);

}  // namespace tagrol::editeur
