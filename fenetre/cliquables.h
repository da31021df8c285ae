// The labels the player clicks: the letter tiles, and the area that opens the list viewer.
#pragma once

#include <QLabel>
#include <QWidget>
#include <optional>

namespace tagrol::fenetre {

// A label that reports a left click, and a double click as one; a click never gives it the keyboard focus.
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

// A letter tile: to assistive technology a button, pressed as the mouse would click it (see
// interface_pressable). The keyboard reaches it, the mouse never focuses it; the space bar
// plays the focused tile, as it presses a focused button.
class tuile : public etiquette_cliquable {
    Q_OBJECT

public:
    explicit tuile(QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* evenement) override;
    void paintEvent(QPaintEvent* evenement) override;
};

// Whether the focus that w has should show: as Qt's styles do, only once the keyboard has moved
// it in this window, so that a mouse player never sees it.
bool focus_montre(const QWidget& w);

}  // namespace tagrol::fenetre
