// The application object, or one French line instead of Qt's abort when no display can be reached.
#pragma once

#include <QApplication>
#include <memory>
#include <string_view>

namespace tagrol::commun {

// Without a display the program ends here, with status 1, saying so under the name commande (the
// game's, or the series editor's). Qt's own messages of the start-up are passed on once the
// application exists, and dropped when it cannot.
std::unique_ptr<QApplication> creer_application(int& argc, char** argv, std::string_view commande);

}  // namespace tagrol::commun
