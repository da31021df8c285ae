// The game's state: start-up, the board reset and the score text.
#include "jeu.h"

#include "texte.h"

namespace tagrol::jeu {

jeu::jeu(hote& dialogues, hasard& source) : hote_(dialogues), hasard_(source) {}

void jeu::demarrer(const std::u16string& dossier) {
    plateau_.selecteur.visible = false;
    hasard_.semer_depuis_horloge();
    remplir_tuiles();
    etat_.serie = u"general";
    etat_.deja_tire.remplir(false);
    // No directory known, no default list: one made at the root or in the current directory
    // would be somewhere the game's own file is not.
    if (dossier.empty()) {
        etat_.fichier.clear();
        return;
    }
    etat_.fichier = dossier;
    if (dossier.back() != u'/') {
        etat_.fichier += u'/';
    }
    etat_.fichier += u"general";
}

void jeu::effacer_jeu() {
    etat_.ratees = 0;
    for (int i = premiere_piece; i <= derniere_piece; ++i) {
        plateau_.pieces[i] = i == piece_sol;
    }
    remplir_tuiles();
    plateau_.cases.remplir(u"");
}

void jeu::remplir_tuiles() {
    for (int i = premiere_tuile; i <= derniere_tuile; ++i) {
        plateau_.tuiles[i] = std::u16string(1, lettre_de_tuile(i));
    }
}

void jeu::ecrire_score() {
    plateau_.score = texte::en_decimal(etat_.gagnees) + u"/" + texte::en_decimal(etat_.parties);
}

void jeu::cacher_mot(std::size_t longueur) {
    for (int p = premiere_case; p < premiere_case + static_cast<int>(longueur); ++p) {
        // A character, not a literal: GCC 12 warns falsely (-Wrestrict) on assigning the literal here.
        plateau_.cases[p].assign(1, u'*');
    }
}

}  // namespace tagrol::jeu
