// The game's icon, painted from the gallows of the layout table.
#pragma once

#include <QIcon>

namespace tagrol::fenetre {

QIcon icone_du_jeu();

}  // namespace tagrol::fenetre
