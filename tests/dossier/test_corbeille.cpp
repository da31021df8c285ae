// The player's trash: where a series goes, what its .trashinfo says, which trash is refused, and
// a delete cut short finished at the next start.
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <regex>

#include "aides_dossier.h"
#include "corbeille.h"
#include "suppression.h"

namespace tagrol::dossier {
namespace {

using essais::liste;
using essais::noms_dans;
using sorte = issue_d_edition::sorte;

// A file that cannot be opened gives an empty string, so a missing .trashinfo shows as a failed
// comparison and not as an error here.
std::string lire_fichier(const fs::path& chemin) {
    std::ifstream fichier(chemin, std::ios::binary);
    return {std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
}

// Reads the entry itself, not what a link points to. The mask keeps the sticky and set-id bits, so
// a comparison with owner_all demands exactly 0700.
fs::perms droits(const fs::path& chemin) { return fs::symlink_status(chemin).permissions() & fs::perms::mask; }

class Corbeille : public dossier_essai {
protected:
    fs::path trash() const { return donnees() / "Trash"; }
    void ecrire_zoo() const {
        ecrire("zoo.txt", "lion\n");
        ecrire("zoo", liste({"LION"}));
    }
};

TEST(CheminDeLaCorbeille, SEncodeCommeUneUriDeFichierEtSeRelit) {
    // Coding goes byte by byte: é is C3 A9 and gives %C3%A9, and bytes that are not valid UTF-8
    // are coded the same way. The slash and the signs - . _ ~ stay as they are, but + is coded.
    const std::vector<std::pair<std::string, std::string>> cas = {
        {"/home/léa/mots école", "/home/l%C3%A9a/mots%20%C3%A9cole"},
        {"a+b~c_d-e.f", "a%2Bb~c_d-e.f"},
        {"100%#?\n", "100%25%23%3F%0A"},
        {std::string("\xFF\x01", 2), "%FF%01"},
    };
    for (const auto& [chemin, ecrit] : cas) {
        EXPECT_EQ(chemin_pour_la_corbeille(chemin), ecrit);
        EXPECT_EQ(chemin_de_la_corbeille(ecrit), chemin);
    }
    // A percent sign needs two hexadecimal digits after it; otherwise the whole path is refused,
    // also when the escape is cut short at the end.
    for (const char* mauvais : {"%", "%4", "%G0", "a%2"}) {
        EXPECT_FALSE(chemin_de_la_corbeille(mauvais)) << mauvais;
    }
    EXPECT_TRUE(std::regex_match(date_pour_la_corbeille(std::time(nullptr)),
                                 std::regex("[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-9]{2}")));
}

TEST_F(Corbeille, LaSerieEtSonTexteVontDansLaCorbeilleDeLaMaison) {
    ecrire("mots école.txt", "lion\n");
    ecrire("mots école", liste({"LION"}));
    const dossier_en_edition e = ouvrir();
    const issue_d_edition faite = e.supprimer("mots école");
    ASSERT_TRUE(faite.faite()) << faite.raison;
    EXPECT_EQ(noms_dans(trash() / "files"), (std::vector<std::string>{"mots école", "mots école.txt"}));
    const std::string info = lire_fichier(trash() / "info" / "mots école.txt.trashinfo");
    // In the home's trash, Path is the whole path, percent-coded: slashes stay, while the space
    // and the é of the name are coded.
    const std::regex attendue("\\[Trash Info\\]\nPath=" + chemin_pour_la_corbeille(series().string()) +
                              "/mots%20%C3%A9cole\\.txt\nDeletionDate=[0-9]{4}-[0-9]{2}-[0-9]{2}T[0-9]{2}:[0-9]{2}:[0-"
                              "9]{2}\n");
    EXPECT_TRUE(std::regex_match(info, attendue)) << info;
    // Nobody but the player can reach what the trash holds.
    for (const fs::path& d : {trash(), trash() / "files", trash() / "info"}) {
        EXPECT_EQ(droits(d), fs::perms::owner_all) << d;
    }
    EXPECT_EQ(droits(trash() / "info" / "mots école.trashinfo"), fs::perms::owner_read | fs::perms::owner_write);

    // A second series of that name takes the next entry, and comes back from it.
    ecrire("mots école", liste({"TIGRE"}));
    const issue_d_edition encore = e.supprimer("mots école");
    ASSERT_TRUE(encore.faite()) << encore.raison;
    // The first delete holds the name in the trash, so this entry gets .2, while the pair keeps
    // the folder's name, under which the series goes back. Only the series was written again,
    // hence a single pair.
    EXPECT_EQ(encore.jetes, (std::vector<element_jete>{{"mots école", "mots école.2"}}));
    ASSERT_TRUE(e.remettre_de_la_corbeille(encore.jetes).faite());
    EXPECT_EQ(lire("mots école"), liste({"TIGRE"}));
    EXPECT_FALSE(fs::exists(trash() / "info" / "mots école.2.trashinfo"));
    EXPECT_TRUE(fs::exists(trash() / "files" / "mots école"));
}

TEST_F(Corbeille, UneCorbeilleQuiNEstPasAElleSeuleEstRefuseeEtRienNeBouge) {
    const fs::path documents = maison.chemin() / "Documents";
    fs::create_directories(documents);
    essais::ecrire(documents / "rapport", "secret\n");
    // preparer sets up one trash that must be refused, and refus is the part of the message
    // between brackets. faut_root marks the cases that give a directory to another owner, which
    // takes root.
    struct cas {
        const char* quoi;
        std::function<void()> preparer;
        bool faut_root;
        std::string refus;
    };
    // The lambdas run later, in the loop, once the old trash is gone. An ASSERT that fails in one
    // leaves that lambda only, not the test. Setting owner_all on Trash closes it to others, so
    // that the trouble reported is the one the case is about.
    const std::vector<cas> tous = {
        {"files, un lien vers les documents",
         [&] {
             fs::create_directories(trash() / "info");
             fs::permissions(trash(), fs::perms::owner_all);
             fs::create_directory_symlink(documents, trash() / "files");
         },
         false, "« " + (trash() / "files").string() + " » est un lien symbolique ou n'est pas un dossier"},
        {"Trash, un lien", [&] { fs::create_directory_symlink(documents, trash()); }, false,
         "« " + trash().string() + " » est un lien symbolique ou n'est pas un dossier"},
        {"Trash ouvert à tous",
         [&] {
             fs::create_directories(trash());
             fs::permissions(trash(), fs::perms::all);
         },
         false, "« " + trash().string() + " » est ouvert à l'écriture d'autres utilisateurs"},
        {"files et info d'un autre",
         [&] {
             fs::create_directories(trash() / "files");
             fs::create_directories(trash() / "info");
             fs::permissions(trash(), fs::perms::owner_all);
             ASSERT_EQ(::chown((trash() / "files").c_str(), 61002, 61002), 0);
         },
         true, "« " + (trash() / "files").string() + " » n'est pas à vous"},
        {"Trash d'un autre",
         [&] {
             fs::create_directories(trash());
             fs::permissions(trash(), fs::perms::owner_all);
             ASSERT_EQ(::chown(trash().c_str(), 61002, 61002), 0);
         },
         true, "« " + trash().string() + " » n'est pas à vous"},
    };
    for (const cas& c : tous) {
        // Passes over this row only; GTEST_SKIP would leave the test, and the rows after it with
        // it.
        if (c.faut_root && ::geteuid() != 0) {
            std::cout << "sans root, pas d'autre propriétaire : " << c.quoi << " n'est pas essayé\n";
            continue;
        }
        // Each case starts from no trash. remove_all takes away a link without following it, so
        // the documents survive the cases that link to them.
        fs::remove_all(trash());
        ecrire_zoo();
        c.preparer();
        const dossier_en_edition e = ouvrir();
        const issue_d_edition refusee = e.supprimer("zoo");
        EXPECT_EQ(refusee.quoi, sorte::non_jetee) << c.quoi;
        EXPECT_EQ(refusee.raison, "aucune corbeille sûre ne peut les recevoir (" + c.refus + ")") << c.quoi;
        EXPECT_EQ(lire("zoo.txt"), "lion\n") << c.quoi;
        EXPECT_EQ(lire("zoo"), liste({"LION"})) << c.quoi;
        EXPECT_EQ(noms_dans(documents), std::vector<std::string>{"rapport"}) << c.quoi;
        // A refused delete leaves no note behind, or the next start would find a delete to finish.
        EXPECT_FALSE(fs::exists(series() / std::string(nom_de_la_suppression))) << c.quoi;
    }
    fs::remove_all(trash());

    // The data folder turned writable by all while the editor has its series open: the way to
    // the trash is no longer hers alone, so the trash is not even made.
    {
        ecrire_zoo();
        const dossier_en_edition e = ouvrir();
        const fs::perms avant = droits(donnees());
        fs::permissions(donnees(), fs::perms::all);
        const issue_d_edition refusee = e.supprimer("zoo");
        // Put back at once: the cases after this one need a data folder that is not writable by
        // all.
        fs::permissions(donnees(), avant);
        EXPECT_EQ(refusee.quoi, sorte::non_jetee);
        EXPECT_EQ(refusee.raison, "aucune corbeille sûre ne peut les recevoir (« " + donnees().string() +
                                      " » est modifiable par tous)");
        EXPECT_EQ(lire("zoo"), liste({"LION"}));
        EXPECT_FALSE(fs::exists(trash()));
    }

    // The player's own trash, readable by others, is taken and closed to them.
    fs::create_directories(trash() / "files");
    // Mode 0755: others can read but not write, which sets this case apart from the refused trash
    // open to all. No info directory is made, so the delete has to add it.
    fs::permissions(trash(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    ecrire_zoo();
    ASSERT_TRUE(ouvrir().supprimer("zoo").faite());
    EXPECT_EQ(droits(trash()), fs::perms::owner_all);
    EXPECT_EQ(noms_dans(trash() / "files"), (std::vector<std::string>{"zoo", "zoo.txt"}));
}

// A tmpfs mounted where the game's data folder goes: another disk, whose top is shared.
class AutreDisque : public Corbeille {
protected:
    // The base goes first, since the mount point lies in the data folder it sets up. When the
    // mount fails the test body is skipped but TearDown still runs, and monte_ tells it whether
    // there is something to unmount.
    void SetUp() override {
        Corbeille::SetUp();
        haut_ = donnees() / "jeu-du-tagrol";
        fs::remove_all(haut_);
        fs::create_directories(haut_);
        if (!monter_un_tmpfs(haut_)) {
            monte_ = false;
            GTEST_SKIP() << "sans root, ou sans droit de monter un tmpfs : pas d'autre disque à essayer";
        }
        monte_ = true;
    }
    // Unmounts before the base's own TearDown. MNT_DETACH takes the mount out of the tree at once,
    // even while something still has it open.
    void TearDown() override {
        if (monte_) {
            ::umount2(haut_.c_str(), MNT_DETACH);
        }
        Corbeille::TearDown();
    }
    fs::path haut_;
    bool monte_ = false;
};

TEST_F(AutreDisque, LaCorbeilleEstEnHautDuDisqueEtDitLeCheminRelatif) {
    const std::string uid = std::to_string(::geteuid());
    // No trash of the administrator's: .Trash-UID, made 0700.
    fs::create_directories(series());
    ecrire_zoo();
    {
        const dossier_en_edition e = ouvrir();
        ASSERT_TRUE(e.supprimer("zoo").faite());
    }
    const fs::path a_soi = haut_ / (".Trash-" + uid);
    EXPECT_EQ(noms_dans(a_soi / "files"), (std::vector<std::string>{"zoo", "zoo.txt"}));
    EXPECT_EQ(droits(a_soi), fs::perms::owner_all);
    // The path is relative to the top of the disk, haut_, unlike the whole path written in the
    // home's trash, so the entry stays right wherever the disk is mounted.
    EXPECT_TRUE(lire_fichier(a_soi / "info" / "zoo.txt.trashinfo").starts_with("[Trash Info]\nPath=series/zoo.txt\n"));
    EXPECT_FALSE(fs::exists(trash()));

    // The administrator's .Trash, root's and sticky: the player's own directory in it.
    const fs::path partagee = haut_ / ".Trash";
    fs::create_directory(partagee);
    // Mode 1777, set apart from the making because the umask would cut bits from a new directory's
    // mode.
    fs::permissions(partagee, fs::perms::all | fs::perms::sticky_bit);
    ecrire_zoo();
    {
        const dossier_en_edition e = ouvrir();
        const issue_d_edition faite = e.supprimer("zoo");
        ASSERT_TRUE(faite.faite()) << faite.raison;
        // The first delete's zoo still lies in .Trash-UID, yet one series is listed.
        EXPECT_EQ(e.corbeille().series.size(), 1U);
        // Tries the way back from the shared trash too. It frees both entries, which is why the
        // names checked after the next delete have no .2.
        ASSERT_TRUE(e.remettre_de_la_corbeille(faite.jetes).faite());
        ASSERT_TRUE(e.supprimer("zoo").faite());
    }
    EXPECT_EQ(noms_dans(partagee / uid / "files"), (std::vector<std::string>{"zoo", "zoo.txt"}));
    EXPECT_EQ(droits(partagee / uid), fs::perms::owner_all);

    // Not sticky: anyone could take the player's directory away; .Trash-UID instead.
    fs::remove_all(partagee);
    fs::create_directory(partagee);
    fs::permissions(partagee, fs::perms::all);
    ecrire_zoo();
    ASSERT_TRUE(ouvrir().supprimer("zoo").faite());
    EXPECT_FALSE(fs::exists(partagee / uid));
    // The first delete's files never left .Trash-UID, so this delete takes second entries; .2
    // comes after the whole name, .txt included.
    EXPECT_EQ(noms_dans(a_soi / "files"), (std::vector<std::string>{"zoo", "zoo.2", "zoo.txt", "zoo.txt.2"}));

    // A .Trash-UID someone else made: no trash, nothing deleted.
    fs::remove_all(partagee);
    fs::remove_all(a_soi);
    fs::create_directories(a_soi / "files");
    fs::create_directories(a_soi / "info");
    // files and info keep their owner; only .Trash-UID itself changes hands, and that is enough
    // for a refusal.
    ASSERT_EQ(::chown(a_soi.c_str(), 61002, 61002), 0);
    ecrire_zoo();
    const issue_d_edition refusee = ouvrir().supprimer("zoo");
    EXPECT_EQ(refusee.quoi, sorte::non_jetee);
    EXPECT_EQ(refusee.raison,
              "aucune corbeille sûre ne peut les recevoir (« " + a_soi.string() + " » n'est pas à vous)");
    EXPECT_TRUE(noms_dans(a_soi / "files").empty());
    EXPECT_EQ(lire("zoo.txt"), "lion\n");
}

// A delete that crosses a second's end stamps its series and its text a second apart: still one
// delete, listed and put back as one.
TEST_F(Corbeille, UneSuppressionAChevalSurDeuxSecondesResteUne) {
    ecrire_zoo();
    const dossier_en_edition e = ouvrir();
    ASSERT_TRUE(e.supprimer("zoo").faite());
    const fs::path info = trash() / "info" / "zoo.txt.trashinfo";
    const std::string lu = lire_fichier(info);
    // Index of the first digit of the date; the 19 characters from there are a whole date, as in
    // 2027-01-04T08:00:00.
    const std::size_t debut = lu.find("DeletionDate=") + std::string_view("DeletionDate=").size();
    const std::optional<std::time_t> quand = date_de_la_corbeille(lu.substr(debut, 19));
    ASSERT_TRUE(quand);
    // Only the text's info moves on by a second; the series keeps its own date.
    essais::ecrire(info, lu.substr(0, debut) + date_pour_la_corbeille(*quand + 1) + "\n");
    const contenu_de_la_corbeille contenu = e.corbeille();
    ASSERT_EQ(contenu.series.size(), 1U);
    EXPECT_EQ(contenu.series[0].elements.size(), 2U);
}

TEST_F(Corbeille, UneSuppressionInterrompueEstFinieAuDemarrageSuivant) {
    ecrire_zoo();
    {
        // As a crash leaves it between the two: the series in the trash, its text not, the note
        // of both in the folder, and a .trashinfo of the text written without its file.
        const dossier_en_edition e = ouvrir();
        // The trash is opened directly so that jeter can move the series alone, where supprimer
        // would take the text along.
        const corbeille::ouverture c = corbeille::pour(e.dossier());
        ASSERT_TRUE(c.ouverte) << c.echec;
        struct stat serie {};
        struct stat texte {};
        // lstat gives the inode number of the entry itself, which the note pairs with each name.
        // Both are read while the two files are still in the folder.
        ASSERT_EQ(::lstat(ici("zoo").c_str(), &serie), 0);
        ASSERT_EQ(::lstat(ici("zoo.txt").c_str(), &texte), 0);
        // The note is a header line, then one line per file with its inode number and name, the
        // series before its text.
        ecrire(std::string(nom_de_la_suppression), "tagrol-suppression 1 maison\n" + std::to_string(serie.st_ino) +
                                                       " zoo\n" + std::to_string(texte.st_ino) + " zoo.txt\n");
        ASSERT_TRUE(c.ouverte->jeter(e.dossier(), "zoo"));
        essais::ecrire(trash() / "info" / "zoo.txt.trashinfo",
                       "[Trash Info]\nPath=" + chemin_pour_la_corbeille(ici("zoo.txt").string()) +
                           "\nDeletionDate=2027-01-04T08:00:00\n");
    }
    // The next start finishes it: the text goes too, with an info of its own, and the note goes.
    const dossier_en_edition e = ouvrir();
    // Only what a start itself keeps in the folder is left: no series, no text, no note.
    EXPECT_EQ(noms_dans(series()),
              (std::vector<std::string>{".tagrol-registre", ".tagrol-registre-precedent", ".tagrol-verrou"}));
    EXPECT_EQ(noms_dans(trash() / "files"), (std::vector<std::string>{"zoo", "zoo.txt"}));
    EXPECT_EQ(noms_dans(trash() / "info"), (std::vector<std::string>{"zoo.trashinfo", "zoo.txt.trashinfo"}));
    // The info without a file was replaced, not kept beside a second one: the name is still
    // zoo.txt.trashinfo, but the date planted above is gone.
    EXPECT_EQ(lire_fichier(trash() / "info" / "zoo.txt.trashinfo").find("2027-01-04T08:00:00"), std::string::npos);
    ASSERT_EQ(e.corbeille().series.size(), 1U);

    // A file made since under a noted name is new work: it stays, and the note goes.
    ecrire("ours.txt", "brun\n");
    // The inode number 1 is not that of ours.txt, which is how the start sees that the file noted
    // is no longer the one under this name.
    ecrire(std::string(nom_de_la_suppression), "tagrol-suppression 1 maison\n1 ours.txt\n");
    ouvrir();
    EXPECT_EQ(lire("ours.txt"), "brun\n");
    EXPECT_FALSE(fs::exists(ici(std::string(nom_de_la_suppression))));
}

TEST_F(Corbeille, CommeGioTrashPourLesChampsDuFichierInfo) {
    if (std::system("command -v gio > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "gio n'est pas installé : rien à comparer";
    }
    ecrire("mots école+1.txt", "lion\n");
    ecrire("mots école+1", liste({"LION"}));
    const dossier_en_edition e = ouvrir();
    // The two variables point gio at this test's trash, and the single quotes keep the space of
    // the name within one argument.
    const std::string commande = "HOME='" + maison.chemin().string() + "' XDG_DATA_HOME='" + donnees().string() +
                                 "' gio trash '" + ici("mots école+1.txt").string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(commande.c_str()), 0);
    // gio took the text only, so it is written again for supprimer to find. gio's entry holds the
    // first name, so ours goes under .2.
    ecrire("mots école+1.txt", "lion\n");
    ASSERT_TRUE(e.supprimer("mots école+1").faite());
    const std::string de_gio = lire_fichier(trash() / "info" / "mots école+1.txt.trashinfo");
    const std::string de_nous = lire_fichier(trash() / "info" / "mots école+1.txt.2.trashinfo");
    // The same lines, but for the second of the deletion.
    const auto sans_la_date = [](const std::string& info) {
        return std::regex_replace(info, std::regex("DeletionDate=[0-9T:-]+"), "DeletionDate=");
    };
    EXPECT_EQ(sans_la_date(de_nous), sans_la_date(de_gio));
    // Shows that gio's file had a date to cut; without one, the comparison would say nothing about
    // that field.
    EXPECT_NE(de_gio, sans_la_date(de_gio));
    // With the rest equal, equal sizes mean dates of the same length.
    EXPECT_EQ(de_nous.size(), de_gio.size());
}

}  // namespace
}  // namespace tagrol::dossier
