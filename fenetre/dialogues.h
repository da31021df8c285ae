// The game's two modal dialogs, a message and a typed text, owned by the window.
#pragma once

#include <QWidget>
#include <functional>
#include <string>

#include "hote.h"

namespace tagrol::fenetre {

class dialogues final : public jeu::hote {
public:
    // avant runs before each dialog opens, so the board behind it is never stale.
    dialogues(QWidget& fenetre, std::function<void()> avant);

    void afficher_message(const std::u16string& texte) override;
    std::u16string demander_texte(const std::u16string& invite) override;

private:
    QWidget& fenetre_;
    std::function<void()> avant_;
};

}  // namespace tagrol::fenetre
