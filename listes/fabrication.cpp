// Making a list from a words file: one word or expression a line, in UTF-8.
#include "fabrication.h"

#include <unordered_map>
#include <unordered_set>

#include "affichage_liste.h"
#include "caracteres_refuses.h"
#include "encodage.h"
#include "fichier_liste.h"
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

std::string enregistrement(std::string texte) {
    texte.resize(jeu::longueur_enreg, ' ');
    return texte;
}

// What is wrong with one character of a words text, and what to do; avant is what the line
// holds before it.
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

probleme sur_la_ligne(const std::string& citation, std::string raison) {
    return {0, 0, citation + " : " + raison, std::move(raison)};
}

class fabricant {
public:
    fabricant(bool sans_accents, long problemes_gardes)
        : sans_accents_(sans_accents), problemes_gardes_(problemes_gardes) {}

    void prendre_ligne(int numero, std::u16string_view ligne) {
        const std::size_t debut = ligne.find_first_not_of(blancs);
        if (debut == std::u16string_view::npos || ligne[debut] == u'#') {
            return;
        }
        const std::size_t fin = ligne.find_last_not_of(blancs) + 1;
        probleme_ici_ = false;
        examiner(numero, ligne.substr(0, fin), debut);
        ++(probleme_ici_ ? lignes_a_corriger_ : mots_jouables_);
    }

