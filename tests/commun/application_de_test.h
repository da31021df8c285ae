// What the Qt test programs do before their application exists: headless, and quiet about the
// headless platform's own chatter.
#pragma once

#include <QtGlobal>

namespace tagrol::essais {

namespace detail {
inline QtMessageHandler suivant = nullptr;

// The headless platform says this for every dialog; it says nothing about the program tested.
inline void filtrer(QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
    if (message != QLatin1String("This plugin does not support propagateSizeHints()")) {
        suivant(type, contexte, message);
    }
}
}  // namespace detail

inline void preparer_application_de_test() {
    detail::suivant = qInstallMessageHandler(detail::filtrer);
    // Test discovery runs the binary at build time, where there may be no display at all.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

}  // namespace tagrol::essais
