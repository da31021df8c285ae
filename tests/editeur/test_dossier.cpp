// The editor on what the folder already holds: shipped series, files to mend, texts changed elsewhere, the trash.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include "aides_editeur.h"
#include "dossier_du_joueur.h"
#include "fichiers.h"
#include "verrou.h"

namespace tagrol::essais {
namespace {

// The tests share one pattern: files are laid in the series folder first, ouvrir then builds the
// window on them, and choisir, taper and declencher drive it. Answers to dialogs are handed to a
// repondeur before the action that opens them, and tout_repondu confirms afterwards that they were
// used. Results are read back both from the widgets and from the disk, since either one could be
// right alone.
class Dossier : public editeur_test {
protected:
    // The series zoo, one word, with its text.
    void ecrire_zoo() {
        // The two files are written already in step, "lion" giving LION, so the tests start from a
        // playable series whose text has nothing left to convert.
        ecrire("zoo.txt", "lion\n");
        ecrire("zoo", liste({"LION"}));
    }
    // A word added at the end of the text, unsaved.
    void ajouter(const QString& ligne) {
        // insertPlainText writes at the cursor, hence the move to the end first. The text must
        // already end with a line break, or the new word would join the last one: "lion\n" and
        // "tigre" give "lion\ntigre\n".
        texte().moveCursor(QTextCursor::End);
        texte().insertPlainText(ligne + u'\n');
    }
};

// The variable is read at each call and must be set: with an empty value the path would become
// relative to the current directory.
fs::path corbeille() { return fs::path(qEnvironmentVariable("XDG_DATA_HOME").toStdString()) / "Trash" / "files"; }

TEST_F(Dossier, UneSerieLivreeNeSeRemplacePasMaisSeCopie) {
    livrer("plantes", {"ROSE", "TULIPE"});
    ouvrir();
    // A row reads as name, count and state joined by "|".
    EXPECT_EQ(lignes_de_la_liste(), QStringList(QStringLiteral("plantes|2|livrée, en lecture seule")));
    choisir(QStringLiteral("plantes"));
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("ROSE\nTULIPE\n"));
    EXPECT_TRUE(texte().isReadOnly());
    EXPECT_FALSE(action(noms::enregistrer).isEnabled());
    EXPECT_FALSE(action(noms::supprimer).isEnabled());

    // Nor through the folder itself, whatever the window allows.
    const editeur::dossier_du_joueur dossier = editeur_test::dossier();
    const editeur::operation refusee = dossier.enregistrer(QStringLiteral("plantes"), QStringLiteral("CACTUS\n"),
                                                           liste({"CACTUS"}), std::nullopt, false, true);
    EXPECT_EQ(refusee.resultat, editeur::issue::echec);
    EXPECT_TRUE(refusee.message.contains(QStringLiteral("série livrée"))) << refusee.message.toStdString();
    EXPECT_EQ(dossier.supprimer(QStringLiteral("plantes")).resultat, editeur::issue::echec);
    // is_symlink looks at the entry itself, so this fails if the link was replaced by a regular
    // file, even one holding the same words.
    EXPECT_TRUE(fs::is_symlink(dossier_ / "plantes"));
    EXPECT_FALSE(fs::exists(dossier_ / "plantes.txt"));

