// The text area of the words, with what each line becomes painted beside it in the same widget.
#include "zone_des_mots.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QTextBlock>
#include <QtMath>

#include "lignes_dites.h"
#include "noms_de_l_editeur.h"

namespace tagrol::editeur {

namespace {

constexpr int marge = 6;
// The side area's share of the widget: a word is at most 19 letters, a problem is longer.
constexpr double part_du_cote = 0.48;

}  // namespace

// Painted by the text area itself, from its own layout: a mark cannot stand beside another line.
class cote_des_mots final : public QWidget {
public:
    explicit cote_des_mots(zone_des_mots* zone) : QWidget(zone), zone_(zone) {}

protected:
    void paintEvent(QPaintEvent* evenement) override { zone_->peindre_cote(evenement); }

private:
    zone_des_mots* zone_;
};

zone_des_mots::zone_des_mots(QWidget* parent) : QPlainTextEdit(parent), cote_(new cote_des_mots(this)) {
    cote_->setObjectName(noms::apercu);
    connect(this, &QPlainTextEdit::updateRequest, this, &zone_des_mots::suivre_defilement);
    connect(this, &QPlainTextEdit::cursorPositionChanged, this, &zone_des_mots::suivre_le_curseur);
    placer_cote();
}

void zone_des_mots::montrer(QStringList resultats) {
    if (resultats == resultats_) {
        return;
    }
    resultats_ = std::move(resultats);
    cote_->update();
    decrire_la_ligne();
}

void zone_des_mots::changer_resultats(qsizetype debut, qsizetype anciens, const QStringList& nouveaux,
                                      const std::vector<std::pair<qsizetype, QString>>& autres) {
    debut = std::clamp<qsizetype>(debut, 0, resultats_.size());
    anciens = std::min(anciens, resultats_.size() - debut);
    // In place where as many come as go, as when a letter is typed within a line.
    const qsizetype communs = std::min(anciens, nouveaux.size());
    for (qsizetype i = 0; i < communs; ++i) {
        resultats_[debut + i] = nouveaux[i];
    }
    resultats_.remove(debut + communs, anciens - communs);
    for (qsizetype i = communs; i < nouveaux.size(); ++i) {
        resultats_.insert(debut + i, nouveaux[i]);
    }
    for (const auto& [ligne, resultat] : autres) {
        if (ligne >= 0 && ligne < resultats_.size()) {
            resultats_[ligne] = resultat;
        }
    }
    // Lines come or go: every mark below moves. Else only the changed lines' marks are painted
    // again; the text area asks for the rest when a line's height changes.
    if (anciens != nouveaux.size()) {
        cote_->update();
    } else {
        for (qsizetype i = 0; i < communs; ++i) {
            repeindre_la_ligne(debut + i);
        }
        for (const auto& autre : autres) {
            repeindre_la_ligne(autre.first);
        }
    }
    decrire_la_ligne();
}

void zone_des_mots::repeindre_la_ligne(qsizetype ligne) {
    const QTextBlock bloc = document()->findBlockByNumber(static_cast<int>(ligne));
    if (!bloc.isValid()) {
        return;
    }
    const QRectF ou = blockBoundingGeometry(bloc).translated(contentOffset());
    if (ou.bottom() < 0 || ou.top() > cote_->height()) {
        return;
    }
    cote_->update(QRect(0, qFloor(ou.top()), cote_->width(), qCeil(ou.height()) + 1));
}

int zone_des_mots::largeur_du_cote() const { return std::max(140, static_cast<int>(width() * part_du_cote)); }

void zone_des_mots::placer_cote() {
    const int largeur = largeur_du_cote();
    setViewportMargins(0, 0, largeur, 0);
    const QRect vue = viewport()->geometry();
    cote_->setGeometry(vue.right() + 1, vue.top(), largeur, vue.height());
}

void zone_des_mots::resizeEvent(QResizeEvent* evenement) {
    QPlainTextEdit::resizeEvent(evenement);
    placer_cote();
}

void zone_des_mots::keyPressEvent(QKeyEvent* evenement) {
    // Alt and a letter is a menu's key, never a letter of the words, even where no menu takes it.
    // AltGr is not Alt: œ, € and the like still type; Ctrl and Alt together is AltGr on some systems.
    const Qt::KeyboardModifiers touches = evenement->modifiers();
    if (touches.testFlag(Qt::AltModifier) && !touches.testFlag(Qt::GroupSwitchModifier) &&
        !touches.testFlag(Qt::ControlModifier) && !evenement->text().isEmpty() && evenement->text()[0].isPrint()) {
        evenement->ignore();
        return;
    }
    // Shift+Enter would break the line within its paragraph: the series and the marks beside the
    // lines would see two lines where the text area shows one. A line is a line.
    if (!isReadOnly() && evenement->matches(QKeySequence::InsertLineSeparator)) {
        inserer_en_lignes(QStringLiteral("\n"));
        return;
    }
    if (!isReadOnly() && evenement->text().contains(QChar::LineSeparator)) {
        inserer_en_lignes(evenement->text());
        return;
    }
    QPlainTextEdit::keyPressEvent(evenement);
}

void zone_des_mots::insertFromMimeData(const QMimeData* source) {
    // Pasted or dropped, a line separator is a line end, as typed.
    if (source->hasText() && source->text().contains(QChar::LineSeparator)) {
        inserer_en_lignes(source->text());
        return;
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void zone_des_mots::inputMethodEvent(QInputMethodEvent* evenement) {
    if (evenement->commitString().contains(QChar::LineSeparator)) {
        QInputMethodEvent en_lignes(evenement->preeditString(), evenement->attributes());
        QString texte = evenement->commitString();
        texte.replace(QChar::LineSeparator, u'\n');
        en_lignes.setCommitString(texte, evenement->replacementStart(), evenement->replacementLength());
        QPlainTextEdit::inputMethodEvent(&en_lignes);
        return;
    }
    QPlainTextEdit::inputMethodEvent(evenement);
}

void zone_des_mots::inserer_en_lignes(QString texte) {
    texte.replace(QChar::LineSeparator, u'\n');
    QTextCursor curseur = textCursor();
    curseur.insertText(texte);
    setTextCursor(curseur);
    ensureCursorVisible();
}

void zone_des_mots::suivre_defilement(const QRect& rectangle, int dy) {
    if (dy != 0) {
        // The pixels move with the text, and the marks with them.
        std::map<int, marque> deplacees;
        for (auto& [haut, m] : peintes_) {
            m.haut += dy;
            deplacees.emplace(m.haut, std::move(m));
        }
        peintes_ = std::move(deplacees);
        cote_->scroll(0, dy);
    } else {
        cote_->update(0, rectangle.y(), cote_->width(), rectangle.height());
    }
}

void zone_des_mots::peindre_cote(QPaintEvent* evenement) {
    QPainter peintre(cote_);
    const QRect zone = evenement->rect();
    peintre.fillRect(zone, palette().color(QPalette::AlternateBase));
    peintre.setPen(palette().color(QPalette::Mid));
    peintre.drawLine(0, zone.top(), 0, zone.bottom());
    // What this painting covers is painted afresh.
    for (auto i = peintes_.begin(); i != peintes_.end();) {
        const int haut = i->first;
        i = haut + fontMetrics().height() > zone.top() && haut <= zone.bottom() ? peintes_.erase(i) : std::next(i);
    }
    const QFontMetrics mesure = fontMetrics();
    const int largeur = cote_->width() - 2 * marge;
    const QColor encre = palette().color(QPalette::Text);
    // A problem is told by its mark first; the colour only helps.
    const QColor encre_probleme =
        palette().color(QPalette::Base).lightness() > 128 ? QColor(0xa0, 0x10, 0x10) : QColor(0xff, 0x8a, 0x80);
    QTextBlock bloc = firstVisibleBlock();
    qreal haut = blockBoundingGeometry(bloc).translated(contentOffset()).top();
    while (bloc.isValid() && haut <= zone.bottom()) {
        const qreal hauteur = blockBoundingRect(bloc).height();
        if (bloc.isVisible() && haut + hauteur >= zone.top()) {
            const QString texte = resultats_.value(bloc.blockNumber());
            if (!texte.isEmpty()) {
                // Beside the line's first row, when it is wrapped over several.
                const QTextLayout* disposition = bloc.layout();
                const qreal rangee = disposition != nullptr && disposition->lineCount() > 0
                                         ? disposition->lineAt(0).height()
                                         : mesure.height();
                const QRect place(marge, static_cast<int>(haut), largeur, static_cast<int>(rangee));
                peintre.setPen(texte.startsWith(u'✗') ? encre_probleme : encre);
                peintre.drawText(place, Qt::AlignLeft | Qt::AlignVCenter,
                                 mesure.elidedText(texte, Qt::ElideRight, largeur));
                peintes_[place.top()] = {bloc.blockNumber(), place.top(), texte};
            }
        }
        haut += hauteur;
        bloc = bloc.next();
    }
}

std::vector<zone_des_mots::marque> zone_des_mots::marques_peintes() const {
    std::vector<marque> marques;
    for (const auto& [haut, m] : peintes_) {
        if (haut + fontMetrics().height() > 0 && haut < cote_->height()) {
            marques.push_back(m);
        }
    }
    return marques;
}

void zone_des_mots::decrire_la_ligne() {
    const int ligne = textCursor().blockNumber();
    const QString dit = ligne_dite(ligne, resultats_.value(ligne));
    if (accessibleDescription() != dit) {
        setAccessibleDescription(dit);
    }
}

void zone_des_mots::suivre_le_curseur() {
    const int ligne = textCursor().blockNumber();
    const int lignes = blockCount();
    const bool atteinte = ligne != ligne_du_curseur_ && lignes == lignes_au_curseur_;
    ligne_du_curseur_ = ligne;
    lignes_au_curseur_ = lignes;
    decrire_la_ligne();
    // Elsewhere, as when a problem's line is shown from the list, the focus coming back says it.
    if (atteinte && hasFocus()) {
        emit ligne_atteinte(accessibleDescription());
    }
}

}  // namespace tagrol::editeur
