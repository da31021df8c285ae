// A word typed by a player, checked, then played as a round that the score ignores.
#include <algorithm>

#include "jeu.h"
#include "texte.h"

namespace tagrol {

namespace {

constexpr std::size_t longueur_minimale = 3;
constexpr std::size_t longueur_maximale = 19;

const std::u16string invite =
    u"\n\nentrez votre mot ou expression \nde 19 lettres au plus\net de 3 lettres au moins\n"
    u"puis appuyez sur entrée      pour valider";

bool est_permis(char16_t c) { return c == u'\'' || c == u'-' || c == u' ' || (c >= u'A' && c <= u'Z'); }

std::optional<std::u16string> refus(const std::u16string& mot) {
    const std::size_t longueur = nombre_de_caracteres(mot);
    if (longueur < longueur_minimale || longueur > longueur_maximale) {
        return u"longueur incorrecte";
    }
    if (!std::all_of(mot.begin(), mot.end(), est_permis)) {
        return u"mot incorrect";
    }
    return std::nullopt;
}

}  // namespace

void jeu::proposer_mot() {
    const std::u16string mot_avant = etat_.mot;
    const std::int16_t propose_avant = etat_.propose;

    etat_.propose = 1;
    boutons_manche();
    etat_.mot = en_majuscules(hote_.demander_texte(invite));

    if (const std::optional<std::u16string> raison = refus(etat_.mot)) {
        // Back to the idle game as it was: the refused text is never played against.
        etat_.mot = mot_avant;
        etat_.propose = propose_avant;
        etat_.fini = 1;
        hote_.afficher_message(*raison);
        boutons_repos();
        return;
    }

    effacer_jeu();
    cacher_mot(etat_.mot.size());
    etat_.motcache.assign(etat_.mot.size(), u'*');
    etat_.fini = 0;
}

}  // namespace tagrol
