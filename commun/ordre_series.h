// The chooser's order: French alphabetical, as a file manager shows names, the same on every run.
#pragma once

#include <QCollator>
#include <QStringList>

namespace tagrol::commun {

// Case never counts, accents only between names equal but for them, serie2 before serie10.
QCollator collateur_francais();

// Names the collator holds equal keep the order of their bytes, so the list never depends on the
// directory's own order.
void trier_en_francais(QStringList& noms);

}  // namespace tagrol::commun
