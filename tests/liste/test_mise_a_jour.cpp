// mettre-a-jour: the words files of a series folder made into series, their problems kept beside them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <ctime>
#include <functional>

#include "aides.h"
#include "mise_a_jour.h"

namespace tagrol::outil {
namespace {

namespace fs = std::filesystem;
using essais::liste;

// Runs the tool's mettre-a-jour command on a temporary folder and checks what it leaves there,
// what it prints and its exit status. A test puts NOM.txt files in the folder, sometimes with
// something already standing at NOM, then runs the command. A good text must become the series
// NOM; a faulty one must leave NOM.problemes.txt, which goes once the text is corrected. Since the
// age of the series against its text decides whether it is remade, tests that depend on it set the
// file times themselves after creating the files.
class MettreAJour : public testing::Test {
protected:
    // Only builds the path; nothing is created.
    fs::path ici(const std::string& nom) const { return dossier.chemin() / nom; }
    resultat lancer_ici() const { return lancer({"mettre-a-jour", dossier.chemin().string()}); }
    // Sets a file's time, a link's own included, so "older" does not hang on the clock's grain.
    static void dater(const fs::path& chemin, int secondes_avant) {
        const timespec temps = {std::time(nullptr) - secondes_avant, 0};
        const timespec temps_deux[2] = {temps, temps};
        // A failed ASSERT returns from this function only, so the calling test goes on with the
        // time unset.
        ASSERT_EQ(::utimensat(AT_FDCWD, chemin.c_str(), temps_deux, AT_SYMLINK_NOFOLLOW), 0) << chemin;
    }
    std::vector<std::string> noms() const {
        std::vector<std::string> tous;
        for (const auto& entree : fs::directory_iterator(dossier.chemin())) {
            tous.push_back(entree.path().filename().string());
        }
        // A directory iterator gives names in no set order, so they are sorted to be compared with
        // a fixed list.
        std::sort(tous.begin(), tous.end());
        return tous;
    }

