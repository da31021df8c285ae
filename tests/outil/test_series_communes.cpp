// The common series in a player's folder: linked after the player's own names and before the
// shipped series, kept away once removed, gone once gone, and what is wrong told once; the data
// directories read from XDG_DATA_DIRS, and what a common file must be to be played.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "aides_outil.h"
#include "preparation.h"

namespace tagrol::dossier {
namespace {

namespace fs = std::filesystem;
using essais::liste;

// Two common folders in scratch directories: the rule about their path is the other suite's
// (test_dossiers_communs.cpp); here they are taken as found.
class SeriesCommunes : public testing::Test {
protected:
    // Each test starts from two empty common folders and two shipped series. The shipped list must
    // be filled here because preparer hands livrees over as it stands.
    void SetUp() override {
        fs::create_directory(series());
        livrees.dossier_jeu = (jeu.chemin() / "lib/games/jeu-du-tagrol").string();
        fs::create_directories(livrees.dossier_jeu);
        // Both shipped files hold the single word LIVREE, so reading a name through its link tells
        // whether the shipped series is the one that plays.
        for (const char* nom : {"general", "animaux"}) {
            essais::ecrire(fs::path(livrees.dossier_jeu) / nom, liste({"LIVREE"}));
            livrees.noms.push_back(nom);
        }
        for (int i : {1, 2}) {
            fs::create_directories(commun(i));
        }
    }

    fs::path series() const { return maison.chemin() / "series"; }
    fs::path ici(const std::string& nom) const { return series() / nom; }
    // Worked out from i alone, whether or not the folder exists: commun(1) ends in
    // donnees1/jeu-du-tagrol/series. A test can therefore move the folder away and still name it.
    fs::path commun(int i) const { return communs.chemin() / ("donnees" + std::to_string(i)) / "jeu-du-tagrol/series"; }
    void partager(int i, const std::string& nom, const std::vector<std::string>& mots) const {
        essais::ecrire(commun(i) / nom, liste(mots));
    }
    // As trouver_series_communes gives them: the first folder's series of a name.
    series_communes trouvees() const {
        // Rebuilt from the disk at each call, so a file shared or deleted between two preparations
        // is seen without any other step.
        series_communes c;
        c.a_dire = a_dire;
        for (int i : {1, 2}) {
            // The path goes in before the check that the folder exists: an absent folder is still
            // named in chemins, though it gives no series.
            c.chemins.push_back(commun(i).string());
            if (!fs::exists(commun(i))) {
                continue;
            }
            for (const std::string& nom : essais::noms_dans(commun(i))) {
                // Folders are walked in order and a name already taken is skipped. With zoo in
                // both, c.series holds one zoo, whose path lies in commun(1).
                const bool pris =
                    std::any_of(c.series.begin(), c.series.end(), [&](const serie_commune& s) { return s.nom == nom; });
                if (!pris) {
                    c.series.push_back({nom, (commun(i) / nom).string()});
                }
            }
        }
        // The loop appends folder by folder, so oiseaux from the second would otherwise follow zoo
        // from the first.
        std::sort(c.series.begin(), c.series.end(),
                  [](const serie_commune& a, const serie_commune& b) { return a.nom < b.nom; });
        return c;
    }
    // Stands for one start of the program. Nothing is kept in memory between two calls: what the
    // second knows of the first comes from the disk.
    preparation preparer() const { return preparer_dossier(series().string(), livrees, trouvees()); }
    // Gives the text of the link, one step only, without asking that its target exist. It throws
    // when the name is not a symbolic link, which fails the test.
    std::string cible(const std::string& nom) const { return fs::read_symlink(ici(nom)).string(); }
    std::string livree(const std::string& nom) const { return livrees.dossier_jeu + "/" + nom; }
    // Names starting with a dot are left out. Nothing is sorted here, so the expected lists count
    // on the order noms_dans gives.
    std::vector<std::string> noms() const {
        std::vector<std::string> tous;
        for (const std::string& nom : essais::noms_dans(series())) {
            if (!nom.starts_with('.')) {
                tous.push_back(nom);
            }
        }
        return tous;
    }
    // Opens the folder and loads the register afresh, then saves it whatever the outcome, so that
    // the next preparer starts from what this call decided.
    changement_livree remettre(const std::string& nom) const {
        std::optional<dossier_ouvert> d = dossier_ouvert::ouvrir(series().string());
        registre r = registre::charger(*d);
        changement_livree c = remettre_serie_commune(*d, r, trouvees(), nom);
        r.enregistrer(*d);
        return c;
    }

