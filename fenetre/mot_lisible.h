// The word as one object for a screen reader, over the cells that draw it.
#pragma once

#include <QLabel>
#include <QRect>
#include <QWidget>

namespace tagrol::fenetre {

// Its accessible name is the whole word, hidden characters and found ones (see nom_mot). It
// draws nothing and lets every click through to the cells below; the keyboard reaches it, and
// its focus shows as a frame around the word's cells.
class mot_lisible : public QLabel {
    Q_OBJECT

public:
    // cellules: where the cells lie in the window, their union.
    mot_lisible(QWidget* parent, const QRect& cellules);

    // The word's own cells, the part of cellules the frame goes round.
    void entourer(const QRect& mot);

protected:
    void paintEvent(QPaintEvent* evenement) override;

private:
    QRect mot_;
};

}  // namespace tagrol::fenetre
