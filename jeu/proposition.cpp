// A word typed by a player, checked, then played as a round that the score ignores.
#include <algorithm>

#include "jeu.h"
#include "messages.h"
#include "texte.h"

namespace tagrol::jeu {

namespace {

constexpr std::size_t longueur_minimale = 3;
constexpr std::size_t longueur_maximale = 19;

bool est_permis(char16_t c) { return c == u'\'' || c == u'-' || c == u' ' || (c >= u'A' && c <= u'Z'); }

std::optional<std::u16string> refus(const std::u16string& mot) {
    const std::size_t longueur = texte::nombre_de_caracteres(mot);
    if (longueur < longueur_minimale || longueur > longueur_maximale) {
        return std::u16string(messages::longueur_incorrecte);
    }
    if (!std::all_of(mot.begin(), mot.end(), est_permis)) {
        return std::u16string(messages::mot_incorrect);
    }
    return std::nullopt;
}

}  // namespace

void jeu::proposer_mot() {
    const std::u16string mot_avant = etat_.mot;
    const genre_manche genre_avant = etat_.genre;

    etat_.genre = genre_manche::proposee;
    plateau_.boutons = boutons_en_manche;
    etat_.mot = texte::en_majuscules(hote_.demander_texte(std::u16string(messages::invite_mot)));

    if (const std::optional<std::u16string> raison = refus(etat_.mot)) {
        // Back to the idle game as it was: the refused text is never played against.
        etat_.mot = mot_avant;
        etat_.genre = genre_avant;
        etat_.manche_finie = true;
        hote_.afficher_message(*raison);
        plateau_.boutons = boutons_au_repos;
        return;
    }

    effacer_jeu();
    cacher_mot(etat_.mot.size());
    etat_.mot_cache.assign(etat_.mot.size(), u'*');
    etat_.manche_finie = false;
}

}  // namespace tagrol::jeu
