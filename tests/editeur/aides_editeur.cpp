// What the editor's tests share: a fresh series folder, the window on it, and a dialog answerer.
#include "aides_editeur.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>
#include <fstream>
#include <sstream>

#include "dossier_du_joueur.h"
#include "fichiers.h"
#include "installation.h"
#include "zone_des_mots.h"

namespace tagrol::essais {

// Drives the editor's window from a test the way a player would: series are put on disk, the
// window is opened on them, then actions, typing and clicks are sent to widgets found by object
// name. Modal dialogs are met by a queue of actions given beforehand and used up in order. Files
// and delivered series have to be in place before the window is opened, because the folder is
// prepared at that moment.
repondeur::repondeur(std::vector<action> actions) : actions_(actions.begin(), actions.end()) {}

void repondeur::repondre(QWidget* haut) {
    if (auto* boite = qobject_cast<QMessageBox*>(haut)) {
        // Kept before any answer is given, so the text is recorded even when no action is left for
        // the box.
        messages.push_back(boite->text() +
                           (boite->informativeText().isEmpty() ? QString() : u'\n' + boite->informativeText()));
    }
    if (actions_.empty()) {
        ADD_FAILURE() << "dialogue inattendu : " << haut->metaObject()->className() << " "
                      << haut->windowTitle().toStdString();
        // Left open, the modal dialog would hold its event loop and the test would hang instead of
        // failing.
        haut->close();
    } else {
        // Copied and taken off the queue before it runs: if the action brings up another dialog
        // before returning, that one finds the next action in front.
        const action a = actions_.front();
        actions_.pop_front();
        a(*haut);
    }
}

repondeur::action cliquer_bouton(int bouton_standard) {
    return [bouton_standard](QWidget& dialogue) {
        auto* boite = qobject_cast<QMessageBox*>(&dialogue);
        ASSERT_NE(boite, nullptr) << dialogue.metaObject()->className();
        QAbstractButton* bouton = boite->button(static_cast<QMessageBox::StandardButton>(bouton_standard));
        ASSERT_NE(bouton, nullptr) << "bouton absent : " << boite->text().toStdString();
        bouton->click();
    };
}

repondeur::action donner_nom(const QString& nom) {
    return [nom](QWidget& dialogue) {
        auto* saisie = dialogue.findChild<QLineEdit*>(QString::fromLatin1(noms::nom));
        ASSERT_NE(saisie, nullptr) << dialogue.metaObject()->className();
        // Typing then replaces a name already in the field: "zoo" typed over "semaine" gives
        // "zoo", not "semainezoo".
        saisie->selectAll();
        QTest::keyClicks(saisie, nom);
        auto* boutons = dialogue.findChild<QDialogButtonBox*>();
        QPushButton* ok = boutons->button(QDialogButtonBox::Ok);
        // A click on a disabled button does nothing, so a refused name is reported and the dialog
        // is left through Cancel.
        if (!ok->isEnabled()) {
            ADD_FAILURE() << "nom refusé : " << nom.toStdString();
            boutons->button(QDialogButtonBox::Cancel)->click();
            return;
        }
        ok->click();
    };
}

repondeur::action choisir_element(const QString& element) {
    return [element](QWidget& dialogue) {
        auto* choix = qobject_cast<QInputDialog*>(&dialogue);
        ASSERT_NE(choix, nullptr) << dialogue.metaObject()->className();
        auto* liste = dialogue.findChild<QComboBox*>();
        ASSERT_NE(liste, nullptr);
        const int rang = liste->findText(element);
        // findText gives -1 for a missing text, and 0 is a valid first choice.
        ASSERT_GE(rang, 0) << element.toStdString();
        liste->setCurrentIndex(rang);
        choix->accept();
    };
}

// The three variables must already point to scratch directories, since whole trees below them are
// deleted. The series folder is left absent, not empty: ecrire or the folder's preparation comes
// after.
void editeur_test::SetUp() {
    const fs::path donnees = qEnvironmentVariable("XDG_DATA_HOME").toStdString();
    dossier_ = donnees / "jeu-du-tagrol" / "series";
    fs::remove_all(dossier_);
    fs::remove_all(donnees / "Trash");
    brouillons_ = fs::path(qEnvironmentVariable("XDG_STATE_HOME").toStdString()) / "jeu-du-tagrol" / "brouillons";
    fs::remove_all(brouillons_);
    fs::remove_all(fs::path(qEnvironmentVariable("HOME").toStdString()) / "usr");
}

void editeur_test::TearDown() { fenetre_.reset(); }

editeur::dossier_du_joueur editeur_test::dossier() const {
    QString echec;
    std::optional<editeur::dossier_du_joueur> dossier = editeur::dossier_du_joueur::preparer(echec, livrees_);
    if (!dossier) {
        ADD_FAILURE() << echec.toStdString();
        // A recorded failure doesn't stop the function, and there is no folder to return.
        std::abort();
    }
    return std::move(*dossier);
}

editeur::fenetre_editeur& editeur_test::ouvrir() {
    // The new window is built before the old one is destroyed, and a reference from an earlier
    // call is dead afterwards.
    fenetre_ = std::make_unique<editeur::fenetre_editeur>(dossier());
    fenetre_->show();
    return *fenetre_;
}

void editeur_test::ecrire(const std::string& nom, const std::string& octets) const {
    fs::create_directories(dossier_);
    essais::ecrire(dossier_ / nom, octets);
}

// A missing file reads as an empty string, just as an empty one does.
std::string editeur_test::lire(const std::string& nom) const {
    std::ifstream fichier(dossier_ / nom, std::ios::binary);
    std::ostringstream contenu;
    contenu << fichier.rdbuf();
    return contenu.str();
}

// Names add up from call to call, and count only for a folder prepared afterwards.
void editeur_test::livrer(const std::string& nom, const std::vector<std::string>& mots) {
    const fs::path installe =
        fs::path(qEnvironmentVariable("HOME").toStdString()) / "usr" / systeme::installation::dossier_prive;
    fs::create_directories(installe);
    essais::ecrire(installe / nom, liste(mots));
    livrees_.dossier_jeu = installe.string();
    livrees_.noms.push_back(nom);
}

QAction& editeur_test::action(const char* nom) const { return element<QAction>(nom); }

void editeur_test::declencher(const char* nom) const {
    QAction& a = action(nom);
    // trigger() on a disabled action silently does nothing; the check names the action instead.
    ASSERT_TRUE(a.isEnabled()) << nom;
    a.trigger();
}

QPlainTextEdit& editeur_test::texte() const { return element<QPlainTextEdit>(noms::texte); }

void editeur_test::taper(const QString& nouveau) const {
    QPlainTextEdit& zone = texte();
    // Inserting over the selection keeps the undo history, which setPlainText would clear.
    zone.selectAll();
    zone.insertPlainText(nouveau);
}

QStringList editeur_test::problemes() const {
    QStringList textes;
    const auto& liste = element<QListWidget>(noms::problemes);
    for (int i = 0; i < liste.count(); ++i) {
        textes.append(liste.item(i)->text());
    }
    return textes;
}

QStringList editeur_test::apercu() const { return element<editeur::zone_des_mots>(noms::texte).resultats(); }

QStringList editeur_test::lignes_de_la_liste() const {
    QStringList lignes;
    const QAbstractItemModel& modele = *element<QTreeView>(noms::liste).model();
    for (int i = 0; i < modele.rowCount(); ++i) {
        const auto texte = [&](int colonne) { return modele.index(i, colonne).data().toString(); };
        lignes.append(texte(0) + u'|' + texte(1) + u'|' + texte(2));
    }
    return lignes;
}

QModelIndexList editeur_test::entrees_de_la_liste(const QString& nom) const {
    const QAbstractItemModel& modele = *element<QTreeView>(noms::liste).model();
    // -1 asks for every match, so a name shown twice gives two entries.
    return modele.match(modele.index(0, 0), Qt::DisplayRole, nom, -1, Qt::MatchExactly);
}

void editeur_test::choisir(const QString& nom) const {
    const QModelIndexList trouvees = entrees_de_la_liste(nom);
    // With two entries of one name the choice would be ambiguous; pick from entrees_de_la_liste
    // and use cliquer_l_entree then.
    ASSERT_EQ(trouvees.size(), 1) << nom.toStdString();
    cliquer_l_entree(trouvees.front());
}

void editeur_test::cliquer_l_entree(const QModelIndex& entree) const {
    auto& arbre = element<QTreeView>(noms::liste);
    // visualRect is in the viewport's coordinates, so the viewport gets the click; nothing scrolls
    // to the entry first.
    QTest::mouseClick(arbre.viewport(), Qt::LeftButton, {}, arbre.visualRect(entree).center());
}

}  // namespace tagrol::essais
