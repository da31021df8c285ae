// The widgets that draw the layout table: the clickable label the window wires, and their making.
#pragma once

#include <QLabel>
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

// Creates the widget for one row of the table, placed, coloured and named.
QWidget* creer(const element& e, QWidget* parent);

}  // namespace tagrol::fenetre
