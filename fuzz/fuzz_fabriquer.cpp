// Fuzz target: any bytes as a words file, made into a list and read back the way the game reads it.
#include <algorithm>
#include <optional>
#include <vector>

#include "affichage_liste.h"
#include "encodage.h"
#include "fabrication.h"
#include "fichier_liste.h"
#include "lecture.h"
#include "normalisation.h"
#include "outils_fuzz.h"
#include "texte.h"
#include "verification.h"

namespace {

using namespace tagrol;
using namespace tagrol::texte;
using namespace tagrol::systeme;
using namespace tagrol::listes;
using namespace tagrol::fuzz;

// The 26 letters, space, apostrophe and hyphen: 29 characters, the only ones a converted word may
// hold.
constexpr std::u16string_view tuiles = u"ABCDEFGHIJKLMNOPQRSTUVWXYZ '-";

// With --strict, only a to z, the typographic apostrophe and the dashes change.
std::u16string forme_stricte(char16_t c) {
    if (c == u'’') {
        return u"'";
    }
    if (std::u16string_view(u"‐‑‒–—−").find(c) != std::u16string_view::npos) {
        return u"-";
    }
    return en_majuscules(std::u16string(1, c));
}

std::vector<std::u16string> lignes_de(std::string_view texte) {
    // Read as the tool reads it: UTF-8, or Windows-1252 when it is that and not UTF-8.
    const auto decode = listes::decoder_texte(texte);
    std::u16string_view tout = decode.texte;
    if (tout.starts_with(u'\uFEFF')) {
        tout.remove_prefix(1);
    }
    std::vector<std::u16string> lignes(1);
    for (const char16_t c : tout) {
        if (c == u'\n') {
            lignes.emplace_back();
        } else {
            lignes.back() += c;
        }
    }
    return lignes;
}

std::u16string sans_espaces_autour(const std::u16string& mot) {
    const std::size_t debut = mot.find_first_not_of(u' ');
    // For " AB " the first letter is at 1 and the last at 2, giving a length of 2. Only spaces
    // gives an empty word.
    return debut == std::u16string::npos ? std::u16string() : mot.substr(debut, mot.find_last_not_of(u' ') + 1 - debut);
}

// The words a list must hold, worked out a character at a time; nothing when the text must be refused.
std::optional<std::vector<std::u16string>> mots_attendus(const std::vector<std::u16string>& lignes, bool sans_accents) {
    std::vector<std::u16string> mots;
    for (const std::u16string& ligne : lignes) {
        const std::size_t debut = ligne.find_first_not_of(u" \t\r");
        if (debut == std::u16string::npos || ligne[debut] == u'#') {
            continue;
        }
        const std::size_t fin = ligne.find_last_not_of(u" \t\r") + 1;
        std::u16string mot;
        for (std::size_t i = debut; i < fin; ++i) {
            const char16_t c = ligne[i];
            // A lone unit of a surrogate pair has no tile whichever way it is read.
            const std::u16string forme =
                sans_accents ? listes::normaliser(std::u16string_view(&c, 1), true) : forme_stricte(c);
            if (est_octet_brut(c) || forme.find_first_not_of(tuiles) != std::u16string::npos) {
                return std::nullopt;
            }
            mot += forme;
        }
        // Spaces left at either end by a character that converts to nothing go too.
        mot = sans_espaces_autour(mot);
        if (mot.empty() || mot.size() > static_cast<std::size_t>(jeu::longueur_mot) ||
            std::find(mots.begin(), mots.end(), mot) != mots.end()) {
            return std::nullopt;
        }
        mots.push_back(mot);
    }
    if (mots.empty() || mots.size() > static_cast<std::size_t>(jeu::mots_par_liste)) {
        return std::nullopt;
    }
    return mots;
}

void verifier_refus(const listes::fabrication& faite, const std::vector<std::u16string>& lignes) {
    EXIGER(!faite.problemes.empty());
    EXIGER(faite.problemes.size() ==
           static_cast<std::size_t>(std::min(faite.nombre_problemes, listes::problemes_montres)));
    EXIGER(faite.contenu.empty());
    int precedente = 0;
    for (const listes::probleme& p : faite.problemes) {
        EXIGER(!p.texte.empty());
        EXIGER(p.ligne >= 0 && p.ligne <= static_cast<int>(lignes.size()));
        EXIGER(p.ligne == 0 || p.ligne >= precedente);
        EXIGER(p.colonne >= 0);
        if (p.ligne > 0) {
            EXIGER(static_cast<std::size_t>(p.colonne) <= lignes[static_cast<std::size_t>(p.ligne) - 1].size());
            precedente = p.ligne;
        }
    }
}

void verifier_liste(const listes::fabrication& faite, const std::vector<std::u16string>& mots,
                    const std::string& chemin) {
    EXIGER(faite.problemes.empty());
    EXIGER(faite.nombre_mots == static_cast<int>(mots.size()));
    ecrire_fichier(chemin, faite.contenu);

    const std::optional<jeu::fichier_liste> liste =
        jeu::fichier_liste::ouvrir(depuis_utf8(chemin), jeu::si_absente::refuser);
    EXIGER(liste.has_value());
    EXIGER(liste->taille() == (mots.size() + 1) * jeu::longueur_enreg);
    EXIGER(liste->nombre_utilisable() == static_cast<int>(mots.size()));
    for (int k = 1; k <= liste->nombre_utilisable(); ++k) {
        EXIGER(liste->mot(k) == mots[static_cast<std::size_t>(k) - 1]);
        EXIGER(liste->lire_enreg(k + 1)[jeu::longueur_mot] == ' ');
    }
    EXIGER(listes::verifier(chemin).en_ordre);

    // Its words read back as text make the very same list.
    const listes::mots_lus lus = listes::lire_mots(chemin);
    EXIGER(lus.texte.has_value() && lus.enregistrements_refuses.empty() && lus.pas_une_serie.empty() && !lus.vide);
    EXIGER(listes::fabriquer(*lus.texte, false).contenu == faite.contenu);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    static const dossier_fuzz dossier;
    const std::string chemin = dossier.chemin + "/serie";
    const std::string_view texte(reinterpret_cast<const char*>(donnees), taille);
    const std::vector<std::u16string> lignes = lignes_de(texte);

    const int descripteurs = nombre_descripteurs();
    for (const bool sans_accents : {false, true}) {
        const listes::fabrication faite = listes::fabriquer(texte, sans_accents);
        const std::optional<std::vector<std::u16string>> mots = mots_attendus(lignes, sans_accents);
        if (mots) {
            verifier_liste(faite, *mots, chemin);
        } else {
            verifier_refus(faite, lignes);
        }
    }
    EXIGER(nombre_descripteurs() == descripteurs);
    return 0;
}
