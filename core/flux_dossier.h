// A directory stream that closes itself: whoever holds it owns it.
#pragma once

#include <dirent.h>

#include <utility>

namespace tagrol {

class flux_dossier {
public:
    flux_dossier() = default;
    // Takes flux over; a null flux holds nothing.
    explicit flux_dossier(DIR* flux) : flux_(flux) {}
    flux_dossier(flux_dossier&& autre) noexcept : flux_(std::exchange(autre.flux_, nullptr)) {}
    flux_dossier& operator=(flux_dossier&& autre) noexcept {
        std::swap(flux_, autre.flux_);
        return *this;
    }
    flux_dossier(const flux_dossier&) = delete;
    flux_dossier& operator=(const flux_dossier&) = delete;
    ~flux_dossier() {
        if (flux_ != nullptr) {
            ::closedir(flux_);
        }
    }

    DIR* flux() const { return flux_; }
    bool ouvert() const { return flux_ != nullptr; }

private:
    DIR* flux_ = nullptr;
};

}  // namespace tagrol
