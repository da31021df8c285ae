// A game started on a directory of its own, with scripted dialogs and draws.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "doublures.h"
#include "fichiers.h"
#include "jeu.h"

namespace tagrol::essais {

class Partie : public testing::Test {
protected:
    Partie() : le_jeu(dialogues, source) {}

    // Writes the default list, then starts the game as the window would.
    void demarrer(const std::vector<std::string>& mots) {
        dossier.ecrire_liste("general", mots);
        le_jeu.demarrer(dossier.chemin_texte());
    }

    // The index of the value that draws word k from a list of n.
    void tirer_ensuite(int k, int n) {
        source.valeurs.push_back((static_cast<float>(k) - 0.5F) / static_cast<float>(n));
    }

    void cliquer(const std::u16string& lettres) {
        for (const char16_t c : lettres) {
            le_jeu.jouer_tuile(tuile(c));
        }
    }

    static int tuile(char16_t c) { return jeu::tuile_de(c).value(); }

    const jeu::plateau& vu() const { return le_jeu.lire_plateau(); }
    const jeu::etat_jeu& etat() const { return le_jeu.lire_etat(); }

    std::vector<bool> pieces() const {
        std::vector<bool> visibles;
        for (int i = 0; i <= 8; ++i) {
            visibles.push_back(vu().pieces[i]);
        }
        return visibles;
    }
    std::u16string cases() const {
        std::u16string texte;
        for (int i = 1; i <= 19; ++i) {
            texte += vu().cases[i].empty() ? u"." : vu().cases[i];
        }
        return texte;
    }

    dossier_temporaire dossier;
    hote_scripte dialogues;
    hasard_scripte source;
    jeu::jeu le_jeu;
};

}  // namespace tagrol::essais
