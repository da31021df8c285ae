// Making a list from a words file: one word or expression a line, in UTF-8.
#include "fabrication.h"

#include "encodage.h"
#include "fichier_liste.h"
#include "ligne_de_mots.h"
#include "regles_de_serie.h"

namespace tagrol::listes {

namespace {

class fabricant {
public:
    fabricant(bool sans_accents, long problemes_gardes) : lecteur_(sans_accents), problemes_gardes_(problemes_gardes) {}

    void prendre_ligne(int numero, std::u16string_view ligne) {
        // The word past the cap is told before the line's own problems.
        const long place =
            problemes_gardes_ - nombre_problemes_ - (regles_.nombre_mots() == jeu::mots_par_liste ? 1 : 0);
        ligne_de_mots lue = lecteur_.lire(ligne, place);
        if (!lue.compte) {
            return;
        }
        const regles_de_serie::avis avis = regles_.prendre(numero, lue);
        if (avis.au_dela) {
            garder_a_la_demande([&] { return regles_de_serie::au_dela(numero, lue); });
        }
        for (probleme& p : lue.propres) {
            p.ligne = numero;
            problemes_.push_back(std::move(p));
        }
        nombre_problemes_ += lue.nombre_propres;
        if (avis.deja_vu) {
            garder_a_la_demande([&] { return regles_de_serie::deja_vu(numero, lue, *avis.deja_vu); });
        }
        // The word past the cap is not at fault, the list is: it counts among the playable.
        ++(lue.a_corriger() || avis.deja_vu ? lignes_a_corriger_ : mots_jouables_);
        if (avis.dans_la_liste) {
            mots_.push_back(std::move(lue.mot));
        }
    }

    fabrication terminer() {
        if (regles_.nombre_mots() == 0) {
            garder_a_la_demande(sans_aucun_mot);
        }
        fabrication resultat;
        resultat.nombre_mots = regles_.nombre_mots();
        resultat.mots_jouables = mots_jouables_;
        resultat.lignes_a_corriger = lignes_a_corriger_;
        resultat.nombre_problemes = nombre_problemes_;
        if (nombre_problemes_ == 0) {
            resultat.contenu = enregistrement_du_nombre(regles_.nombre_mots());
            for (const std::u16string& mot : mots_) {
                ajouter_enregistrement(resultat.contenu, mot);
            }
        }
        resultat.problemes = std::move(problemes_);
        return resultat;
    }

private:
    // A file of nothing but wrong lines must not fill the memory, nor spend its time, on
    // messages nobody reads: a message is made only when it is kept.
    template <typename fabrique>
    void garder_a_la_demande(const fabrique& message) {
        if (++nombre_problemes_ <= problemes_gardes_) {
            problemes_.push_back(message());
        }
    }

    lecteur_de_lignes lecteur_;
    regles_de_serie regles_;
    long problemes_gardes_;
    int mots_jouables_ = 0;
    int lignes_a_corriger_ = 0;
    std::vector<std::u16string> mots_;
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
