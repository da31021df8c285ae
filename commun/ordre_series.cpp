// The chooser's order: French alphabetical, as a file manager shows names, the same on every run.
#include "ordre_series.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <numeric>
#include <optional>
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
    // One key a name: comparing pairs through the collator is several times slower on a big directory.
    std::vector<QCollatorSortKey> cles;
    cles.reserve(static_cast<std::size_t>(noms.size()));
    for (const QString& nom : noms) {
        cles.push_back(collateur.sortKey(nom));
    }
    // Ranks sorted, not the keys: moving a key costs more than comparing two.
    std::vector<qsizetype> rangs(static_cast<std::size_t>(noms.size()));
    std::iota(rangs.begin(), rangs.end(), 0);
    std::sort(rangs.begin(), rangs.end(), [&](qsizetype a, qsizetype b) {
        const int ordre = cles[static_cast<std::size_t>(a)].compare(cles[static_cast<std::size_t>(b)]);
        return ordre != 0 ? ordre < 0 : noms[a].toUtf8() < noms[b].toUtf8();
    });
    QStringList tries;
    tries.reserve(noms.size());
    for (const qsizetype rang : rangs) {
        tries.append(std::move(noms[rang]));
    }
    noms = std::move(tries);
}

namespace {

QString sans_les_accents(const QString& texte) {
    const QString decompose = texte.normalized(QString::NormalizationForm_KD);
    QString sans_accents;
    sans_accents.reserve(decompose.size());
    for (const QChar c : decompose) {
        if (c.category() != QChar::Mark_NonSpacing && c.category() != QChar::Mark_Enclosing) {
            sans_accents.append(c);
        }
    }
    return sans_accents;
}

// Without its accents and the spaces around it: what is left to tell names apart by eye.
QString replie(const QString& nom) {
    const QString coupe = nom.trimmed();
    const bool latin_1 = std::all_of(coupe.begin(), coupe.end(), [](QChar c) { return c.unicode() < 0x100; });
    if (!latin_1) {
        return sans_les_accents(coupe);
    }
    // Each character folded on its own, once, gives what the whole name's fold gives: the canonical
    // reordering of a decomposition only moves the marks that the fold drops. Decomposing whole
    // names was most of the look for names taken for one another in a folder of a thousand series.
    thread_local std::array<std::optional<QString>, 0x80> replies;
    QString sans_accents;
    sans_accents.reserve(coupe.size());
    for (const QChar c : coupe) {
        if (c.unicode() < 0x80) {
            sans_accents.append(c);
            continue;
        }
        std::optional<QString>& replie = replies[c.unicode() - 0x80];
        if (!replie) {
            replie = sans_les_accents(QString(c));
        }
        sans_accents.append(*replie);
    }
    return sans_accents;
}

QCollator collateur_des_confusions() {
    QCollator collateur = collateur_francais();
    // Digits are compared as they are written: "serie02" does not read as "serie2".
    collateur.setNumericMode(false);
    return collateur;
}

// A folded name of printable ASCII alone, in lower case. Between two such names, the collator
// (French, case aside, no numeric order, punctuation weighed) finds no difference only where
// their lower-case letters have none: no two of these characters share a weight but a letter and
// its capital, and none is ignored. So it is asked nothing for them, which in a folder of a
// thousand series was half the editor's look for names taken for one another.
std::optional<QString> cle_ascii(const QString& replie) {
    for (const QChar c : replie) {
        if (c.unicode() < 0x20 || c.unicode() > 0x7e) {
            return std::nullopt;
        }
    }
    return replie.toLower();
}

// The groups of equal keys, of two or more, each by ranks in the order given, in the keys' order.
template <typename cle, typename moindre, typename egale>
std::vector<std::vector<qsizetype>> grouper(std::vector<std::pair<cle, qsizetype>> rangs, const moindre& avant,
                                            const egale& meme) {
    std::stable_sort(rangs.begin(), rangs.end(), [&](const auto& a, const auto& b) { return avant(a.first, b.first); });
    std::vector<std::vector<qsizetype>> groupes;
    for (std::size_t debut = 0; debut < rangs.size();) {
        std::size_t fin = debut + 1;
        while (fin < rangs.size() && meme(rangs[fin].first, rangs[debut].first)) {
            ++fin;
        }
        if (fin - debut > 1) {
            std::vector<qsizetype> groupe;
            for (std::size_t i = debut; i < fin; ++i) {
                groupe.push_back(rangs[i].second);
            }
            std::sort(groupe.begin(), groupe.end());
            groupes.push_back(std::move(groupe));
        }
        debut = fin;
    }
    return groupes;
}

}  // namespace

bool noms_confondus(const QString& a, const QString& b) {
    const QString ra = replie(a);
    const QString rb = replie(b);
    if (const std::optional<QString> ca = cle_ascii(ra)) {
        if (const std::optional<QString> cb = cle_ascii(rb)) {
            return *ca == *cb;
        }
    }
    return collateur_des_confusions().compare(ra, rb) == 0;
}

std::vector<std::vector<qsizetype>> groupes_confondus(const QStringList& noms) {
    std::vector<QString> replies;
    replies.reserve(static_cast<std::size_t>(noms.size()));
    for (const QString& nom : noms) {
        replies.push_back(replie(nom));
    }
    // One name beyond ASCII could be the same as an ASCII one to the collator ("straße", "strasse"):
    // then the collator decides for all.
    std::vector<std::pair<QString, qsizetype>> en_ascii;
    en_ascii.reserve(replies.size());
    for (std::size_t i = 0; i < replies.size(); ++i) {
        std::optional<QString> cle = cle_ascii(replies[i]);
        if (!cle) {
            break;
        }
        en_ascii.emplace_back(std::move(*cle), static_cast<qsizetype>(i));
    }
    if (en_ascii.size() == replies.size()) {
        return grouper(
            std::move(en_ascii), [](const QString& a, const QString& b) { return a < b; },
            [](const QString& a, const QString& b) { return a == b; });
    }
    const QCollator collateur = collateur_des_confusions();
    std::vector<std::pair<QCollatorSortKey, qsizetype>> rangs;
    rangs.reserve(replies.size());
    for (std::size_t i = 0; i < replies.size(); ++i) {
        rangs.emplace_back(collateur.sortKey(replies[i]), static_cast<qsizetype>(i));
    }
    return grouper(
        std::move(rangs), [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) < 0; },
        [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b) == 0; });
}

}  // namespace tagrol::commun
