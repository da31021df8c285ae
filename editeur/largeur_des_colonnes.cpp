// The list's columns made as wide as their texts from the font's widths, without laying out each row.
#include "largeur_des_colonnes.h"

#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QStyle>
#include <QTreeWidget>
#include <QtMath>
#include <algorithm>
#include <map>

namespace tagrol::editeur {

namespace {

// A text's width as the sum of its characters' advances, each asked of the font once. Kerning
// narrows a pair more often than it widens it, so a text so measured is seldom cut.
class mesure_par_caractere {
public:
    explicit mesure_par_caractere(const QFont& fonte) : metriques_(fonte) {}

    int largeur(const QString& texte) {
        // In fractions of a pixel, as the text is laid out: rounding each character would cut it.
        qreal total = 0;
        for (qsizetype i = 0; i < texte.size(); ++i) {
            const QChar c = texte[i];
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
    QHash<char16_t, qreal> avances_;
};

}  // namespace

void ajuster_les_colonnes(QTreeWidget& liste, std::initializer_list<int> colonnes) {
    // What the style puts on each side of an item's text.
    const int marges = 2 * (liste.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &liste) + 1);
    // By font: most items have the list's, the shipped series italics.
    mesure_par_caractere de_la_liste(liste.font());
    std::map<QString, mesure_par_caractere> autres;
    const auto mesure = [&](const QTreeWidgetItem& item, int colonne) -> mesure_par_caractere& {
        const QVariant fonte = item.data(colonne, Qt::FontRole);
        if (!fonte.isValid()) {
            return de_la_liste;
        }
        const QFont f = fonte.value<QFont>();
        return autres.try_emplace(f.key(), f).first->second;
    };
    for (const int colonne : colonnes) {
        int largeur = liste.header()->sectionSizeHint(colonne);
        for (int i = 0; i < liste.topLevelItemCount(); ++i) {
            const QTreeWidgetItem& item = *liste.topLevelItem(i);
            largeur = std::max(largeur, mesure(item, colonne).largeur(item.text(colonne)) + marges);
        }
        liste.header()->resizeSection(colonne, largeur);
    }
}

}  // namespace tagrol::editeur
