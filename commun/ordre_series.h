// The chooser's order: French alphabetical, as a file manager shows names, the same on every run.
#pragma once

#include <QCollator>
#include <QStringList>
#include <vector>

namespace tagrol::commun {

// Case never counts, accents only between names equal but for them, serie2 before serie10.
QCollator collateur_francais();

// Names the collator holds equal keep the order of their bytes, so the list never depends on the
// directory's own order.
void trier_en_francais(QStringList& noms);

// Whether the chooser would show two names as the same one: equal but for case, accents, or
// spaces before and after.
bool noms_confondus(const QString& a, const QString& b);
// The groups of names confounded so, each of two or more, by their ranks in noms.
std::vector<std::vector<qsizetype>> groupes_confondus(const QStringList& noms);

}  // namespace tagrol::commun
