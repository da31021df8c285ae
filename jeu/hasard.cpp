// The clock-seeded random source.
#include "hasard.h"

#include <chrono>

namespace tagrol::jeu {

float hasard_horloge::tirer() { return loi_(generateur_); }

void hasard_horloge::semer_depuis_horloge() {
    const auto maintenant = std::chrono::system_clock::now().time_since_epoch().count();
    // Seeding works modulo 2^32, so only the tick count's low bits matter.
    generateur_.seed(static_cast<std::mt19937::result_type>(maintenant));
    // Later draws then depend on the new seed alone.
    loi_.reset();
}

}  // namespace tagrol::jeu
