// Words files of the series folder made into series: what the launcher asks for at each start.
#pragma once

#include <ostream>
#include <string>
#include <string_view>

namespace tagrol::outil {

// Every NOM.txt of the folder (not NOM.problemes.txt, nor a NOM with a dot) whose series NOM
// is missing, older than the text or a link of the launcher's becomes NOM, with accents
// removed. A text that cannot gets NOM.problemes.txt beside it, every problem with its line,
// and one line on erreurs with the first; the file goes once the text is made. Only names of
// the folder itself are looked at, and no link is followed. Gives whether all went well.
bool mettre_a_jour(const std::string& dossier, std::ostream& sortie, std::ostream& erreurs);

// Whether a link with this target and name is one the launcher made: to the series of that
// name in an installed game's private directory.
bool lien_du_lanceur(std::string_view cible, std::string_view nom);

}  // namespace tagrol::outil
