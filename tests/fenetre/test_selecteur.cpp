// The series chooser: which entries of the current directory it lists, and switching series.
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QTest>

#include "aides_fenetre.h"
#include "ordre_series.h"

namespace tagrol::essais {
namespace {

// Fixture for the series list. A test writes its word files before ouvrir(), opens the list with
// the changer_serie button, reads it with entrees() and clicks an entry with choisir(). Both
// helpers work on the text the list displays, which can differ from the name on disk. They look
// the list up in the current window at each call, so they need ouvrir() first.
class Selecteur : public fenetre_test {
protected:
    QListView& liste_series() const { return element<QListView>(noms::selecteur); }

    QStringList entrees() const {
        QStringList noms;
        const QAbstractItemModel& modele = *liste_series().model();
        for (int i = 0; i < modele.rowCount(); ++i) {
            noms.append(modele.index(i, 0).data().toString());
        }
        return noms;
    }

    void ecrire_series(const QStringList& noms) {
        for (const QString& nom : noms) {
            ecrire(chemin(nom), liste({"UN"}));
        }
    }

    // nom as the list shows it.
    void choisir(const QString& nom) {
        // The -1 lifts the limit on the number of hits, so two entries showing the same text would
        // fail the size check instead of the first being taken silently. That check leaves only
        // this helper; the calling test goes on.
        const QAbstractItemModel& modele = *liste_series().model();
        const QModelIndexList trouves = modele.match(modele.index(0, 0), Qt::DisplayRole, nom, -1, Qt::MatchExactly);
        ASSERT_EQ(trouves.size(), 1) << nom.toStdString();
        const QRect r = liste_series().visualRect(trouves.front());
        // Item views take their mouse events on the viewport, and visualRect gives coordinates in
        // that same viewport. The entry must be in view for the click to reach it.
        QTest::mouseClick(liste_series().viewport(), Qt::LeftButton, {}, r.center());
    }
};

TEST_F(Selecteur, NeListeQueLesFichiersSansExtension) {
    ecrire(chemin("alpha"), liste({"UN"}));
    ecrire(chemin("beta"), liste({"UN", "DEUX", "TROIS"}));
    ecrire(chemin("gamma.txt"), liste({"UN"}));
    ecrire(chemin(".cache"), liste({"UN"}));
    ASSERT_TRUE(QDir(dossier_.path()).mkdir("delta"));
    ASSERT_TRUE(QFile::link(chemin("alpha"), chemin("lien")));
    ASSERT_TRUE(QFile::link(chemin("absent"), chemin("casse")));
    // Opening a pipe for reading waits for a writer, and none ever comes here: a listing that
    // opened it that way would hang rather than fail.
    ASSERT_EQ(::mkfifo(chemin("tube").toLocal8Bit().constData(), 0600), 0);
    // The program itself has no extension here, but is no word list.
    ASSERT_TRUE(QFile::link(QCoreApplication::applicationFilePath(), chemin("programme")));
    ouvrir();

    repondeur r;
    cliquer_sur(noms::changer_serie);
    EXPECT_TRUE(visible(noms::selecteur));
    EXPECT_TRUE(liste_series().isEnabled());
    // The link to a regular file stays. Left out are the name with an extension, the hidden file,
    // the directory, the broken link, the pipe and the program. "general" is the series the
    // fixture supplies.
    EXPECT_EQ(entrees(), (QStringList{"alpha", "beta", "general", "lien"}));
    // Nothing is selected when the list opens, not even the current series, so whichever entry is
    // picked first counts as a choice.
    EXPECT_FALSE(liste_series().selectionModel()->hasSelection());
    EXPECT_TRUE(r.messages.empty());
}

TEST_F(Selecteur, ChoisirUneSerieLaRendCouranteMemeDeuxFoisDeSuite) {
    ecrire(chemin("beta"), liste({"ZOO"}));
    ouvrir({"ELAN"});
    repondeur r;
    // The second pass picks the entry that is already current, so the choice must register even
    // though the series does not change. beta holds a single word, used up by the first pass; the
    // second can draw only if the choice loads the file afresh.
    for (int fois = 0; fois < 2; ++fois) {
        cliquer_sur(noms::changer_serie);
        ASSERT_TRUE(visible(noms::selecteur));
        choisir("beta");
        EXPECT_FALSE(visible(noms::selecteur));
        EXPECT_FALSE(liste_series().isEnabled());
        EXPECT_EQ(texte(noms::serie), "Série: beta : 1    mots");
        // Choosing a series again makes its words drawable again.
        cliquer_sur(noms::mot_ordinateur);
        // Cases are numbered from 1, unlike tiles and pieces: case 3 is the last letter of ZOO and
        // case 4 is the first empty one.
        EXPECT_EQ(texte(nom_de_case(3)), "*");
        EXPECT_EQ(texte(nom_de_case(4)), "");
        cliquer_sur(noms::langue_au_chat);
        EXPECT_EQ(r.messages.back(), "Vous avez donné votre langue au chat: C'est perdu : la réponse était ZOO");
    }
    // One give-up for each pass, and no message about an exhausted file in between.
    EXPECT_EQ(r.messages.size(), 2U);
}

// Too long for its label, a name is shortened in its middle: "Série:" and the count stay in sight,
// and a screen reader gets the whole text.
TEST_F(Selecteur, UnLongNomDeSerieGardeSesDeuxBouts) {
    const QString longue = QStringLiteral("CE1 semaine 12 - les animaux de la ferme");
    ecrire(chemin(longue), liste({"ZOO"}));
    ecrire(chemin("beta"), liste({"ZOO"}));
    ouvrir();
    repondeur r;
    const auto& serie = element<QLabel>(noms::serie);
    // The short name comes second, to show that nothing of the shortening is left on the label
    // once the text fits again.
    for (const QString& nom : {longue, QStringLiteral("beta")}) {
        cliquer_sur(noms::changer_serie);
        choisir(nom);
        const QString entier = "Série: " + nom + " : 1    mots";
        EXPECT_EQ(serie.accessibleName(), entier);
        EXPECT_LE(serie.fontMetrics().horizontalAdvance(serie.text()), serie.contentsRect().width());
        if (nom == longue) {
            EXPECT_TRUE(serie.text().startsWith("Série: CE1")) << serie.text().toStdString();
            EXPECT_TRUE(serie.text().endsWith("ferme : 1    mots")) << serie.text().toStdString();
            EXPECT_TRUE(serie.text().contains(u'…'));
        } else {
            EXPECT_EQ(serie.text(), entier);
        }
    }
}

TEST_F(Selecteur, LeClavierChoisitAussi) {
    ecrire(chemin("alpha"), liste({"UN"}));
    ouvrir();
    repondeur r;
    cliquer_sur(noms::changer_serie);
    QApplication::setActiveWindow(fenetre_.get());
    // A widget gets the keyboard focus only in an active window, and activation may take a few
    // turns of the event loop. Without the wait, the focus check below could fail by chance.
    ASSERT_TRUE(QTest::qWaitForWindowActive(fenetre_.get()));
    liste_series().setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(liste_series().hasFocus());
    // The first Down picks the first entry.
    QTest::keyClick(&liste_series(), Qt::Key_Down);
    // Moving onto the entry is enough: the list closes and the series changes without Enter.
    EXPECT_FALSE(visible(noms::selecteur));
    EXPECT_EQ(texte(noms::serie), "Série: alpha : 1    mots");
}

TEST_F(Selecteur, LaListeResteOuvertePendantUneManche) {
    ecrire(chemin("beta"), liste({"ZOO"}));
    ouvrir({"ELAN"});
    repondeur r;
    cliquer_sur(noms::changer_serie);
    // The word is drawn from general while the list is still open, so ELAN is already in play when
    // beta becomes the current series.
    cliquer_sur(noms::mot_ordinateur);
    EXPECT_TRUE(visible(noms::selecteur));
    choisir("beta");
    EXPECT_EQ(texte(noms::serie), "Série: beta : 1    mots");
    // The round goes on with its word.
    for (QChar c : QString("ELAN")) {
        proposer_lettre(c);
    }
    EXPECT_EQ(r.messages.back(), "C'est gagné !!\n\nla réponse est bien\n\nELAN");
}

TEST_F(Selecteur, UnNomDeFichierSAfficheTelQuel) {
    ecrire(chemin("<b>X"), liste({"UN"}));
    ouvrir();
    repondeur r;
    cliquer_sur(noms::changer_serie);
    EXPECT_EQ(entrees(), (QStringList{"<b>X", "general"}));
    choisir("<b>X");
    EXPECT_EQ(texte(noms::serie), "Série: <b>X : 1    mots");
    // text() returns the string as it was set, whatever its format, so the check above would pass
    // even if the label drew an X in bold. Only the format shows that the tag is displayed as
    // written.
    EXPECT_EQ(element<QLabel>(noms::serie).textFormat(), Qt::PlainText);
}

TEST_F(Selecteur, UnNomQuiCasseraitLaLigneSAfficheAvecDesSubstitutsEtOuvreLeVraiFichier) {
    // The real name goes to the disk, the shown one is looked for in the list. A line feed is
    // shown as its visible symbol, and the right-to-left override as the replacement character.
    // The word counts differ, 2 and 3, so the label tells which file was opened.
    const struct {
        std::string reel;
        QString montre;
        int mots;
    } cas[] = {
        {"ligne\nfin", QString::fromUtf16(u"ligne\u240Afin"), 2},
        {"droite\u202Egauche", QString::fromUtf16(u"droite\uFFFDgauche"), 3},
    };
    for (const auto& c : cas) {
        ecrire(dossier_.filePath(QString::fromStdString(c.reel)), liste(std::vector<std::string>(c.mots, "UN")));
    }
    ouvrir();
    repondeur r;
    for (const auto& c : cas) {
        cliquer_sur(noms::changer_serie);
        // In alphabetical order "droite" comes before "general" and "ligne" after it, hence the
        // second case first.
        EXPECT_EQ(entrees(), (QStringList{cas[1].montre, "general", cas[0].montre}));
        choisir(c.montre);
        // The game keeps the name as it is on disk; the substitute serves for display only.
        EXPECT_EQ(fenetre_->partie().lire_etat().fichier, QString::fromStdString(c.reel).toStdU16String());
        EXPECT_TRUE(texte(noms::serie).endsWith(QStringLiteral(": %1    mots").arg(c.mots)))
            << texte(noms::serie).toStdString();
    }
    EXPECT_TRUE(r.messages.empty());
}

// The expected list has an example for each rule. a9 comes before a10 because 9 is less than 10,
// and serie before serie2. "oeil" comes before "Œuf" because the ligature counts as o and e, which
// leaves i against u. ZEBRE comes before zebre because the byte of Z, 0x5A, is below that of z,
// 0x7A, and both precede Zèbre, whose accent counts only after the letters.
TEST_F(Selecteur, LesSeriesSontDansLOrdreAlphabetiqueFrancais) {
    // Case never counts and accents only between names otherwise equal; numbers go by value; a
    // name comes before the longer ones it starts; names equal but for case go by their bytes.
    const QStringList attendu{"A1",       "a9",      "a10",   "anima", "animaux", "b",      "écureuil",
                              "Éléphant", "general", "oeil",  "Œuf",   "serie",   "serie2", "serie10",
                              "ZEBRE",    "zebre",   "Zèbre", "zèbre", "Zoo"};
    QStringList series = attendu;
    // The fixture supplies "general", so only the other names are written.
    series.removeOne("general");
    ecrire_series(series);
    ouvrir();
    repondeur r;
    cliquer_sur(noms::changer_serie);
    // Joined into one line, the two orders can be compared by eye when the check fails.
    const auto en_ligne = [](const QStringList& noms) { return noms.join(' ').toStdString(); };
    EXPECT_EQ(en_ligne(entrees()), en_ligne(attendu));
    // Whatever order the directory gives them in, even the names equal but for case, alone too.
    for (const QStringList& voulu : {attendu, attendu.mid(attendu.indexOf("ZEBRE"))}) {
        // Each list is sorted once from the right order and once from its reverse, so names that
        // tie on letters cannot pass merely by keeping the order they came in. noms is a copy:
        // sorting it in place leaves voulu intact for the comparison.
        for (QStringList noms : {voulu, QStringList(voulu.rbegin(), voulu.rend())}) {
            commun::trier_en_francais(noms);
            EXPECT_EQ(en_ligne(noms), en_ligne(voulu));
        }
    }
}

TEST_F(Selecteur, LesNomsQuiNeSontPasUtf8RestentDehors) {
    // A leading byte order mark would be dropped on the way to text, and open another file.
    ecrire_series({"b", "é"});
    std::vector<fs::path> illisibles;
    // The first name has a lone Latin-1 byte, which is no UTF-8 sequence before an l. The second
    // is valid UTF-8 but starts with the byte order mark. The third is an overlong form, which
    // UTF-8 forbids.
    for (const char* octets : {"inv\xE9lide", "\xEF\xBB\xBFmarque", "\xC0\xAF"}) {
        // The path is put together from bytes, since a QString could not carry these names
        // unchanged.
        illisibles.push_back(fs::path(dossier_.path().toStdString()) / octets);
        ecrire(illisibles.back(), liste({"UN"}));
    }
    ouvrir();
    repondeur r;
    cliquer_sur(noms::changer_serie);
    // The accented name written as proper UTF-8 is listed, so names are left out for their
    // encoding and not for being outside ASCII.
    EXPECT_EQ(entrees(), (QStringList{"b", "é", "general"}));
    // Qt could not remove them with the directory.
    for (const fs::path& chemin : illisibles) {
        fs::remove(chemin);
    }
}

// A directory whose name is not UTF-8, made and left by the bytes of its path.
class dossier_non_utf8 {
public:
    // ancien_ is read in the initialiser list, before the body moves the process into the new
    // directory; read any later, it would name the new directory itself.
    explicit dossier_non_utf8(const QString& parent)
        : chemin_(fs::path(parent.toStdString()) / "inv\xE9lide"), ancien_(fs::current_path()) {
        fs::create_directory(chemin_);
        fs::current_path(chemin_);
    }
    ~dossier_non_utf8() {
        // The process leaves the directory before it is removed, so it is never left standing in a
        // deleted one, and later tests find the current directory they expect.
        fs::current_path(ancien_);
        fs::remove_all(chemin_);
    }

private:
    fs::path chemin_;
    fs::path ancien_;
};

TEST_F(Selecteur, UnDossierCourantDontLeNomNEstPasUtf8ListeSesSeries) {
    // Must come before the files are written: their relative paths land in the directory this
    // object has just made current.
    const dossier_non_utf8 courant(dossier_.path());
    ecrire(fs::path("alpha"), liste({"ZOO"}));
    ecrire(fs::path("beta"), liste({"UN", "DEUX"}));
    ouvrir({"ELAN"});
    repondeur r;
    cliquer_sur(noms::changer_serie);
    // "general" is missing because it lies in the fixture's directory, while the list shows the
    // current one.
    EXPECT_EQ(entrees(), (QStringList{"alpha", "beta"}));
    choisir("alpha");
    EXPECT_EQ(texte(noms::serie), "Série: alpha : 1    mots");
    cliquer_sur(noms::mot_ordinateur);
    cliquer_sur(noms::langue_au_chat);
    // back() on an empty vector is undefined, so the test stops here if the give-up brought no
    // message.
    ASSERT_FALSE(r.messages.empty());
    EXPECT_EQ(r.messages.back(), "Vous avez donné votre langue au chat: C'est perdu : la réponse était ZOO");
}

}  // namespace
}  // namespace tagrol::essais
