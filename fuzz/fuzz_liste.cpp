// Fuzz target: any bytes as the content of a word-list file, read the way the game and the list tool read it.
#include <algorithm>
#include <array>

#include "doublures.h"
#include "fabrication.h"
#include "jeu.h"
#include "lecture.h"
#include "outils_fuzz.h"
#include "texte.h"
#include "verification.h"

namespace {

using namespace tagrol;
using namespace tagrol::texte;
using namespace tagrol::systeme;
using namespace tagrol::listes;
using namespace tagrol::fuzz;
using essais::hasard_balayage;
using essais::hote_muet;

// Record k as the file holds it: what lies past the end reads as spaces.
std::string enreg_attendu(std::string_view contenu, int k) {
    std::string enreg(jeu::longueur_enreg, ' ');
    // Records are numbered from 1, so record k starts k - 1 record lengths in. The test on `debut`
    // must come first, since substr throws when its position lies past the end.
    const std::size_t debut = static_cast<std::size_t>(k - 1) * jeu::longueur_enreg;
    if (debut < contenu.size()) {
        const std::string_view present = contenu.substr(debut, jeu::longueur_enreg);
        std::copy(present.begin(), present.end(), enreg.begin());
    }
    return enreg;
}

// The viewer's bound worked out from the count's text: the whole part of a positive value.
int entier_du_texte(const std::u16string& texte) {
    if (texte.starts_with(u'-')) {
        return 0;
    }
    long entier = 0;
    for (std::size_t i = 0; i < texte.size() && texte[i] != u'.'; ++i) {
        // Capping at one above the limit keeps a long run of digits from overflowing: a capped
        // value times ten is cut back to the cap at the next digit. "2.7" gives 2, and ".5" stops
        // at once with 0.
        entier = std::min<long>(entier * 10 + (texte[i] - u'0'), jeu::mots_par_liste + 1);
    }
    return static_cast<int>(entier);
}

// Opens the list on its own, without the game, and holds its answers against values worked out
// from the raw bytes.
void lire_directement(const std::string& chemin, std::string_view contenu) {
    const std::optional<jeu::fichier_liste> liste = jeu::fichier_liste::ouvrir(depuis_utf8(chemin));
    EXIGER(liste.has_value());

    const int n = liste->nombre_utilisable();
    // Rounded up, so a partial last record counts: one byte more than a full record makes two.
    const std::size_t enregs = (contenu.size() + jeu::longueur_enreg - 1) / jeu::longueur_enreg;
    EXIGER(n >= 0 && n <= jeu::mots_par_liste);
    // Record 1 holds the count, so n words need n + 1 records. An empty file is taken as one
    // record, which leaves room for no word.
    EXIGER(static_cast<std::size_t>(n) + 1 <= std::max<std::size_t>(enregs, 1));
    EXIGER(n <= std::max(liste->nombre().arrondi, 0));
    EXIGER(liste->nombre().arrondi >= INT16_MIN && liste->nombre().arrondi <= INT16_MAX);
    EXIGER(!liste->nombre().texte.empty());
    // The viewer goes by the unrounded count, the draw by the rounded one: at most one apart.
    const int a_montrer = liste->nombre_a_montrer();
    // The smaller of two limits: the count as written, capped at the list's maximum, and the
    // records left after the first. Raising `enregs` to 1 before subtracting keeps the unsigned
    // value from wrapping on an empty file.
    EXIGER(a_montrer ==
           static_cast<int>(std::min<std::size_t>(
               static_cast<std::size_t>(std::min(entier_du_texte(liste->nombre().texte), jeu::mots_par_liste)),
               std::max<std::size_t>(enregs, 1) - 1)));
    EXIGER(a_montrer <= n && a_montrer >= n - 1);

    EXIGER(liste->texte_nombre().size() == 4);
    EXIGER(liste->texte_nombre() == depuis_windows_1252(enreg_attendu(contenu, 1).substr(0, 4)));

    for (int k = 1; k <= n; ++k) {
        const std::string enreg = enreg_attendu(contenu, k + 1);
        EXIGER(liste->lire_enreg(k + 1) == enreg);
        const std::u16string mot = liste->mot(k);
        EXIGER(mot.size() <= static_cast<std::size_t>(jeu::longueur_mot));
        EXIGER(mot.empty() || mot.back() != u' ');
        // The word must be the start of its decoded record: characters may be dropped from the
        // end, not altered or skipped.
        EXIGER(depuis_windows_1252(enreg).starts_with(mot));
    }
    // Past the end and before the start, a record is all padding.
    EXIGER(liste->lire_enreg(static_cast<int>(enregs) + 1) == std::string(jeu::longueur_enreg, ' '));
    EXIGER(liste->lire_enreg(0) == std::string(jeu::longueur_enreg, ' '));
}

// Takes the file through the game in a player's order: start, chooser, series, then rounds until
// the words run out.
void lire_par_le_jeu(const std::string& dossier, const std::string& chemin, std::string_view contenu) {
    hote_muet dialogues;
    hasard_balayage source;
    jeu::jeu partie(dialogues, source);
    partie.demarrer(depuis_utf8(dossier));
    partie.ouvrir_selecteur();
    partie.choisir_serie(depuis_utf8(chemin));
    EXIGER(dialogues.dernier.empty());

    const std::optional<jeu::fichier_liste> liste = jeu::fichier_liste::ouvrir(depuis_utf8(chemin));
    EXIGER(liste.has_value());
    const int n = liste->nombre_utilisable();
    EXIGER(partie.lire_plateau().texte_serie == u"Série: liste : " + nom_visible(liste->texte_nombre()) + u" mots");

    const std::vector<std::u16string> vus = partie.contenu_liste();
    EXIGER(vus.size() == static_cast<std::size_t>(liste->nombre_a_montrer()) + 1);
    EXIGER(vus.front() == liste->nombre().texte);
    for (std::size_t i = 1; i < vus.size(); ++i) {
        const std::string enreg = enreg_attendu(contenu, static_cast<int>(i) + 1);
        EXIGER(vus[i].size() == static_cast<std::size_t>(jeu::longueur_enreg) && visible_tel_quel(vus[i]));
        for (std::size_t j = 0; j < enreg.size(); ++j) {
            const char16_t c = depuis_windows_1252(static_cast<unsigned char>(enreg[j]));
            // A shown character may differ from the file's only where the file's cannot be shown
            // as it is.
            EXIGER(vus[i][j] == c || !visible_tel_quel(std::u16string_view(&c, 1)));
        }
    }

    // Every word once, then the list is used up.
    std::array<bool, jeu::mots_par_liste + 1> tires{};
    int nombre_tires = 0;
    // One turn more than there are words: the last must find the list used up, seen by
    // `langue_au_chat` staying off.
    for (int tirage = 0; tirage <= n; ++tirage) {
        partie.nouvelle_manche();
        const jeu::plateau& p = partie.lire_plateau();
        if (!p.boutons.langue_au_chat) {
            break;
        }
        const std::u16string& mot = partie.lire_etat().mot;
        EXIGER(mot.size() <= static_cast<std::size_t>(jeu::longueur_mot));
        for (int c = jeu::premiere_case; c <= jeu::derniere_case; ++c) {
            EXIGER(p.cases[c] == (c <= static_cast<int>(mot.size()) ? u"*" : u""));
        }
        int nouveaux = 0;
        for (int k = 1; k <= n; ++k) {
            // `tires` is the test's own memory of earlier draws, so a mark in `deja_tire` that is
            // missing from it belongs to the word just drawn.
            if (partie.lire_etat().deja_tire[k] && !tires[k]) {
                EXIGER(liste->mot(k) == mot);
                tires[k] = true;
                ++nouveaux;
            }
        }
        EXIGER(nouveaux == 1);
        ++nombre_tires;
        partie.abandonner();
    }
    EXIGER(nombre_tires == n);
    for (int k = n + 1; k <= jeu::mots_par_liste; ++k) {
        EXIGER(!partie.lire_etat().deja_tire[k]);
    }
    EXIGER(dialogues.dernier == u"le fichier de mots est épuisé");
    EXIGER(partie.lire_etat().parties == n);
}

// What the list tool makes of the file: lire never sends a control character out, and a list
// that verifier finds clean is made again byte for byte from what lire gives.
void lire_par_l_outil(const std::string& chemin, std::string_view contenu) {
    const listes::mots_lus lus = listes::lire_mots(chemin);
    EXIGER(lus.texte.has_value());
    // Decoded first, so that U+0080 to U+009F are tested as characters; as bytes, the same values
    // also occur inside ordinary UTF-8 letters.
    for (const char16_t c : depuis_utf8(*lus.texte)) {
        EXIGER(c == u'\n' || (c >= 0x20 && (c < 0x7F || c > 0x9F)));
    }
    EXIGER(lus.vide == contenu.empty());
    if (listes::verifier(chemin).en_ordre) {
        EXIGER(lus.enregistrements_refuses.empty() && lus.pas_une_serie.empty());
        EXIGER(listes::fabriquer(*lus.texte, false).contenu == contenu);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    static const dossier_fuzz dossier;
    const std::string chemin = dossier.chemin + "/liste";
    const std::string_view contenu(reinterpret_cast<const char*>(donnees), taille);
    ecrire_fichier(chemin, contenu);

    // Counted once the file is written and closed, so a different figure at the end means that one
    // of the three readings did not leave the descriptors as it found them.
    const int descripteurs = nombre_descripteurs();
    lire_directement(chemin, contenu);
    lire_par_le_jeu(dossier.chemin, chemin, contenu);
    lire_par_l_outil(chemin, contenu);
    EXIGER(nombre_descripteurs() == descripteurs);
    return 0;
}
