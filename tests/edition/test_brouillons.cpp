// Drafts: their file kept whole, their folder, and which editor may take each back.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "brouillons.h"
#include "fichiers.h"
#include "registre.h"

namespace tagrol::essais {
namespace {

using edition::brouillon;
using edition::brouillons;

brouillon exemple() {
    // A name and words with every byte a careless format would trip on.
    return {"la ferme\n CP", false, dossier::empreinte("vache\n"), 1700000000, "vache\ncochon\n\nserie 3\n\xFF\n"};
}

TEST(FormatBrouillon, UnBrouillonSeRelitTelQuelEtUnMorceauNeSeRelitPas) {
    for (const brouillon& b :
         {exemple(), brouillon{"zoo", true, std::nullopt, 0, ""}, brouillon{"z", false, 0, -5, "\n"},
          brouillon{"zoo", false, 7, 1, "lion\n", "/ecole/jeu-du-tagrol/series\n"}}) {
        const std::string octets = edition::ecrire_brouillon(b);
        EXPECT_EQ(edition::lire_brouillon(octets), b) << octets;
        // A file cut anywhere, or with more after it, is no draft: nothing half read is offered.
        for (std::size_t n = 0; n < octets.size(); ++n) {
            EXPECT_FALSE(edition::lire_brouillon(octets.substr(0, n))) << n;
        }
        EXPECT_FALSE(edition::lire_brouillon(octets + "x"));
    }
    EXPECT_NE(dossier::empreinte("lion\n"), dossier::empreinte("lion\r\n"));
    // A draft of her own series is written as before common series were, for an older editor to read.
    EXPECT_EQ(edition::ecrire_brouillon(brouillon{"z", false, std::nullopt, 5, "x"}),
              "brouillon du Jeu du tagrol, version 1\nserie 1\nz\nnouvelle 0\nbase 0\nquand 5\ntexte 1\nx\n");
}

TEST(DossierDesBrouillons, SuitXdgStateHomeQuandIlEstAbsolu) {
    struct cas {
        const char* etat;
        const char* maison;
        std::optional<std::string> attendu;
    };
    for (const cas& c :
         {cas{"/etat", "/home/a", "/etat/jeu-du-tagrol/brouillons"},
          cas{"relatif", "/home/a", "/home/a/.local/state/jeu-du-tagrol/brouillons"},
          cas{nullptr, "/home/a", "/home/a/.local/state/jeu-du-tagrol/brouillons"}, cas{"", nullptr, std::nullopt}}) {
        EXPECT_EQ(edition::dossier_des_brouillons(c.etat, c.maison), c.attendu) << (c.etat ? c.etat : "(nul)");
    }
}

class Brouillons : public ::testing::Test {
protected:
    brouillons ouvrir() const {
        brouillons::ouverture o = brouillons::ouvrir(chemin_.string());
        if (!o.ouverts) {
            ADD_FAILURE() << o.echec;
            std::abort();
        }
        return std::move(*o.ouverts);
    }
    std::vector<std::string> brouillons_sur_le_disque() const {
        std::vector<std::string> noms;
        for (const std::string& nom : noms_dans(chemin_)) {
            if (nom.ends_with(".brouillon")) {
                noms.push_back(nom);
            }
        }
        return noms;
    }

