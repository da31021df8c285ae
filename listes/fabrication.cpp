// Making a list from a words file: one word or expression a line, in UTF-8.
#include "fabrication.h"

#include <cstdio>
#include <unordered_map>

#include "affichage_liste.h"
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

std::string message_caractere(std::u16string_view caractere, bool sans_accents) {
    if (texte::est_octet_brut(caractere[0])) {
        char octet[8];
        std::snprintf(octet, sizeof octet, "0x%02X", static_cast<unsigned>(caractere[0] - 0xDC00));
        return std::string("l'octet ") + octet + " n'est pas de l'UTF-8 : le fichier doit être enregistré en UTF-8";
    }
    std::string texte = sans_tuile(caractere);
    if (!sans_accents) {
        const std::u16string sans = normaliser(caractere, true);
        if (sans.empty()) {
            texte += " ; sans --strict, il est retiré";
        } else if (sans != normaliser(caractere, false) && a_une_tuile(sans)) {
            texte += " ; sans --strict, il devient " + systeme::entre_guillemets(sans);
        }
    }
    return texte;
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
        if (++nombre_mots_ == jeu::mots_par_liste + 1) {
            signaler(numero, 0,
                     std::to_string(jeu::mots_par_liste + 1) + "e mot : une série en tient " +
                         std::to_string(jeu::mots_par_liste) + " au plus");
        }

        // A character without a tile stands as one unit that is no space, so that the word can be
        // trimmed again once converted: a combining accent dropped next to a space must not
        // leave that space at the word's end, where the game's reader would drop it.
        constexpr char16_t refuse_ici = u'\uFFFD';
        std::u16string mot;
        bool refuse = false;
        int colonne = static_cast<int>(texte::nombre_de_caracteres(ligne.substr(0, debut)));
        for (std::size_t i = debut; i < fin;) {
            const std::u16string_view caractere = ligne.substr(i, texte::longueur_caractere(ligne.substr(i)));
            i += caractere.size();
            ++colonne;
            const std::u16string forme = normaliser(caractere, sans_accents_);
            if (texte::est_octet_brut(caractere[0]) || !a_une_tuile(forme)) {
                signaler_a_la_demande(numero, colonne, [&] { return message_caractere(caractere, sans_accents_); });
                refuse = true;
                mot += refuse_ici;
                continue;
            }
            mot += forme;
        }
        const std::size_t premier = mot.find_first_not_of(u' ');
        mot = premier == std::u16string::npos ? std::u16string()
                                              : mot.substr(premier, mot.find_last_not_of(u' ') + 1 - premier);
        const std::size_t longueur = mot.size();

        if (longueur == 0) {
            signaler(numero, 0, "mot vide");
            return;
        }
        if (longueur > static_cast<std::size_t>(jeu::longueur_mot)) {
            signaler(numero, 0,
                     compter(static_cast<long>(longueur), "caractère", "caractères") + " : un mot en a " +
                         std::to_string(jeu::longueur_mot) + " au plus");
        }
        // Past the cap the list is refused already: a word there is checked on its own, since it
        // can go in no list, and a long file costs no more than a read.
        if (refuse || nombre_mots_ > jeu::mots_par_liste) {
            return;
        }
        const auto place = lignes_.emplace(mot, numero);
        if (!place.second) {
            const int premiere = place.first->second;
            signaler_a_la_demande(numero, 0, [&] {
                return systeme::entre_guillemets(mot) + " est déjà à la ligne " + std::to_string(premiere);
            });
        }
        mots_.push_back(std::move(mot));
    }

    fabrication terminer() {
        if (nombre_mots_ == 0) {
            signaler(0, 0, "aucun mot");
        }
        fabrication resultat;
        resultat.nombre_mots = nombre_mots_;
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
    // A file of nothing but wrong lines must not fill the memory, nor spend its time, on
    // messages nobody reads: a message is made only when it is kept.
    template <typename fabrique>
    void signaler_a_la_demande(int ligne, int colonne, const fabrique& texte) {
        if (++nombre_problemes_ <= problemes_gardes_) {
            problemes_.push_back({ligne, colonne, texte()});
        }
    }
    void signaler(int ligne, int colonne, std::string texte) {
        signaler_a_la_demande(ligne, colonne, [&texte] { return std::move(texte); });
    }

    bool sans_accents_;
    long problemes_gardes_;
    int nombre_mots_ = 0;
    std::vector<std::u16string> mots_;
    std::unordered_map<std::u16string, int> lignes_;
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
    if (p.colonne > 0) {
        texte += ", colonne " + std::to_string(p.colonne);
    }
    return texte + " : " + p.texte;
}

}  // namespace tagrol::listes
