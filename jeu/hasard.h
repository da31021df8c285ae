// The random source behind the word draw, and the clock-seeded one the game uses.
#pragma once

#include <random>

namespace tagrol::jeu {

class hasard {
public:
    virtual ~hasard() = default;

    // Uniform in [0, 1); callers still clamp, since float distributions may round up to 1.
    virtual float tirer() = 0;

    virtual void semer_depuis_horloge() = 0;
};

class hasard_horloge final : public hasard {
public:
    float tirer() override;
    void semer_depuis_horloge() override;

private:
    std::mt19937 generateur_;
    std::uniform_real_distribution<float> loi_{0.0F, 1.0F};
};

}  // namespace tagrol::jeu
