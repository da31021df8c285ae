// What a screen reader is told of the words: the caret's line, and the problems that come and go as one types.
#include "lignes_dites.h"

#include <QHash>
#include <vector>

#include "analyse_du_texte.h"

namespace tagrol::editeur {

namespace {

const QString& marque_probleme() {
    static const QString marque =
        QString::fromUtf8(edition::marque_probleme.data(), static_cast<qsizetype>(edition::marque_probleme.size()));
    return marque;
}

bool est_probleme(const QString& marque) { return marque.startsWith(marque_probleme()); }

// The problem without its mark; empty when only the mark is left, past the problems kept.
QString raison(const QString& marque) { return marque.mid(marque_probleme().size()).trimmed(); }

// What tells two problems apart: their reason, without the numbers that change as one types.
QString sorte(const QString& marque) {
    QString s = raison(marque);
    s.removeIf([](QChar c) { return c.isDigit(); });
    return s;
}

QString nombre(qsizetype n, const char* un, const char* plusieurs) {
    return QStringLiteral("%1 %2").arg(n).arg(QString::fromUtf8(n > 1 ? plusieurs : un));
}

}  // namespace

QString ligne_dite(int ligne, const QString& marque) {
    if (marque.isEmpty()) {
        return QStringLiteral("Ligne %1 : le jeu ne la prend pas (vide ou remarque).").arg(ligne + 1);
    }
    if (!est_probleme(marque)) {
        return QStringLiteral("Ligne %1, dans le jeu : %2").arg(ligne + 1).arg(marque);
    }
    const QString pourquoi = raison(marque);
    return pourquoi.isEmpty()
               ? QStringLiteral("Ligne %1, problème : elle est à corriger, après ceux que la liste montre")
                     .arg(ligne + 1)
               : QStringLiteral("Ligne %1, problème : %2").arg(ligne + 1).arg(pourquoi);
}

QString problemes_changes(const QStringList& avant, const QStringList& apres, long restants, qsizetype premiere) {
    // What a change of the text leaves alone is before and after it: the lines it touched are
    // between, however many they were and became.
    const qsizetype plus_court = std::min(avant.size(), apres.size());
    qsizetype debut = 0;
    while (debut < plus_court && avant[debut] == apres[debut]) {
        ++debut;
    }
    qsizetype fin = 0;
    while (fin < plus_court - debut && avant[avant.size() - 1 - fin] == apres[apres.size() - 1 - fin]) {
        ++fin;
    }
    const qsizetype fin_avant = avant.size() - fin;
    const qsizetype fin_apres = apres.size() - fin;

    QHash<QString, qsizetype> d_avant;
    for (qsizetype i = debut; i < fin_avant; ++i) {
        if (est_probleme(avant[i])) {
            ++d_avant[sorte(avant[i])];
        }
    }
    std::vector<qsizetype> venus;
    for (qsizetype i = debut; i < fin_apres; ++i) {
        if (!est_probleme(apres[i])) {
            continue;
        }
        const auto deja = d_avant.find(sorte(apres[i]));
        if (deja != d_avant.end() && *deja > 0) {
            --*deja;
        } else {
            venus.push_back(i);
        }
    }
    qsizetype partis = 0;
    for (const qsizetype n : std::as_const(d_avant)) {
        partis += n;
    }

    QStringList dit;
    if (venus.size() == 1) {
        // One problem for another on the line being typed: the new one is what matters.
        dit.append(ligne_dite(static_cast<int>(premiere + venus.front()), apres[venus.front()]));
        if (partis == 1 && fin_avant - debut == 1 && fin_apres - debut == 1) {
            partis = 0;
        }
    } else if (venus.size() > 1) {
        dit.append(nombre(static_cast<qsizetype>(venus.size()), "nouveau problème", "nouveaux problèmes"));
    }
    if (partis == 1 && fin_avant - debut == fin_apres - debut) {
        // Its line is still there: the one of the touched lines that had it.
        for (qsizetype i = debut; i < fin_avant; ++i) {
            if (est_probleme(avant[i]) && d_avant.value(sorte(avant[i])) > 0) {
                const QString& devenue = apres[i];
                dit.append(devenue.isEmpty() || est_probleme(devenue)
                               ? QStringLiteral("Ligne %1 : problème réglé").arg(premiere + i + 1)
                               : QStringLiteral("Ligne %1 : problème réglé, dans le jeu : %2")
                                     .arg(premiere + i + 1)
                                     .arg(devenue));
                break;
            }
        }
    } else if (partis == 1) {
        dit.append(QStringLiteral("Problème réglé"));
    } else if (partis > 1) {
        dit.append(nombre(partis, "problème réglé", "problèmes réglés"));
    }
    if (partis > 0 && restants == 0) {
        dit.append(QStringLiteral("Plus aucun problème : la série peut être enregistrée"));
    }
    return dit.join(QStringLiteral(". "));
}

}  // namespace tagrol::editeur