    dossier_temporaire temporaire_;
    fs::path chemin_ = temporaire_.chemin() / "etat/jeu-du-tagrol/brouillons";
};

TEST_F(Brouillons, LeDossierEstFaitPourLeJoueurSeul) {
    const brouillons b = ouvrir();
    for (const fs::path& p : {chemin_, chemin_.parent_path()}) {
        struct stat etat {};
        ASSERT_EQ(::stat(p.c_str(), &etat), 0);
        EXPECT_EQ(etat.st_mode & 0777, 0700U) << p;
    }
    if (::geteuid() != 0) {
        GTEST_SKIP() << "il faut être root pour donner le dossier à un autre";
    }
    ASSERT_EQ(::chown(chemin_.c_str(), 4321, 4321), 0);
    const brouillons::ouverture refusee = brouillons::ouvrir(chemin_.string());
    EXPECT_FALSE(refusee.ouverts);
    EXPECT_EQ(refusee.echec, "« " + chemin_.string() + " » est à l'utilisateur n° 4321, ni à vous ni à root");
}

TEST_F(Brouillons, DeuxEditeursOuvertsNeVoientNiNEcriventLeBrouillonDeLAutre) {
    std::optional<brouillons> premier = ouvrir();
    brouillons second = ouvrir();
    ASSERT_FALSE(premier->ecrire(exemple()));
    brouillon autre = exemple();
    autre.texte = "cheval\n";
    ASSERT_FALSE(second.ecrire(autre));
    // Each its own file, neither offered to the other while both run.
    EXPECT_EQ(brouillons_sur_le_disque().size(), 2U);
    EXPECT_TRUE(second.a_reprendre().empty());
    EXPECT_TRUE(premier->a_reprendre().empty());

    // Once the first has ended, its draft is the second's to take back, whole.
    premier.reset();
    const std::vector<brouillons::trouve> offerts = second.a_reprendre();
    ASSERT_EQ(offerts.size(), 1U);
    EXPECT_EQ(offerts[0].contenu, exemple());
    // Two editors started together: only one takes it.
    brouillons troisieme = ouvrir();
    EXPECT_TRUE(second.reprendre(offerts[0]));
    EXPECT_FALSE(troisieme.reprendre(offerts[0]));
    EXPECT_TRUE(troisieme.a_reprendre().empty());
    EXPECT_EQ(brouillons_sur_le_disque().size(), 2U);
}

TEST_F(Brouillons, UnBrouillonRemplaceLePrecedentEtPartAvecLEnregistrement) {
    brouillons b = ouvrir();
    brouillon v = exemple();
    for (const char* texte : {"un\n", "un\ndeux\n", "un\ndeux\ntrois\n"}) {
        v.texte = texte;
        ASSERT_FALSE(b.ecrire(v));
    }
    // Nothing but the draft: no temporary file left behind, one draft only.
    const std::vector<std::string> noms = noms_dans(chemin_);
    ASSERT_EQ(noms.size(), 2U);
    EXPECT_TRUE(noms[0].ends_with(".brouillon")) << noms[0];
    EXPECT_TRUE(noms[1].ends_with(".verrou")) << noms[1];
    b.retirer();
    EXPECT_TRUE(brouillons_sur_le_disque().empty());
}

TEST_F(Brouillons, UnBrouillonLaisseSeRetrouveEtUnBrouillonJeteDisparait) {
    {
        brouillons b = ouvrir();
        brouillon fruits = exemple();
        fruits.nom = "fruits";
        fruits.quand = 2;
        ASSERT_FALSE(b.ecrire(fruits));
        b.laisser();
        brouillon zoo = exemple();
        zoo.nom = "zoo";
        zoo.quand = 1;
        ASSERT_FALSE(b.ecrire(zoo));
        // The one left is offered again to the editor that left it, not the one being edited.
        const std::vector<brouillons::trouve> offerts = b.a_reprendre();
        ASSERT_EQ(offerts.size(), 1U);
        EXPECT_EQ(offerts[0].contenu.nom, "fruits");
    }
    brouillons suivant = ouvrir();
    std::vector<brouillons::trouve> offerts = suivant.a_reprendre();
    ASSERT_EQ(offerts.size(), 2U);
    // Oldest first.
    EXPECT_EQ(offerts[0].contenu.nom, "zoo");
    EXPECT_EQ(offerts[1].contenu.nom, "fruits");
    EXPECT_TRUE(suivant.jeter(offerts[0]));
    ASSERT_TRUE(suivant.reprendre(offerts[1]));
    suivant.retirer();
    EXPECT_TRUE(brouillons_sur_le_disque().empty());
    // The lock of the editor gone, with nothing left of it, goes at the next start.
    const brouillons dernier = ouvrir();
    std::size_t verrous = 0;
    for (const std::string& nom : noms_dans(chemin_)) {
        verrous += nom.ends_with(".verrou") ? 1 : 0;
    }
    EXPECT_EQ(verrous, 2U);
}

TEST_F(Brouillons, UnFichierQuiNEstPasUnBrouillonResteEtNEstPasPropose) {
    fs::create_directories(chemin_);
    ecrire(chemin_ / "1-abc-1.brouillon", "pas un brouillon");
    ecrire(chemin_ / "notes.txt", "à moi");
    const brouillons b = ouvrir();
    EXPECT_TRUE(b.a_reprendre().empty());
    EXPECT_TRUE(fs::exists(chemin_ / "1-abc-1.brouillon"));
    EXPECT_TRUE(fs::exists(chemin_ / "notes.txt"));
}

}  // namespace
}  // namespace tagrol::essais
