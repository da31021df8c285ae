// The list's columns made as wide as their texts from the font's widths, without laying out each row.
#include "largeur_des_colonnes.h"

#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QStyle>
#include <QTreeView>
#include <QtMath>
#include <algorithm>
#include <array>
#include <map>

namespace tagrol::editeur {

namespace {

// A text's width as the sum of its characters' advances, each asked of the font once. Kerning
// narrows a pair more often than it widens it, so a text so measured is seldom cut.
class mesure_par_caractere {
public:
    explicit mesure_par_caractere(const QFont& fonte) : metriques_(fonte) { latines_.fill(-1); }

    int largeur(const QString& texte) {
        // In fractions of a pixel, as the text is laid out: rounding each character would cut it.
        qreal total = 0;
        for (const QChar c : texte) {
            // Below the combining accents, no character is joined to another when laid out.
            if (c.unicode() < latines_.size()) {
                qreal& avance = latines_[c.unicode()];
                if (avance < 0) {
                    avance = metriques_.horizontalAdvance(c);
                }
                total += avance;
                continue;
            }
            // Beyond the basic plane, or what shaping joins: the whole text, as it is laid out.
            if (c.isSurrogate() || c.category() == QChar::Mark_NonSpacing || c.script() > QChar::Script_Cyrillic) {
                return qCeil(metriques_.horizontalAdvance(texte));
            }
            auto trouvee = avances_.constFind(c.unicode());
            if (trouvee == avances_.cend()) {
                trouvee = avances_.insert(c.unicode(), metriques_.horizontalAdvance(c));
            }
            total += *trouvee;
        }
        return qCeil(total);
    }

private:
    QFontMetricsF metriques_;
    std::array<qreal, 0x300> latines_{};
    QHash<char16_t, qreal> avances_;
};

}  // namespace

void ajuster_les_colonnes(QTreeView& vue, std::initializer_list<int> colonnes) {
    const QAbstractItemModel* modele = vue.model();
    if (modele == nullptr) {
        return;
    }
    // What the style puts on each side of an item's text.
    const int marges = 2 * (vue.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &vue) + 1);
    // By font: most rows have the view's, the shipped series italics.
    mesure_par_caractere de_la_vue(vue.font());
    std::map<QString, mesure_par_caractere> autres;
    const auto mesure = [&](const QModelIndex& index) -> mesure_par_caractere& {
        const QVariant fonte = index.data(Qt::FontRole);
        if (!fonte.isValid()) {
            return de_la_vue;
        }
        // As the view draws it: what the row's font leaves unsaid is the view's.
        const QFont f = fonte.value<QFont>().resolve(vue.font());
        return autres.try_emplace(f.key(), f).first->second;
    };
    const int rangees = modele->rowCount();
    for (const int colonne : colonnes) {
        int largeur = vue.header()->sectionSizeHint(colonne);
        for (int rangee = 0; rangee < rangees; ++rangee) {
            if (!vue.isFirstColumnSpanned(rangee, {})) {
                const QModelIndex index = modele->index(rangee, colonne);
                largeur = std::max(largeur, mesure(index).largeur(index.data().toString()) + marges);
            }
        }
        vue.header()->resizeSection(colonne, largeur);
    }
}

}  // namespace tagrol::editeur
