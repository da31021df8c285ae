// The editor's window: the folder's series on the left, the chosen one's words and what they become.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "brouillons.h"
#include "dossier_du_joueur.h"
#include "liste_des_series.h"
#include "modele_edition.h"

class QAction;
class QFileSystemWatcher;
class QLabel;
class QListWidget;
class QTimer;
class QModelIndex;
class QTreeView;

namespace tagrol::commun {
class annonceur;
}

namespace tagrol::editeur {

class zone_des_mots;
struct serie_a_faire;

// How long the words may wait after a change before their draft is on disk.
inline constexpr int delai_du_brouillon_ms = 1000;
// How long a save, or any change of the folder, waits for a start of the game that holds the
// folder's lock: a start on a busy machine may hold it a few seconds.
inline constexpr std::chrono::milliseconds attente_du_verrou_de_l_editeur{30000};

class fenetre_editeur final : public QMainWindow {
    Q_OBJECT

public:
    // The drafts kept in the player's state folder.
    explicit fenetre_editeur(dossier_du_joueur dossier, QWidget* parent = nullptr);
    // The drafts as given: opened elsewhere, or not to be had, and why.
    fenetre_editeur(dossier_du_joueur dossier, edition::brouillons::ouverture brouillons, QWidget* parent = nullptr);

    // What the actions do once their file is chosen; the menu's dialogs lead here.
    void importer_fichier(const QString& chemin);
    void exporter_vers(const QString& chemin);

    // Lists the folder afresh, keeping the series chosen.
    void rafraichir();

    // Offers to take back, one after the other, the drafts no open editor is writing, saying
    // which series and when; stops at the first taken back. From the menu, says when there is none.
    void proposer_les_brouillons(bool depuis_le_menu = false);

    // The draft of the words as they are, written now rather than at the next tick.
    void ecrire_le_brouillon();

    // How long a change waits for a start's lock; attente_du_verrou_de_l_editeur unless told.
    void attendre_le_verrou_au_plus(std::chrono::milliseconds attente);

protected:
    void closeEvent(QCloseEvent* evenement) override;

private:
    void construire_actions();
    void construire_menus();
    void construire();

    void choisir(const QModelIndex& actuel);
    void ouvrir_serie(const QString& nom);
    void commencer(edition::serie_ouverte serie, const QString& texte, edition::origine d_ou, const QString& remarque);
    void vider();
    // What an edit of the document changed: the model told only the lines it touched, where it can.
    void texte_change(int position, int retires, int ajoutes);
    // The blocks an edit touched given to the model, and their marks to the side; what a screen
    // reader is told of the problems that came or went. None when the model's lines are not the
    // document's blocks, one for one.
    std::optional<QString> suivre_les_lignes(int position, int ajoutes);
    void montrer_analyse();
    void montrer_les_marques();
    // All but the marks beside the lines: the count, the problems, the title, the actions.
    void montrer_l_etat_du_texte();
    void aller_au_probleme(int rang);
    void mettre_a_jour_actions();
    void montrer_titre();
    // Asks what to do with unsaved changes; false when the player would rather stay.
    bool quitter_le_texte();
    // The entry of that name, a common folder's when commun is given.
    void selectionner(const QString& nom, const std::string& commun = {});
    const serie_du_dossier* serie_choisie() const;
    // The first common folder the player may write, where « Partager » copies; none for a pupil.
    const dossier_commun_vu* commun_ecrivable() const;
    // The common folders' own changes show too: another teacher's save, a series shared.
    void surveiller_les_communs();
    // How a draft would be taken back: over its series when the series is as the draft found it
    // (or, for a new one, its name still free), else beside it under a new name.
    struct reprise {
        QString nom;
        bool a_cote = false;
        std::optional<std::string> attendu;
    };
    reprise preparer_la_reprise(const edition::brouillon& b) const;
    void reprendre(const edition::brouillons::trouve& trouve);

