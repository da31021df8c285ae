// Helpers for the robustness tests, on top of the doubles and file helpers every suite shares.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "doublures.h"
#include "fichier_liste.h"
#include "fichiers.h"

namespace tagrol::essais {

inline std::u16string u16(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

}  // namespace tagrol::essais
