// Scripted stand-ins for the window's dialogs and the random source.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "hasard.h"
#include "hote.h"
#include "plateau.h"

namespace tagrol::essais {

// Both doubles replay queues that a test fills beforehand and record what the game did for later
// assertions. Prompts take their answers from the front of one deque and draws take floats from
// another, in order, while messages and prompt texts pile up in vectors. An exhausted queue yields
// an empty string or 0 instead of failing.
class hote_scripte final : public hote {
public:
    void afficher_message(const std::u16string& texte) override { messages.push_back(texte); }

    std::u16string demander_texte(const std::u16string& invite) override {
        invites.push_back(invite);
        if (reponses.empty()) {
            return {};
        }
        // Taken out before the pop, which destroys the front element.
        std::u16string reponse = reponses.front();
        reponses.pop_front();
        return reponse;
    }

    std::vector<std::u16string> messages;
    std::vector<std::u16string> invites;
    std::deque<std::u16string> reponses;
};

// Plays the values it was given, then 0 forever.
class hasard_scripte final : public hasard {
public:
    float tirer() override {
        if (valeurs.empty()) {
            return 0.0F;
        }
        const float valeur = valeurs.front();
        valeurs.pop_front();
        return valeur;
    }

    void semer_depuis_horloge() override { ++semis; }

    std::deque<float> valeurs;
    int semis = 0;
};

}  // namespace tagrol::essais