    {
        repondeur r({donner_nom(QStringLiteral("mes plantes"))});
        declencher(noms::copier);
        EXPECT_TRUE(r.tout_repondu());
    }
    // The copy has become the current text, and unlike its source it can be edited, so the word
    // added next goes to the copy alone.
    EXPECT_FALSE(texte().isReadOnly());
    ajouter(QStringLiteral("cactus"));
    declencher(noms::enregistrer);
    EXPECT_EQ(lire("mes plantes"), liste({"ROSE", "TULIPE", "CACTUS"}));
    EXPECT_TRUE(fs::is_symlink(dossier_ / "plantes"));
}

// Each name and count shows whole, as wide as Qt's own fitting to every row would make its column,
// in the list's font or a shipped series' italics, accents and all; and again once the folder changes.
TEST_F(Dossier, ChaqueNomSeLitEntierDansLaListe) {
    // The names are picked for their measurements: a shipped one for the italics, wide and
    // accented capitals, letter pairs that join or kern, and a count of two digits beside counts
    // of one.
    livrer("Wagons à vapeur, locomotives et aiguillages", {"TRAIN"});
    ecrire("zoo.txt", "lion\n");
    ecrire("WWW MMM œuvres complètes ÀÉÎÕÜ", liste({"MOT"}));
    ecrire("fffi AVAT", liste("20", std::vector<std::string>(20, "MOT")));
    ouvrir();
    auto& vue = element<QTreeView>(noms::liste);
    const auto comme_qt = [&vue] {
        // Only the name and count columns are held to this rule; the state column is not measured.
        for (const int colonne : {0, 1}) {
            // The header's own width is the starting point, so a column whose rows are all short
            // must still show its title.
            int voulue = vue.header()->sectionSizeHint(colonne);
            for (int rangee = 0; rangee < vue.model()->rowCount(); ++rangee) {
                voulue = std::max(voulue, vue.sizeHintForIndex(vue.model()->index(rangee, colonne)).width());
            }
            // The fit is checked from both sides. The upper bound leaves a twentieth plus 2
            // pixels: where 200 is wanted, 200 to 212 passes.
            EXPECT_GE(vue.columnWidth(colonne), voulue) << colonne;
            // Kerning aside, no wider.
            EXPECT_LE(vue.columnWidth(colonne), voulue + voulue / 20 + 2) << colonne;
        }
    };
    comme_qt();
    ecrire("une autre série au nom bien plus long que tous les autres, si long qu'elle passe devant", liste({"MOT"}));
    // The new series was written straight to the disk, so the window is told to read the folder
    // again before its widths are measured a second time.
    fenetre_->rafraichir();
    // Four series were there at the opening, zoo among them though only its text was written; the
    // new one makes five.
    EXPECT_EQ(lignes_de_la_liste().size(), 5);
    comme_qt();
}

TEST_F(Dossier, UneSerieLivreeMasqueeResteMasqueeJusquARemettre) {
    livrer("plantes", {"ROSE", "TULIPE"});
    ouvrir();
    choisir(QStringLiteral("plantes"));
    declencher(noms::masquer);
    // symlink_status does not follow the link. A plain exists would also answer false for a link
    // left in place with its target gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(dossier_ / "plantes")));
    // A hidden series keeps its row, with an empty count, because that row is what the user
    // selects to bring it back.
    EXPECT_EQ(lignes_de_la_liste(), QStringList(QStringLiteral("plantes||livrée, masquée")));
    // The way back is a button here, never a command to type.
    EXPECT_EQ(fenetre_->statusBar()->currentMessage(),
              QStringLiteral("« plantes » est masquée : le jeu ne la propose plus, et « Remettre » la fait revenir."));

    // The next start of the game leaves it out.
    fenetre_.reset();
    // The first window is already destroyed, so the hidden state can't come from its memory: it
    // must have been kept outside it.
    ouvrir();
    EXPECT_FALSE(fs::exists(fs::symlink_status(dossier_ / "plantes")));
    choisir(QStringLiteral("plantes"));
    // One action serves both ways, and its label follows the selected series. That is why the row
    // is chosen before the label is read and the action triggered again.
    EXPECT_EQ(action(noms::masquer).iconText(), QStringLiteral("Remettre"));
    declencher(noms::masquer);
    EXPECT_TRUE(fs::is_symlink(dossier_ / "plantes"));
    EXPECT_EQ(lignes_de_la_liste(), QStringList(QStringLiteral("plantes|2|livrée, en lecture seule")));
}

// A series is two files, the list and its text, and both must move together. The refused attempt
// comes first, so the successful one also shows that a cancelled dialog left nothing behind.
TEST_F(Dossier, RenommerDeplaceLaSerieEtSonTexteSansRienRemplacer) {
    ecrire_zoo();
    ecrire("ferme", liste({"VACHE"}));
    ouvrir();
    choisir(QStringLiteral("zoo"));
    {
        // A name taken is refused as it is typed; the dialog is then cancelled.
        repondeur r({[](QWidget& dialogue) {
            auto* saisie = dialogue.findChild<QLineEdit*>(QString::fromLatin1(noms::nom));
            // Selecting everything makes the typed keys replace whatever the field holds instead
            // of adding to it.
            saisie->selectAll();
            QTest::keyClicks(saisie, QStringLiteral("ferme"));
            // The verdict is read before any button is pressed, so it has to follow the typing.
            EXPECT_EQ(dialogue.findChild<QLabel*>(QString::fromLatin1(noms::verdict))->text(),
                      QStringLiteral("Le dossier a déjà une série ou un texte « ferme »."));
            qobject_cast<QDialog*>(&dialogue)->reject();
        }});
        declencher(noms::renommer);
        EXPECT_TRUE(r.tout_repondu());
    }
    {
        repondeur r({donner_nom(QStringLiteral("savane"))});
        declencher(noms::renommer);
        EXPECT_TRUE(r.tout_repondu());
    }
    EXPECT_EQ(lire("savane.txt"), "lion\n");
    EXPECT_EQ(lire("savane"), liste({"LION"}));
    // The series whose name was tried keeps its own word, VACHE, rather than taking LION.
    EXPECT_EQ(lire("ferme"), liste({"VACHE"}));
    EXPECT_FALSE(fs::exists(dossier_ / "zoo"));
    EXPECT_FALSE(fs::exists(dossier_ / "zoo.txt"));
    EXPECT_EQ(lignes_de_la_liste(),
              QStringList({QStringLiteral("ferme|1|jouable"), QStringLiteral("savane|1|jouable")}));
}

TEST_F(Dossier, SupprimerMetLaSerieEtSonTexteALaCorbeille) {
    ecrire_zoo();
    ouvrir();
    choisir(QStringLiteral("zoo"));
    {
        // Cancel is tried first, on the same series, so the deletion that follows can't be
        // credited to an answer that was ignored.
        repondeur r({cliquer_bouton(QMessageBox::Cancel)});
        declencher(noms::supprimer);
        EXPECT_TRUE(r.tout_repondu());
    }
    EXPECT_TRUE(fs::exists(dossier_ / "zoo"));
    {
        repondeur r({cliquer_bouton(QMessageBox::Yes)});
        declencher(noms::supprimer);
        EXPECT_TRUE(r.tout_repondu());
    }
    // The whole folder is compared, hidden files included: nothing of zoo may linger, while the
    // register and the lock file stay.
    EXPECT_EQ(noms_dans(dossier_), std::vector<std::string>({".tagrol-registre", ".tagrol-verrou"}));
    // Comparing the full content also requires the trash to be empty when the test starts.
    EXPECT_EQ(noms_dans(corbeille()), std::vector<std::string>({"zoo", "zoo.txt"}));
    EXPECT_EQ(lignes_de_la_liste(), QStringList());
}

TEST_F(Dossier, SansCorbeilleRienNEstSupprime) {
    ecrire_zoo();
    // A file where the trash should be: the desktop's trash cannot be made.
    essais::ecrire(fs::path(qEnvironmentVariable("XDG_DATA_HOME").toStdString()) / "Trash", "");
    ouvrir();
    choisir(QStringLiteral("zoo"));
    // Two dialogs follow each other within one action: the confirmation, then the message about
    // the failure.
    repondeur r({cliquer_bouton(QMessageBox::Yes), cliquer_bouton(QMessageBox::Ok)});
    declencher(noms::supprimer);
    EXPECT_TRUE(r.tout_repondu());
    // The size is asserted, not just expected, because the next lines index the second message.
    ASSERT_EQ(r.messages.size(), 2U);
    EXPECT_TRUE(r.messages[1].startsWith(QStringLiteral("Impossible de mettre « zoo » à la corbeille")))
        << r.messages[1].toStdString();
    EXPECT_TRUE(r.messages[1].endsWith(QStringLiteral("Rien n'est supprimé."))) << r.messages[1].toStdString();
    EXPECT_EQ(lire("zoo.txt"), "lion\n");
    EXPECT_EQ(lire("zoo"), liste({"LION"}));
    // Nothing put aside anywhere else instead, the current directory included.
    EXPECT_FALSE(fs::exists(fs::current_path() / "files"));
    EXPECT_FALSE(fs::exists(fs::current_path() / "info"));
    // The blocking file goes away, so that a real trash can be made later under the same data
    // folder.
    fs::remove(fs::path(qEnvironmentVariable("XDG_DATA_HOME").toStdString()) / "Trash");
}

TEST_F(Dossier, CeQuiNEstPasUneSerieDitQuoiFaire) {
    ecrire("insectes.TXT", "fourmi\n");
    ecrire("oiseaux.txt.txt", "merle\n");
    // A text saved without .txt: the game offers it, as a list of nonsense.
    ecrire("poissons", "carpe\nbrochet\n");
    ecrire("fleurs.txt", "rose\n2 tulipes\n");
    ecrire("fleurs", liste({"ROSE"}));
    ecrire("arbres.txt", "chêne\n");
    ouvrir();
    // Opening the folder already did some work: arbres had only a text and now has a playable
    // list. The digit in "2 tulipes" blocks that for fleurs, so its earlier list, with its one
    // word, remains in play.
    EXPECT_EQ(lignes_de_la_liste(), QStringList({
                                        QStringLiteral("arbres|1|jouable"),
                                        QStringLiteral("fleurs|1|1 problème ; en jeu : l'ancienne"),
                                        QStringLiteral("insectes.TXT||nom à corriger"),
                                        QStringLiteral("oiseaux.txt.txt||nom à corriger"),
                                        QStringLiteral("poissons||pas une série"),
                                    }));
    choisir(QStringLiteral("fleurs"));
    EXPECT_EQ(problemes(), QStringList(QStringLiteral(
                               "Ligne 2 : « 2 tulipes » : les chiffres ne se jouent pas ; écrivez-les en lettres")));
    // The folder's preparation wrote the problems down; fixed in the editor, they go.
    EXPECT_TRUE(fs::exists(dossier_ / "fleurs.problemes.txt"));
    taper(QStringLiteral("rose\ntulipe\n"));
    declencher(noms::enregistrer);
    EXPECT_EQ(lire("fleurs"), liste({"ROSE", "TULIPE"}));
    EXPECT_FALSE(fs::exists(dossier_ / "fleurs.problemes.txt"));

    choisir(QStringLiteral("insectes.TXT"));
    EXPECT_TRUE(element<QLabel>(noms::remarque).text().contains(QStringLiteral("« insectes.txt »")));
    declencher(noms::corriger);
    EXPECT_EQ(lire("insectes.txt"), "fourmi\n");
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("fourmi\n"));
    // Correcting the name gives only the text its proper ending; the list insectes is checked once
    // the save is done.
    declencher(noms::enregistrer);
    EXPECT_EQ(lire("insectes"), liste({"FOURMI"}));

