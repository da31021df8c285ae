// The names of the series the game ships, as the build lists them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tagrol::essais {

// The build gives them joined by commas, in the order of its list.
inline std::vector<std::string> series_livrees() {
    std::vector<std::string> noms(1);
    for (const char c : std::string_view(TAGROL_SERIES_LIVREES)) {
        if (c == ',') {
            noms.emplace_back();
        } else {
            noms.back() += c;
        }
    }
    return noms;
}

}  // namespace tagrol::essais
