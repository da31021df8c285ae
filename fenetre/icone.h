// The game's icon, painted from the gallows of the layout table.
#pragma once

#include <QIcon>
#include <string>

namespace tagrol::fenetre {

QIcon icone_du_jeu();
// The same drawing as an SVG document, for the desktop's menus: the build installs it.
std::string icone_svg();

}  // namespace tagrol::fenetre
