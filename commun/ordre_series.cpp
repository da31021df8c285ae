// The chooser's order: French alphabetical, as a file manager shows names, the same on every run.
#include "ordre_series.h"

#include <QLocale>
#include <algorithm>
#include <array>
#include <functional>
#include <numeric>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "cle_de_tri.h"

namespace tagrol::commun {

QCollator collateur_francais() {
    QCollator collateur{QLocale(QLocale::French)};
    collateur.setNumericMode(true);
    collateur.setCaseSensitivity(Qt::CaseInsensitive);
    return collateur;
}

namespace {

// Each name's key as cle makes it; none at all when a name has none.
template <typename fabrique>
std::optional<std::vector<std::string>> cles_de_tous(const QStringList& noms, const fabrique& cle) {
    std::vector<std::string> cles;
    cles.reserve(static_cast<std::size_t>(noms.size()));
    for (const QString& nom : noms) {
        std::optional<std::string> faite = cle(nom);
        if (!faite) {
            return std::nullopt;
        }
        cles.push_back(std::move(*faite));
    }
    return cles;
}

// Ranks in the order of their keys, names of equal keys in the order of their bytes. comparer:
// negative, zero or positive, as the first key comes before the second, with it or after it.
template <typename cle, typename trois_voies>
std::vector<qsizetype> ranger(const QStringList& noms, const std::vector<cle>& cles, const trois_voies& comparer) {
    // Ranks sorted, not the keys: moving a key costs more than comparing two.
    std::vector<qsizetype> rangs(static_cast<std::size_t>(noms.size()));
    std::iota(rangs.begin(), rangs.end(), 0);
    std::sort(rangs.begin(), rangs.end(), [&](qsizetype a, qsizetype b) {
        const int ordre = comparer(cles[static_cast<std::size_t>(a)], cles[static_cast<std::size_t>(b)]);
        return ordre != 0 ? ordre < 0 : noms[a].toUtf8() < noms[b].toUtf8();
    });
    return rangs;
}

}  // namespace

std::vector<qsizetype> ordre_en_francais(const QStringList& noms) {
    // Plain names need no collator: only one name beyond them puts every name through it, since
    // the two kinds of keys do not compare.
    if (const std::optional<std::vector<std::string>> simples = cles_de_tous(noms, cle_simple)) {
        return ranger(noms, *simples, [](const std::string& a, const std::string& b) { return a.compare(b); });
    }
    const QCollator collateur = collateur_francais();
    // One key a name: comparing pairs through the collator is several times slower on a big directory.
    std::vector<QCollatorSortKey> cles;
    cles.reserve(static_cast<std::size_t>(noms.size()));
    for (const QString& nom : noms) {
        cles.push_back(collateur.sortKey(nom));
    }
    return ranger(noms, cles, [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b); });
}

