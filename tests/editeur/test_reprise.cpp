// Drafts in the window: kept when leaving words that cannot be saved, offered back at the next
// start, beside a series changed since, gone once saved or dropped; and a kill loses nothing.
#include <signal.h>

#include <QDate>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>

#include "aides_editeur.h"
#include "fichiers.h"

namespace tagrol::essais {
namespace {

// Each test gets a window from the base fixture and can destroy and reopen it over the same files,
// which is how a restart is played. The helpers here look only at the disk, so a draft counts once
// it is a file, not while it is only held by the window.
class Reprise : public editeur_test {
protected:
    // The two files agree: the text as typed, and the list of playable words made from it. Tests
    // that change one of them rely on this common starting point.
    void ecrire_zoo() {
        ecrire("zoo.txt", "lion\n");
        ecrire("zoo", liste({"LION"}));
    }
    // A missing drafts folder gives an empty list rather than an error, so a test can ask before
    // any draft was ever written. Files with another ending are not counted.
    std::vector<std::string> brouillons_sur_le_disque() const {
        std::vector<std::string> noms;
        if (fs::exists(brouillons_)) {
            for (const std::string& nom : noms_dans(brouillons_)) {
                if (nom.ends_with(".brouillon")) {
                    noms.push_back(nom);
                }
            }
        }
        return noms;
    }
};

// Clicks the button of that object name in the box.
repondeur::action cliquer(const char* nom) {
    // The lambda keeps the pointer, not a copy of the text, so the name must outlive the answer. A
    // failed ASSERT_NE leaves only this lambda: the button stays unclicked and the test goes on.
    return [nom](QWidget& dialogue) {
        auto* bouton = dialogue.findChild<QPushButton*>(QString::fromLatin1(nom));
        ASSERT_NE(bouton, nullptr) << nom;
        bouton->click();
    };
}

TEST_F(Reprise, DesMotsAvecUnProblemeSeGardentEnBrouillonEtSeReprennent) {
    ecrire_zoo();
    ecrire("ferme", liste({"VACHE"}));
    ouvrir();
    choisir(QStringLiteral("zoo"));
    taper(QStringLiteral("lion\n2 tigres"));
    {
        // The bell rings: the words cannot be saved, they are kept.
        repondeur r({cliquer(noms::garder_le_brouillon)});
        // The answer must be set up before this call, since the box comes up in the course of it.
        choisir(QStringLiteral("ferme"));
        EXPECT_TRUE(r.tout_repondu());
    }
    EXPECT_EQ(element<QLabel>(noms::titre).text(), QStringLiteral("ferme"));
    EXPECT_EQ(brouillons_sur_le_disque().size(), 1U);
    // The draft stands beside the series: the saved text still holds only what was last saved.
    EXPECT_EQ(lire("zoo.txt"), "lion\n");

    // The next morning.
    fenetre_.reset();
    ouvrir();
    {
        repondeur r({cliquer(noms::reprendre_le_brouillon)});
        fenetre_->proposer_les_brouillons();
        EXPECT_TRUE(r.tout_repondu());
        ASSERT_EQ(r.messages.size(), 1U);
        EXPECT_TRUE(r.messages[0].startsWith(
            QStringLiteral("Des mots de la série « zoo » n'ont pas été enregistrés : un brouillon en a été gardé le ")))
            << r.messages[0].toStdString();
        // Only the year is looked for, so the test does not depend on how the rest of the date is
        // written.
        EXPECT_TRUE(r.messages[0].contains(QString::number(QDate::currentDate().year())));
    }
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("lion\n2 tigres"));
    EXPECT_EQ(element<QLabel>(noms::titre).text(), QStringLiteral("zoo (modifiée)"));
    EXPECT_TRUE(lignes_de_la_liste().contains(QStringLiteral("zoo|1|jouable")));
    taper(QStringLiteral("lion\ntigre"));
    declencher(noms::enregistrer);
    EXPECT_EQ(lire("zoo"), liste({"LION", "TIGRE"}));
    EXPECT_TRUE(brouillons_sur_le_disque().empty());
}

TEST_F(Reprise, LeBrouillonDUneSerieChangeeDepuisSOuvreACote) {
    ecrire_zoo();
    ouvrir();
    choisir(QStringLiteral("zoo"));
    taper(QStringLiteral("lion\ntigre"));
    // Called directly, so that the draft is on disk at once without waiting for the window to
    // write it by itself.
    fenetre_->ecrire_le_brouillon();
    // The window gone without a word, as in a power cut; then another program changes the text.
    fenetre_.reset();
    ecrire("zoo.txt", "girafe\n");
    ouvrir();
    {
        repondeur r({cliquer(noms::reprendre_le_brouillon)});
        fenetre_->proposer_les_brouillons();
        ASSERT_EQ(r.messages.size(), 1U);
        EXPECT_TRUE(r.messages[0].contains(QStringLiteral(
            "« zoo » a changé depuis : le brouillon s'ouvrira à côté, comme nouvelle série « zoo (brouillon) », sans "
            "rien remplacer.")))
            << r.messages[0].toStdString();
    }
    EXPECT_EQ(element<QLabel>(noms::titre).text(),
              QStringLiteral("zoo (brouillon) (nouvelle, pas encore enregistrée)"));
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("lion\ntigre"));
    declencher(noms::enregistrer);
    EXPECT_EQ(lire("zoo (brouillon)"), liste({"LION", "TIGRE"}));
    EXPECT_EQ(lire("zoo.txt"), "girafe\n");
    EXPECT_TRUE(brouillons_sur_le_disque().empty());
}

