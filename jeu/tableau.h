// Fixed arrays indexed from a chosen first index, with every access checked.
#pragma once

#include <array>
#include <cstdlib>

namespace tagrol::jeu {

// An index outside the range is a programming error, never a user error:
// stopping at once beats writing beside the array.
template <typename T, int premier, int dernier>
class tableau {
    static_assert(premier <= dernier);

public:
    constexpr T& operator[](int i) { return cases_[position(i)]; }
    constexpr const T& operator[](int i) const { return cases_[position(i)]; }

    constexpr void remplir(const T& valeur) { cases_.fill(valeur); }

    friend bool operator==(const tableau&, const tableau&) = default;

private:
    static constexpr std::size_t position(int i) {
        if (i < premier || i > dernier) {
            std::abort();
        }
        return static_cast<std::size_t>(i - premier);
    }

    std::array<T, dernier - premier + 1> cases_{};
};

}  // namespace tagrol::jeu