void trier_en_francais(QStringList& noms) {
    QStringList tries;
    tries.reserve(noms.size());
    for (const qsizetype rang : ordre_en_francais(noms)) {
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

// What a character of Latin-1 beyond ASCII folds to in printable ASCII, in lower case ("é": "e");
// nothing when its fold holds anything else ("Æ", "ß"). Each folded once.
const std::optional<std::string>& repli_ascii(char16_t c) {
    thread_local std::array<std::optional<std::optional<std::string>>, 0x80> replis;
    std::optional<std::optional<std::string>>& repli = replis[c - 0x80];
    if (!repli) {
        const QString replie = sans_les_accents(QString(QChar(c))).toLower();
        repli.emplace();
        if (std::all_of(replie.begin(), replie.end(),
                        [](QChar l) { return l.unicode() >= 0x20 && l.unicode() < 0x7f; })) {
            *repli = replie.toStdString();
        }
    }
    return *repli;
}

// A name folded to printable ASCII alone, in lower case, without the spaces around it; nothing
// when its fold holds anything else. Between two such names, the collator (French, case aside, no
// numeric order, punctuation weighed) finds no difference only where their lower-case letters
// have none: no two of these characters share a weight but a letter and its capital, and none is
// ignored. So it is asked nothing for them, which in a folder of a thousand series was half the
// editor's look for names taken for one another; the rest went to folding them as text.
std::optional<std::string> cle_ascii(const QString& nom) {
    const QString coupe = nom.trimmed();
    if (std::any_of(coupe.begin(), coupe.end(), [](QChar c) { return c.unicode() >= 0x100; })) {
        const QString replie = sans_les_accents(coupe).toLower();
        if (std::any_of(replie.begin(), replie.end(),
                        [](QChar c) { return c.unicode() < 0x20 || c.unicode() > 0x7e; })) {
            return std::nullopt;
        }
        return replie.toStdString();
    }
    std::string cle;
    cle.reserve(static_cast<std::size_t>(coupe.size()));
    for (const QChar c : coupe) {
        const char16_t u = c.unicode();
        if (u >= 0x20 && u < 0x7f) {
            cle += static_cast<char>(u >= u'A' && u <= u'Z' ? u - u'A' + u'a' : u);
        } else if (u < 0x80) {
            return std::nullopt;
        } else if (const std::optional<std::string>& repli = repli_ascii(u)) {
            cle += *repli;
        } else {
            return std::nullopt;
        }
    }
    return cle;
}

// The groups of equal keys, of two or more, each by ranks in the order given, in the keys' order.
// comparer: as for ranger.
template <typename cle, typename trois_voies>
std::vector<std::vector<qsizetype>> grouper(const std::vector<cle>& cles, const trois_voies& comparer) {
    // Ranks sorted, not the keys; equal keys keep the order given.
    std::vector<std::size_t> rangs(cles.size());
    std::iota(rangs.begin(), rangs.end(), 0);
    std::sort(rangs.begin(), rangs.end(), [&](std::size_t a, std::size_t b) {
        const int ordre = comparer(cles[a], cles[b]);
        return ordre != 0 ? ordre < 0 : a < b;
    });
    std::vector<std::vector<qsizetype>> groupes;
    for (std::size_t debut = 0; debut < rangs.size();) {
        std::size_t fin = debut + 1;
        while (fin < rangs.size() && comparer(cles[rangs[fin]], cles[rangs[debut]]) == 0) {
            ++fin;
        }
        if (fin - debut > 1) {
            groupes.emplace_back(rangs.begin() + static_cast<std::ptrdiff_t>(debut),
                                 rangs.begin() + static_cast<std::ptrdiff_t>(fin));
        }
        debut = fin;
    }
    return groupes;
}

}  // namespace

bool noms_confondus(const QString& a, const QString& b) {
    if (const std::optional<std::string> ca = cle_ascii(a)) {
        if (const std::optional<std::string> cb = cle_ascii(b)) {
            return *ca == *cb;
        }
    }
    return collateur_des_confusions().compare(replie(a), replie(b)) == 0;
}

std::vector<std::vector<qsizetype>> groupes_confondus(const QStringList& noms) {
    // One name beyond ASCII could be the same as an ASCII one to the collator ("straße", "strasse"):
    // then the collator decides for all.
    if (const std::optional<std::vector<std::string>> cles = cles_de_tous(noms, cle_ascii)) {
        const std::vector<std::string>& en_ascii = *cles;
        // Most names are alone: only those whose key another has are put in order.
        std::unordered_map<std::string_view, std::size_t> premiers;
        premiers.reserve(en_ascii.size());
        std::vector<std::string> repetees;
        std::vector<qsizetype> rangs;
        for (std::size_t i = 0; i < en_ascii.size(); ++i) {
            const auto [premier, seul] = premiers.try_emplace(en_ascii[i], i);
            if (!seul) {
                if (premier->second != en_ascii.size()) {
                    repetees.push_back(en_ascii[premier->second]);
                    rangs.push_back(static_cast<qsizetype>(premier->second));
                    premier->second = en_ascii.size();
                }
                repetees.push_back(en_ascii[i]);
                rangs.push_back(static_cast<qsizetype>(i));
            }
        }
        std::vector<std::vector<qsizetype>> groupes =
            grouper(repetees, [](const std::string& a, const std::string& b) { return a.compare(b); });
        for (std::vector<qsizetype>& groupe : groupes) {
            for (qsizetype& rang : groupe) {
                rang = rangs[static_cast<std::size_t>(rang)];
            }
        }
        return groupes;
    }
    std::vector<QString> replies;
    replies.reserve(static_cast<std::size_t>(noms.size()));
    for (const QString& nom : noms) {
        replies.push_back(replie(nom));
    }
    const QCollator collateur = collateur_des_confusions();
    std::vector<QCollatorSortKey> cles;
    cles.reserve(replies.size());
    for (const QString& replie : replies) {
        cles.push_back(collateur.sortKey(replie));
    }
    return grouper(cles, [](const QCollatorSortKey& a, const QCollatorSortKey& b) { return a.compare(b); });
}

}  // namespace tagrol::commun
