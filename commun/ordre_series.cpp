// The chooser's order: French alphabetical, as a file manager shows names, the same on every run.
#include "ordre_series.h"

#include <QLocale>
#include <algorithm>
#include <utility>
#include <vector>

namespace tagrol::commun {

QCollator collateur_francais() {
    QCollator collateur{QLocale(QLocale::French)};
    collateur.setNumericMode(true);
    collateur.setCaseSensitivity(Qt::CaseInsensitive);
    return collateur;
}

void trier_en_francais(QStringList& noms) {
    const QCollator collateur = collateur_francais();
    struct rang {
        QCollatorSortKey cle;
        QString nom;
    };
    // One key a name: comparing pairs through the collator is several times slower on a big directory.
    std::vector<rang> rangs;
    rangs.reserve(static_cast<std::size_t>(noms.size()));
    for (QString& nom : noms) {
        rangs.push_back({collateur.sortKey(nom), std::move(nom)});
    }
    std::sort(rangs.begin(), rangs.end(), [](const rang& a, const rang& b) {
        const int ordre = a.cle.compare(b.cle);
        return ordre != 0 ? ordre < 0 : a.nom.toUtf8() < b.nom.toUtf8();
    });
    for (qsizetype i = 0; i < noms.size(); ++i) {
        noms[i] = std::move(rangs[static_cast<std::size_t>(i)].nom);
    }
}

}  // namespace tagrol::commun
