// Whether the game will find a display, as the start needs to know before touching the
// player's folder: without one the game only says so and ends.
#include "affichage_du_jeu.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>

namespace tagrol::lanceur {

namespace {

std::string variable(const char* nom) {
    const char* valeur = std::getenv(nom);
    return valeur != nullptr ? valeur : "";
}

}  // namespace

bool affichage_joignable(const std::vector<std::string>& arguments) {
    // A platform named on the command line or in the environment is Qt's to judge.
    if (std::find(arguments.begin(), arguments.end(), "-platform") != arguments.end() ||
        !variable("QT_QPA_PLATFORM").empty() || !variable("DISPLAY").empty()) {
        return true;
    }
    std::string wayland = variable("WAYLAND_DISPLAY");
    if (wayland.empty()) {
        wayland = "wayland-0";
    }
    if (!wayland.starts_with('/')) {
        const std::string execution = variable("XDG_RUNTIME_DIR");
        if (execution.empty()) {
            return false;
        }
        wayland = execution + "/" + wayland;
    }
    struct stat etat {};
    return ::stat(wayland.c_str(), &etat) == 0 && S_ISSOCK(etat.st_mode);
}

}  // namespace tagrol::lanceur
