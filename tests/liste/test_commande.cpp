// The command line as a user meets it: exit statuses, exact messages, and lists made, checked and read back.
#include <gtest/gtest.h>

#include "aides.h"

namespace tagrol::outil {
namespace {

namespace fs = std::filesystem;
using essais::enreg;
using essais::liste;

// Ends the message for a badly written command, status 2. Failures met while carrying out a valid
// command exit with 1 and do not add this line.
const std::string essayez = "Essayez « tagrol-liste --help ».\n";

TEST(Commande, UneCommandeMalEcriteSortAvecDeux) {
    struct cas {
        std::vector<std::string> arguments;
        std::string message;
    };
    // Options are checked per command: --remplacer is valid for fabriquer but unknown to lire. An
    // unknown option is reported even when the number of files is right.
    const cas table[] = {
        {{}, "commande manquante"},
        {{"jouer"}, "commande inconnue « jouer »"},
        {{"fabriquer"}, "fabriquer attend un fichier de mots, et une série s'il le faut"},
        {{"fabriquer", "a", "b", "c"}, "fabriquer attend un fichier de mots, et une série s'il le faut"},
        {{"fabriquer", "--vite", "a", "b"}, "option inconnue « --vite » pour fabriquer"},
        {{"verifier"}, "verifier attend au moins une liste"},
        {{"verifier", "-x", "a"}, "option inconnue « -x » pour verifier"},
        {{"lire"}, "lire attend une seule liste"},
        {{"lire", "a", "b"}, "lire attend une seule liste"},
        {{"lire", "--remplacer", "a"}, "option inconnue « --remplacer » pour lire"},
    };
    for (const cas& c : table) {
        const resultat r = lancer(c.arguments);
        EXPECT_EQ(r.statut, 2) << c.message;
        EXPECT_EQ(r.erreurs, "tagrol-liste : " + c.message + "\n" + essayez);
        EXPECT_EQ(r.sortie, "");
    }
}

TEST(Commande, LAideSAfficheOuQuElleSoitDemandee) {
    // Help wins over other mistakes: it is given with status 0 even when fabriquer lacks a file or
    // the command is unknown. The first element names its type so that the type of the whole list
    // can be deduced.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--help"}, {"-h"}, {"fabriquer", "a", "--help"}, {"jouer", "-h"}}) {
        const resultat r = lancer(arguments);
        EXPECT_EQ(r.statut, 0);
        EXPECT_TRUE(r.sortie.starts_with("Usage : tagrol-liste COMMANDE ...\n")) << r.sortie;
        EXPECT_EQ(r.erreurs, "");
    }
}

// GoogleTest builds a new fixture for each test, so each one starts with its own temporary folder.
// mots writes the word file at once, while nom just builds a path and creates nothing.
class Fabriquer : public testing::Test {
protected:
    fs::path mots(const std::string& texte) const { return dossier.ecrire("mots.txt", texte); }
    std::string nom(const std::string& fichier) const { return (dossier.chemin() / fichier).string(); }

    essais::dossier_temporaire dossier;
};

TEST_F(Fabriquer, EcritLaSerieEtLeDit) {
    // The words go in as typed and come out in capitals. The file must match byte for byte what
    // liste builds, count record included.
    const resultat r = lancer({"fabriquer", mots("chat\nPomme de terre\n").string(), nom("animaux")});
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.sortie, "« " + nom("animaux") + " » écrite : 2 mots\n");
    EXPECT_EQ(r.erreurs, "");
    EXPECT_EQ(contenu(nom("animaux")), liste({"CHAT", "POMME DE TERRE"}));
}

TEST_F(Fabriquer, RetireLesAccentsSurDemande) {
    // The "--" ends the options, so what follows is taken as file names. The accent goes from the
    // capital as well: Éléphant becomes ELEPHANT.
    const resultat r = lancer({"fabriquer", "--sans-accents", "--", mots("Éléphant\n").string(), nom("animaux")});
    EXPECT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(contenu(nom("animaux")), liste({"ELEPHANT"}));
}

TEST_F(Fabriquer, NeRemplaceUneSerieQueSurDemande) {
    dossier.ecrire("animaux", "ancienne");
    const std::string texte = mots("chat\n").string();
    // The refusal is tested first, while the old content is still there to be compared. It exits
    // with 1, since the command itself is well written.
    const resultat refus = lancer({"fabriquer", texte, nom("animaux")});
    EXPECT_EQ(refus.statut, 1);
    EXPECT_EQ(refus.erreurs, "tagrol-liste : impossible d'écrire « " + nom("animaux") +
                                 " » : le fichier existe déjà ; --remplacer le remplace\n");
    EXPECT_EQ(contenu(nom("animaux")), "ancienne");

    // Options are also accepted after the file names.
    const resultat remplace = lancer({"fabriquer", texte, nom("animaux"), "--remplacer"});
    EXPECT_EQ(remplace.statut, 0);
    EXPECT_EQ(contenu(nom("animaux")), liste({"CHAT"}));
}