    fabrication terminer() {
        if (nombre_mots_ == 0) {
            signaler_a_la_demande(0, 0, [] {
                const std::string texte = "aucun mot : écrivez un mot par ligne";
                return probleme{0, 0, texte, texte};
            });
        }
        fabrication resultat;
        resultat.nombre_mots = nombre_mots_;
        resultat.mots_jouables = mots_jouables_;
        resultat.lignes_a_corriger = lignes_a_corriger_;
        resultat.nombre_problemes = nombre_problemes_;
        if (nombre_problemes_ == 0) {
            resultat.contenu = enregistrement(std::to_string(nombre_mots_));
            for (const std::u16string& mot : mots_) {
                std::string octets;
                for (const char16_t c : mot) {
                    if (const auto octet = texte::vers_windows_1252(c)) {
                        octets += static_cast<char>(*octet);
                    }
                }
                resultat.contenu += enregistrement(octets);
            }
        }
        resultat.problemes = std::move(problemes_);
        return resultat;
    }

private:
    // The line with its blanks at the end cut off; its word starts at debut.
    void examiner(int numero, std::u16string_view ligne, std::size_t debut) {
        const std::u16string_view ecrit = ligne.substr(debut);
        const auto citation = [ecrit] { return citer(ecrit); };
        if (++nombre_mots_ == jeu::mots_par_liste + 1) {
            signaler_a_la_demande(numero, 0, [&] {
                return sur_la_ligne(citation(), "c'est le " + std::to_string(jeu::mots_par_liste + 1) +
                                                    "e mot, et une série en tient " +
                                                    std::to_string(jeu::mots_par_liste) +
                                                    " au plus ; retirez des mots ou faites-en une autre série");
            });
            // The word is not at fault, the list is: it counts among the playable.
            probleme_ici_ = false;
        }

        // A character without a tile stands as one unit that is no space, so that the word can be
        // trimmed again once converted: a combining accent dropped next to a space must not
        // leave that space at the word's end, where the game's reader would drop it.
        constexpr char16_t refuse_ici = u'\uFFFD';
        std::u16string mot;
        bool refuse = false;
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
                    signaler_a_la_demande(numero, colonne, [&] {
                        return sur_la_ligne(citation(),
                                            "le fichier n'a pas pu être lu comme du texte ; enregistrez-le en UTF-8");
                    });
                }
                probleme_ici_ = true;
                refuse = true;
                mot += refuse_ici;
                continue;
            }
            const std::u16string forme = normaliser(caractere, sans_accents_);
            if (!a_une_tuile(forme)) {
                const bool chiffre = sorte_de(caractere) == sorte_de_caractere::chiffre;
                if (deja_dits_.emplace(chiffre ? std::u16string(u"0") : std::u16string(caractere)).second) {
                    signaler_a_la_demande(numero, colonne, [&] {
                        return sur_la_ligne(citation(), message_caractere(caractere, avant, sans_accents_));
                    });
                }
                probleme_ici_ = true;
                refuse = true;
                mot += refuse_ici;
                continue;
            }
            mot += forme;
        }
        const std::size_t premier = mot.find_first_not_of(u' ');
        mot = premier == std::u16string::npos ? std::u16string()
                                              : mot.substr(premier, mot.find_last_not_of(u' ') + 1 - premier);

        if (mot.empty()) {
            signaler_a_la_demande(numero, 0, [&] {
                return sur_la_ligne(citation(),
                                    "une fois les accents retirés, il ne reste rien à jouer ; effacez la ligne");
            });
            return;
        }
        if (mot.size() > static_cast<std::size_t>(jeu::longueur_mot)) {
            signaler_a_la_demande(numero, 0, [&] {
                std::string raison = longueur_de_trop(mot);
                return probleme{0, 0, citation() + " a " + raison, std::move(raison)};
            });
        }
        // Past the cap the list is refused already: a word there is checked on its own, since it
        // can go in no list, and a long file costs no more than a read.
        if (refuse || nombre_mots_ > jeu::mots_par_liste) {
            return;
        }
        const auto place = lignes_.emplace(mot, premiere_ligne{numero, ecrit});
        if (!place.second) {
            const premiere_ligne& premiere = place.first->second;
            signaler_a_la_demande(numero, 0, [&] {
                std::string raison = "déjà à la ligne " + std::to_string(premiere.numero);
                // "Chat" and "chat", "été" and "ete" are one word in the game, but two to the eye.
                if (premiere.ecrit != ecrit) {
                    raison += ", écrit " + citer(premiere.ecrit) + " : les deux font " + citer(mot) + " dans le jeu";
                }
                raison += " ; effacez l'une des deux lignes";
                return probleme{0, 0, citation() + " est " + raison, std::move(raison)};
            });
        }
        mots_.push_back(std::move(mot));
    }

    // A file of nothing but wrong lines must not fill the memory, nor spend its time, on
    // messages nobody reads: a message is made only when it is kept.
    template <typename fabrique>
    void signaler_a_la_demande(int ligne, int colonne, const fabrique& message) {
        probleme_ici_ = true;
        if (++nombre_problemes_ <= problemes_gardes_) {
            probleme p = message();
            p.ligne = ligne;
            p.colonne = colonne;
            problemes_.push_back(std::move(p));
        }
    }

    struct premiere_ligne {
        int numero;
        // As written, its blanks cut off: in the text fabriquer holds till the end.
        std::u16string_view ecrit;
    };

    bool sans_accents_;
    long problemes_gardes_;
    int nombre_mots_ = 0;
    int mots_jouables_ = 0;
    int lignes_a_corriger_ = 0;
    // Whether the line being read has a problem of its own.
    bool probleme_ici_ = false;
    bool octet_brut_dit_ = false;
    // The faults told on the line being read; kept from line to line, as most lines have none.
    std::unordered_set<std::u16string> deja_dits_;
    std::vector<std::u16string> mots_;
    std::unordered_map<std::u16string, premiere_ligne> lignes_;
    std::vector<probleme> problemes_;
    long nombre_problemes_ = 0;
};

}  // namespace

fabrication fabriquer(std::string_view texte, bool sans_accents, long problemes_gardes) {
    texte_decode decode = decoder_texte(texte);
    std::u16string& tout = decode.texte;
    // Some editors start a UTF-8 file with a byte order mark.
    if (tout.starts_with(u'\uFEFF')) {
        tout.erase(0, 1);
    }
    fabricant f(sans_accents, problemes_gardes);
    std::u16string_view reste = tout;
    for (int numero = 1;; ++numero) {
        const std::size_t fin = reste.find(u'\n');
        f.prendre_ligne(numero, reste.substr(0, fin));
        if (fin == std::u16string_view::npos) {
            break;
        }
        reste.remove_prefix(fin + 1);
    }
    fabrication faite = f.terminer();
    faite.windows_1252 = decode.windows_1252;
    return faite;
}

std::string situer(std::string_view nom, const probleme& p) {
    std::string texte(nom);
    if (p.ligne > 0) {
        texte += ", ligne " + std::to_string(p.ligne);
    }
    return texte + " : " + p.texte;
}

}  // namespace tagrol::listes
