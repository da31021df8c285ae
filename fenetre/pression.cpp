// Presses by assistive technology that act as a mouse click would, and only when it could.
#include "pression.h"

#include <QApplication>
#include <QMetaObject>

namespace tagrol::fenetre {

bool atteignable(const QWidget& controle) {
    const QWidget* modal = QApplication::activeModalWidget();
    return controle.isVisible() && controle.isEnabled() && (modal == nullptr || modal == controle.window());
}

interface_pressable::interface_pressable(QWidget* controle, std::function<void()> cliquer)
    : QAccessibleWidget(controle, QAccessible::Button), cliquer_(std::move(cliquer)) {}

QStringList interface_pressable::actionNames() const { return QAccessibleWidget::actionNames() << pressAction(); }

void interface_pressable::doAction(const QString& action) {
    if (action != pressAction()) {
        QAccessibleWidget::doAction(action);
        return;
    }
    QWidget* controle = widget();
    if (!atteignable(*controle)) {
        return;
    }
    // With the control as context, the call is dropped if the control goes first.
    QMetaObject::invokeMethod(
        controle,
        [controle, cliquer = cliquer_] {
            if (atteignable(*controle)) {
                cliquer();
            }
        },
        Qt::QueuedConnection);
}

}  // namespace tagrol::fenetre