TEST_F(Reprise, UnBrouillonAbandonneOuJeteDisparaitEtPlusTardLeGarde) {
    ecrire_zoo();
    ouvrir();
    choisir(QStringLiteral("zoo"));
    taper(QStringLiteral("lion\nours"));
    fenetre_->ecrire_le_brouillon();
    // Without this check, the empty folder expected after closing would prove nothing.
    ASSERT_EQ(brouillons_sur_le_disque().size(), 1U);
    {
        repondeur r({cliquer_bouton(QMessageBox::Discard)});
        EXPECT_TRUE(fenetre_->close());
    }
    EXPECT_TRUE(brouillons_sur_le_disque().empty());

    // A new series never saved has its draft too, which waits when put off, and goes when thrown.
    fenetre_.reset();
    ouvrir();
    {
        repondeur r({donner_nom(QStringLiteral("cirque"))});
        declencher(noms::nouvelle);
    }
    taper(QStringLiteral("clown"));
    fenetre_->ecrire_le_brouillon();
    fenetre_.reset();
    ouvrir();
    {
        repondeur r({cliquer(noms::plus_tard)});
        fenetre_->proposer_les_brouillons();
        EXPECT_TRUE(r.tout_repondu());
    }
    EXPECT_EQ(brouillons_sur_le_disque().size(), 1U);
    {
        // Two answers in order: the first throws the draft away, the second confirms it.
        repondeur r({cliquer(noms::jeter_le_brouillon), cliquer_bouton(QMessageBox::Yes)});
        declencher(noms::reprendre);
        EXPECT_TRUE(r.tout_repondu());
    }
    EXPECT_TRUE(brouillons_sur_le_disque().empty());
}

TEST_F(Reprise, UnEditeurTueEnPleineFrappeNePerdAucunMotTapeTroisSecondesAvant) {
    QProcess pilote;
    // Errors go straight to the test's own output, leaving standard output for the lines read
    // below.
    pilote.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    pilote.start(QStringLiteral(TAGROL_PILOTE), {});
    ASSERT_TRUE(pilote.waitForStarted());
    QElapsedTimer horloge;
    horloge.start();
    // Each word with the time it was seen typed; seen a little after it was.
    std::vector<std::pair<QString, qint64>> tapes;
    // Up to 15 s are allowed for a first word, then typing runs for 5 s from it: a first word seen
    // at 1200 ms ends the loop at about 6200 ms.
    while (horloge.elapsed() < 15000 && (tapes.empty() || horloge.elapsed() - tapes.front().second < 5000)) {
        pilote.waitForReadyRead(100);
        while (pilote.canReadLine()) {
            const QString ligne = QString::fromUtf8(pilote.readLine()).trimmed();
            if (ligne.startsWith(QStringLiteral("tapé "))) {
                // The line is already decoded, so 5 counts characters: the four letters and the
                // space, with é as one.
                tapes.emplace_back(ligne.mid(5), horloge.elapsed());
            }
        }
    }
    ::kill(static_cast<pid_t>(pilote.processId()), SIGKILL);
    const qint64 mort = horloge.elapsed();
    // The process must be gone before its draft is read.
    ASSERT_TRUE(pilote.waitForFinished());
    ASSERT_GT(tapes.size(), 40U) << "le pilote n'a pas tapé";

    ouvrir();
    {
        repondeur r({cliquer(noms::reprendre_le_brouillon)});
        fenetre_->proposer_les_brouillons();
        ASSERT_TRUE(r.tout_repondu()) << "aucun brouillon proposé";
    }
    EXPECT_EQ(element<QLabel>(noms::titre).text(),
              QStringLiteral("animaux de la ferme (nouvelle, pas encore enregistrée)"));
    // Comparing whole lines keeps a word from passing merely because it is part of a longer one.
    const QStringList repris = texte().toPlainText().split(u'\n');
    std::size_t attendus = 0;
    for (const auto& [mot, quand] : tapes) {
        // With a kill at 6200 ms, words seen by 3200 ms must be there; one seen at 4000 ms may be
        // lost.
        if (quand <= mort - 3000) {
            ++attendus;
            EXPECT_TRUE(repris.contains(mot)) << mot.toStdString() << " perdu, tapé " << mort - quand << " ms avant";
        }
    }
    // Keeps the loop from passing with few or no words old enough to be checked.
    EXPECT_GT(attendus, 20U);
}

}  // namespace
}  // namespace tagrol::essais
