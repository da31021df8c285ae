// What the game will do with a list file, told to whoever wrote it.
#include "verification.h"

#include <algorithm>
#include <map>

#include "affichage_liste.h"
#include "caracteres_refuses.h"
#include "fichier_liste.h"
#include "plateau.h"
#include "texte.h"

namespace tagrol::listes {

namespace {

// Opens a list file, works out what the game would take from it, and returns the findings as lines
// of French text with a verdict. verifier states the stored count, the size and the usable words,
// then checks the file as a whole before going word by word up to the usable count. Faults go
// through signaler, which counts them all but keeps only the first problemes_montres, so the
// verdict rests on the count and not on the lines shown. A file that cannot be opened gives one
// line and no further check.
std::string mot_numero(int k, const std::u16string& mot) {
    return "mot " + std::to_string(k) + (mot.empty() ? "" : ", " + systeme::entre_guillemets(mot));
}

// Good for one call of verifier: the result is moved out at the end and the problem count is never
// set back to zero. The list is held by reference and must outlive this object.
class verificateur {
public:
    explicit verificateur(const jeu::fichier_liste& liste) : liste_(liste) {}

    verification verifier() {
        const std::uint64_t taille = liste_.taille();
        const std::uint64_t enregs = liste_.enregistrements();
        const std::uint64_t tenus = liste_.mots_tenus();
        const int nombre = liste_.nombre().arrondi;
        const int utilises = liste_.nombre_utilisable();

        std::string enregistre = liste_.lire_enreg(1);
        // On a record of spaces alone the search gives npos, and npos + 1 wraps to 0, so the whole
        // string is erased. "12" followed by spaces gives 1 + 1 = 2, and the two digits stay.
        enregistre.erase(enregistre.find_last_not_of(' ') + 1);
        dire("nombre enregistré " + systeme::entre_guillemets(texte::depuis_windows_1252(enregistre)) + ", lu " +
             std::to_string(nombre));
        dire(taille == 0 ? std::string("le fichier est vide")
                         : "le fichier tient " + compter(static_cast<long>(tenus), "mot", "mots") + " en " +
                               compter(static_cast<long>(enregs), "enregistrement", "enregistrements"));
        dire("le jeu utilisera " + compter(utilises, "mot", "mots"));

        // lire then fabriquer must make this very file again, so the count is written as fabriquer writes it.
        if (taille > 0 && enregistre != std::to_string(nombre)) {
            // The comparison is on the text, so a count stored as "012" is told here, since
            // std::to_string never writes a leading zero.
            signaler("le nombre est enregistré " + systeme::entre_guillemets(texte::depuis_windows_1252(enregistre)) +
                     " : fabriquer l'écrit « " + std::to_string(nombre) + " »");
        }
        if (taille % jeu::longueur_enreg != 0) {
            signaler("l'enregistrement " + std::to_string(enregs) +
                     ", le dernier, n'est tenu qu'en partie : " + std::to_string(taille % jeu::longueur_enreg) +
                     " octets sur " + std::to_string(jeu::longueur_enreg));
        }
        // Both sides are made signed: a negative count cast to unsigned would become a huge
        // number.
        if (static_cast<std::int64_t>(nombre) != static_cast<std::int64_t>(tenus)) {
            signaler("le nombre enregistré, " + std::to_string(nombre) + ", n'est pas celui des mots tenus, " +
                     std::to_string(tenus));
        }
        // The smaller of the two counts decides: 500 announced over 10 words held is a mismatch,
        // told above, and not a series that is too long.
        if (std::min<std::uint64_t>(static_cast<std::uint64_t>(std::max(nombre, 0)), tenus) > jeu::mots_par_liste) {
            signaler("plus de " + std::to_string(jeu::mots_par_liste) + " mots : le jeu n'utilise que les " +
                     std::to_string(jeu::mots_par_liste) + " premiers");
        }
        if (utilises == 0) {
            signaler("aucun mot à jouer");
        }
        // Each word with the number where it came first. emplace leaves an existing entry alone,
        // so a third copy is told as a repeat of the first, not of the second.
        std::map<std::u16string, int> vus;
        for (int k = 1; k <= utilises; ++k) {
            verifier_mot(k, vus);
        }

        if (problemes_ > problemes_montres) {
            dire(autres_problemes(problemes_ - problemes_montres));
        }
        resultat_.en_ordre = problemes_ == 0;
        dire(problemes_ == 0 ? std::string("en ordre") : compter(problemes_, "problème", "problèmes"));
        return std::move(resultat_);
    }

private:
    void verifier_mot(int k, std::map<std::u16string, int>& vus) {
        const std::u16string mot = liste_.mot(k);
        // Record 1 holds the count, so word 1 is in record 2.
        const char vingtieme = liste_.lire_enreg(k + 1)[jeu::longueur_mot];
        if (vingtieme != ' ') {
            signaler(mot_numero(k, mot) + " : le 20e octet, " +
                     systeme::entre_guillemets(
                         std::u16string(1, texte::depuis_windows_1252(static_cast<unsigned char>(vingtieme)))) +
                     ", n'est pas une espace ; le jeu l'ignore");
        }
        // Stops here because front() below needs a character, and because two empty words would
        // otherwise also be told as repeats.
        if (mot.empty()) {
            signaler(mot_numero(k, mot) + " : mot vide");
            return;
        }
        if (mot.front() == u' ') {
            signaler(mot_numero(k, mot) + " : il commence par une espace, que lire puis fabriquer retireraient");
        }
        // One line for each fault: "CM2 CE1" needs one about digits.
        std::vector<std::string> dits;
        for (const char16_t c : mot) {
            if (!jeu::tuile_de(c)) {
                std::string refus = ne_se_joue_pas(std::u16string_view(&c, 1));
                if (std::find(dits.begin(), dits.end(), refus) == dits.end()) {
                    signaler(mot_numero(k, mot) + " : " + refus + ", ce mot ne peut jamais être découvert");
                    dits.push_back(std::move(refus));
                }
            }
        }
        const auto [deja, nouveau] = vus.emplace(mot, k);
        if (!nouveau) {
            signaler(mot_numero(k, mot) + " : déjà le mot " + std::to_string(deja->second));
        }
    }

    void dire(std::string ligne) { resultat_.lignes.push_back(std::move(ligne)); }
    // The count goes up before the limit is tested, so problems past it still weigh on the verdict
    // and on the number of others told.
    void signaler(std::string ligne) {
        if (++problemes_ <= problemes_montres) {
            dire(std::move(ligne));
        }
    }

    const jeu::fichier_liste& liste_;
    verification resultat_;
    long problemes_ = 0;
};

}  // namespace

verification verifier(const std::string& chemin) {
    const jeu::ouverture_liste ouverture =
        jeu::fichier_liste::ouvrir_ou_dire_pourquoi(texte::depuis_utf8(chemin), jeu::si_absente::refuser);
    if (!ouverture.liste) {
        return {{"illisible : " + raison(ouverture.refus)}, false};
    }
    // The temporary refers to the list inside ouverture, which lives until this function returns.
    return verificateur(*ouverture.liste).verifier();
}

}  // namespace tagrol::listes
