// Presses by assistive technology that act as a mouse click would, and only when it could.
#pragma once

#include <QAccessibleWidget>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>

namespace tagrol::fenetre {

// Whether a mouse could click this control now: shown, enabled, and not behind a modal dialog.
bool atteignable(const QWidget& controle);

// A control as a button that assistive technology can press. The press returns at once and the
// click runs from the event loop, as Qt queues its own buttons' presses: run inside the call, a
// click that opens a message would hold the screen reader until the message is closed. It is
// refused when the control cannot be reached, both when asked and when it runs.
class interface_pressable : public QAccessibleWidget {
public:
    interface_pressable(QWidget* controle, std::function<void()> cliquer);

    QStringList actionNames() const override;
    void doAction(const QString& action) override;

private:
    std::function<void()> cliquer_;
};

}  // namespace tagrol::fenetre
