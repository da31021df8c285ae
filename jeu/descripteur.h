// A file descriptor that closes itself: whoever holds it owns it.
#pragma once

#include <unistd.h>

#include <utility>

namespace tagrol::jeu {

class descripteur {
public:
    descripteur() = default;
    // Takes n over; a negative n holds nothing.
    explicit descripteur(int n) : n_(n) {}
    descripteur(descripteur&& autre) noexcept : n_(std::exchange(autre.n_, -1)) {}
    descripteur& operator=(descripteur&& autre) noexcept {
        std::swap(n_, autre.n_);
        return *this;
    }
    descripteur(const descripteur&) = delete;
    descripteur& operator=(const descripteur&) = delete;
    ~descripteur() {
        if (n_ >= 0) {
            ::close(n_);
        }
    }

    int numero() const { return n_; }
    bool ouvert() const { return n_ >= 0; }

private:
    int n_ = -1;
};

}  // namespace tagrol::jeu
