// The widgets that draw the layout table: the clickable label the window wires, and their making.
#pragma once

#include <QFont>
#include <QLabel>
#include <QPalette>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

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
    void paintEvent(QPaintEvent* evenement) override;

private:
    // Event times of the left press under way, and of the press that made the last click.
    std::optional<quint64> appui_;
    std::optional<quint64> dernier_clic_;
};

// Creates the widgets for the rows of the table, placed, coloured and named. Labels of the same
// colours share one palette and widgets of the same font one font, made once (0.4 M instructions
// fewer at start-up than one of each per widget).
class atelier {
public:
    QWidget* creer(const element& e, QWidget* parent);
    // A label's palette holds every colour, so that Qt need not merge it with the window's for
    // each label (0.27 M instructions at start-up); the window calls this when its own changes,
    // and the labels take the new colours they do not set themselves.
    void repeindre(const QPalette& depart);

private:
    struct palette_faite {
        std::optional<std::uint32_t> fond;
        std::optional<std::uint32_t> encre;
        QPalette palette;
    };
    struct fonte_faite {
        police p;
        QFont fonte;
    };

    QWidget* creer_etiquette(const element& e, QWidget* parent);
    const QPalette& palette_de(const element& e, const QPalette& depart);
    const QFont& fonte_de(const police& p);

    std::vector<palette_faite> palettes_;
    std::vector<std::pair<QLabel*, const element*>> etiquettes_;
    std::vector<fonte_faite> fontes_;
};

}  // namespace tagrol::fenetre
