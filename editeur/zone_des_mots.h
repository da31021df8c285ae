// The text area of the words, with what each line becomes painted beside it in the same widget.
#pragma once

#include <QPlainTextEdit>
#include <QStringList>
#include <map>
#include <utility>
#include <vector>

namespace tagrol::editeur {

class zone_des_mots final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit zone_des_mots(QWidget* parent = nullptr);

    // One entry per line: what it becomes in the game, its first problem after the mark, or
    // nothing for a line the game skips.
    void montrer(QStringList resultats);
    // Only what an edit changed: the results from debut replaced (anciens by nouveaux), and those
    // of other lines, by their numbers after the edit.
    void changer_resultats(qsizetype debut, qsizetype anciens, const QStringList& nouveaux,
                           const std::vector<std::pair<qsizetype, QString>>& autres);
    const QStringList& resultats() const { return resultats_; }

    // The caret has gone to another line by a key or a click, not by typing: the line's sentence,
    // which a screen reader speaks, since it does not speak a change of description.
    Q_SIGNAL void ligne_atteinte(const QString& dite);

    // The side area, for the pictures and the tests.
    QWidget* cote() const { return cote_; }
    // What the side area shows now, as its paintings left it: each mark's line and height in the
    // viewport's coordinates. Only marks with something written.
    struct marque {
        int ligne;
        int haut;
        QString texte;
    };
    std::vector<marque> marques_peintes() const;

protected:
    void resizeEvent(QResizeEvent* evenement) override;
    void keyPressEvent(QKeyEvent* evenement) override;
    void insertFromMimeData(const QMimeData* source) override;
    void inputMethodEvent(QInputMethodEvent* evenement) override;

private:
    friend class cote_des_mots;
    void peindre_cote(QPaintEvent* evenement);
    // The band of the side beside that line, painted again; nothing for a line out of sight.
    void repeindre_la_ligne(qsizetype ligne);
    // At the caret, each line separator as a line end: a line of the text area is a line of the series.
    void inserer_en_lignes(QString texte);
    void placer_cote();
    void suivre_defilement(const QRect& rectangle, int dy);
    // The current line's result, for a screen reader: the side area is only paint.
    void decrire_la_ligne();
    void suivre_le_curseur();
    int largeur_du_cote() const;

    QWidget* cote_;
    QStringList resultats_;
    // By height: the marks painted and still on screen.
    std::map<int, marque> peintes_;
    // Where the caret was, and how many lines there were then: a line reached with as many
    // lines was reached by moving, not by typing a line break or erasing one.
    int ligne_du_curseur_ = 0;
    int lignes_au_curseur_ = 1;
};

}  // namespace tagrol::editeur
