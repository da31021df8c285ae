// The editor's window: the folder's series on the left, the chosen one's words and what they become.
#pragma once

#include <QMainWindow>
#include <optional>
#include <string>
#include <vector>

#include "analyse.h"
#include "dossier_du_joueur.h"

class QAction;
class QFileSystemWatcher;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QTreeWidget;
class QTreeWidgetItem;

namespace tagrol::editeur {

class fenetre_editeur final : public QMainWindow {
    Q_OBJECT

public:
    explicit fenetre_editeur(dossier_du_joueur dossier, QWidget* parent = nullptr);

    // What the actions do once their file is chosen; the menu's dialogs lead here.
    void importer_fichier(const QString& chemin);

    // Lists the folder afresh, keeping the series chosen.
    void rafraichir();

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    // The series being edited: saved under nom, or to be made under it.
    struct en_cours {
        QString nom;
        bool nouvelle = false;
        bool livree = false;
        // The text file as it was read or last written; none when there was none.
        std::optional<std::string> attendu;
    };

    void construire_actions();
    void construire();

    void choisir(QTreeWidgetItem* item);
    void ouvrir_serie(const QString& nom);
    void commencer(en_cours serie, const QString& texte, bool modifiee, const QString& remarque);
    void vider();
    void texte_change();
    // Shows the new analysis' preview; avant is the one shown until now.
    void montrer_apercu(const QStringList& avant);
    void aller_au_probleme(int rang);
    void mettre_a_jour_actions();
    void montrer_titre();
    // Asks what to do with unsaved changes; false when the player would rather stay.
    bool quitter_le_texte();
    void selectionner(const QString& nom);
    const serie_du_dossier* serie_choisie() const;

    void nouvelle_serie();
    bool enregistrer();
    void renommer();
    void copier();
    void corriger_nom();
    void masquer_ou_remettre();
    void supprimer();
    void importer();
    void ouvrir_dossier();
    void montrer_aide();

    void dire_echec(const QString& titre, const QString& message);

    dossier_du_joueur dossier_;
    std::vector<serie_du_dossier> series_;
    std::optional<en_cours> en_cours_;
    analyse analyse_;
    bool remplissage_ = false;

    QTreeWidget* liste_ = nullptr;
    QLabel* titre_ = nullptr;
    QLabel* remarque_ = nullptr;
    QPlainTextEdit* texte_ = nullptr;
    QPlainTextEdit* apercu_ = nullptr;
    QLabel* compteur_ = nullptr;
    QListWidget* problemes_ = nullptr;
    QLabel* etiquette_problemes_ = nullptr;
    QStringList problemes_montres_;
    QFileSystemWatcher* surveillance_ = nullptr;

    QAction* nouvelle_ = nullptr;
    QAction* enregistrer_ = nullptr;
    QAction* renommer_ = nullptr;
    QAction* copier_ = nullptr;
    QAction* corriger_ = nullptr;
    QAction* masquer_ = nullptr;
    QAction* supprimer_ = nullptr;
    QAction* importer_ = nullptr;
    QAction* ouvrir_dossier_ = nullptr;
    QAction* aide_ = nullptr;
};

}  // namespace tagrol::editeur
