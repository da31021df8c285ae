// Desktop notifications of the folder's problems: text only, in the background, bounded in time.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "preparation.h"

namespace tagrol::outil {

// A start tells of this many problems at most: the rest are in their files and on standard error.
inline constexpr std::size_t notifications_par_demarrage = 5;

// What the notification server is given: it reads the body as markup, so &, < and > are
// escaped, and control characters and bytes that are not UTF-8 show as the game's stand-ins.
std::string texte_de_notification(std::string_view texte);

// The notification of a problem: the folder's path, the first problem, and how many others.
notification notification_de_probleme(const std::string& dossier, const std::string& premier, long autres);

// Starts notify-send for each (the first notifications_par_demarrage), double-forked so none is
// left as a child of the program that follows, and each killed 2 s after this call at the latest.
// Nothing happens without notify-send.
void notifier(const std::vector<notification>& notifications);

}  // namespace tagrol::outil
