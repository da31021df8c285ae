// The widgets that draw the layout table: clickable labels, gallows shapes, and their making.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <optional>

#include "disposition.h"

namespace tagrol::fenetre {

// A label that reports a left click, and a double click as one; it never takes the keyboard focus.
class etiquette_cliquable : public QLabel {
    Q_OBJECT

public:
    explicit etiquette_cliquable(QWidget* parent);

signals:
    void clique();

protected:
    void mousePressEvent(QMouseEvent* evenement) override;
    void mouseReleaseEvent(QMouseEvent* evenement) override;
    void mouseDoubleClickEvent(QMouseEvent* evenement) override;

private:
    // Event times of the left press under way, and of the press that made the last click.
    std::optional<quint64> appui_;
    std::optional<quint64> dernier_clic_;
};

// A gallows piece: solid fill with a thin black border, a rectangle or a circle centred in its box.
class forme : public QWidget {
public:
    forme(bool cercle, QColor fond, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    bool cercle_;
    QColor fond_;
};

// A push button in a colour of its own, flat, with a thin border rounded at the corners, darker
// with the focus and while pressed. Fusion would pale a palette colour; a style sheet would keep
// it, but loads the whole style sheet engine for two buttons.
class bouton_colore : public QPushButton {
public:
    bouton_colore(const QString& texte, QColor fond, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QColor fond_;
};

// Creates the widget for one row of the table, placed, coloured and named.
QWidget* creer(const element& e, QWidget* parent);

}  // namespace tagrol::fenetre
