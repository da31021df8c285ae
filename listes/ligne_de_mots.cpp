// One line of a words text read on its own: whether it is a word, the word, and its own problems.
#include "ligne_de_mots.h"

#include "affichage_liste.h"
#include "caracteres_refuses.h"
#include "normalisation.h"
#include "plateau.h"
#include "texte.h"

namespace tagrol::listes {

namespace {

constexpr std::u16string_view blancs = u" \t\r";

bool a_une_tuile(std::u16string_view texte) {
    for (const char16_t c : texte) {
        if (!jeu::tuile_de(c)) {
            return false;
        }
    }
    return true;
}

// What is wrong with one character of a words text, and what to do; avant is what the line holds
// before it.
std::string message_caractere(std::u16string_view caractere, std::u16string_view avant, bool sans_accents) {
    if (!sans_accents) {
        const std::u16string sans = normaliser(caractere, true);
        if (sans.empty()) {
            return (avant.empty() ? std::string("un accent seul") : "l'accent sur " + citer_la_fin(avant, 1)) +
                   " ne se joue pas avec --strict ; sans --strict, il est retiré";
        }
        if (sans != normaliser(caractere, false) && a_une_tuile(sans)) {
            return "la lettre " + citer(caractere) + " ne se joue pas avec --strict ; sans --strict, elle devient " +
                   citer(sans);
        }
    }
    return refus_du_caractere(caractere, avant);
}

// "20 lettres : 19 au plus", counted as the player sees them (œ is two); spaces, apostrophes
// and hyphens take a place in the word too.
std::string longueur_de_trop(const std::u16string& mot) {
    const bool que_des_lettres = mot.find_first_of(u" '-") == std::u16string::npos;
    const bool espaces = mot.find(u' ') != std::u16string::npos;
    return std::to_string(mot.size()) +
           (que_des_lettres ? " lettres"
            : espaces       ? " lettres et signes (les espaces comptent)"
                            : " lettres et signes") +
           " : " + std::to_string(jeu::longueur_mot) + " au plus";
}

}  // namespace

probleme sur_la_ligne(const std::string& citation, std::string raison) {
    return {0, 0, citation + " : " + raison, std::move(raison)};
}

ligne_de_mots lecteur_de_lignes::lire(std::u16string_view ligne, long messages_voulus) {
    ligne_de_mots lue;
    const std::size_t debut = ligne.find_first_not_of(blancs);
    if (debut == std::u16string_view::npos || ligne[debut] == u'#') {
        return lue;
    }
    lue.compte = true;
    ligne = ligne.substr(0, ligne.find_last_not_of(blancs) + 1);
    lue.ecrit = ligne.substr(debut);
    const auto citation = [&lue] { return citer(lue.ecrit); };
    // A file of nothing but wrong lines must not fill the memory, nor spend its time, on
    // messages nobody reads: a message is made only when it is wanted.
    const auto signaler = [&](int colonne, const auto& message) {
        if (++lue.nombre_propres <= messages_voulus) {
            probleme p = message();
            p.colonne = colonne;
            lue.propres.push_back(std::move(p));
        }
    };

    // A character without a tile stands as one unit that is no space, so that the word can be
    // trimmed again once converted: a combining accent dropped next to a space must not
    // leave that space at the word's end, where the game's reader would drop it.
    constexpr char16_t refuse_ici = u'\uFFFD';
    std::u16string& mot = lue.mot;
    // One message for each fault a line has: "r2d2" needs one about digits, not two.
    if (!deja_dits_.empty()) {
        deja_dits_.clear();
    }
    int colonne = static_cast<int>(texte::nombre_de_caracteres(ligne.substr(0, debut)));
    for (std::size_t i = debut; i < ligne.size();) {
        const std::u16string_view caractere = ligne.substr(i, texte::longueur_caractere(ligne.substr(i)));
        const std::u16string_view avant = ligne.substr(debut, i - debut);
        i += caractere.size();
        ++colonne;
        if (texte::est_octet_brut(caractere[0])) {
            // Said once for the file: saved again in UTF-8, all of it reads.
            if (!octet_brut_dit_) {
                octet_brut_dit_ = true;
                signaler(colonne, [&] {
                    return sur_la_ligne(citation(),
                                        "le fichier n'a pas pu être lu comme du texte ; enregistrez-le en UTF-8");
                });
            }
            lue.refusee = true;
            mot += refuse_ici;
            continue;
        }
        const std::u16string forme = normaliser(caractere, sans_accents_);
        if (!a_une_tuile(forme)) {
            const bool chiffre = sorte_de(caractere) == sorte_de_caractere::chiffre;
            if (deja_dits_.emplace(chiffre ? std::u16string(u"0") : std::u16string(caractere)).second) {
                signaler(colonne,
                         [&] { return sur_la_ligne(citation(), message_caractere(caractere, avant, sans_accents_)); });
            }
            lue.refusee = true;
            mot += refuse_ici;
            continue;
        }
        mot += forme;
    }
    const std::size_t premier = mot.find_first_not_of(u' ');
    mot = premier == std::u16string::npos ? std::u16string()
                                          : mot.substr(premier, mot.find_last_not_of(u' ') + 1 - premier);

    if (mot.empty()) {
        signaler(0, [&] {
            return sur_la_ligne(citation(),
                                "une fois les accents retirés, il ne reste rien à jouer ; effacez la ligne");
        });
    } else if (mot.size() > static_cast<std::size_t>(jeu::longueur_mot)) {
        signaler(0, [&] {
            std::string raison = longueur_de_trop(mot);
            return probleme{0, 0, citation() + " a " + raison, std::move(raison)};
        });
    }
    return lue;
}

}  // namespace tagrol::listes
