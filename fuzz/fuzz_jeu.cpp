// Fuzz target: any bytes as a session of clicks, typed words, draws and list files changing underfoot.
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <limits>

#include "doublures.h"
#include "jeu.h"
#include "messages.h"
#include "outils_fuzz.h"
#include "texte.h"

namespace {

using namespace tagrol;
using namespace tagrol::fuzz;

namespace fs = std::filesystem;

// Enough to reach a loss, a win and a used-up list many times, few enough to stay fast.
constexpr int pas_maximum = 2000;
constexpr std::size_t taille_liste_maximale = 4200;

// The draw source the fuzz bytes steer, with the values a float source should never give.
class hasard_fuzz final : public jeu::hasard {
public:
    explicit hasard_fuzz(flux_octets& flux) : flux_(flux) {}

    float tirer() override {
        // Once the bytes run out, a sweep finer than 1/200 reaches every word: no draw spins.
        if (flux_.vide()) {
            return essais::balayage(balayage_++);
        }
        const std::uint8_t choix = flux_.octet();
        switch (choix % 16) {
            case 0:
                return 0.0F;
            case 1:
                return 1.0F;
            case 2:
                return 1.5F;
            case 3:
                return -0.25F;
            case 4:
                return std::numeric_limits<float>::quiet_NaN();
            case 5:
                return std::numeric_limits<float>::infinity();
            case 6:
                return -std::numeric_limits<float>::infinity();
            case 7:
                return std::nextafter(1.0F, 0.0F);
            case 8:
                return -0.0F;
            case 9:
                return std::numeric_limits<float>::denorm_min();
            case 10:
                return 1e30F;
            case 11: {
                const std::uint32_t bits = (static_cast<std::uint32_t>(flux_.mot16()) << 16) | flux_.mot16();
                float valeur = 0;
                static_assert(sizeof valeur == sizeof bits);
                std::memcpy(&valeur, &bits, sizeof valeur);
                return valeur;
            }
            default:
                return static_cast<float>(flux_.octet()) / 256.0F;
        }
    }
    void semer_depuis_horloge() override {}

private:
    flux_octets& flux_;
    unsigned balayage_ = 0;
};

bool commence_par(const std::u16string& texte, std::u16string_view debut) { return texte.starts_with(debut); }

// The messages that end with the word of the round.
constexpr std::array<std::u16string_view, 3> fins_de_manche = {jeu::messages::gagne, jeu::messages::perdu,
                                                               jeu::messages::langue_au_chat};

// Types what the bytes say, and checks that every message is one the game can give, what it
// takes from a file or a name shown with nothing that could act on the text.
class hote_fuzz final : public jeu::hote {
public:
    explicit hote_fuzz(flux_octets& flux) : flux_(flux) {}

    void afficher_message(const std::u16string& texte) override {
        ++messages;
        if (std::ranges::find(jeu::messages::entiers, texte) != jeu::messages::entiers.end()) {
            return;
        }
        if (commence_par(texte, jeu::messages::illisible)) {
            EXIGER(texte::visible_tel_quel(std::u16string_view(texte).substr(jeu::messages::illisible.size())));
            return;
        }
        for (const std::u16string_view debut : fins_de_manche) {
            if (commence_par(texte, debut)) {
                // The word as played, one shown character for each of its own.
                const std::u16string_view vu = std::u16string_view(texte).substr(debut.size());
                EXIGER(partie != nullptr);
                const std::u16string& mot = partie->lire_etat().mot;
                EXIGER(vu.size() == mot.size() && texte::visible_tel_quel(vu));
                for (std::size_t i = 0; i < mot.size(); ++i) {
                    EXIGER(!texte::caractere_visible(mot[i]) || vu[i] == mot[i]);
                }
                return;
            }
        }
        EXIGER(false);
    }

    std::u16string demander_texte(const std::u16string&) override {
        std::u16string texte;
        const int longueur = flux_.octet() % 32;
        for (int i = 0; i < longueur; ++i) {
            const std::uint8_t octet = flux_.octet();
            // Mostly bytes as characters; now and then any 16-bit unit, surrogates included.
            texte += octet >= 0xF0 ? static_cast<char16_t>(flux_.mot16()) : static_cast<char16_t>(octet);
        }
        return texte;
    }

