// A player's series shared through a common folder and taken back, and the common series as her
// editor lists them, on folders of the test's own (the path rule is tested as root elsewhere).
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "aides_dossier.h"
#include "fabrication.h"
#include "registre.h"
#include "series_partagees.h"

namespace tagrol::dossier {
namespace {

using essais::liste;
using en_jeu = place_commune::en_jeu;

class SeriesPartagees : public dossier_essai {
protected:
    void SetUp() override {
        dossier_essai::SetUp();
        if (const char* avant = std::getenv("XDG_DATA_DIRS")) {
            xdg_data_dirs_ = avant;
        }
        ::setenv("XDG_DATA_DIRS", (un().string() + ":" + deux().string()).c_str(), 1);
        // The test's account writes there as a member of the folder's group, its own primary one:
        // what it writes is kept, as a teacher's is.
        for (const fs::path& c : {commun_de_un(), commun_de_deux()}) {
            fs::create_directories(c);
            ::chmod(c.c_str(), 0775);
        }
    }
    void TearDown() override {
        if (xdg_data_dirs_) {
            ::setenv("XDG_DATA_DIRS", xdg_data_dirs_->c_str(), 1);
        } else {
            ::unsetenv("XDG_DATA_DIRS");
        }
        dossier_essai::TearDown();
    }

    fs::path un() const { return maison.chemin() / "ecole"; }
    fs::path deux() const { return maison.chemin() / "academie"; }
    fs::path commun_de_un() const { return commun_de(un().string()); }
    fs::path commun_de_deux() const { return commun_de(deux().string()); }

    // The folder as the walk from the root would give it, without the rule: a scratch directory is under /tmp.
    static dossier_commun commun(const fs::path& chemin, bool modifiable = true) {
        dossier_commun c;
        c.chemin = chemin.string();
        c.e = dossier_commun::etat::utilise;
        c.ouvert = dossier_ouvert::ouvrir(c.chemin);
        EXPECT_TRUE(c.ouvert) << chemin;
        ::stat(c.chemin.c_str(), &c.proprietes);
        c.modifiable = modifiable;
        return c;
    }
    static std::string octets(const fs::path& chemin) {
        std::ifstream fichier(chemin, std::ios::binary);
        return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
    }
    // Her series made from its text, as a save leaves them.
    void a_elle(const std::string& nom, const std::string& texte) const {
        ecrire(nom + ".txt", texte);
        ecrire(nom, listes::fabriquer(texte, true).contenu);
    }
    std::vector<serie_inventoriee> communes_vues(const dossier_en_edition& e,
                                                 std::vector<serie_inventoriee>& siennes) const {
        siennes = e.inventaire();
        std::vector<dossier_commun> communs;
        communs.push_back(commun(commun_de_un()));
        communs.push_back(commun(commun_de_deux()));
        return inventorier_communes(e.dossier(), communs, siennes);
    }

private:
    std::optional<std::string> xdg_data_dirs_;
};

TEST_F(SeriesPartagees, PartagerCopieLaSerieEtSonTexteEn0664PuisLaSienneDevientLeLienCommun) {
    a_elle("semaine", "chat\nchien\nlapin\n");
    const std::string serie = lire("semaine");
    const dossier_en_edition e = ouvrir();
    const fs::path c = commun_de_un();

    // A folder of the teachers' group made without the setgid bit: what is written there is the
    // folder's group's all the same, as every start wants it.
    constexpr gid_t profs = 4242;
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(c.c_str(), 0, profs), 0);
        ASSERT_EQ(::chmod(c.c_str(), 0775), 0);
    }
    const mode_t umask = ::umask(077);
    const partage fait = partager(e.dossier(), commun(c), "semaine");
    ::umask(umask);
    ASSERT_TRUE(fait.fait()) << fait.raison;
    EXPECT_EQ(octets(c / "semaine"), serie);
    EXPECT_EQ(octets(c / "semaine.txt"), "chat\nchien\nlapin\n");
    // Under a umask of 077: the other writers change them all the same.
    for (const char* nom : {"semaine", "semaine.txt"}) {
        struct stat etat {};
        ::lstat((c / nom).c_str(), &etat);
        EXPECT_EQ(etat.st_mode & 07777, 0664U) << nom;
        if (root) {
            EXPECT_EQ(etat.st_gid, profs) << nom;
        }
    }
    // Hers is the start's link now, and her text is gone: the next start would remake her own of it.
    EXPECT_EQ(fs::read_symlink(ici("semaine")), c / "semaine");
    EXPECT_FALSE(fs::exists(ici("semaine.txt")));
    EXPECT_TRUE(registre::charger(e.dossier()).commune_connue("semaine"));

