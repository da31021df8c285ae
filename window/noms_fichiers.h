// File names as their bytes, all in one buffer, each seen through its place in it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tagrol::fenetre {

// A big directory costs a few growing buffers, not an allocation per name, and sorting moves
// a few numbers a name rather than the names. Names hold no NUL byte, as file names never do.
class noms_fichiers {
public:
    void ajouter(std::string_view nom);
    // In QString's order, that of UTF-16 code units.
    void trier();

    std::size_t size() const { return morceaux_.size(); }
    // An index outside the list is a programming error: stopping beats reading beside the buffer.
    std::string_view operator[](std::size_t i) const;

private:
    struct morceau {
        // The eight bytes after the prefix every name shares, as one number in the names' order:
        // most comparisons end on it without reading the buffer.
        std::uint64_t cle;
        std::size_t debut;
        std::size_t longueur;
    };

    // Every morceau lies inside octets_ by construction.
    std::string_view vue(const morceau& m) const { return {octets_.data() + m.debut, m.longueur}; }

    std::string octets_;
    std::vector<morceau> morceaux_;
};

}  // namespace tagrol::fenetre