    long messages = 0;
    const jeu::jeu* partie = nullptr;

private:
    flux_octets& flux_;
};

struct scene {
    std::string dossier;
    std::array<std::string, 3> listes{"general", "a", "b"};
};

void remplacer(const std::string& nom, flux_octets& flux) {
    std::error_code erreur;
    fs::remove_all(nom, erreur);
    switch (flux.octet() % 4) {
        case 0:
            ecrire_fichier(nom, flux.octets(flux.mot16() % taille_liste_maximale));
            break;
        case 1:
            break;
        case 2:
            ::mkdir(nom.c_str(), 0755);
            break;
        default:
            ::mkfifo(nom.c_str(), 0644);
            break;
    }
}

// A directory whose name is not UTF-8, holding a link to the list general beside it: a
// program started there reads that list, or is refused it once general is gone.
constexpr const char* dossier_hors_utf8 = "inv\xE9lide";
// A link to nothing: no operation may ever make its target.
constexpr const char* lien_pendant = "lien";
constexpr const char* cible_absente = "nulle_part";

// The names the chooser could hand over, and a few it could not.
std::u16string nom_choisi(const scene& s, std::uint8_t choix) {
    switch (choix % 19) {
        case 0:
            return u"general";
        case 1:
            return u"a";
        case 2:
            return u"b";
        case 3:
            return u"rep";
        case 4:
            return u"fifo";
        case 5:
            return u"absent";
        case 6:
            return texte::depuis_utf8(s.dossier + "/a");
        case 7:
            return u"rep/../b";
        case 8:
            return u"";
        case 9:
            return u"sous\\a";
        case 10:
            return u"s\u00E9rie";
        case 11:
            return u"\xD800";
        case 12:
            return u"\U0001F600";
        case 13:
            // Missing, in a directory that is missing too: nothing can be created.
            return u"manque/liste";
        case 14:
            return u"general/x";
        case 15:
            return std::u16string(300, u'n');
        case 16:
            return texte::depuis_utf8(lien_pendant);
        case 17:
            return texte::depuis_utf8(std::string(dossier_hors_utf8) + "/general");
        default:
            // Characters that would break or reorder the series label.
            return u"\u202Estom\n1\u2066";
    }
}

int tuile(std::uint8_t choix) {
    if (choix < 232) {
        return choix % 29;
    }
    constexpr std::array<int, 8> hors_plage = {
        -1, 29, 30, -29, 1000, -1000, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    return hors_plage[choix % hors_plage.size()];
}

std::u16string score(int gagnees, int parties) {
    return texte::en_decimal(gagnees) + u"/" + texte::en_decimal(parties);
}

// Free play calls any operation at any time; otherwise only what a visible element allows.
void verifier(const jeu::jeu& partie, bool libre) {
    const jeu::etat_jeu& e = partie.lire_etat();
    const jeu::plateau& p = partie.lire_plateau();

    EXIGER(e.ratees >= 0 && e.ratees < jeu::ratees_pour_perdre);
    EXIGER(e.mot_cache.size() == e.mot.size());
    EXIGER(e.mot.size() <= static_cast<std::size_t>(jeu::longueur_mot));
    EXIGER(e.gagnees >= 0 && e.gagnees <= e.parties && e.parties <= jeu::compteur_maximal);
    const std::size_t coupure = e.fichier.find_last_of(u"\\/");
    EXIGER(e.serie == (coupure == std::u16string::npos ? e.fichier : e.fichier.substr(coupure + 1)));
    EXIGER(commence_par(p.texte_serie, u"Série: "));
    // Past the first draw the label is "Série: ", the name, " : ", four characters of the list, " mots":
    // the name as long as the real one, and nothing in the whole label that would break or reorder it.
    const std::u16string_view avant_nom = u"Série: ";
    const std::size_t autour_du_nom =
        avant_nom.size() + std::u16string_view(u" : ").size() + 4 + std::u16string_view(u" mots").size();
    if (p.texte_serie != jeu::plateau().texte_serie) {
        EXIGER(p.texte_serie.size() == autour_du_nom + e.serie.size());
        EXIGER(texte::visible_tel_quel(p.texte_serie));
    }
    for (int c = jeu::premiere_case; c <= jeu::derniere_case; ++c) {
        EXIGER(texte::visible_tel_quel(p.cases[c]));
    }

    const bool repos = p.boutons == jeu::boutons_au_repos;
    const bool manche = p.boutons == jeu::boutons_en_manche;
    EXIGER(repos || manche);

    for (int i = jeu::premiere_tuile; i <= jeu::derniere_tuile; ++i) {
        EXIGER(p.tuiles[i].empty() || p.tuiles[i] == std::u16string(1, jeu::lettre_de_tuile(i)));
    }

    if (manche) {
        EXIGER(!e.manche_finie);
        for (int i = jeu::premiere_piece; i < jeu::piece_sol; ++i) {
            EXIGER(p.pieces[i] == (i - jeu::premiere_piece < e.ratees));
        }
        EXIGER(p.pieces[jeu::piece_sol]);
        for (int c = jeu::premiere_case; c <= jeu::derniere_case; ++c) {
            const auto position = static_cast<std::size_t>(c - jeu::premiere_case);
            const std::u16string attendu = position < e.mot.size() ? std::u16string(1, e.mot_cache[position]) : u"";
            EXIGER(p.cases[c] == attendu);
        }
        for (std::size_t i = 0; i < e.mot.size(); ++i) {
            EXIGER(e.mot_cache[i] == u'*' || e.mot_cache[i] == e.mot[i]);
        }
    }

    if (!libre) {
        if (repos) {
            EXIGER(p.score == score(e.gagnees, e.parties));
        } else {
            // A computer round is counted when it starts and shown when it ends.
            EXIGER(p.score == score(e.gagnees, e.parties) ||
                   (e.genre != jeu::genre_manche::proposee && p.score == score(e.gagnees, e.parties - 1)));
        }
        if (repos && !e.manche_finie) {
            EXIGER(e.mot.empty());
        }
    }
}

void preparer(scene& s, flux_octets& flux) {
    std::vector<fs::path> restes;
    for (const auto& entree : fs::directory_iterator(s.dossier)) {
        restes.push_back(entree.path());
    }
    for (const fs::path& reste : restes) {
        fs::remove_all(reste);
    }
    for (const std::string& nom : s.listes) {
        ecrire_fichier(nom, flux.octets(flux.mot16() % taille_liste_maximale));
    }
    ::mkdir("rep", 0755);
    ::mkdir("sous", 0755);
    ::mkfifo("fifo", 0644);
    ::mkdir(dossier_hors_utf8, 0755);
    EXIGER(::symlink("../general", (std::string(dossier_hors_utf8) + "/general").c_str()) == 0);
    EXIGER(::symlink(cible_absente, lien_pendant) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    // Names from the chooser are relative to the current directory, as in the game; the
    // fuzzer's own relative paths (corpus, artefacts) need it back once the input is done.
    static const dossier_fuzz dossier;
    static const int origine = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    EXIGER(origine >= 0);
    EXIGER(::chdir(dossier.chemin.c_str()) == 0);

    flux_octets flux(donnees, taille);
    const std::uint8_t mode = flux.octet();
    const bool libre = (mode & 1) != 0;
    // The program's directory: the scratch directory, or the one in it that is not UTF-8.
    const std::string programme = (mode & 2) != 0 ? dossier.chemin + "/" + dossier_hors_utf8 : dossier.chemin;
    scene s{dossier.chemin};
    preparer(s, flux);

    hote_fuzz dialogues(flux);
    hasard_fuzz source(flux);
    jeu::jeu partie(dialogues, source);
    dialogues.partie = &partie;
    const int descripteurs = nombre_descripteurs();
    partie.demarrer(texte::depuis_utf8(programme));
    verifier(partie, libre);

    for (int pas = 0; pas < pas_maximum && !flux.vide(); ++pas) {
        const jeu::plateau& p = partie.lire_plateau();
        const std::uint8_t operation = flux.octet();
        switch (operation % 9) {
            case 0:
                if (libre || p.boutons.mot_ordinateur) partie.nouvelle_manche();
                break;
            case 1:
            case 2:
                partie.jouer_tuile(tuile(flux.octet()));
                break;
            case 3:
                if (libre || p.boutons.langue_au_chat) partie.abandonner();
                break;
            case 4:
                if (libre || p.boutons.proposer_mot) partie.proposer_mot();
                break;
            case 5:
                if (libre || p.boutons.changer_serie) partie.ouvrir_selecteur();
                break;
            case 6: {
                const std::u16string nom = nom_choisi(s, flux.octet());
                if (libre || p.selecteur.visible) partie.choisir_serie(nom);
                break;
            }
            case 7: {
                const std::vector<std::u16string> vus = partie.contenu_liste();
                EXIGER(!vus.empty() && vus.size() <= static_cast<std::size_t>(jeu::mots_par_liste) + 1);
                for (const std::u16string& vu : vus) {
                    const std::size_t debut =
                        commence_par(vu, jeu::messages::illisible) ? jeu::messages::illisible.size() : 0;
                    EXIGER(texte::visible_tel_quel(std::u16string_view(vu).substr(debut)));
                }
                break;
            }
            default:
                remplacer(s.listes[flux.octet() % s.listes.size()], flux);
                break;
        }
        EXIGER(nombre_descripteurs() == descripteurs);
        verifier(partie, libre);
    }
    // Nothing in the session removes it: checked once, it holds for every step.
    struct stat cible {};
    EXIGER(::lstat(cible_absente, &cible) != 0);
    EXIGER(::fchdir(origine) == 0);
    return 0;
}
