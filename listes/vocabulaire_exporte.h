// A series written as a KDE-Edu vocabulary (kvtml 2), for KWordQuiz, Parley and KHangMan.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tagrol::listes {

// One French identifier, one entry per word in the order given, and one lesson, named titre,
// that holds them all: Parley and KWordQuiz show the series under its own name. titre is any text
// (a series' name); bytes that are not UTF-8 and control characters are shown as stand-ins.
// nullopt when a word holds a control character, which XML cannot carry: series words never do.
std::optional<std::string> vocabulaire_exporte(std::string_view titre, const std::vector<std::string>& mots);

}  // namespace tagrol::listes
