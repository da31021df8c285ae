// Scripted stand-ins for the window's dialogs and the random source, shared by every test suite.
#pragma once

#include <deque>
#include <random>
#include <string>
#include <vector>

#include "hasard.h"
#include "hote.h"

namespace tagrol::essais {

// Finer than 1/200 from its first value on: step k of this sweep of [0, 1) draws word 1 of any
// list at k = 0, and every word of a list within 256 steps.
constexpr float balayage(unsigned pas) { return (static_cast<float>(pas % 256) + 0.5F) / 256.0F; }

// Keeps only the last message; every prompt is cancelled.
class hote_muet final : public jeu::hote {
public:
    void afficher_message(const std::u16string& texte) override { dernier = texte; }
    std::u16string demander_texte(const std::u16string&) override { return {}; }

    std::u16string dernier;
};

// Records every message and prompt; answers the typed texts it was given, then cancels.
class hote_scripte final : public jeu::hote {
public:
    void afficher_message(const std::u16string& texte) override { messages.push_back(texte); }

    std::u16string demander_texte(const std::u16string& invite) override {
        invites.push_back(invite);
        if (reponses.empty()) {
            return {};
        }
        std::u16string reponse = reponses.front();
        reponses.pop_front();
        return reponse;
    }

    std::vector<std::u16string> messages;
    std::vector<std::u16string> invites;
    std::deque<std::u16string> reponses;
};

// Plays the values it was given, then the sweep.
class hasard_scripte final : public jeu::hasard {
public:
    float tirer() override {
        if (!valeurs.empty()) {
            const float valeur = valeurs.front();
            valeurs.pop_front();
            return valeur;
        }
        return balayage(balayage_++);
    }

    void semer_depuis_horloge() override { ++semis; }

    std::deque<float> valeurs;
    int semis = 0;

private:
    unsigned balayage_ = 0;
};

// The sweep alone, so every word gets drawn and no redraw loop spins.
class hasard_balayage final : public jeu::hasard {
public:
    float tirer() override { return balayage(pas_++); }
    void semer_depuis_horloge() override {}

private:
    unsigned pas_ = 0;
};

// The game's own distribution under a fixed seed: a long session that replays the same.
class hasard_graine final : public jeu::hasard {
public:
    explicit hasard_graine(unsigned graine) : generateur_(graine) {}
    float tirer() override { return loi_(generateur_); }
    void semer_depuis_horloge() override {}

private:
    std::mt19937 generateur_;
    std::uniform_real_distribution<float> loi_{0.0F, 1.0F};
};

}  // namespace tagrol::essais
