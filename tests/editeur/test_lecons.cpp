// Importing a vocabulary with lessons: those chosen, each word once, and as several series past 200 words.
#include <QDialogButtonBox>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>

#include "aides_editeur.h"
#include "choix_des_lecons.h"
#include "fichiers.h"
#include "lecons_choisies.h"

namespace tagrol::essais {
namespace {

// A lesson to be written as XML: entrees holds the ids of its own entries, and sous the lessons
// nested in it, whose entries are not repeated in the parent. A vector of the type still being
// defined is allowed since C++17.
struct lecon_essai {
    std::string titre;
    std::vector<int> entrees;
    std::vector<lecon_essai> sous;
};

// Sub-lessons are written before the container closes, which is what nests them. The title goes in
// unescaped, so it must hold no XML markup.
void ecrire_lecon(std::string& xml, const lecon_essai& l) {
    xml += "<container><name>" + l.titre + "</name>";
    for (const int e : l.entrees) {
        xml += "<entry id=\"" + std::to_string(e) + "\"/>";
    }
    for (const lecon_essai& s : l.sous) {
        ecrire_lecon(xml, s);
    }
    xml += "</container>";
}

// An entry's id is its rank in mots, so the numbers in lecon_essai::entrees are indexes into that
// list. Words are not escaped either.
std::string kvtml(const std::vector<std::string>& mots, const std::vector<lecon_essai>& lecons) {
    std::string xml =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<kvtml version=\"2.0\"><identifiers><identifier id=\"0\">"
        "<name>Français</name></identifier></identifiers><entries>";
    for (std::size_t i = 0; i < mots.size(); ++i) {
        xml += "<entry id=\"" + std::to_string(i) + "\"><translation id=\"0\"><text>" + mots[i] +
               "</text></translation></entry>";
    }
    xml += "</entries><lessons>";
    for (const lecon_essai& l : lecons) {
        ecrire_lecon(xml, l);
    }
    return xml + "</lessons></kvtml>\n";
}

// Entry 1 is in two lessons, entries 4 and 5 the same word in the game, entry 6 in none.
const std::vector<std::string> mots_animaux = {"chien", "chat", "merle", "pomme", "été", "ETE", "hors"};
// Read flat, the indexes the tests use are 0 for Animaux, 1 for Oiseaux, 2 for Fruits and 3 for
// the lesson without a title. Fruits lists entry 3 before entry 1 so that the order of the result
// can be told from the lesson's own.
const std::vector<lecon_essai> lecons_animaux = {
    {"Animaux", {0, 1}, {{"Oiseaux", {2}, {}}}}, {"Fruits", {3, 1, 4}, {}}, {"", {5}, {}}};

editeur::vocabulaire_kvtml animaux() {
    return editeur::lire_vocabulaire(QByteArray::fromStdString(kvtml(mots_animaux, lecons_animaux)));
}

QStringList mots(std::initializer_list<const char*> liste) {
    QStringList l;
    for (const char* m : liste) {
        l.append(QString::fromUtf8(m));
    }
    return l;
}

TEST(LeconsChoisies, ChaqueMotUneFoisDansLesLeconsChoisies) {
    const editeur::vocabulaire_kvtml v = animaux();
    ASSERT_EQ(v.echec, QString());
    // A lesson counts its own words and not those of its sub-lessons: Animaux has 2, without the
    // "merle" of Oiseaux. "chat" is counted in both lessons that hold it, which makes the 3 of
    // Fruits.
    EXPECT_EQ(editeur::mots_par_lecon(v, 0), QList<qsizetype>({2, 1, 3, 1}));
    EXPECT_EQ(editeur::mots_sans_lecon(v, 0), 1);
    struct cas {
        QList<qsizetype> choisies;
        QStringList mots;
    };
    // The result follows the order of the file's entries: Fruits lists "pomme" first, but "chat"
    // comes out before it. "été" and "ETE" are one word in the game, so with everything chosen the
    // first spelling stays and seven entries give six words. Choosing lesson 3 alone gives "ETE"
    // as it was written.
    const cas table[] = {
        {{0, 1, 2, 3, editeur::hors_des_lecons}, mots({"chien", "chat", "merle", "pomme", "été", "hors"})},
        {{2}, mots({"chat", "pomme", "été"})},
        {{1}, mots({"merle"})},
        {{3}, mots({"ETE"})},
        {{editeur::hors_des_lecons}, mots({"hors"})},
        {{}, {}},
    };
    for (const cas& c : table) {
        EXPECT_EQ(editeur::mots_choisis(v, 0, c.choisies), c.mots) << c.choisies.size();
    }
    // A word two lessons share goes to the first; a lesson left with none makes no series.
    const QList<editeur::serie_a_faire> series =
        editeur::series_par_lecon(v, 0, {0, 2, 3, editeur::hors_des_lecons}, QStringLiteral("animaux"));
    // Four choices give three series. Animaux takes "chat", so Fruits keeps "pomme" and "été"; the
    // "ETE" of the untitled lesson is then already taken, and that lesson disappears. Words
    // outside the lessons get a name built from the one passed in.
    ASSERT_EQ(series.size(), 3);
    EXPECT_EQ(series[0].nom, QStringLiteral("Animaux"));
    EXPECT_EQ(series[0].mots, mots({"chien", "chat"}));
    EXPECT_EQ(series[1].nom, QStringLiteral("Fruits"));
    EXPECT_EQ(series[1].mots, mots({"pomme", "été"}));
    EXPECT_EQ(series[2].nom, QStringLiteral("animaux sans leçon"));
}

TEST(LeconsChoisies, UneSerieTientDeuxCentsMots) {
    QStringList tous;
    // 450 words make two full series and a last one of 50.
    for (int i = 0; i < 450; ++i) {
        tous.append(QString::number(i));
    }
    const QList<editeur::serie_a_faire> series = editeur::series_coupees(tous, QStringLiteral("mots"));
    ASSERT_EQ(series.size(), 3);
    EXPECT_EQ(series[0].nom, QStringLiteral("mots 1"));
    EXPECT_EQ(series[0].mots, tous.mid(0, 200));
    EXPECT_EQ(series[1].mots, tous.mid(200, 200));
    EXPECT_EQ(series[2].nom, QStringLiteral("mots 3"));
    EXPECT_EQ(series[2].mots, tous.mid(400));
    // Exactly 200 words still fit in one series, which keeps the name without a number.
    EXPECT_EQ(editeur::series_coupees(tous.mid(0, 200), QStringLiteral("mots")).front().nom, QStringLiteral("mots"));
}

// Unchecks the lessons of those titles, picks how to cut, and imports.
repondeur::action cocher(const QStringList& a_decocher, bool par_lecon = true) {
    // The captures are copies because the action runs later, once the dialog opens, when the
    // arguments of cocher are gone. A failed ASSERT leaves the lambda and not the test that queued
    // it.
    return [a_decocher, par_lecon](QWidget& dialogue) {
        ASSERT_NE(qobject_cast<editeur::choix_des_lecons*>(&dialogue), nullptr) << dialogue.metaObject()->className();
        auto* arbre = dialogue.findChild<QTreeWidget*>(QString::fromLatin1(editeur::noms::lecons));
        ASSERT_NE(arbre, nullptr);
        // The iterator goes down into nested lessons too, so a sub-lesson can be unchecked by its
        // title like the others.
        for (QTreeWidgetItemIterator it(arbre); *it != nullptr; ++it) {
            if (a_decocher.contains((*it)->text(0))) {
                (*it)->setCheckState(0, Qt::Unchecked);
            }
        }
        auto* bouton = dialogue.findChild<QRadioButton*>(
            QString::fromLatin1(par_lecon ? editeur::noms::une_serie_par_lecon : editeur::noms::series_coupees));
        // The choice of how to cut is disabled while the words fit in one series, so there is
        // nothing to click then.
        if (bouton->isEnabled()) {
            bouton->click();
        }
        dialogue.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    };
}

using ImportDeLecons = editeur_test;

TEST_F(ImportDeLecons, LArbreMontreLesLeconsEtLeursMotsEtNImporteQueLesCochees) {
    ouvrir();
    const fs::path chemin = dossier_.parent_path() / "animaux.kvtml";
    essais::ecrire(chemin, kvtml(mots_animaux, lecons_animaux));
    QStringList vues;
    {
        // The tree is recorded before cocher changes it and accepts the dialog, so vues holds what
        // a user sees on opening: title, number of words, and x if checked.
        repondeur r({[&](QWidget& dialogue) {
                         auto* arbre = dialogue.findChild<QTreeWidget*>(QString::fromLatin1(editeur::noms::lecons));
                         ASSERT_NE(arbre, nullptr);
                         for (QTreeWidgetItemIterator it(arbre); *it != nullptr; ++it) {
                             vues.append((*it)->text(0) + u' ' + (*it)->text(1) +
                                         ((*it)->checkState(0) == Qt::Checked ? QStringLiteral(" x") : QString()));
                         }
                         EXPECT_EQ(arbre->topLevelItem(0)->child(0)->text(0), QStringLiteral("Oiseaux"));
                         // Six different words are far from 200, so there is nothing to split.
                         EXPECT_FALSE(
                             dialogue.findChild<QRadioButton*>(QString::fromLatin1(editeur::noms::une_serie_par_lecon))
                                 ->isEnabled());
                         cocher({QStringLiteral("Animaux"), QStringLiteral("Mots hors des leçons")})(dialogue);
                     },
                     donner_nom(QStringLiteral("animaux"))});
        fenetre_->importer_fichier(QString::fromStdString(chemin.string()));
        EXPECT_TRUE(r.tout_repondu());
    }
    // Everything starts checked. The lesson without a title is shown by its rank counted from 1,
    // so index 3 becomes "Leçon 4", and the words outside the lessons have a row of their own at
    // the end.
    EXPECT_EQ(vues,
              QStringList({QStringLiteral("Animaux 2 x"), QStringLiteral("Oiseaux 1 x"), QStringLiteral("Fruits 3 x"),
                           QStringLiteral("Leçon 4 1 x"), QStringLiteral("Mots hors des leçons 1 x")}));
    // Unchecking Animaux leaves its sub-lesson checked, so "merle" stays. "chat" stays too,
    // through Fruits, while "chien" and "hors" were in nothing else that is checked.
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("chat\nmerle\npomme\nété"));
    declencher(noms::enregistrer);
    EXPECT_EQ(lire("animaux"), liste({"CHAT", "MERLE", "POMME", "ETE"}));
}

// 150 words a lesson, the third titled with a dot, which no series name may hold, and a word
// still to mend in the fourth.
std::string trois_cents_mots() {
    std::vector<std::string> tous;
    std::vector<lecon_essai> lecons = {{"Unité un", {}, {}}, {"Unité deux", {}, {}}, {"Leçon 3.1", {}, {}}};
    for (int i = 0; i < 310; ++i) {
        std::string mot;
        // Writes i in base 26 with letters for digits, so that each word is different and holds no
        // figure. The test on an empty word lets 0 give "a"; 150 is 5 times 26 plus 20, which
        // gives "fu".
        for (int n = i; n > 0 || mot.empty(); n /= 26) {
            mot.insert(mot.begin(), static_cast<char>('a' + n % 26));
        }
        tous.push_back("mot " + mot);
        // Entries 0 to 149 go to the first lesson, 150 to 299 to the second, and the last 10 to
        // the third.
        lecons[i < 150 ? 0 : i < 300 ? 1 : 2].entrees.push_back(i);
    }
    // Entry 310 starts with a digit, which the game does not play, so its lesson cannot be saved
    // as it is.
    tous.push_back("3 souris");
    lecons.push_back({"Souris", {310}, {}});
    return kvtml(tous, lecons);
}

TEST_F(ImportDeLecons, AuDelaDe200MotsUneSerieParLeconEnregistreeOuEnBrouillon) {
    ouvrir();
    const fs::path chemin = dossier_.parent_path() / "vocabulaire.kvtml";
    essais::ecrire(chemin, trois_cents_mots());
    QString bilan;
    {
        // Three dialogs in order: the lessons, all left checked; a new name for "Leçon 3.1", whose
        // dot is not allowed; then the summary, whose text is kept before it is closed.
        repondeur r({cocher({}, true), donner_nom(QStringLiteral("Partie 3-1")), [&](QWidget& dialogue) {
                         bilan = qobject_cast<QMessageBox*>(&dialogue)->text();
                         cliquer_bouton(QMessageBox::Ok)(dialogue);
                     }});
        fenetre_->importer_fichier(QString::fromStdString(chemin.string()));
        EXPECT_TRUE(r.tout_repondu());
    }
    EXPECT_TRUE(bilan.contains(QStringLiteral("Enregistrées : « Unité un », « Unité deux », « Partie 3-1 ».")))
        << bilan.toStdString();
    EXPECT_TRUE(bilan.contains(QStringLiteral("Gardées en brouillon, à corriger ou à enregistrer : « Souris ».")))
        << bilan.toStdString();
    // The saved list takes 20 bytes a word and 20 more: 3020 for 150 words, and 220 for the 10 of
    // the renamed lesson.
    EXPECT_EQ(lire("Unité un").size(), 150U * 20U + 20U);
    EXPECT_EQ(lire("Partie 3-1").size(), 10U * 20U + 20U);
    // The text saved with the list keeps the words as imported, in small letters. The second
    // lesson starts at entry 150, hence "mot fu".
    EXPECT_EQ(lire("Unité deux.txt").substr(0, 11), "mot fu\nmot ");
    // The lesson with a line to mend comes back from its draft, its words as they were.
    {
        repondeur r({[](QWidget& dialogue) {
            auto* reprendre = dialogue.findChild<QPushButton*>(QString::fromLatin1(noms::reprendre_le_brouillon));
            ASSERT_NE(reprendre, nullptr);
            reprendre->click();
        }});
        // The drafts are offered again on request, and the answer takes up the one kept for
        // "Souris".
        fenetre_->proposer_les_brouillons();
        EXPECT_TRUE(r.tout_repondu());
    }
    EXPECT_EQ(texte().toPlainText(), QStringLiteral("3 souris"));
}

TEST_F(ImportDeLecons, AuDelaDe200MotsDesSeriesDe200) {
    ouvrir();
    const fs::path chemin = dossier_.parent_path() / "vocabulaire.kvtml";
    essais::ecrire(chemin, trois_cents_mots());
    {
        // Without "Souris" there are 310 words, all playable. No name is asked for, as the series
        // take theirs from the file, and the last dialog is the summary.
        repondeur r({cocher({QStringLiteral("Souris")}, false), cliquer_bouton(QMessageBox::Ok)});
        fenetre_->importer_fichier(QString::fromStdString(chemin.string()));
        EXPECT_TRUE(r.tout_repondu());
    }
    // The words run on across lessons: the first series is filled to 200, or 4020 bytes, and the
    // second holds the 110 left, or 2220.
    EXPECT_EQ(lire("vocabulaire 1").size(), 200U * 20U + 20U);
    EXPECT_EQ(lire("vocabulaire 2").size(), 110U * 20U + 20U);
}

}  // namespace
}  // namespace tagrol::essais