TEST_F(Fabriquer, UnProblemeNeLaisseRienEcrire) {
    dossier.ecrire("animaux", "ancienne");
    // Columns count from 1, so the @ of "ch@t" is in column 3. The blank line is not a problem,
    // hence a total of one. That is enough to keep the old series, even with --remplacer and a
    // good first line.
    const resultat r = lancer({"fabriquer", "--remplacer", mots("chat\nch@t\n\n").string(), nom("animaux")});
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(r.erreurs, nom("mots.txt") + ", ligne 2, colonne 3 : le caractère « @ » (U+0040) n'a pas de tuile\n" +
                             "tagrol-liste : 1 problème : « " + nom("animaux") + " » n'est pas écrite\n");
    EXPECT_EQ(r.sortie, "");
    EXPECT_EQ(contenu(nom("animaux")), "ancienne");
}

TEST_F(Fabriquer, RefuseCeQuiNePeutSeFaire) {
    mots("chat\n");
    struct cas {
        std::string mots;
        std::string serie;
        std::string message;
    };
    // One case for each refusal: a missing word file, a folder in its place, a series that would
    // overwrite its own word file, and a target folder that does not exist and is not created.
    const cas table[] = {
        {nom("absent.txt"), nom("animaux"),
         "impossible de lire « " + nom("absent.txt") + " » : fichier ou dossier absent"},
        {dossier.chemin().string(), nom("animaux"),
         "impossible de lire « " + dossier.chemin().string() + " » : c'est un dossier"},
        {nom("mots.txt"), nom("mots.txt"), "« " + nom("mots.txt") + " » est le fichier de mots lui-même"},
        {nom("mots.txt"), nom("nulle/part"),
         "impossible d'écrire « " + nom("nulle/part") + " » : fichier ou dossier absent"},
    };
    for (const cas& c : table) {
        // --remplacer is given each time so that an existing target is not what stops the command,
        // notably when the series is the word file itself.
        const resultat r = lancer({"fabriquer", "--remplacer", c.mots, c.serie});
        EXPECT_EQ(r.statut, 1);
        EXPECT_EQ(r.erreurs, "tagrol-liste : " + c.message + "\n");
    }
    EXPECT_EQ(contenu(nom("mots.txt")), "chat\n");
    EXPECT_FALSE(fs::exists(nom("animaux")));
}

TEST_F(Fabriquer, PrevientQuUnNomAPointNeSeraPasPropose) {
    // A dot in the name only brings a warning on the error stream: the list is written all the
    // same and the status stays 0.
    const resultat r = lancer({"fabriquer", mots("chat\n").string(), nom("animaux.lst")});
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.erreurs, "tagrol-liste : attention, « " + nom("animaux.lst") +
                             " » a un point dans son nom : Changer de série ne la proposera pas\n");
    EXPECT_EQ(contenu(nom("animaux.lst")), liste({"CHAT"}));
}

TEST(Verifier, SortAvecUnDesQuUneListeAUnProbleme) {
    essais::dossier_temporaire dossier;
    const std::string bonne = dossier.ecrire_liste("bonne", {"CHAT"}).string();
    // 20 bytes of count plus 2 of word make 22, so record 2 holds 2 bytes out of 20. It still
    // counts as a word, and the cut is reported as the problem.
    const std::string coupee = dossier.ecrire("coupee", enreg("1") + "CH").string();

    // The same list given twice is reported twice, since reports follow the arguments one by one.
    const resultat propre = lancer({"verifier", bonne, bonne});
    EXPECT_EQ(propre.statut, 0);
    const std::string rapport_bon = bonne + " : nombre enregistré « 1 », lu 1\n" + bonne +
                                    " : le fichier tient 1 mot en 2 enregistrements\n" + bonne +
                                    " : le jeu utilisera 1 mot\n" + bonne + " : en ordre\n";
    EXPECT_EQ(propre.sortie, rapport_bon + rapport_bon);

    // A faulty list does not stop the run: the missing one after it is still reported. Both
    // findings belong to the report, so they go to standard output and the error stream stays
    // empty.
    const resultat fautif = lancer({"verifier", bonne, coupee, dossier.chemin().string() + "/absente"});
    EXPECT_EQ(fautif.statut, 1);
    EXPECT_EQ(fautif.sortie,
              rapport_bon + coupee + " : nombre enregistré « 1 », lu 1\n" + coupee +
                  " : le fichier tient 1 mot en 2 enregistrements\n" + coupee + " : le jeu utilisera 1 mot\n" + coupee +
                  " : l'enregistrement 2, le dernier, n'est tenu qu'en partie : 2 octets sur 20\n" + coupee +
                  " : 1 problème\n" + dossier.chemin().string() + "/absente : illisible : fichier ou dossier absent\n");
    EXPECT_EQ(fautif.erreurs, "");
}

TEST(Lire, DonneLesMotsQueLeJeuVoit) {
    essais::dossier_temporaire dossier;
    const std::string fautive =
        dossier.ecrire("fautive", enreg("3") + enreg("\xC9T\xC9") + "ABCDEFGHIJKLMNOPQRST").string();
    const resultat r = lancer({"lire", fautive});
    EXPECT_EQ(r.statut, 0);
    EXPECT_EQ(r.sortie, "ÉTÉ\nABCDEFGHIJKLMNOPQRS\n");

    const std::string absente = (dossier.chemin() / "absente").string();
    const resultat illisible = lancer({"lire", absente});
    EXPECT_EQ(illisible.statut, 1);
    EXPECT_EQ(illisible.erreurs, "tagrol-liste : impossible de lire « " + absente + " » : fichier ou dossier absent\n");
    // Reading a missing list must not leave an empty file behind.
    EXPECT_FALSE(fs::exists(absente));
}

}  // namespace
}  // namespace tagrol::outil