    choisir(QStringLiteral("poissons"));
    declencher(noms::corriger);
    EXPECT_EQ(lire("poissons.txt"), "carpe\nbrochet\n");
    // The bare name has to be freed, since that is where the list made from poissons.txt would go.
    EXPECT_FALSE(fs::exists(dossier_ / "poissons"));
}

TEST_F(Dossier, UnTexteChangeSurLeDisqueDemandeAvantDEtreRemplace) {
    ecrire_zoo();
    ouvrir();
    choisir(QStringLiteral("zoo"));
    ajouter(QStringLiteral("tigre"));
    // The file changes after the editor loaded it and while "tigre" is still unsaved, so both
    // sides hold something the other lacks.
    ecrire("zoo.txt", "girafe\n");
    {
        repondeur r({cliquer_bouton(QMessageBox::Cancel)});
        declencher(noms::enregistrer);
        EXPECT_TRUE(r.tout_repondu());
        ASSERT_EQ(r.messages.size(), 1U);
        EXPECT_TRUE(r.messages[0].contains(QStringLiteral("a changé sur le disque")));
    }
    EXPECT_EQ(lire("zoo.txt"), "girafe\n");
    {
        repondeur r({cliquer_bouton(QMessageBox::Save)});
        // The cancelled save settled nothing: the disk still differs from what was loaded, and the
        // question comes back.
        declencher(noms::enregistrer);
        EXPECT_TRUE(r.tout_repondu());
    }
    // The editor's text replaces the file whole; "girafe" is not merged in.
    EXPECT_EQ(lire("zoo.txt"), "lion\ntigre\n");
    EXPECT_EQ(lire("zoo"), liste({"LION", "TIGRE"}));
}

