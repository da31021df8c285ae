// Undoing in the editor: Supprimer's Annuler, the trash's list that puts a series back, and a
// version another program wrote during a save kept and offered beside hers.
#include <sys/wait.h>
#include <unistd.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QToolButton>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "aides_editeur.h"
#include "fichiers.h"

extern char** environ;

namespace tagrol::essais {
namespace {

// Makes an answer that clicks a button by its object name, for buttons that are not standard ones
// of a message box. The pointer is kept and not the characters, so the name must outlive the
// answer, as a constant does.
repondeur::action cliquer(const char* nom) {
    return [nom](QWidget& dialogue) {
        auto* bouton = dialogue.findChild<QPushButton*>(QString::fromLatin1(nom));
        ASSERT_NE(bouton, nullptr) << nom;
        bouton->click();
    };
}

// What the tests on deletion share: a series "zoo" with its text and its list, the place of the
// trash, and a deletion answered yes.
class CorbeilleEditeur : public editeur_test {
protected:
    void ecrire_zoo() {
        ecrire("zoo.txt", "lion\n");
        ecrire("zoo", liste({"LION"}));
    }
    // Read from the environment at each call. The test program's main points this variable into
    // the scratch home, and the child process inherits it.
    fs::path trash() const { return fs::path(qEnvironmentVariable("XDG_DATA_HOME").toStdString()) / "Trash"; }
    // Needs "zoo" in the list of an open window. It leaves the series in the trash and the window
    // open, ready for an undo or for the trash's dialog.
    void supprimer_zoo() {
        choisir(QStringLiteral("zoo"));
        repondeur r({cliquer_bouton(QMessageBox::Yes)});
        declencher(noms::supprimer);
        EXPECT_TRUE(r.tout_repondu());
        EXPECT_FALSE(fs::exists(dossier_ / "zoo.txt"));
    }
};

// Deletes, then undoes with the button, and checks the files, the trash, the button and the words
// shown.
TEST_F(CorbeilleEditeur, AnnulerJusteApresRemetLaSerieEtSonTexte) {
    ecrire_zoo();
    ouvrir();
    auto& bouton = element<QToolButton>(noms::bouton_annuler);
    EXPECT_FALSE(bouton.isVisible());
    supprimer_zoo();
    EXPECT_EQ(fenetre_->statusBar()->currentMessage(), QStringLiteral("« zoo » est dans la corbeille."));
    EXPECT_TRUE(bouton.isVisible());
    EXPECT_EQ(action(noms::annuler_suppression).text(), QStringLiteral("&Annuler la suppression de « zoo »"));
    {
        // No message: a failure's would be one.
        repondeur r;
        bouton.click();
    }
    EXPECT_EQ(lire("zoo.txt"), "lion\n");
    EXPECT_EQ(lire("zoo"), liste({"LION"}));
    // A trash holds a deleted file in "files" and its record in "info". Both have to be empty: a
    // record left alone would describe a file that is no longer there.
    EXPECT_TRUE(noms_dans(trash() / "files").empty());
    EXPECT_TRUE(noms_dans(trash() / "info").empty());
    // The undo serves once: after it the button is hidden and the menu's action disabled.
    EXPECT_FALSE(bouton.isVisible());
    EXPECT_FALSE(action(noms::annuler_suppression).isEnabled());
    EXPECT_EQ(element<QLabel>(noms::titre).text(), QStringLiteral("zoo"));
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("lion\n"));
}

// Deletes two series, fails to put one back because its name is taken, then frees the name and
// succeeds with the same row.
TEST_F(CorbeilleEditeur, LaCorbeilleListeLesSeriesSupprimeesEtEnRemetUne) {
    ecrire_zoo();
    ecrire("ferme", liste({"VACHE"}));
    ouvrir();
    supprimer_zoo();
    choisir(QStringLiteral("ferme"));
    {
        repondeur r({cliquer_bouton(QMessageBox::Yes)});
        declencher(noms::supprimer);
    }
    EXPECT_EQ(lignes_de_la_liste(), QStringList());
    // A new zoo since: the old one is not put back over it.
    ecrire("zoo.txt", "ours\n");
    // The file was written behind the window's back, so the window is told to read the folder
    // again.
    fenetre_->rafraichir();
    QStringList listees;
    {
        // Two answers in order: the first works in the trash's dialog, the second closes the
        // refusal that its click brings up.
        repondeur r({[&](QWidget& dialogue) {
                         auto* liste = dialogue.findChild<QListWidget*>(QString::fromLatin1(noms::liste_corbeille));
                         ASSERT_NE(liste, nullptr);
                         for (int i = 0; i < liste->count(); ++i) {
                             listees.append(liste->item(i)->text());
                         }
                         // Row 1 is "zoo": it was deleted before "ferme", and the latest comes
                         // first.
                         liste->setCurrentRow(1);
                         cliquer(noms::remettre_de_la_corbeille)(dialogue);
                     },
                     cliquer_bouton(QMessageBox::Ok)});
        declencher(noms::corbeille);
        EXPECT_TRUE(r.tout_repondu()) << fenetre_->statusBar()->currentMessage().toStdString();
        ASSERT_EQ(r.messages.size(), 1U);
        EXPECT_EQ(r.messages[0], QStringLiteral("Impossible de remettre « zoo » : le dossier a déjà un fichier "
                                                "« zoo.txt ». Rien n'est remis ; renommez d'abord ce qui porte son "
                                                "nom."));
    }
    // Checked before the two entries are read, as a shorter list would be indexed past its end.
    ASSERT_EQ(listees.size(), 2);
    // The latest first; each with its date.
    EXPECT_TRUE(listees[0].startsWith(QStringLiteral("« ferme », supprimée le "))) << listees[0].toStdString();
    EXPECT_TRUE(listees[1].startsWith(QStringLiteral("« zoo », supprimée le "))) << listees[1].toStdString();
    EXPECT_EQ(lire("zoo.txt"), "ours\n");
    // Only "zoo.txt" was in the way, yet the list file isn't put back either: a series returns
    // whole or not at all.
    EXPECT_FALSE(fs::exists(dossier_ / "zoo"));

    fs::remove(dossier_ / "zoo.txt");
    fenetre_->rafraichir();
    {
        repondeur r({[&](QWidget& dialogue) {
            // Still row 1, since the refused attempt took nothing out of the trash.
            dialogue.findChild<QListWidget*>(QString::fromLatin1(noms::liste_corbeille))->setCurrentRow(1);
            cliquer(noms::remettre_de_la_corbeille)(dialogue);
        }});
        declencher(noms::corbeille);
        EXPECT_TRUE(r.tout_repondu());
    }
    EXPECT_EQ(lire("zoo.txt"), "lion\n");
    EXPECT_EQ(lire("zoo"), liste({"LION"}));
    EXPECT_EQ(fenetre_->statusBar()->currentMessage(),
              QStringLiteral("« zoo » est de retour dans le dossier des séries."));
    // Only the series put back has left the trash; the other one is untouched.
    EXPECT_EQ(noms_dans(trash() / "files"), std::vector<std::string>{"ferme"});
}

// Run by the next test in a process of its own, held by the preloaded module just before the
// save's exchange while the test rewrites the text.
TEST_F(CorbeilleEditeur, EnfantEnregistreEtOuvreLAutreVersionACote) {
    // In an ordinary run the variable is not set and the test is skipped: with nobody to rewrite
    // the text meanwhile, the dialog it waits for would have no reason to come.
    if (std::getenv("TAGROL_ENFANT_EDITEUR") == nullptr) {
        GTEST_SKIP() << "lancé par l'essai de l'autre version seulement";
    }
    ecrire_zoo();
    ouvrir();
    choisir(QStringLiteral("zoo"));
    texte().moveCursor(QTextCursor::End);
    texte().insertPlainText(QStringLiteral("tigre\n"));
    QString dit;
    {
        repondeur r({[&](QWidget& dialogue) {
            dit = qobject_cast<QMessageBox*>(&dialogue)->text();
            cliquer(noms::ouvrir_a_cote)(dialogue);
        }});
        declencher(noms::enregistrer);
        EXPECT_TRUE(r.tout_repondu());
    }
    EXPECT_EQ(dit, QStringLiteral("Pendant l'enregistrement, un autre programme avait changé le texte « zoo.txt » : "
                                  "sa version n'est pas perdue."));
    // Her version is the one in the folder, while the other program's "girafe" is shown in the
    // window as a new series.
    EXPECT_EQ(lire("zoo.txt"), "lion\ntigre\n");
    // Beside hers, as a new series, never a file the folder would make a series of.
    EXPECT_EQ(element<QLabel>(noms::titre).text(),
              QStringLiteral("zoo (brouillon) (nouvelle, pas encore enregistrée)"));
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("girafe\n"));
    EXPECT_FALSE(fs::exists(dossier_ / "zoo (brouillon).txt"));
}

