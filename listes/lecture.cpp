// A list's words as the game sees them, as text that the tool can make the same list from.
#include "lecture.h"

#include <algorithm>

#include "affichage_liste.h"
#include "caracteres_refuses.h"
#include "texte.h"

namespace tagrol::listes {

namespace {

// Sent raw to a terminal, such a character could start an escape sequence.
bool est_de_controle(char16_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

}  // namespace

// Only the shape is judged, by size and then by first record; the words are not looked at. The
// empty size must be settled first: 0 passes the multiple test, and an empty premier would then be
// refused for having no digit.
std::string pourquoi_pas_une_serie(std::uint64_t taille, std::string_view premier) {
    if (taille == 0) {
        // The game's empty list.
        return {};
    }
    if (taille % jeu::longueur_enreg != 0) {
        return "ce n'est pas une série : sa taille, " + compter(static_cast<long>(taille), "octet", "octets") +
               ", n'est pas un multiple de " + std::to_string(jeu::longueur_enreg);
    }
    premier = premier.substr(0, jeu::longueur_enreg);
    // One digit anywhere in the record is enough. Cutting premier to one record first keeps digits
    // of later words from counting.
    if (std::none_of(premier.begin(), premier.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return "ce n'est pas une série : son premier enregistrement ne tient aucun chiffre";
    }
    return {};
}

// Tries the outcomes in order, each return leaving its mark in the result: refus, vide,
// pas_une_serie, or the words themselves.
mots_lus lire_mots(const std::string& chemin) {
    const jeu::ouverture_liste ouverture =
        jeu::fichier_liste::ouvrir_ou_dire_pourquoi(texte::depuis_utf8(chemin), jeu::si_absente::refuser);
    mots_lus lus;
    if (!ouverture.liste) {
        lus.refus = ouverture.refus;
        return lus;
    }
    const jeu::fichier_liste& liste = *ouverture.liste;
    // Set as soon as the list is open, so that an empty list or a file that is no series gives an
    // empty text, and only an unopened one gives none.
    lus.texte.emplace();
    if (liste.taille() == 0) {
        lus.vide = true;
        return lus;
    }
    lus.pas_une_serie = pourquoi_pas_une_serie(liste.taille(), liste.lire_enreg(1));
    if (!lus.pas_une_serie.empty()) {
        return lus;
    }
    // Words count from 1 and record 1 holds the count, so word 3 is told as "enregistrement 4 (mot
    // 3)".
    for (int k = 1; k <= liste.nombre_utilisable(); ++k) {
        const std::u16string mot = liste.mot(k);
        const auto controle = std::find_if(mot.begin(), mot.end(), est_de_controle);
        // The first control character condemns the whole word; the following words are still read.
        if (controle != mot.end()) {
            lus.enregistrements_refuses.push_back(
                "enregistrement " + std::to_string(k + 1) + " (mot " + std::to_string(k) +
                ") : " + caractere_invisible(std::u16string_view(&*controle, 1)) + " ; ce mot n'est pas écrit");
            continue;
        }
        *lus.texte += texte::vers_utf8(mot) + "\n";
    }
    return lus;
}

}  // namespace tagrol::listes
