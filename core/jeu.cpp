// The game's state: start-up, the board reset, the two button sets and the score text.
#include "jeu.h"

#include "texte.h"

namespace tagrol {

// Rules are kept in etat_ and what the window shows in plateau_, which these helpers overwrite in
// place. cacher_mot touches only the word's own cells, so effacer_jeu has to blank the row before
// it.
jeu::jeu(hote& dialogues, hasard& source) : hote_(dialogues), hasard_(source) {}

void jeu::Form_Load(const std::u16string& dossier) {
    plateau_.File1.actif = false;
    plateau_.File1.visible = false;
    hasard_.semer_depuis_horloge();
    remplir_tuiles();
    etat_.serie = u"general";
    etat_.deja.remplir(0);
    etat_.fichier = dossier;
    // The empty test comes first because back() needs a character; "/jeux" and "/jeux/" both give
    // "/jeux/general".
    if (dossier.empty() || dossier.back() != u'/') {
        etat_.fichier += u'/';
    }
    etat_.fichier += u"general";
}

void jeu::effacer_jeu() {
    etat_.erreurs = -1;
    for (int i = premiere_piece; i <= derniere_piece; ++i) {
        // Leaves piece_sol alone set, whatever the last round had shown.
        plateau_.Forme1[i] = i == piece_sol;
    }
    remplir_tuiles();
    plateau_.Etiquette2.remplir(u"");
}

void jeu::remplir_tuiles() {
    for (int i = premiere_tuile; i <= derniere_tuile; ++i) {
        plateau_.prop[i] = std::u16string(1, lettre_de_tuile(i));
    }
}

void jeu::boutons_repos() {
    plateau_.nouveau = true;
    plateau_.Changer = true;
    plateau_.proposer = true;
    plateau_.Langue = false;
    plateau_.Terminer = true;
}

// Exact opposite of boutons_repos on the same five flags: a flag set in only one would keep its
// old value after the switch.
void jeu::boutons_manche() {
    plateau_.nouveau = false;
    plateau_.Changer = false;
    plateau_.proposer = false;
    plateau_.Terminer = false;
    plateau_.Langue = true;
}

void jeu::ecrire_score() { plateau_.SCOREVALEUR = en_decimal(etat_.gagnees) + u"/" + en_decimal(etat_.parties); }

void jeu::cacher_mot(std::size_t longueur) {
    // A length of 5 fills premiere_case to premiere_case + 4.
    for (int p = premiere_case; p < premiere_case + static_cast<int>(longueur); ++p) {
        plateau_.Etiquette2[p] = u"*";
    }
}

}  // namespace tagrol
