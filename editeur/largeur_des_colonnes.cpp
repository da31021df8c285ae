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

#include "liste_des_series.h"

namespace tagrol::editeur {

namespace {

// A text's width as the sum of its characters' advances, each asked of the font once. Kerning
// narrows a pair more often than it widens it, so a text so measured is seldom cut.
class mesure_par_caractere {
public:
    explicit mesure_par_caractere(const QFont& fonte) : metriques_(fonte) { latines_.fill(-1); }

    int largeur(QStringView texte) {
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
                return qCeil(metriques_.horizontalAdvance(texte.toString()));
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

void ajuster_les_colonnes(QTreeView& vue, const liste_des_series& series, std::initializer_list<int> colonnes) {
    // What the style puts on each side of an item's text.
    const int marges = 2 * (vue.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &vue) + 1);
    // As the view draws them: what the italics leave unsaid is the view's font.
    mesure_par_caractere droite(vue.font());
    mesure_par_caractere penchee(series.penchee().resolve(vue.font()));
    for (const int colonne : colonnes) {
        const int textes = series.largeur_des_textes(colonne, [&](QStringView texte, bool en_italique) {
            return (en_italique ? penchee : droite).largeur(texte) + marges;
        });
        vue.header()->resizeSection(colonne, std::max(vue.header()->sectionSizeHint(colonne), textes));
    }
}

}  // namespace tagrol::editeur
