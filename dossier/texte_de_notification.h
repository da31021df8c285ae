// What a notification of the folder's problems says, as the notification server must be given it.
#pragma once

#include <string>
#include <string_view>

#include "preparation.h"

namespace tagrol::dossier {

// What the notification server is given: it reads the body as markup, so &, < and > are
// escaped, and control characters and bytes that are not UTF-8 show as the game's stand-ins.
std::string texte_de_notification(std::string_view texte);

// The notification of a problem: the folder's path, the first problem, and how many others.
notification notification_de_probleme(const std::string& dossier, const std::string& premier, long autres);

// The notification of a damaged record: what was done about it.
notification notification_de_registre_abime(const std::string& dossier, const std::string& dommage);

// The notification of a folder left alone since someone else could change its path: why.
notification notification_de_dossier_pas_sur(const std::string& dossier, const std::string& pourquoi);

}  // namespace tagrol::dossier
