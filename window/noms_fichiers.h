// File names as their bytes, all in one buffer, each seen through its place in it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace tagrol::fenetre {

// A big directory costs a few growing buffers, not an allocation per name, and sorting moves
// two numbers a name rather than the names.
class noms_fichiers {
public:
    void ajouter(std::string_view nom) {
        morceaux_.push_back({octets_.size(), nom.size()});
        octets_.append(nom);
    }

    std::size_t size() const { return morceaux_.size(); }
    bool empty() const { return morceaux_.empty(); }

    // An index outside the list is a programming error: stopping beats reading beside the buffer.
    std::string_view operator[](std::size_t i) const {
        if (i >= morceaux_.size()) {
            std::abort();
        }
        return vue(morceaux_[i]);
    }

    template <typename Avant>
    void trier(Avant avant) {
        std::sort(morceaux_.begin(), morceaux_.end(),
                  [this, &avant](const morceau& a, const morceau& b) { return avant(vue(a), vue(b)); });
    }

private:
    struct morceau {
        std::size_t debut;
        std::size_t longueur;
    };

    // Every morceau lies inside octets_ by construction.
    std::string_view vue(const morceau& m) const { return {octets_.data() + m.debut, m.longueur}; }

    std::string octets_;
    std::vector<morceau> morceaux_;
};

}  // namespace tagrol::fenetre