TEST_F(Dossier, UnTexteEnLatin1OuWindowsEstConvertiEtLeDit) {
    // EB and E2 are ë and â in Windows-1252. As UTF-8 they would each open a sequence of several
    // bytes, which the plain letters after them break, so the file can't be read as UTF-8.
    ecrire("fêtes.txt", std::string("No\xEBl\r\ng\xE2teau\r\n"));
    ecrire("noël.txt", "\xEF\xBB\xBFsapin\r\nbûche\r\n");
    ouvrir();
    choisir(QStringLiteral("fêtes"));
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("Noël\ngâteau\n"));
    EXPECT_EQ(element<QLabel>(noms::remarque).text(),
              QStringLiteral("fêtes.txt était enregistré en Windows-1252 (Latin-1) : son texte a été converti."));
    // The third, empty entry is the line after the final line break.
    EXPECT_EQ(apercu(), QStringList({QStringLiteral("NOEL"), QStringLiteral("GATEAU"), {}}));
    declencher(noms::enregistrer);
    EXPECT_EQ(lire("fêtes.txt"), "Noël\ngâteau\n");
    EXPECT_EQ(lire("fêtes"), liste({"NOEL", "GATEAU"}));

    // A byte order mark and Windows line ends are the tool's to drop, and the editor's.
    choisir(QStringLiteral("noël"));
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("sapin\nbûche\n"));
    // The remark may be empty or say something else; what it must not do is announce a conversion
    // for a text that was UTF-8 all along.
    EXPECT_TRUE(element<QLabel>(noms::remarque).text().isEmpty() ||
                !element<QLabel>(noms::remarque).text().contains(QStringLiteral("Windows-1252")));
}