    std::vector<serie_inventoriee> siennes;
    const std::vector<serie_inventoriee> communes = communes_vues(e, siennes);
    EXPECT_TRUE(siennes.empty());
    ASSERT_EQ(communes.size(), 1U);
    EXPECT_EQ(communes[0].nom, "semaine");
    EXPECT_EQ(communes[0].etat, etat_serie::jouable);
    EXPECT_EQ(communes[0].nombre_mots, 3);
    ASSERT_TRUE(communes[0].commune);
    EXPECT_EQ(communes[0].commune->dossier, c.string());
    EXPECT_TRUE(communes[0].commune->modifiable);
    EXPECT_EQ(communes[0].commune->jeu, en_jeu::oui);

    // And back: hers again, files and all; gone from the common folder.
    const partage repris = ne_plus_partager(e.dossier(), commun(c), "semaine");
    ASSERT_TRUE(repris.fait()) << repris.raison;
    EXPECT_FALSE(fs::is_symlink(ici("semaine")));
    EXPECT_EQ(lire("semaine"), serie);
    EXPECT_EQ(lire("semaine.txt"), "chat\nchien\nlapin\n");
    EXPECT_FALSE(fs::exists(c / "semaine"));
    EXPECT_FALSE(fs::exists(c / "semaine.txt"));
    EXPECT_FALSE(registre::charger(e.dossier()).commune_connue("semaine"));
}

TEST_F(SeriesPartagees, RienNestChangeQuandLePartageNePeutPasSeFaire) {
    a_elle("semaine", "chat\n");
    a_elle("vide", "");
    livrer("plantes", {"ROSE"});
    const fs::path c = commun_de_un();
    essais::ecrire(c / "semaine", liste({"HIBOU"}));
    const dossier_en_edition e = ouvrir();
    // The common folder's lock file made on the way changes nothing.
    const auto tout = [&] {
        std::vector<std::string> communs = essais::noms_dans(c);
        std::erase(communs, ".tagrol-verrou");
        return std::pair{essais::noms_dans(series()), communs};
    };
    const auto avant = tout();
    struct cas {
        const char* nom;
        bool modifiable;
        partage::sorte quoi;
        std::string raison;
    };
    const cas table[] = {
        {"semaine", true, partage::sorte::nom_pris,
         "le dossier commun « " + c.string() + " » a déjà une série ou un texte « semaine »"},
        {"plantes", true, partage::sorte::refusee, "« plantes » n'est pas une série à vous dans le dossier des séries"},
        {"absente", true, partage::sorte::refusee, "« absente » n'est pas une série à vous dans le dossier des séries"},
        {"vide", true, partage::sorte::refusee, "« vide » : c'est une série vide : aucun mot à jouer"},
        {"semaine", false, partage::sorte::interdit,
         "vous ne pouvez pas écrire dans le dossier commun « " + c.string() +
             " » : " + qui_peut_ecrire(commun(c).proprietes) + " le peuvent"},
    };
    for (const cas& k : table) {
        const partage p = partager(e.dossier(), commun(c, k.modifiable), k.nom);
        EXPECT_EQ(p.quoi, k.quoi) << k.nom;
        EXPECT_EQ(p.raison, k.raison) << k.nom;
        EXPECT_EQ(tout(), avant) << k.nom;
    }
}

TEST_F(SeriesPartagees, NePlusPartagerGardeUneSerieASoiQuAutantQuElleAitLesMemesMots) {
    const fs::path c = commun_de_un();
    essais::ecrire(c / "meme", listes::fabriquer("chat\n", true).contenu);
    essais::ecrire(c / "autre", listes::fabriquer("chat\n", true).contenu);
    essais::ecrire(c / "autre.txt", "chat\n");
    a_elle("meme", "chat\n");
    a_elle("autre", "chien\n");
    const dossier_en_edition e = ouvrir();

    // The same words: hers stays as it is, the common one goes.
    EXPECT_TRUE(ne_plus_partager(e.dossier(), commun(c), "meme").fait());
    EXPECT_EQ(lire("meme.txt"), "chat\n");
    EXPECT_FALSE(fs::exists(c / "meme"));
    // Other words: both stay, and she is told how to keep both.
    const partage refuse = ne_plus_partager(e.dossier(), commun(c), "autre");
    EXPECT_EQ(refuse.quoi, partage::sorte::nom_pris);
    EXPECT_EQ(refuse.raison,
              "votre dossier des séries a déjà une série « autre » à vous, d'autres mots : renommez-la, puis "
              "recommencez, pour garder les deux");
    EXPECT_EQ(lire("autre.txt"), "chien\n");
    EXPECT_EQ(octets(c / "autre.txt"), "chat\n");
    EXPECT_EQ(ne_plus_partager(e.dossier(), commun(c), "rien").quoi, partage::sorte::refusee);
}

