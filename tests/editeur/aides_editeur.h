// What the editor's tests share: a fresh series folder, the window on it, and a dialog answerer.
#pragma once

#include <gtest/gtest.h>

#include <QModelIndexList>
#include <QString>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "fenetre_editeur.h"
#include "noms_de_l_editeur.h"
#include "series_livrees.h"
#include "veille_des_dialogues.h"

class QAction;
class QPlainTextEdit;

// Failures show texts as text.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& texte, std::ostream* sortie) { *sortie << '"' << texte.toStdString() << '"'; }
QT_END_NAMESPACE

namespace tagrol::essais {

namespace fs = std::filesystem;
namespace noms = editeur::noms;

// Answers each modal dialog, in turn, with the next of its actions, as soon as the dialog is up;
// a dialog with no action left is a failure, and is closed. Keeps what each message box said.
class repondeur {
public:
    using action = std::function<void(QWidget& dialogue)>;
    explicit repondeur(std::vector<action> actions = {});
    repondeur(const repondeur&) = delete;
    repondeur& operator=(const repondeur&) = delete;

    std::vector<QString> messages;
    bool tout_repondu() const { return actions_.empty(); }

private:
    void repondre(QWidget* haut);

    std::deque<action> actions_;
    veille_des_dialogues veille_{[this](QWidget& dialogue) { repondre(&dialogue); }};
};

// Actions for the answerer: a message box's button, a name typed in the name dialog, a choice.
repondeur::action cliquer_bouton(int bouton_standard);
repondeur::action donner_nom(const QString& nom);
repondeur::action choisir_element(const QString& element);

// The player's folder, empty at each test, under the scratch HOME and XDG_DATA_HOME.
class editeur_test : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // The window on the folder, as it stands now.
    editeur::fenetre_editeur& ouvrir();
    void ecrire(const std::string& nom, const std::string& octets) const;
    std::string lire(const std::string& nom) const;
    // A series "installed" in the scratch directory: the folder's preparation links it.
    void livrer(const std::string& nom, const std::vector<std::string>& mots);
    // The folder as the editor holds it, made ready with the series livrer gave.
    editeur::dossier_du_joueur dossier() const;

    template <typename T = QWidget>
    T& element(const char* nom) const {
        T* w = fenetre_->findChild<T*>(QString::fromLatin1(nom));
        EXPECT_NE(w, nullptr) << nom;
        return *w;
    }
    QAction& action(const char* nom) const;
    // Triggers the action as a click on its button would.
    void declencher(const char* nom) const;
    QPlainTextEdit& texte() const;
    // Replaces the whole text as typing would: one change of the document.
    void taper(const QString& texte) const;
    QStringList problemes() const;
    // What the side of the words shows for each line, painted or not.
    QStringList apercu() const;
    // Names and states as the list shows them.
    QStringList lignes_de_la_liste() const;
    // The list's entries that show this name.
    QModelIndexList entrees_de_la_liste(const QString& nom) const;
    void choisir(const QString& nom) const;
    // A click on the entry, as the player chooses one.
    void cliquer_l_entree(const QModelIndex& entree) const;

    fs::path dossier_;
    // Where the editor keeps its drafts.
    fs::path brouillons_;
    dossier::series_livrees livrees_;
    std::unique_ptr<editeur::fenetre_editeur> fenetre_;
};

}  // namespace tagrol::essais