TEST_F(Dossier, EnregistrerAttendLaFinDUnDemarrageSansFigerLaFenetre) {
    ecrire_zoo();
    ouvrir();
    choisir(QStringLiteral("zoo"));
    ajouter(QStringLiteral("tigre"));
    // A game's start holding the folder's lock longer than the 3 s a start waits.
    const std::optional<dossier::dossier_ouvert> autre = dossier::dossier_ouvert::ouvrir(dossier_.string());
    ASSERT_TRUE(autre);
    // The lock sits in an optional so that the timer can release it in the middle of the save, by
    // resetting it.
    std::optional<dossier::verrouillage> tenu = dossier::verrouiller(*autre);
    ASSERT_TRUE(tenu->tenu);
    QString message_pendant;
    std::optional<Qt::CursorShape> pointeur_pendant;
    int tours = 0;
    QTimer tic;
    QObject::connect(&tic, &QTimer::timeout, [&] {
        // Timers run while the save waits: the window is alive.
        if (++tours == 10) {
            // Ten ticks of 100 ms put this about one second into the wait, well before the
            // release.
            message_pendant = fenetre_->statusBar()->currentMessage();
            if (const QCursor* c = QApplication::overrideCursor()) {
                pointeur_pendant = c->shape();
            }
        }
        // Forty ticks make about 4 s, past the 3 s a start waits, so a save using that shorter
        // delay would fail here.
        if (tours == 40) {
            tenu.reset();
        }
    });
    // The timer must run before the action is triggered, because declencher returns only when the
    // save is over and nothing else would free the lock.
    tic.start(100);
    {
        // No message: a failure's would be one.
        repondeur r;
        declencher(noms::enregistrer);
    }
    // Fewer ticks would mean that the save ended while the lock was still held.
    EXPECT_GE(tours, 40);
    EXPECT_EQ(message_pendant, QStringLiteral("Un démarrage du jeu travaille dans le dossier des séries : l'éditeur "
                                              "attend qu'il ait fini (30 s au plus)…"));
    // The optional stays empty if no override cursor was set, and the comparison then fails.
    EXPECT_EQ(pointeur_pendant, Qt::WaitCursor);
    EXPECT_EQ(lire("zoo.txt"), "lion\ntigre\n");
    EXPECT_EQ(lire("zoo"), liste({"LION", "TIGRE"}));
    EXPECT_FALSE(texte().document()->isModified());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(Dossier, PendantQuUnAutreTientLeDossierRienNEstEcrit) {
    ecrire_zoo();
    ouvrir();
    // The wait is cut to one second to keep the test short; the message expected below quotes that
    // same delay.
    fenetre_->attendre_le_verrou_au_plus(std::chrono::milliseconds(1000));
    choisir(QStringLiteral("zoo"));
    ajouter(QStringLiteral("tigre"));
    // A game's start, or another editor's save, holding the folder's lock.
    const std::optional<dossier::dossier_ouvert> autre = dossier::dossier_ouvert::ouvrir(dossier_.string());
    ASSERT_TRUE(autre);
    // This lock is held until the end of the test, so the save can only run out of time.
    const dossier::verrouillage tenu = dossier::verrouiller(*autre);
    ASSERT_TRUE(tenu.tenu);
    repondeur r({cliquer_bouton(QMessageBox::Ok)});
    declencher(noms::enregistrer);
    EXPECT_TRUE(r.tout_repondu());
    ASSERT_EQ(r.messages.size(), 1U);
    EXPECT_EQ(r.messages[0],
              QStringLiteral("Un autre démarrage du jeu travaille dans le dossier des séries depuis plus "
                             "de 1 s : rien n'est enregistré. Réessayez dans un moment."));
    EXPECT_EQ(lire("zoo.txt"), "lion\n");
    EXPECT_EQ(lire("zoo"), liste({"LION"}));
    // The text still counts as modified, so the added word can be saved at a later try.
    EXPECT_TRUE(texte().document()->isModified());
}

TEST_F(Dossier, UneEcritureRefuseeLeDitEtNePerdRien) {
    // Root writes in a read-only folder: a directory in the series' place refuses the write for anyone.
    ecrire("zoo.txt", "lion\n");
    // The text's own place, zoo.txt, stays writable. Only the second half of the save can fail,
    // and the message has to tell the two halves apart.
    fs::create_directory(dossier_ / "zoo");
    ouvrir();
    choisir(QStringLiteral("zoo"));
    ajouter(QStringLiteral("tigre"));
    repondeur r({cliquer_bouton(QMessageBox::Ok)});
    declencher(noms::enregistrer);
    EXPECT_TRUE(r.tout_repondu());
    ASSERT_EQ(r.messages.size(), 1U);
    EXPECT_EQ(r.messages[0], QStringLiteral("Le texte « zoo.txt » est enregistré, mais la série « zoo » n'a pas pu "
                                            "être écrite : c'est un dossier. Le jeu propose encore l'ancienne."));
    EXPECT_EQ(lire("zoo.txt"), "lion\ntigre\n");
    EXPECT_TRUE(fs::is_directory(dossier_ / "zoo"));
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("lion\ntigre\n"));
}