TEST_F(SeriesPartagees, LaListeDitCeQueLeJeuJoueDeChaqueSerieCommune) {
    const fs::path c1 = commun_de_un();
    const fs::path c2 = commun_de_deux();
    for (const char* nom : {"liee", "a_elle", "masquee", "nouvelle", "ailleurs"}) {
        essais::ecrire(c1 / nom, liste({"CHAT", "CHIEN"}));
    }
    // A later folder's series of the same name is never played.
    essais::ecrire(c2 / "liee", liste({"HIBOU"}));
    essais::ecrire(c2 / "seconde", liste({"HIBOU"}));
    // Texts of a writer's: with problems, not made yet.
    essais::ecrire(c2 / "seconde.txt", "hibou\n2 chouettes\n");
    essais::ecrire(c1 / "nouvelle.txt", "chat\nchien\nloup\n");
    a_elle("a_elle", "lapin\n");
    livrer("ailleurs", {"ROSE"});
    const dossier_en_edition e = ouvrir();
    // As a start leaves them: linked, one taken out of her game.
    fs::create_symlink(c1 / "liee", ici("liee"));
    {
        registre r = registre::charger(e.dossier());
        r.connaitre_commune("liee");
        r.connaitre_commune("masquee");
        ASSERT_TRUE(r.enregistrer(e.dossier()));
    }

    std::vector<serie_inventoriee> siennes;
    const std::vector<serie_inventoriee> communes = communes_vues(e, siennes);
    std::string vues;
    for (const serie_inventoriee& s : communes) {
        vues += s.nom + " " + (s.commune->dossier == c1.string() ? "un" : "deux") + " " +
                std::to_string(static_cast<int>(s.commune->jeu)) + " " + std::to_string(static_cast<int>(s.etat)) +
                " " + std::to_string(s.nombre_mots) + "\n";
    }
    const auto n = [](auto v) { return std::to_string(static_cast<int>(v)); };
    EXPECT_EQ(vues, "a_elle un " + n(en_jeu::la_sienne) + " " + n(etat_serie::jouable) + " 2\n" +  //
                        "ailleurs un " + n(en_jeu::au_prochain_demarrage) + " " + n(etat_serie::jouable) + " 2\n" +
                        "liee un " + n(en_jeu::oui) + " " + n(etat_serie::jouable) + " 2\n" +  //
                        "masquee un " + n(en_jeu::masquee) + " " + n(etat_serie::jouable) + " 2\n" + "nouvelle un " +
                        n(en_jeu::au_prochain_demarrage) + " " + n(etat_serie::texte_a_faire) + " 2\n" +  //
                        "seconde deux " + n(en_jeu::au_prochain_demarrage) + " " + n(etat_serie::problemes) + " 1\n");
    // Her own of a common name says which folder's it hides; the start's link is the common entry.
    std::string a_elle;
    for (const serie_inventoriee& s : siennes) {
        a_elle += s.nom + (s.commune_cachee.empty() ? "" : " cache " + s.commune_cachee) + "\n";
    }
    EXPECT_EQ(a_elle, "a_elle cache " + c1.string() + "\nailleurs\n");
}

TEST_F(SeriesPartagees, MasquerUneSerieCommuneLaGardeHorsDuJeuJusquARemettre) {
    const fs::path c = commun_de_un();
    essais::ecrire(c / "zoo", liste({"ZEBRE"}));
    a_elle("a_moi", "lapin\n");
    const dossier_en_edition e = ouvrir();
    fs::create_symlink(c / "zoo", ici("zoo"));
    // Sorted by name, as trouver_series_communes gives them.
    const series_communes communes{
        {c.string()}, {{"a_moi", (c / "a_moi").string()}, {"zoo", (c / "zoo").string()}}, {}};

    const changement_livree masquee = masquer_commune(e.dossier(), communes, "zoo");
    EXPECT_TRUE(masquee.fait);
    EXPECT_EQ(masquee.message, "« zoo » est masquée : le jeu ne vous la propose plus, et « Remettre » la fait revenir");
    EXPECT_FALSE(fs::exists(fs::symlink_status(ici("zoo"))));
    EXPECT_TRUE(fs::exists(c / "zoo"));
    EXPECT_TRUE(registre::charger(e.dossier()).commune_connue("zoo"));

    const changement_livree a_moi = masquer_commune(e.dossier(), communes, "a_moi");
    EXPECT_FALSE(a_moi.fait);
    EXPECT_TRUE(fs::exists(ici("a_moi")));
    EXPECT_FALSE(masquer_commune(e.dossier(), communes, "rien").fait);

    const changement_livree remise = remettre_commune(e.dossier(), communes, "zoo");
    EXPECT_TRUE(remise.fait) << remise.message;
    EXPECT_EQ(fs::read_symlink(ici("zoo")), c / "zoo");
}

}  // namespace
}  // namespace tagrol::dossier
