// The dialog that lists the series the trash holds from the folder, to put one back.
#pragma once

#include <QWidget>
#include <optional>
#include <vector>

#include "dossier_du_joueur.h"

namespace tagrol::editeur {

// The rank of the series to put back, or none when the dialog was closed.
std::optional<std::size_t> choisir_dans_la_corbeille(QWidget* parent, const std::vector<serie_a_la_corbeille>& series);

}  // namespace tagrol::editeur
