// The words of the lessons chosen in a vocabulary, each once, and the series they are cut into.
#include "lecons_choisies.h"

#include <QSet>

#include "fabrication.h"
#include "fichier_liste.h"

namespace tagrol::editeur {

namespace {

// Counts and picks the words of one language in a vocabulary, then turns them into named series.
// Two paths lead there: mots_choisis pools the words so that series_coupees can cut them, while
// series_par_lecon gathers them lesson by lesson and hands each lot to series_coupees. Both drop
// repeats by the key from cle_du_mot, in a set that lasts for one call. langue must be zero or
// more, as only its upper bound is tested.
bool a_un_mot(const entree_kvtml& e, qsizetype langue) {
    return langue < e.mots.size() && !e.mots[langue].trimmed().isEmpty();
}

// What tells two words apart: the series bytes the game would make of it, or, for a word it
// cannot play yet, its text, left for the editor to show as a problem.
QByteArray cle_du_mot(const QString& mot) {
    const QByteArray octets = mot.toUtf8();
    const listes::fabrication faite =
        listes::fabriquer(std::string_view(octets.constData(), static_cast<std::size_t>(octets.size())),
                          listes::sans_accents_par_defaut, 0);
    // Only a text that makes exactly one word without a problem is compared by what the game would
    // hold; for the others, capitals and accents still tell two texts apart.
    if (faite.nombre_mots == 1 && faite.nombre_problemes == 0) {
        return QByteArray::fromStdString(faite.contenu);
    }
    return octets.trimmed();
}

bool choisie(const entree_kvtml& e, const QList<qsizetype>& choisies) {
    // An entry without lessons has nothing to match below, so only hors_des_lecons can bring it
    // in.
    if (e.lecons.isEmpty()) {
        return choisies.contains(hors_des_lecons);
    }
    for (const qsizetype l : e.lecons) {
        if (choisies.contains(l)) {
            return true;
        }
    }
    return false;
}

}  // namespace

QList<qsizetype> mots_par_lecon(const vocabulaire_kvtml& vocabulaire, qsizetype langue) {
    QList<qsizetype> nombres(vocabulaire.lecons.size(), 0);
    for (const entree_kvtml& e : vocabulaire.entrees) {
        if (a_un_mot(e, langue)) {
            for (const qsizetype l : e.lecons) {
                // A lesson number outside the table is skipped. An entry listed by two lessons
                // adds one to both, and repeated words count too, so these totals can exceed the
                // words finally kept.
                if (l >= 0 && l < nombres.size()) {
                    ++nombres[l];
                }
            }
        }
    }
    return nombres;
}

qsizetype mots_sans_lecon(const vocabulaire_kvtml& vocabulaire, qsizetype langue) {
    qsizetype n = 0;
    for (const entree_kvtml& e : vocabulaire.entrees) {
        n += e.lecons.isEmpty() && a_un_mot(e, langue) ? 1 : 0;
    }
    return n;
}

QStringList mots_choisis(const vocabulaire_kvtml& vocabulaire, qsizetype langue, const QList<qsizetype>& choisies) {
    QStringList mots;
    QSet<QByteArray> vus;
    for (const entree_kvtml& e : vocabulaire.entrees) {
        if (a_un_mot(e, langue) && choisie(e, choisies)) {
            const QString& mot = e.mots[langue];
            if (!vus.contains(cle_du_mot(mot))) {
                vus.insert(cle_du_mot(mot));
                mots.append(mot);
            }
        }
    }
    return mots;
}

QList<serie_a_faire> series_coupees(const QStringList& mots, const QString& nom) {
    QList<serie_a_faire> series;
    for (qsizetype debut = 0; debut < mots.size(); debut += jeu::mots_par_liste) {
        // size() is read before the append, so the numbers start at 1, and mid() stops at the end
        // of the list: were the limit 10, 23 words would make 10, 10 and 3.
        series.append({QStringLiteral("%1 %2").arg(nom).arg(series.size() + 1), mots.mid(debut, jeu::mots_par_liste)});
    }
    if (series.size() == 1) {
        series.front().nom = nom;
    }
    return series;
}

QList<serie_a_faire> series_par_lecon(const vocabulaire_kvtml& vocabulaire, qsizetype langue,
                                      const QList<qsizetype>& choisies, const QString& nom) {
    // Shared by all the lessons, so that a word taken by one is refused to the next; the order of
    // choisies decides which comes first.
    QSet<QByteArray> vus;
    QList<serie_a_faire> series;
    for (const qsizetype lecon : choisies) {
        QStringList mots;
        for (const entree_kvtml& e : vocabulaire.entrees) {
            const bool dedans = lecon == hors_des_lecons ? e.lecons.isEmpty() : e.lecons.contains(lecon);
            if (dedans && a_un_mot(e, langue)) {
                const QString& mot = e.mots[langue];
                if (!vus.contains(cle_du_mot(mot))) {
                    vus.insert(cle_du_mot(mot));
                    mots.append(mot);
                }
            }
        }
        if (mots.isEmpty()) {
            continue;
        }
        QString titre = lecon == hors_des_lecons ? QString() : vocabulaire.lecons[lecon].titre;
        if (titre.isEmpty()) {
            // The number is the lesson's place in the vocabulary, not among the choices: index 2
            // without a title gives "nom 3" even when chosen alone.
            titre = lecon == hors_des_lecons ? QStringLiteral("%1 sans leçon").arg(nom)
                                             : QStringLiteral("%1 %2").arg(nom).arg(lecon + 1);
        }
        series.append(series_coupees(mots, titre));
    }
    return series;
}

}  // namespace tagrol::editeur
