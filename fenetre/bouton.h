// The game's push button: a QPushButton that a screen reader presses as a mouse would click it.
#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>

namespace tagrol::fenetre {

// Its accessible name is its text, and a press through assistive technology is queued and
// refused while the button is hidden, disabled or under a modal dialog (Qt's own interface
// clicks a hidden button, and a visible one behind a message). It never becomes a dialog's
// default button.
class bouton : public QPushButton {
    Q_OBJECT

public:
    bouton(const QString& texte, QWidget* parent);
};

}  // namespace tagrol::fenetre