TEST_F(Dossier, UnNomACorrigerAvecUnCaractereDeControleSeCorrige) {
    // The list shows a stand-in for the control character; the rename takes the file's real name.
    ecrire("a\x01z.TXT", "fourmi\n");
    ouvrir();
    // The row is chosen by the name shown, with U+2401 in it, while the checks below use the real
    // byte 01.
    choisir(QStringLiteral("a\u2401z.TXT"));
    {
        // No message: a failure's would be one.
        repondeur r;
        declencher(noms::corriger);
    }
    EXPECT_EQ(lire("a\x01z.txt"), "fourmi\n");
    EXPECT_FALSE(fs::exists(dossier_ / "a\x01z.TXT"));
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("fourmi\n"));
}

TEST_F(Dossier, UnDossierInutilisableLeDitEnUnePhrase) {
    // A file where the game's data folder should be: the series folder cannot be made under it.
    const fs::path donnees = fs::path(qEnvironmentVariable("XDG_DATA_HOME").toStdString()) / "jeu-du-tagrol";
    // The folder may exist from earlier use and would prevent a file of that name, so it is
    // cleared first; its parent is then made sure of.
    fs::remove_all(donnees);
    fs::create_directories(donnees.parent_path());
    // The qualified name reaches the free function, which takes a full path; the fixture's own
    // ecrire would hide it.
    essais::ecrire(donnees, "");
    QString echec;
    // preparer is called directly, without a window: it returns an empty result and puts the
    // reason in echec.
    EXPECT_FALSE(editeur::dossier_du_joueur::preparer(echec, livrees_));
    EXPECT_EQ(echec, QStringLiteral("Le dossier des séries « %1 » est inutilisable : « %2 » n'est pas un dossier.")
                         .arg(QString::fromStdString(dossier_.string()), QString::fromStdString(donnees.string())));
    // Left in place, the file would keep the series folder from being made for whatever runs next
    // on the same data folder.
    fs::remove(donnees);
}

}  // namespace
}  // namespace tagrol::essais