    essais::dossier_temporaire dossier;
};

TEST_F(MettreAJour, UnBonTexteDevientSaSerieSansAccents) {
    // The É is accepted without an option here: this command removes accents.
    dossier.ecrire("animaux.txt", "Éléphant\nchat\n");
    const resultat r = lancer_ici();
    EXPECT_EQ(r.statut, 0) << r.erreurs;
    EXPECT_EQ(r.sortie, "« animaux » faite de « animaux.txt » : 2 mots\n");
    EXPECT_EQ(r.erreurs, "");
    EXPECT_EQ(contenu(ici("animaux")), liste({"ELEPHANT", "CHAT"}));

    // Nothing more to do the second time.
    const resultat encore = lancer_ici();
    // The series is now up to date with its text, so the command succeeds in silence and leaves it
    // alone.
    EXPECT_EQ(encore.statut, 0);
    EXPECT_EQ(encore.sortie + encore.erreurs, "");
    EXPECT_EQ(noms(), (std::vector<std::string>{"animaux", "animaux.txt"}));
}

TEST_F(MettreAJour, UnTexteFautifLaisseSesProblemesJusquACeQuIlSoitCorrige) {
    dossier.ecrire("animaux.txt", "chat\nch@t\nun mot bien trop long pour une case\n");
    const resultat r = lancer_ici();
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(r.sortie, "");
    // The error output gives only the first problem and names the file that holds them all.
    EXPECT_EQ(
        r.erreurs,
        "tagrol-liste : la série « animaux » n'est pas faite : animaux.txt, ligne 2, colonne 3 : le caractère « @ » "
        "(U+0040) n'a pas de tuile (tout est dans « animaux.problemes.txt »)\n");
    EXPECT_EQ(contenu(ici("animaux.problemes.txt")),
              "« animaux.txt » n'est pas devenu la série « animaux » :\n"
              "animaux.txt, ligne 2, colonne 3 : le caractère « @ » (U+0040) n'a pas de tuile\n"
              "animaux.txt, ligne 3 : 35 caractères : un mot en a 19 au plus\n"
              "Une fois « animaux.txt » corrigé, la série sera faite au prochain démarrage du jeu.\n");
    EXPECT_FALSE(fs::exists(ici("animaux")));

    // Again: the same problems, and never a problem file of the problem file.
    EXPECT_EQ(lancer_ici().statut, 1);
    // The problem file itself ends in .txt, so a second run would make
    // "animaux.problemes.problemes.txt" if it took it for a words file.
    EXPECT_EQ(noms(), (std::vector<std::string>{"animaux.problemes.txt", "animaux.txt"}));

    dossier.ecrire("animaux.txt", "chat\n");
    const resultat corrige = lancer_ici();
    EXPECT_EQ(corrige.statut, 0) << corrige.erreurs;
    // Success both makes the series and removes the problem file of the earlier runs.
    EXPECT_EQ(noms(), (std::vector<std::string>{"animaux", "animaux.txt"}));
}

// What NOM already is decides whether the text is made into it.
TEST_F(MettreAJour, LeFichierDesProblemesEnDonneMilleEtDitCombienIlEnReste) {
    // 1001 bad lines give 1002 problems, as the 201st word is also one too many.
    std::string texte;
    for (int i = 0; i < 1001; ++i) {
        texte += "@\n";
    }
    dossier.ecrire("animaux.txt", texte);
    EXPECT_EQ(lancer_ici().statut, 1);
    const std::string problemes = contenu(ici("animaux.problemes.txt"));
    // The title, 1000 problems, then the 1001st line's and the 201st word's, then the last advice.
    EXPECT_EQ(std::count(problemes.begin(), problemes.end(), '\n'), 1 + 1000 + 1 + 1);
    EXPECT_NE(problemes.find("animaux.txt, ligne 999, colonne 1 : le caractère « @ » (U+0040) n'a pas de tuile\n"
                             "… et 2 autres problèmes\n"),
              std::string::npos)
        << problemes;
}

TEST_F(MettreAJour, LaSerieNEstRefaiteQueSiElleManqueEstPlusAncienneOuEstUnLienDuLanceur) {
    const fs::path livree = dossier.ecrire("livree", liste({"ROSE"}));
    struct cas {
        const char* nom;
        // Puts something at the series' path before the text is written beside it.
        std::function<void(const fs::path&)> preparer;
        bool refaite;
        std::string erreurs;
    };
    const cas table[] = {
        {"plus_recente", [](const fs::path& s) { essais::ecrire(s, liste({"GARDEE"})); }, false, ""},
        {"plus_ancienne",
         [](const fs::path& s) {
             essais::ecrire(s, liste({"VIEILLE"}));
             // Two hours old against a text one hour old: the series is stale and must be remade.
             dater(s, 7200);
         },
         true, ""},
        {"lien_du_lanceur",
         [&](const fs::path& s) { fs::create_symlink("/usr/lib/games/jeu-du-tagrol/lien_du_lanceur", s); }, true, ""},
        {"lien_a_soi",
         [&](const fs::path& s) {
             fs::create_symlink(livree, s);
             // Ages the link, not its target, so the link looks stale and the command has to
             // decide whether it may replace it. The launcher's link above is left undated: it is
             // newer than the text, yet still replaced.
             dater(s, 7200);
         },
         false,
         "tagrol-liste : la série « lien_a_soi » n'est pas faite : « lien_a_soi » est un lien qui n'est pas celui du "
         "lanceur : il n'est pas remplacé (tout est dans « lien_a_soi.problemes.txt »)\n"},
        {"un_dossier", [](const fs::path& s) { fs::create_directory(s); }, false,
         "tagrol-liste : la série « un_dossier » n'est pas faite : « un_dossier » : c'est un dossier : la série n'est "
         "pas remplacée (tout est dans « un_dossier.problemes.txt »)\n"},
    };
    for (const cas& c : table) {
        const fs::path serie = ici(c.nom);
        c.preparer(serie);
        const fs::path texte = dossier.ecrire(std::string(c.nom) + ".txt", "lys\n");
        // One hour ago lies between the two ages used in the table: now for a series left undated,
        // two hours for one made stale.
        dater(texte, 3600);
        const resultat r = lancer({"mettre-a-jour", dossier.chemin().string()});
        EXPECT_EQ(r.erreurs, c.erreurs) << c.nom;
        // The status is that of the path itself, so a link to a good series does not pass for a
        // remade one. The content is read only for a regular file, never for the directory case.
        EXPECT_EQ(fs::is_regular_file(fs::symlink_status(serie)) && contenu(serie) == liste({"LYS"}), c.refaite)
            << c.nom;
        // The folder is shared by all the cases: a text or problem file left behind would add its
        // own messages to the next run.
        fs::remove(texte);
        fs::remove(ici(std::string(c.nom) + ".problemes.txt"));
    }
    EXPECT_EQ(contenu(ici("plus_recente")), liste({"GARDEE"}));
    // The file behind the link must be untouched, which shows that nothing was written through it.
    EXPECT_EQ(contenu(livree), liste({"ROSE"}));
    EXPECT_TRUE(fs::is_symlink(ici("lien_a_soi")));
}

TEST_F(MettreAJour, UnTexteQuiNEstPasUnFichierOrdinaireOuTropGrandEstLaisseAvecSesProblemes) {
    const fs::path ailleurs = dossier.ecrire("ailleurs", "chat\n");
    struct cas {
        const char* nom;
        std::function<void(const fs::path&)> preparer;
        std::string probleme;
    };
    const cas table[] = {
        {"lien", [&](const fs::path& t) { fs::create_symlink(ailleurs, t); },
         "lien.txt : c'est un lien symbolique, qui n'est pas suivi"},
        {"tube", [](const fs::path& t) { ::mkfifo(t.c_str(), 0644); }, "tube.txt : ce n'est pas un fichier ordinaire"},
        {"dossier", [](const fs::path& t) { fs::create_directory(t); }, "dossier.txt : c'est un dossier"},
        {"enorme", [](const fs::path& t) { essais::ecrire(t, std::string((1 << 20) + 1, 'A')); },
         "enorme.txt : plus de 1 Mio, trop pour un fichier de mots"},
    };
    // All four are set up before a single run, so one unusable text must not keep the others from
    // being reported. Opening the pipe in blocking mode would wait for a writer and hang the test;
    // the large file is one byte over 1 MiB.
    for (const cas& c : table) {
        c.preparer(ici(std::string(c.nom) + ".txt"));
    }
    const resultat r = lancer_ici();
    EXPECT_EQ(r.statut, 1);
    for (const cas& c : table) {
        const std::string nom(c.nom);
        // Looks at the path without following it, so even a dangling link would count as something
        // made there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(ici(nom)))) << nom;
        // These problems concern the file as a whole, so they carry neither line nor column.
        EXPECT_EQ(contenu(ici(nom + ".problemes.txt")), "« " + nom + ".txt » n'est pas devenu la série « " + nom +
                                                            " » :\n" + c.probleme + "\nUne fois « " + nom +
                                                            ".txt » corrigé, la série sera faite au prochain "
                                                            "démarrage du jeu.\n");
        // Searched for rather than compared whole, since the output holds the messages of all four
        // texts.
        EXPECT_NE(r.erreurs.find("la série « " + nom + " » n'est pas faite : " + c.probleme), std::string::npos)
            << r.erreurs;
    }
}

TEST_F(MettreAJour, NeRegardeNiLesProblemesNiLesNomsAPointEtNEcritJamaisAuTraversDUnLien) {
    // Each of these holds a sign that would be refused, so status 0 and no output prove that none
    // was read as a words file. The names with an inner dot, the one with nothing before .txt and
    // the one in capitals are all passed over.
    dossier.ecrire("a.problemes.txt", "@\n");
    dossier.ecrire("a.b.txt", "@\n");
    dossier.ecrire(".txt", "@\n");
    dossier.ecrire("animaux.TXT", "@\n");
    const resultat rien = lancer_ici();
    EXPECT_EQ(rien.statut, 0);
    EXPECT_EQ(rien.sortie + rien.erreurs, "");

    // A problem file that is a link is replaced by the file itself.
    const fs::path cible = dossier.ecrire("cible", "intacte");
    // Writing through this link would overwrite "intacte" in its target.
    fs::create_symlink(cible, ici("fautif.problemes.txt"));
    dossier.ecrire("fautif.txt", "@\n");
    EXPECT_EQ(lancer_ici().statut, 1);
    EXPECT_FALSE(fs::is_symlink(ici("fautif.problemes.txt")));
    EXPECT_EQ(contenu(cible), "intacte");
}

TEST_F(MettreAJour, UnDossierQuiNePeutEtreLuEstDit) {
    // A folder that cannot be read is a failure, status 1; a wrong number of arguments is a usage
    // error, status 2.
    const resultat r = lancer({"mettre-a-jour", ici("absent").string()});
    EXPECT_EQ(r.statut, 1);
    EXPECT_EQ(r.erreurs, "tagrol-liste : impossible de lire le dossier « " + ici("absent").string() +
                             " » : fichier ou dossier absent\n");
    EXPECT_EQ(lancer({"mettre-a-jour"}).statut, 2);
    EXPECT_EQ(lancer({"mettre-a-jour", "a", "b"}).statut, 2);
}

}  // namespace
}  // namespace tagrol::outil
