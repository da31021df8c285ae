// tagrol-liste commun: the common series folders shown to anyone, and made by root for a group.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tagrol::outil {

// arguments: what follows "commun". Alone, shows each common folder, its state, who may write it
// and, to those who may, what it passes over; "creer --groupe GROUPE [DONNEES]", as root, makes
// DONNEES/jeu-du-tagrol/series root:GROUPE 2775 and its lock, its missing parents root:root 0755.
int commun(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs);

}  // namespace tagrol::outil
