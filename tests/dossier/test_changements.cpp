// What an editor changes in the folder: each change whole or not at all, and why not, as values.
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "aides_dossier.h"
#include "dossier_series.h"
#include "fabrication.h"
#include "noms_du_dossier.h"
#include "verrou.h"

namespace tagrol::dossier {
namespace {

using essais::liste;
using sorte = issue_d_edition::sorte;

// enregistrer takes a text and its series as two arguments, so the tests build the second from the
// first here.
std::string serie_de(const std::string& texte) { return listes::fabriquer(texte, true).contenu; }

class Changements : public dossier_essai {};

TEST_F(Changements, EnregistrerEcritLeTexteLaSerieEtRetireLesProblemesDeLOutil) {
    // The start writes down the problems of zoo.txt; the player's own file of that kind stays.
    ecrire("zoo.txt", "lion\n2 tigres\n");
    ecrire("ours.txt", "brun\n");
    ecrire("ours.problemes.txt", "mes notes\n");
    // Opened after the files are written, because this start is what makes zoo.problemes.txt, out
    // of the line "2 tigres".
    const dossier_en_edition e = ouvrir();
    ASSERT_TRUE(fs::exists(ici("zoo.problemes.txt")));

    // After the name, text and series come the bytes the caller last read, then two flags: the
    // first says the series is new, the second lets a text changed on disk since then be replaced.
    // The text here has no final line end, while the series is built from one that has it.
    const issue_d_edition faite =
        e.enregistrer("zoo", "lion\ntigre", serie_de("lion\ntigre\n"), e.ouvrir("zoo").octets, false, false);
    EXPECT_TRUE(faite.faite());
    // The last line gets its line end.
    EXPECT_EQ(lire("zoo.txt"), "lion\ntigre\n");
    EXPECT_EQ(lire("zoo"), liste({"LION", "TIGRE"}));
    EXPECT_FALSE(fs::exists(ici("zoo.problemes.txt")));

    EXPECT_TRUE(
        e.enregistrer("ours", "brun\npolaire\n", serie_de("brun\npolaire\n"), e.ouvrir("ours").octets, false, false)
            .faite());
    EXPECT_EQ(lire("ours.problemes.txt"), "mes notes\n");
}

TEST_F(Changements, EnregistrerNeRemplaceRienSansLeDire) {
    ecrire("zoo.txt", "lion\n");
    const dossier_en_edition e = ouvrir();
    // The bytes as opened, kept past the change on disk. Both saves that follow hand them over,
    // and only the last flag differs between the two.
    const std::optional<std::string> ouvert = e.ouvrir("zoo").octets;
    // Changed on disk by another program since it was opened.
    ecrire("zoo.txt", "girafe\n");
    EXPECT_EQ(e.enregistrer("zoo", "lion\nours\n", serie_de("lion\nours\n"), ouvert, false, false).quoi,
              sorte::texte_change);
    EXPECT_EQ(lire("zoo.txt"), "girafe\n");
    EXPECT_TRUE(e.enregistrer("zoo", "lion\nours\n", serie_de("lion\nours\n"), ouvert, false, true).faite());
    EXPECT_EQ(lire("zoo.txt"), "lion\nours\n");

    // A new series never takes a name the folder holds; a shipped series is never replaced.
    EXPECT_EQ(e.enregistrer("zoo", "chat\n", serie_de("chat\n"), std::nullopt, true, true).quoi, sorte::nom_pris);
    EXPECT_EQ(lire("zoo.txt"), "lion\nours\n");
    livrer("plantes", {"ROSE"});
    const dossier_en_edition avec_livree = ouvrir();
    EXPECT_EQ(avec_livree.enregistrer("plantes", "cactus\n", serie_de("cactus\n"), std::nullopt, false, true).quoi,
              sorte::livree);
    EXPECT_TRUE(fs::is_symlink(ici("plantes")));
    EXPECT_FALSE(fs::exists(ici("plantes.txt")));
}

TEST_F(Changements, UneSerieQuiNePeutPasEtreEcriteGardeLeTexte) {
    ecrire("zoo.txt", "lion\n");
    // A directory sits where the series file must go, so the text can be written and the series
    // cannot.
    fs::create_directory(ici("zoo"));
    const dossier_en_edition e = ouvrir();
    const issue_d_edition faite =
        e.enregistrer("zoo", "lion\ntigre\n", serie_de("lion\ntigre\n"), e.ouvrir("zoo").octets, false, false);
    // Neither done nor undone: the new text is on disk although its series could not be made, and
    // nom_du_texte says which file holds the words.
    EXPECT_EQ(faite.quoi, sorte::serie_non_ecrite);
    EXPECT_EQ(faite.raison, "c'est un dossier");
    EXPECT_EQ(faite.nom_du_texte, "zoo.txt");
    EXPECT_EQ(lire("zoo.txt"), "lion\ntigre\n");
}

TEST_F(Changements, UnNomRefuseDitPourquoi) {
    ecrire("zoo.txt", "lion\n");
    ecrire("ferme", liste({"VACHE"}));
    // Shipped, but not installed here: no start links it, and its name stays the game's.
    livrer("plantes", {"ROSE"}, false);
    const dossier_en_edition e = ouvrir();
    // An empty refus means the name is accepted; raison is compared then too, and must be empty.
    struct cas {
        std::string nom;
        std::optional<refus_de_nom::sorte> refus;
        std::string raison;
    };
    // The two long names sit on either side of the limit: with the four bytes of .txt, 251 gives
    // 255, the longest file name common Linux file systems take, and 252 gives 256. zoo is taken
    // by a text and its series, ferme by a series alone, and plantes by a shipped series that has
    // no entry in the folder.
    const cas table[] = {
        {"savane", std::nullopt, ""},
        {"", refus_de_nom::sorte::vide, ""},
        {"a/b", refus_de_nom::sorte::barre, ""},
        {"a.b", refus_de_nom::sorte::defaut, "le nom de la série aurait un point"},
        {std::string(251, 'x'), std::nullopt, ""},
        {std::string(252, 'x'), refus_de_nom::sorte::trop_long, ""},
        {"zoo", refus_de_nom::sorte::pris, ""},
        {"ferme", refus_de_nom::sorte::pris, ""},
        {"plantes", refus_de_nom::sorte::livree, ""},
    };
    for (const cas& c : table) {
        const std::optional<refus_de_nom> refus = e.nom_refuse(c.nom);
        EXPECT_EQ(refus ? std::optional(refus->quoi) : std::nullopt, c.refus) << c.nom;
        EXPECT_EQ(refus ? refus->raison : "", c.raison) << c.nom;
    }
}

TEST_F(Changements, RenommerDeplaceLaSerieEtSonTexte) {
    ecrire("zoo.txt", "lion\n");
    ecrire("ferme", liste({"VACHE"}));
    const dossier_en_edition e = ouvrir();
    ASSERT_TRUE(fs::exists(ici("zoo")));
    EXPECT_TRUE(e.renommer("zoo", "savane").faite());
    EXPECT_EQ(lire("savane.txt"), "lion\n");
    EXPECT_EQ(lire("savane"), liste({"LION"}));
    EXPECT_FALSE(fs::exists(ici("zoo")));
    EXPECT_FALSE(fs::exists(ici("zoo.txt")));
    // A series without a text, and a name taken.
    EXPECT_TRUE(e.renommer("ferme", "etable").faite());
    EXPECT_EQ(lire("etable"), liste({"VACHE"}));
    // savane is taken because the first rename made it, so this step depends on that one.
    const issue_d_edition refusee = e.renommer("etable", "savane");
    EXPECT_EQ(refusee.quoi, sorte::nom_refuse);
    ASSERT_TRUE(refusee.refus);
    EXPECT_EQ(refusee.refus->quoi, refus_de_nom::sorte::pris);
    EXPECT_EQ(lire("etable"), liste({"VACHE"}));
}

// The inventory's name to correct is shown with stand-ins; the rename takes the file's own.
TEST_F(Changements, CorrigerLeNomRenommeLeFichierParSonVraiNom) {
    // Opened while the folder is empty, so no start has run over the files below; inventaire reads
    // the folder as it is when called.
    const dossier_en_edition e = ouvrir();
    // The escape ends at z only because z is no hexadecimal digit; a letter from a to f there
    // would become part of the byte.
    ecrire("a\x01z.TXT", "fourmi\n");
    ecrire("poissons", "carpe\nbrochet\n");
    ecrire("ferme.TXT", "vache\n");
    ecrire("ferme.txt", "cheval\n");
    // Renames whatever the inventory proposes. An empty nom_corrige, as for ferme.txt, means there
    // is nothing to correct.
    for (const serie_inventoriee& s : e.inventaire()) {
        if (s.nom_corrige.empty()) {
            continue;
        }
        const issue_d_edition faite = e.corriger_nom(s.fichier, s.nom_corrige);
        if (s.fichier == "ferme.TXT") {
            // Never over a file: ferme.txt is the player's.
            EXPECT_EQ(faite.quoi, sorte::non_renommee);
            EXPECT_EQ(faite.erreur, EEXIST);
        } else {
            EXPECT_TRUE(faite.faite()) << s.nom;
        }
    }
    EXPECT_EQ(lire("a\x01z.txt"), "fourmi\n");
    EXPECT_EQ(lire("poissons.txt"), "carpe\nbrochet\n");
    EXPECT_EQ(lire("ferme.txt"), "cheval\n");
    EXPECT_EQ(lire("ferme.TXT"), "vache\n");
}

TEST_F(Changements, UneSerieLivreeSeMasqueEtRevient) {
    livrer("plantes", {"ROSE", "TULIPE"});
    ecrire("zoo", liste({"LION"}));
    const dossier_en_edition e = ouvrir();
    ASSERT_TRUE(fs::is_symlink(ici("plantes")));
    const issue_d_edition masquee = e.masquer("plantes");
    EXPECT_TRUE(masquee.faite());
    EXPECT_EQ(masquee.raison, "« plantes » est masquée : le jeu ne la propose plus, et « Remettre » la fait revenir");
    // symlink_status looks at the entry and not at its target, so a link left dangling would still
    // be seen.
    EXPECT_FALSE(fs::exists(fs::symlink_status(ici("plantes"))));
    // The next start leaves it out.
    const dossier_en_edition apres = ouvrir();
    EXPECT_FALSE(fs::exists(fs::symlink_status(ici("plantes"))));
    const std::vector<serie_inventoriee> series = apres.inventaire();
    ASSERT_EQ(series.size(), 2U);
    EXPECT_EQ(series[0].etat, etat_serie::livree_masquee);

    EXPECT_TRUE(apres.remettre("plantes").faite());
    EXPECT_TRUE(fs::is_symlink(ici("plantes")));
    const issue_d_edition refusee = apres.masquer("zoo");
    EXPECT_EQ(refusee.quoi, sorte::livree_refusee);
    EXPECT_EQ(refusee.raison, "« zoo » n'est pas une série livrée avec le jeu");
}

TEST_F(Changements, SupprimerMetLaSerieEtSonTexteALaCorbeilleEtLesRemet) {
    ecrire("zoo.txt", "lion\n");
    ecrire("zoo", liste({"LION"}));
    ecrire("ferme", liste({"VACHE"}));
    livrer("plantes", {"ROSE"});
    const dossier_en_edition e = ouvrir();
    const issue_d_edition faite = e.supprimer("zoo");
    ASSERT_TRUE(faite.faite()) << faite.raison;
    // Each pair gives the name in the folder, then the name in the trash. They are equal here
    // because nothing in the trash held these names, and the series comes before its text.
    EXPECT_EQ(faite.jetes, (std::vector<element_jete>{{"zoo", "zoo"}, {"zoo.txt", "zoo.txt"}}));
    EXPECT_FALSE(fs::exists(ici("zoo")));
    EXPECT_FALSE(fs::exists(ici("zoo.txt")));
    EXPECT_FALSE(fs::exists(ici(std::string(nom_de_la_suppression))));
    const fs::path corbeille = donnees() / "Trash";
    EXPECT_EQ(essais::noms_dans(corbeille / "files"), (std::vector<std::string>{"zoo", "zoo.txt"}));
    EXPECT_EQ(essais::noms_dans(corbeille / "info"), (std::vector<std::string>{"zoo.trashinfo", "zoo.txt.trashinfo"}));
    EXPECT_EQ(e.supprimer("plantes").quoi, sorte::livree);
    EXPECT_TRUE(fs::is_symlink(ici("plantes")));

    const contenu_de_la_corbeille contenu = e.corbeille();
    ASSERT_EQ(contenu.series.size(), 1U) << contenu.echec;
    EXPECT_EQ(contenu.series[0].nom, "zoo");
    EXPECT_EQ(contenu.series[0].elements, faite.jetes);

    // Never over a name the folder holds: neither comes back.
    ecrire("zoo.txt", "tigre\n");
    const issue_d_edition refusee = e.remettre_de_la_corbeille(faite.jetes);
    EXPECT_EQ(refusee.quoi, sorte::non_remise);
    EXPECT_EQ(refusee.raison, "le dossier a déjà un fichier « zoo.txt »");
    // The name zoo is free at this point, yet the series stays in the trash: one taken name holds
    // back the pair.
    EXPECT_FALSE(fs::exists(ici("zoo")));
    EXPECT_EQ(lire("zoo.txt"), "tigre\n");
    fs::remove(ici("zoo.txt"));
    // The same list works once the name is free, so the refusal took nothing out of the trash.
    EXPECT_TRUE(e.remettre_de_la_corbeille(faite.jetes).faite());
    EXPECT_EQ(lire("zoo.txt"), "lion\n");
    EXPECT_EQ(lire("zoo"), liste({"LION"}));
    EXPECT_TRUE(essais::noms_dans(corbeille / "files").empty());
    EXPECT_TRUE(essais::noms_dans(corbeille / "info").empty());

    // Held by another program, the folder's lock stops the delete.
    dossier_en_edition attend = ouvrir();
    attend.patienter(std::chrono::milliseconds(50), {});
    const verrouillage tenu = verrouiller(e.dossier(), std::chrono::milliseconds(0));
    ASSERT_TRUE(tenu.tenu);
    EXPECT_EQ(attend.supprimer("ferme").quoi, sorte::occupe);
    EXPECT_TRUE(fs::exists(ici("ferme")));
}

TEST_F(Changements, OuvrirDonneLeTexteAModifier) {
    const dossier_en_edition e = ouvrir();
    // A byte order mark and Windows line ends are the tool's to drop, and the editor's.
    ecrire("noël.txt", "\xEF\xBB\xBFsapin\r\nbûche\r\r\n");
    ecrire("fêtes.txt", "No\xEBl\r\ng\xE2teau\n");
    ecrire("zoo", liste({"LION", "TIGRE"}));
    ecrire("poissons", "carpe\nbrochet\n");
    // Opening a pipe for reading waits for a writer by default, and none comes: ouvrir has to see
    // what tube.txt is without blocking on it.
    ASSERT_EQ(::mkfifo(ici("tube.txt").c_str(), 0600), 0);

    const serie_ouverte noel = e.ouvrir("noël");
    EXPECT_EQ(noel.quoi, serie_ouverte::sorte::texte);
    // Only one carriage return goes before a line feed: two of them and a line feed leave one of
    // each.
    EXPECT_EQ(noel.texte, u"sapin\nbûche\r\n");
    EXPECT_EQ(noel.octets, "\xEF\xBB\xBFsapin\r\nbûche\r\r\n");
    EXPECT_FALSE(noel.windows_1252);

    const serie_ouverte fetes = e.ouvrir("fêtes");
    // The bytes EB and E2 are not valid UTF-8 where they stand, so the file is read as
    // Windows-1252, in which they are ë and â.
    EXPECT_EQ(fetes.texte, u"Noël\ngâteau\n");
    EXPECT_TRUE(fetes.windows_1252);
    EXPECT_EQ(fetes.fichier, "fêtes.txt");

    const serie_ouverte zoo = e.ouvrir("zoo");
    EXPECT_EQ(zoo.quoi, serie_ouverte::sorte::mots_relus);
    EXPECT_EQ(zoo.texte, u"LION\nTIGRE\n");
    // There is no text file: the words come from the series, and there are no bytes for a later
    // save to compare.
    EXPECT_FALSE(zoo.octets);

    const serie_ouverte poissons = e.ouvrir("poissons");
    EXPECT_EQ(poissons.quoi, serie_ouverte::sorte::pas_une_serie);
    // carpe and brochet with their line ends make 6 + 8 = 14 bytes.
    EXPECT_EQ(poissons.raison, "ce n'est pas une série : sa taille, 14 octets, n'est pas un multiple de 20");

    const serie_ouverte tube = e.ouvrir("tube");
    EXPECT_EQ(tube.quoi, serie_ouverte::sorte::illisible);
    EXPECT_EQ(tube.fichier, "tube.txt");
    EXPECT_EQ(tube.raison, "ce n'est pas un fichier ordinaire");
}

TEST_F(Changements, UnDossierInutilisableEstDitUneFois) {
    // A file where the game's data folder should be.
    fs::remove_all(donnees() / "jeu-du-tagrol");
    essais::ecrire(donnees() / "jeu-du-tagrol", "");
    const dossier_en_edition::preparee faite = dossier_en_edition::preparer(livrees);
    EXPECT_FALSE(faite.ouverte);
    EXPECT_EQ(faite.echec, "le dossier des séries « " + series().string() + " » est inutilisable : « " +
                               (donnees() / "jeu-du-tagrol").string() + " » n'est pas un dossier");

    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "relatif", 1);
    // With XDG_DATA_HOME unset, HOME is what is left to find the folder by, and a relative one is
    // not accepted.
    EXPECT_EQ(dossier_en_edition::preparer(livrees).echec, pas_de_dossier_des_series);
}

}  // namespace
}  // namespace tagrol::dossier