    essais::dossier_temporaire maison;
    essais::dossier_temporaire jeu;
    essais::dossier_temporaire communs;
    series_livrees livrees;
    // Set by a test before preparer; trouvees copies it into what the preparation receives.
    std::vector<std::string> a_dire;
};

TEST_F(SeriesCommunes, LeNomDuJoueurPuisLePremierDossierPuisLeSuivantPuisLesSeriesLivrees) {
    // A player who played before the common series came: the shipped animaux is linked.
    essais::ecrire(ici("plantes"), liste({"A SOI"}));
    // Run while the common folders are still empty, so that animaux has a shipped link which the
    // next preparation must turn towards the common file.
    preparer();
    ASSERT_EQ(cible("animaux"), livree("animaux"));

    partager(1, "animaux", {"LOUP"});
    partager(1, "plantes", {"ROSE"});
    partager(1, "zoo", {"ZEBRE"});
    partager(2, "zoo", {"LION"});
    partager(2, "oiseaux", {"MERLE"});
    preparer();
    EXPECT_EQ(noms(), (std::vector<std::string>{"animaux", "general", "oiseaux", "plantes", "zoo"}));
    EXPECT_EQ(cible("animaux"), (commun(1) / "animaux").string());
    EXPECT_EQ(cible("zoo"), (commun(1) / "zoo").string());
    EXPECT_EQ(cible("oiseaux"), (commun(2) / "oiseaux").string());
    EXPECT_EQ(cible("general"), livree("general"));
    EXPECT_EQ(outil::contenu(ici("plantes")), liste({"A SOI"}));

    // Gone from the first folder, the next one's plays; gone from both, the shipped one's.
    fs::remove(commun(1) / "zoo");
    // Only the shared file goes: the player's link stays, pointing at nothing. The preparation
    // must tell this from a link the player deleted.
    fs::remove(commun(1) / "animaux");
    preparer();
    EXPECT_EQ(cible("zoo"), (commun(2) / "zoo").string());
    EXPECT_EQ(cible("animaux"), livree("animaux"));
    EXPECT_EQ(outil::contenu(ici("animaux")), liste({"LIVREE"}));
}

TEST_F(SeriesCommunes, RetireeParLeJoueurElleNeRevientQueParRemettre) {
    partager(1, "zoo", {"ZEBRE"});
    preparer();
    // Removing a symbolic link leaves its target alone, so zoo is still shared and would be linked
    // again if the removal were not remembered.
    fs::remove(ici("zoo"));
    preparer();
    EXPECT_EQ(noms(), (std::vector<std::string>{"animaux", "general"}));

    const changement_livree c = remettre("zoo");
    EXPECT_TRUE(c.fait);
    EXPECT_EQ(c.message,
              "« zoo » est de retour dans le dossier des séries (série commune de « " + commun(1).string() + " »)");
    EXPECT_EQ(cible("zoo"), (commun(1) / "zoo").string());
    // Asking again while the link is already in place counts as done, not as a refusal.
    EXPECT_TRUE(remettre("zoo").fait);
    // Not a common series: the shipped ones are for the caller to look at.
    const changement_livree autre = remettre("general");
    EXPECT_FALSE(autre.fait);
    EXPECT_EQ(autre.message, "");

    fs::remove(ici("zoo"));
    // Two runs on purpose: the first meets the missing link, the second checks that the removal is
    // still remembered once it has been dealt with.
    preparer();
    preparer();
    EXPECT_FALSE(fs::is_symlink(ici("zoo")));
    // The player's own file of that name is never replaced.
    essais::ecrire(ici("zoo"), liste({"A SOI"}));
    EXPECT_FALSE(remettre("zoo").fait);
    EXPECT_EQ(outil::contenu(ici("zoo")), liste({"A SOI"}));
}

// A folder not mounted at one start must not leave its series for removed ones at the next.
TEST_F(SeriesCommunes, DisparueElleEstRetireePuisRevientCommeNouvelle) {
    partager(1, "zoo", {"ZEBRE"});
    preparer();
    // The whole folder goes with its contents, so trouvees names its path but finds no zoo. The
    // next preparation takes the link away itself, and this must not count as the player's
    // removal.
    fs::rename(commun(1), communs.chemin() / "demonte");
    preparer();
    EXPECT_EQ(noms(), (std::vector<std::string>{"animaux", "general"}));
    fs::rename(communs.chemin() / "demonte", commun(1));
    preparer();
    EXPECT_EQ(cible("zoo"), (commun(1) / "zoo").string());
}

TEST_F(SeriesCommunes, LesNomsDuJoueurRestentEtSonTexteRemplaceLeLien) {
    partager(1, "zoo", {"ZEBRE"});
    partager(1, "ailleurs", {"LOIN"});
    // The target does not exist and lies in neither common folder. Being broken is not enough for
    // a link to be replaced by the shared series of the same name.
    fs::create_symlink("/nulle/part/ailleurs", ici("ailleurs"));
    preparer();
    EXPECT_EQ(cible("ailleurs"), "/nulle/part/ailleurs");

    essais::ecrire(ici("zoo.txt"), "girafe\n");
    const preparation p = preparer();
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(p.problemes.empty()) << p.problemes.front();
    EXPECT_FALSE(fs::is_symlink(ici("zoo")));
    EXPECT_EQ(outil::contenu(ici("zoo")), liste({"GIRAFE"}));
    // The new series must take the place of the link. Written through it, GIRAFE would have landed
    // in the shared file.
    EXPECT_EQ(outil::contenu(commun(1) / "zoo"), liste({"ZEBRE"}));
}

TEST_F(SeriesCommunes, UnDeuxiemeDemarrageNEcritRien) {
    for (int i = 0; i < 50; ++i) {
        // Even i go to the first folder and odd i to the second, 25 each. With the two shipped
        // series that makes the 52 names counted at the end.
        partager(1 + i % 2, "serie" + std::to_string(i), {"MOT"});
    }
    preparer();
    std::vector<std::string> avant;
    for (const std::string& nom : essais::noms_dans(series())) {
        // lstat looks at the link itself, where stat would follow it to the shared file. A link
        // deleted and made again would show in its inode or change time, even with the same
        // target. The names come straight from noms_dans, without the filter on dots that noms
        // applies.
        struct stat etat {};
        ::lstat(ici(nom).c_str(), &etat);
        avant.push_back(nom + " " + std::to_string(etat.st_ino) + " " + std::to_string(etat.st_ctim.tv_nsec));
    }
    const preparation p = preparer();
    std::vector<std::string> apres;
    for (const std::string& nom : essais::noms_dans(series())) {
        struct stat etat {};
        ::lstat(ici(nom).c_str(), &etat);
        apres.push_back(nom + " " + std::to_string(etat.st_ino) + " " + std::to_string(etat.st_ctim.tv_nsec));
    }
    EXPECT_EQ(apres, avant);
    EXPECT_EQ(noms().size(), 52U);
}

TEST_F(SeriesCommunes, CeQuiEstEcarteEstDitAChaqueDemarrageEtNotifieQuandCaChange) {
    a_dire = {"dans le dossier commun « d », « lien » est écarté : c'est un lien symbolique, qui n'est pas suivi"};
    const preparation p = preparer();
    EXPECT_EQ(p.problemes, a_dire);
    // Stops the test here if the count is wrong, since the next lines read element 0.
    ASSERT_EQ(p.a_notifier.size(), 1U);
    EXPECT_EQ(p.a_notifier[0].resume, "Jeu du tagrol : le dossier commun des séries");
    EXPECT_EQ(p.a_notifier[0].corps, a_dire[0] +
                                         "\nLes autres comptes n'en voient rien ; tagrol-liste commun dit "
                                         "l'état du dossier.");
    // Same messages as the run before: problemes repeats them, a_notifier does not.
    const preparation encore = preparer();
    EXPECT_EQ(encore.problemes, a_dire);
    EXPECT_TRUE(encore.a_notifier.empty());

    a_dire.push_back("dans le dossier commun « d », « tube » est écarté : ce n'est pas un fichier ordinaire");
    // The first call sees a changed list and notifies; the second, with the same list, stays
    // quiet.
    EXPECT_EQ(preparer().a_notifier.size(), 1U);
    EXPECT_TRUE(preparer().a_notifier.empty());
    a_dire.clear();
    // This run is also a step of the scenario: it lets the preparation see a start with nothing to
    // say, after which an old message counts as news.
    EXPECT_TRUE(preparer().problemes.empty());
    // Mended, then broken again: told again.
    a_dire = {"dans le dossier commun « d », « tube » est écarté : ce n'est pas un fichier ordinaire"};
    EXPECT_EQ(preparer().a_notifier.size(), 1U);
}

TEST(DonneesCommunes, ChaqueDossierAbsoluUneFoisDansLOrdre) {
    struct cas {
        const char* xdg;
        std::vector<std::string> chemins;
    };
    // A null and an empty value both give the two default folders, but "relatif" alone gives none:
    // the defaults do not make up for entries that were refused. The long case has five entries:
    // the trailing slash is dropped, the relative and the empty ones are skipped, and the last
    // repeats the first, which leaves two. "/" must not yield a double slash.
    const cas table[] = {
        {nullptr, {"/usr/local/share/jeu-du-tagrol/series", "/usr/share/jeu-du-tagrol/series"}},
        {"", {"/usr/local/share/jeu-du-tagrol/series", "/usr/share/jeu-du-tagrol/series"}},
        {"/ecole/partage/:relatif:/usr/share::/ecole/partage",
         {"/ecole/partage/jeu-du-tagrol/series", "/usr/share/jeu-du-tagrol/series"}},
        {"/", {"/jeu-du-tagrol/series"}},
        {"relatif", {}},
    };
    for (const cas& c : table) {
        // The null case is printed as "(rien)" so that a failure can be told from that of the
        // empty string.
        EXPECT_EQ(chemins_communs(c.xdg), c.chemins) << (c.xdg ? c.xdg : "(rien)");
    }
    EXPECT_TRUE(lien_commun("/ecole/jeu-du-tagrol/series/zoo", "zoo", {"/ecole/jeu-du-tagrol/series"}));
    // Accepted with an empty list of folders, since /usr/share is a default one; the next line
    // shows that /ecole counts only when listed. The last two refuse a file name other than the
    // link's own and a file in a subfolder.
    EXPECT_TRUE(lien_commun("/usr/share/jeu-du-tagrol/series/zoo", "zoo", {}));
    EXPECT_FALSE(lien_commun("/ecole/jeu-du-tagrol/series/zoo", "zoo", {}));
    EXPECT_FALSE(lien_commun("/ecole/jeu-du-tagrol/series/zoo2", "zoo", {"/ecole/jeu-du-tagrol/series"}));
    EXPECT_FALSE(lien_commun("/ecole/jeu-du-tagrol/series/sous/zoo", "zoo", {"/ecole/jeu-du-tagrol/series"}));
}

TEST(DonneesCommunes, SeuleUneSerieQueLeJeuPeutJouerEstLiee) {
    struct cas {
        std::string octets;
        // No value means that the game can play the series; otherwise the exact reason expected.
        std::optional<std::string> pourquoi;
    };
    // Records are 20 bytes, the count first, then the words: one word makes 40 bytes, and one byte
    // more gives the 41 in the message. The text case is 11 bytes, no multiple of 20 either, yet
    // it must get the message about text rather than the one about size. The last case has a valid
    // size of 40, so that only its first record can condemn it.
    const cas table[] = {
        {liste({"CHAT", "CHIEN"}), std::nullopt},
        // More announced than held: the game plays those held.
        {liste("5", {"CHAT"}), std::nullopt},
        {"", "c'est une série vide : aucun mot à jouer"},
        {liste("0", {"CHAT"}), "aucun mot à jouer"},
        {essais::enreg("3"), "aucun mot à jouer"},
        {"chat\nchien\n",
         "ce sont des mots écrits en texte, que le jeu ne lit pas : tagrol-liste fabriquer en fait une série"},
        {liste({"CHAT"}) + "\x01", "ce n'est pas une série : sa taille, 41 octets, n'est pas un multiple de 20"},
        {std::string(40, '\x01'), "ce n'est pas une série : son premier enregistrement ne tient aucun chiffre"},
    };
    for (const cas& c : table) {
        // The size is passed apart from the bytes; here it is always their full length.
        EXPECT_EQ(pourquoi_pas_jouable(c.octets, static_cast<std::int64_t>(c.octets.size())), c.pourquoi) << c.octets;
    }
}

}  // namespace
}  // namespace tagrol::dossier
