// The HTML named entities (&nbsp;, &eacute;...), which vocabularies written by hand use without declaring them.
#pragma once

#include <algorithm>
#include <array>
#include <span>
#include <string_view>

namespace tagrol::editeur {

struct entite_html {
    std::string_view nom;
    // One character, or two (a sign and its combining mark); 0 where there is no second.
    std::array<char32_t, 2> caracteres;
};

// HTML's whole list, sorted by name byte by byte.
std::span<const entite_html> entites_html();

// The entity of that name (without & and ;), if HTML has one; case counts, as in HTML.
inline const entite_html* entite_html_nommee(std::string_view nom) {
    const std::span<const entite_html> table = entites_html();
    const auto trouvee = std::lower_bound(table.begin(), table.end(), nom,
                                          [](const entite_html& e, std::string_view n) { return e.nom < n; });
    return trouvee != table.end() && trouvee->nom == nom ? &*trouvee : nullptr;
}

}  // namespace tagrol::editeur