    // Why nom cannot name a new series, in French; empty when it can. sauf: the series renamed.
    QString nom_refuse(const QString& nom, const QString& sauf = {}) const;
    // nom, or the first of "nom 2", "nom 3"… that can name a new series.
    QString nom_libre(const QString& nom, const QString& sauf = {}) const;
    // The own series whose names the chooser would show as another's, or with spaces around,
    // with what to say of each; none is renamed but by the player's click.
    void chercher_les_noms_confondus();

    void nouvelle_serie();
    bool enregistrer();
    void dire_pourquoi_pas_enregistrer();
    void renommer();
    void copier();
    void corriger_nom();
    void masquer_ou_remettre();
    void partager();
    void ne_plus_partager();
    void supprimer();
    void annuler_la_suppression();
    void montrer_la_corbeille();
    void remettre_de_la_corbeille(const QString& nom, const std::vector<dossier::element_jete>& jetes);
    // Another program's version of a text, taken out by a save: kept as a draft and offered
    // beside the player's, or opened beside it at once when no draft can be kept.
    void garder_l_autre_version(const QString& nom, const std::string& octets);
    void importer();
    // A vocabulary's lessons as several series at once: each that plays whole is saved, each
    // with a line to mend kept as a draft to take back.
    void importer_en_plusieurs(const QList<serie_a_faire>& series, const QString& remarque);
    void exporter();
    void ouvrir_dossier();
    void montrer_aide();

    void dire_echec(const QString& titre, const QString& message);
    // In the status bar, and said by a screen reader wherever the focus is.
    void dire(const QString& message);
    // A change of the folder, with the wait pointer while it may wait for the lock.
    operation en_attendant(const std::function<operation()>& changer);
    // Between two tries at the lock: says so once, and keeps the window drawn.
    void patienter();

    dossier_du_joueur dossier_;
    std::vector<serie_du_dossier> series_;
    std::vector<dossier_commun_vu> communs_;
    edition::modele_edition modele_;
    std::optional<edition::brouillons> brouillons_;
    // When the words last changed, in seconds since 1970: the draft's date.
    qint64 dernier_changement_ = 0;
    QString echec_du_brouillon_;
    // By name: the series whose names are to mend, with why and the name a click gives.
    QHash<QString, nom_a_reprendre> noms_confondus_;
    // The last Supprimer, for Annuler.
    struct suppression_faite {
        QString nom;
        std::vector<dossier::element_jete> jetes;
    };
    std::optional<suppression_faite> derniere_suppression_;
    // Waiting for the folder's lock: the list is not made again meanwhile.
    bool en_attente_ = false;
    bool remplissage_ = false;
    bool texte_en_place_ = false;
    // The document's lines as the model has them; none when it must be told the whole text.
    std::optional<int> lignes_du_document_;
    std::optional<edition::actions_permises> montrees_;

    QTreeView* liste_ = nullptr;
    liste_des_series* series_listees_ = nullptr;
    QLabel* titre_ = nullptr;
    QLabel* remarque_ = nullptr;
    zone_des_mots* texte_ = nullptr;
    QLabel* compteur_ = nullptr;
    QListWidget* problemes_ = nullptr;
    QLabel* etiquette_problemes_ = nullptr;
    QStringList problemes_montres_;
    QFileSystemWatcher* surveillance_ = nullptr;
    commun::annonceur* annonces_ = nullptr;
    QTimer* minuterie_brouillon_ = nullptr;

    QAction* nouvelle_ = nullptr;
    QAction* enregistrer_ = nullptr;
    QAction* pourquoi_pas_ = nullptr;
    QAction* reprendre_ = nullptr;
    QAction* renommer_ = nullptr;
    QAction* copier_ = nullptr;
    QAction* corriger_ = nullptr;
    QAction* masquer_ = nullptr;
    QAction* partager_ = nullptr;
    QAction* supprimer_ = nullptr;
    QAction* annuler_suppression_ = nullptr;
    QAction* corbeille_ = nullptr;
    QAction* importer_ = nullptr;
    QAction* exporter_ = nullptr;
    QAction* ouvrir_dossier_ = nullptr;
    QAction* quitter_ = nullptr;
    QAction* aide_ = nullptr;
};

}  // namespace tagrol::editeur
