// What the game needs from its window: a message and a typed text, both modal.
#pragma once

#include <string>

namespace tagrol::jeu {

class hote {
public:
    virtual ~hote() = default;

    // Returns once the player has dismissed the message.
    virtual void afficher_message(const std::u16string& texte) = 0;

    // Empty when the player cancels.
    virtual std::u16string demander_texte(const std::u16string& invite) = 0;
};

}  // namespace tagrol::jeu
