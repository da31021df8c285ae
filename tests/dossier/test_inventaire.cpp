// The folder's inventory: every series with the state the editor shows, each file opened once.
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <map>
#include <thread>

#include "aides_dossier.h"
#include "inventaire.h"
#include "registre.h"

namespace tagrol::dossier {
namespace {

using essais::liste;

std::string etat_dit(etat_serie etat) {
    switch (etat) {
        case etat_serie::jouable:
            return "jouable";
        case etat_serie::problemes:
            return "problemes";
        case etat_serie::texte_a_faire:
            return "texte_a_faire";
        case etat_serie::livree:
            return "livree";
        case etat_serie::livree_masquee:
            return "livree_masquee";
        case etat_serie::pas_une_serie:
            return "pas_une_serie";
        case etat_serie::nom_a_corriger:
            return "nom_a_corriger";
    }
    return "?";
}

// One line a series: its name, state, words, problems, series (S) and text (T), the name a
// rename would give it and the file it would rename.
std::vector<std::string> decrire(const std::vector<serie_inventoriee>& series) {
    std::vector<std::string> lignes;
    for (const serie_inventoriee& s : series) {
        lignes.push_back(s.nom + "|" + etat_dit(s.etat) + "|" + std::to_string(s.nombre_mots) + "|" +
                         std::to_string(s.nombre_problemes) + "|" + (s.a_une_serie ? "S" : "") +
                         (s.a_un_texte ? "T" : "") + "|" + s.nom_corrige + "|" + s.fichier);
    }
    return lignes;
}

class Inventaire : public dossier_essai {
protected:
    std::vector<serie_inventoriee> inventaire() const {
        const std::optional<dossier_ouvert> d = dossier_ouvert::ouvrir(series().string());
        EXPECT_TRUE(d);
        return d ? inventorier(*d, livrees) : std::vector<serie_inventoriee>();
    }
    // A shipped series linked as a start links it.
    void lier(const std::string& nom) const { fs::create_symlink(fs::path(livrees.dossier_jeu) / nom, ici(nom)); }
};

TEST_F(Inventaire, ChaqueSerieASonEtat) {
    ecrire("arbres.txt", "chêne\n");
    ecrire("arbres", liste({"CHENE"}));
    ecrire("fleurs.txt", "rose\n2 tulipes\n");
    ecrire("fleurs", liste({"ROSE"}));
    ecrire("fruits.txt", "pomme\npoire\n");
    ecrire("legumes.txt", "chou\n");
    ecrire("legumes", liste({"CAROTTE"}));
    // Words saved without their .txt: the chooser offers the file, and it is no series.
    ecrire("poissons", "carpe\nbrochet\n");
    ecrire("insectes.TXT", "fourmi\n");
    // A control character in a name to correct: shown with a stand-in, renamed by its real name.
    ecrire("a\x01z.TXT", "fourmi\n");
    // The game's empty list, and a count above the words held: the game plays the words held.
    ecrire("vide", "");
    ecrire("court", liste("5", {"UN", "DEUX"}));
    livrer("plantes", {"ROSE", "TULIPE"});
    lier("plantes");
    livrer("general", {"MOT"});
    {
        // Linked once, since taken out: masked.
        const std::optional<dossier_ouvert> d = dossier_ouvert::ouvrir(series().string());
        registre r = registre::charger(*d);
        r.connaitre_livree("general");
        ASSERT_TRUE(r.enregistrer(*d));
    }
    // What the chooser never offers.
    fs::create_directory(ici("dossier"));
    ASSERT_EQ(::mkfifo(ici("tube").c_str(), 0600), 0);
    fs::create_symlink(ici("nulle-part"), ici("mort"));
    ecrire("oiseaux.problemes.txt", "x\n");
    ecrire(".cache", "x\n");

    EXPECT_EQ(decrire(inventaire()), (std::vector<std::string>{
                                         "arbres|jouable|1|0|ST||",
                                         "a\u2401z.TXT|nom_a_corriger|0|0||a\x01z.txt|a\x01z.TXT",
                                         "court|jouable|2|0|S||",
                                         "fleurs|problemes|1|1|ST||",
                                         "fruits|texte_a_faire|2|0|T||",
                                         "general|livree_masquee|0|0|||",
                                         "insectes.TXT|nom_a_corriger|0|0||insectes.txt|insectes.TXT",
                                         "legumes|texte_a_faire|1|0|ST||",
                                         "plantes|livree|2|0|S||",
                                         "poissons|pas_une_serie|0|0|S|poissons.txt|poissons",
                                         "vide|jouable|0|0|S||",
                                     }));
}

TEST_F(Inventaire, UnLienDuLanceurAvecUnTexteEstAEnregistrer) {
    // The start replaces the launcher's link by the series the text makes, whatever it holds.
    livrer("plantes", {"ROSE"});
    lier("plantes");
    ecrire("plantes.txt", "rose\n");
    EXPECT_EQ(decrire(inventaire()), std::vector<std::string>{"plantes|texte_a_faire|1|0|ST||"});
}

// Every open of a name in these folders while f runs.
template <typename fonction>
std::map<std::string, int> ouvertures_pendant(std::initializer_list<fs::path> dossiers, const fonction& f) {
    const int veille = ::inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    EXPECT_GE(veille, 0);
    for (const fs::path& dossier : dossiers) {
        // Closes watched too: two opens in a row would otherwise come as one event.
        EXPECT_GE(::inotify_add_watch(veille, dossier.c_str(), IN_OPEN | IN_CLOSE), 0);
    }
    f();
    std::map<std::string, int> ouvertures;
    alignas(inotify_event) std::array<char, 65536> tampon{};
    for (ssize_t lus = 0; (lus = ::read(veille, tampon.data(), tampon.size())) > 0;) {
        for (ssize_t i = 0; i < lus;) {
            const auto* evenement = reinterpret_cast<const inotify_event*>(tampon.data() + i);
            // The directory's own listing comes without a name.
            if (evenement->len > 0 && (evenement->mask & IN_OPEN) != 0) {
                ++ouvertures[evenement->name];
            }
            i += static_cast<ssize_t>(sizeof(inotify_event) + evenement->len);
        }
    }
    ::close(veille);
    return ouvertures;
}

// The editor lists the folder each time it changes: each file is opened once, however many rules
// it is read for.
TEST_F(Inventaire, ChaqueFichierEstOuvertUneFois) {
    ecrire("arbres.txt", "chêne\n");
    ecrire("arbres", liste({"CHENE"}));
    ecrire("fruits.txt", "pomme\n");
    ecrire("court", liste({"UN"}));
    ecrire("poissons", "carpe\nbrochet\n");
    ecrire("fleurs.txt", "2 tulipes\n");
    ecrire("fleurs", liste({"ROSE"}));
    livrer("plantes", {"ROSE"});
    lier("plantes");

    const std::map<std::string, int> ouvertures =
        ouvertures_pendant({series(), livrees.dossier_jeu}, [this] { EXPECT_EQ(inventaire().size(), 6U); });
    EXPECT_EQ(ouvertures, (std::map<std::string, int>{{"arbres", 1},
                                                      {"arbres.txt", 1},
                                                      {"court", 1},
                                                      {"fleurs", 1},
                                                      {"fleurs.txt", 1},
                                                      {"fruits.txt", 1},
                                                      {"plantes", 1},
                                                      {"poissons", 1}}));
}

// The editor's start has just made each text into its series: where the folder's record says a
// text made the very series that stands, both unchanged since, neither is opened again, nor the
// record that start left; the states and counts are those a reading of every file gives.
TEST_F(Inventaire, UnTexteQueLeRegistreDitFaitNEstPasRelu) {
    ecrire("arbres.txt", "chêne\n");
    ecrire("fleurs.txt", "rose\n2 tulipes\n");
    ecrire("fruits.txt", "pomme\n");
    ecrire("legumes.txt", "chou\n");
    // Past the clock's grain: a text changed within a start's first tick is read again by the next.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const dossier_en_edition edition = ouvrir();
    // Changed since the start: its words, or its series.
    ecrire("fruits.txt", "pomme\npoire\n");
    ecrire("legumes", liste({"CAROTTE"}));

    const std::vector<std::string> attendues{
        "arbres|jouable|1|0|ST||",
        "fleurs|problemes|2|1|T||",
        "fruits|texte_a_faire|1|0|ST||",
        "legumes|texte_a_faire|1|0|ST||",
    };
    std::map<std::string, int> lus{
        {"fleurs.txt", 1}, {"fruits", 1}, {"fruits.txt", 1}, {"legumes", 1}, {"legumes.txt", 1}};
    std::vector<serie_inventoriee> vues;
    EXPECT_EQ(ouvertures_pendant({series()}, [&] { vues = edition.inventaire(); }), lus);
    EXPECT_EQ(decrire(vues), attendues);
    // Listed without the start's record: the record is read.
    lus[".tagrol-registre"] = 1;
    EXPECT_EQ(ouvertures_pendant({series()}, [&] { vues = inventaire(); }), lus);
    EXPECT_EQ(decrire(vues), attendues);
    // The record changes what is read, never what is said; the start's is taken only while its
    // file is the one that start left.
    fs::remove(ici(".tagrol-registre"));
    EXPECT_EQ(decrire(inventaire()), attendues);
    EXPECT_EQ(decrire(edition.inventaire()), attendues);
}

// Right after a start that changed nothing, the first listing takes the names and texts that start
// found, opening none of those it found made: what the start found is what it says, and what
// reading every file says when nothing changed since. A text changed in place since shows in the
// listing after it; a name come since, in the first.
TEST_F(Inventaire, LaPremiereListeApresUnDemarrageEnPrendCeQuIlATrouve) {
    ecrire("arbres.txt", "chêne\nhêtre\n");
    ecrire("fleurs.txt", "rose\n2 tulipes\n");
    ecrire("poissons", "carpe\nbrochet\n");
    livrer("plantes", {"ROSE"});
    lier("plantes");
    // Past the clock's grain, each time: what changed within a start's first tick is looked at again.
    const auto attendre_un_tic = [] { std::this_thread::sleep_for(std::chrono::milliseconds(20)); };
    attendre_un_tic();
    static_cast<void>(ouvrir());
    attendre_un_tic();
    const std::vector<std::string> attendues{
        "arbres|jouable|2|0|ST||",
        "fleurs|problemes|2|1|T||",
        "plantes|livree|1|0|S||",
        "poissons|pas_une_serie|0|0|S|poissons.txt|poissons",
    };
    const dossier_en_edition edition = ouvrir();
    EXPECT_EQ(decrire(inventaire()), attendues);
    ecrire("arbres.txt", "chêne\n");
    std::vector<serie_inventoriee> vues;
    EXPECT_EQ(ouvertures_pendant({series()}, [&] { vues = edition.inventaire(); }),
              (std::map<std::string, int>{{"fleurs.txt", 1}, {"poissons", 1}}));
    EXPECT_EQ(decrire(vues), attendues);
    EXPECT_EQ(decrire(edition.inventaire())[0], "arbres|texte_a_faire|2|0|ST||");
    attendre_un_tic();
    const dossier_en_edition encore = ouvrir();
    attendre_un_tic();
    ecrire("zoo", liste({"LION"}));
    EXPECT_EQ(decrire(encore.inventaire()).back(), "zoo|jouable|1|0|S||");
}

}  // namespace
}  // namespace tagrol::dossier