// Starts this same program again for the test above, waits until it is held in the middle of its
// save, rewrites the text, lets it go on, then checks its exit status and the files it left.
TEST_F(CorbeilleEditeur, LaVersionDUnAutreProgrammeEcritePendantLEnregistrementEstOfferteACote) {
    // The two processes speak through files in this folder: "arrive" tells that the child is held,
    // "repris" lets it go on.
    const fs::path arret = fs::path(qEnvironmentVariable("HOME").toStdString()) / "arret";
    // An "arrive" left by an earlier run would end the wait below before the child had got there.
    fs::remove_all(arret);
    fs::create_directories(arret);
    // The link leads to the running program itself, so the child is the same build wherever it was
    // started from.
    const std::string programme = fs::read_symlink("/proc/self/exe").string();
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::setenv("TAGROL_ENFANT_EDITEUR", "1", 1);
        ::setenv("LD_PRELOAD", TAGROL_ARRET_RENOMMAGE, 1);
        // The preloaded module comes before the sanitizers' runtime, which would refuse to start.
        const char* asan = std::getenv("ASAN_OPTIONS");
        ::setenv("ASAN_OPTIONS", (std::string(asan != nullptr ? asan : "") + ":verify_asan_link_order=0").c_str(), 1);
        ::setenv("TAGROL_ESSAI_ARRET", arret.c_str(), 1);
        ::setenv("TAGROL_ESSAI_ARRET_SUR", "echange", 1);
        // Has to match the name of the test above exactly: renaming that one means changing this
        // too.
        const std::string filtre = "--gtest_filter=CorbeilleEditeur.EnfantEnregistreEtOuvreLAutreVersionACote";
        ::execl(programme.c_str(), programme.c_str(), filtre.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    // Waits 1000 times 10 ms at most, about ten seconds, so a child that never gets there fails
    // the test instead of hanging it.
    for (int i = 0; i < 1000 && !fs::exists(arret / "arrive"); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(fs::exists(arret / "arrive"));
    // A text editor writing over the file, just as the save puts hers in.
    std::ofstream(dossier_ / "zoo.txt", std::ios::binary | std::ios::trunc) << "girafe\n";
    // Written only once the other text is in place, otherwise the child could finish its exchange
    // before there was another version to find.
    essais::ecrire(arret / "repris", "");
    int statut = 0;
    ::waitpid(enfant, &statut, 0);
    // The child's own checks count here: a failed one makes it exit with a status other than 0,
    // and a crash is not a normal exit.
    EXPECT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << statut;
    EXPECT_EQ(lire("zoo.txt"), "lion\ntigre\n");
    // The other version is in a draft, for the next start if not saved.
    std::vector<std::string> brouillons;
    // The folder may hold other files, so only the names with the drafts' ending are counted.
    for (const std::string& nom : noms_dans(brouillons_)) {
        if (nom.ends_with(".brouillon")) {
            brouillons.push_back(nom);
        }
    }
    ASSERT_EQ(brouillons.size(), 1U);
    std::ifstream brouillon(brouillons_ / brouillons.front(), std::ios::binary);
    const std::string octets{std::istreambuf_iterator<char>(brouillon), std::istreambuf_iterator<char>()};
    // The draft is searched for the word and not compared whole, so the test doesn't depend on
    // what else the file holds.
    EXPECT_NE(octets.find("girafe"), std::string::npos);
}

}  // namespace
}  // namespace tagrol::essais
