// Desktop notifications sent: notify-send in the background, bounded in time.
#pragma once

#include <vector>

#include "preparation.h"

namespace tagrol::lanceur {

// A start tells of this many problems at most: the rest are in their files and on standard error.
inline constexpr std::size_t notifications_par_demarrage = 5;

// Starts notify-send for each (the first notifications_par_demarrage), double-forked so none is
// left as a child of the program that follows, and each killed 2 s after this call at the latest.
// Nothing happens without notify-send.
void notifier(const std::vector<dossier::notification>& notifications);

}  // namespace tagrol::lanceur
