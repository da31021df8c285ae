// File names as their bytes, all in one buffer, each seen through its place in it.
#include "noms_fichiers.h"

#include <algorithm>
#include <cstdlib>

namespace tagrol::fenetre {

namespace {

// QString's order, that of UTF-16 code units, on the UTF-8 bytes: it is the bytes' order but for
// U+E000..U+FFFF (lead bytes EE and EF), which come after the astral planes. FE and FF, where
// they move, are never part of UTF-8.
unsigned rang(char c) {
    const auto octet = static_cast<unsigned char>(c);
    return octet == 0xEE || octet == 0xEF ? octet + 0x10U : octet;
}

bool avant_en_utf16(std::string_view a, std::string_view b) {
    const auto [pa, pb] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    if (pb == b.end()) {
        return false;
    }
    if (pa == a.end()) {
        return true;
    }
    return rang(*pa) < rang(*pb);
}

// What a begins with and b too; most names of a directory begin alike, and then one memcmp does.
std::string_view debut_commun(std::string_view a, std::string_view b) {
    if (b.starts_with(a)) {
        return a;
    }
    return a.substr(0,
                    static_cast<std::size_t>(std::mismatch(a.begin(), a.end(), b.begin(), b.end()).first - a.begin()));
}

// A name that ends inside the eight bytes is padded with zeros, below any byte of a longer one.
std::uint64_t cle(std::string_view nom, std::size_t depuis) {
    const std::string_view suite = nom.substr(std::min(depuis, nom.size()), 8);
    if (suite.empty()) {
        return 0;
    }
    std::uint64_t valeur = 0;
    for (const char octet : suite) {
        valeur = valeur << 8 | rang(octet);
    }
    return valeur << (8 * (8 - suite.size()));
}

}  // namespace

void noms_fichiers::ajouter(std::string_view nom) {
    morceaux_.push_back({0, octets_.size(), nom.size()});
    octets_.append(nom);
}

std::string_view noms_fichiers::operator[](std::size_t i) const {
    if (i >= morceaux_.size()) {
        std::abort();
    }
    return vue(morceaux_[i]);
}

void noms_fichiers::trier() {
    if (morceaux_.empty()) {
        return;
    }
    std::string_view commun = vue(morceaux_.front());
    for (const morceau& m : morceaux_) {
        commun = debut_commun(commun, vue(m));
    }
    for (morceau& m : morceaux_) {
        m.cle = cle(vue(m), commun.size());
    }
    std::sort(morceaux_.begin(), morceaux_.end(), [this](const morceau& a, const morceau& b) {
        return a.cle != b.cle ? a.cle < b.cle : avant_en_utf16(vue(a), vue(b));
    });
}

}  // namespace tagrol::fenetre
