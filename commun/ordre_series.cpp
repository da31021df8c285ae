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

namespace {

// Without its accents and the spaces around it: what is left to tell names apart by eye.
QString replie(const QString& nom) {
    const QString decompose = nom.trimmed().normalized(QString::NormalizationForm_KD);
    QString sans_accents;
    sans_accents.reserve(decompose.size());
    for (const QChar c : decompose) {
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_Enclosing) {
            sans_accents.append(c);
        }
    }
    return sans_accents;
}

QCollator collateur_des_confusions() {
    QCollator collateur = collateur_francais();
    // Digits are compared as they are written: "serie02" does not read as "serie2".
    collateur.setNumericMode(false);
    return collateur;
}

}  // namespace

bool noms_confondus(const QString& a, const QString& b) {
    return collateur_des_confusions().compare(replie(a), replie(b)) == 0;
}

std::vector<std::vector<qsizetype>> groupes_confondus(const QStringList& noms) {
    const QCollator collateur = collateur_des_confusions();
    struct rang {
        QCollatorSortKey cle;
        qsizetype indice;
    };
    std::vector<rang> rangs;
    rangs.reserve(static_cast<std::size_t>(noms.size()));
    for (qsizetype i = 0; i < noms.size(); ++i) {
        rangs.push_back({collateur.sortKey(replie(noms[i])), i});
    }
    std::stable_sort(rangs.begin(), rangs.end(), [](const rang& a, const rang& b) { return a.cle.compare(b.cle) < 0; });
    std::vector<std::vector<qsizetype>> groupes;
    for (std::size_t debut = 0; debut < rangs.size();) {
        std::size_t fin = debut + 1;
        while (fin < rangs.size() && rangs[fin].cle.compare(rangs[debut].cle) == 0) {
            ++fin;
        }
        if (fin - debut > 1) {
            std::vector<qsizetype> groupe;
            for (std::size_t i = debut; i < fin; ++i) {
                groupe.push_back(rangs[i].indice);
            }
            std::sort(groupe.begin(), groupe.end());
            groupes.push_back(std::move(groupe));
        }
        debut = fin;
    }
    return groupes;
}

}  // namespace tagrol::commun
