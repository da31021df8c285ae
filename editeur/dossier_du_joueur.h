// The player's series folder as the editor shows it: the folder library's work, in the editor's French.
#pragma once

#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dossier_en_edition.h"
#include "series_livrees.h"

namespace tagrol::editeur {

using etat_serie = dossier::etat_serie;

struct serie_du_dossier {
    // The series' name; for a name to correct, the file's own.
    QString nom;
    etat_serie etat = etat_serie::jouable;
    // Of the series file, as the game will play it.
    int nombre_mots = 0;
    // Of its text.
    long nombre_problemes = 0;
    bool a_une_serie = false;
    bool a_un_texte = false;
    // The text's name that would make the file a series, when a rename mends it.
    QString nom_corrige;
    // For a name to correct: what the folder says to do, in French.
    QString conseil_de_l_outil;
    // When nom_corrige is given: the file's real name, which « Corriger le nom » renames.
    std::string fichier;
    // A common series: its folder's path as XDG_DATA_DIRS gives it; empty for the player's own.
    std::string commun;
    // Root, or a member of that folder's group: she changes it as her own.
    bool commune_modifiable = false;
    dossier::place_commune::en_jeu jeu = dossier::place_commune::en_jeu::oui;
    // A series of her own whose name a common series of that folder also has.
    std::string commune_cachee;

    // The state in a few French words, for the list.
    QString etat_dit() const;
    // What to do about it, in a French sentence; empty when nothing is to be done.
    QString conseil() const;

private:
    // The same, of the file alone, as if no common series were.
    QString etat_du_fichier_dit() const;
    QString conseil_du_fichier() const;
};

struct texte_ouvert {
    QString texte;
    // The text file's bytes as read, to see whether it changed on disk; none when there was none.
    std::optional<std::string> octets;
    // What the player should know of how the text was read, in French; empty when plainly.
    QString remarque;
    bool livree = false;
    // Read as Windows-1252: saved again, it becomes UTF-8.
    bool converti = false;
    // Why it could not be read, in French; empty when it was.
    QString echec;
};

// A common folder as the editor offers it (dossier/dossiers_communs.h).
struct dossier_commun_vu {
    std::string chemin;
    // Control and bidirectional characters made visible.
    QString chemin_affiche;
    // The running user may write there: she may share series.
    bool modifiable = false;
    // Who may, in French: "root et le groupe « profs »".
    QString ecrivains;
};

enum class issue { faite, texte_change, echec };
struct operation {
    operation() = default;
    operation(issue r, QString m) : resultat(r), message(std::move(m)) {}

    issue resultat = issue::faite;
    // In French: why it failed, or what the player should know of what was done.
    QString message;
    // texte_change: what the text file holds now.
    std::optional<std::string> sur_disque;
    // Saved, and what came out of the folder was another program's version: its bytes.
    std::optional<std::string> autre_version;
    // Supprimer: what went to the trash, for Annuler.
    std::vector<dossier::element_jete> jetes;
};

// A series in the trash, as the editor lists it.
struct serie_a_la_corbeille {
    QString nom;
    // When it went, in French.
    QString quand;
    std::vector<dossier::element_jete> elements;
};

class dossier_du_joueur {
public:
    // The player's folder, made ready by the very call the game's start makes, with the shipped
    // series linked; none, and why, when it cannot be used. livrees: the installed game's.
    static std::optional<dossier_du_joueur> preparer(QString& echec, const dossier::series_livrees& livrees);
    static std::optional<dossier_du_joueur> preparer(QString& echec);

    // How long a change waits for a start's lock, and what runs meanwhile, every few hundredths
    // of a second.
    void patienter(std::chrono::milliseconds attente, std::function<void()> entre_deux) {
        edition_.patienter(attente, std::move(entre_deux));
    }

    // As it was opened: for messages and the file manager only.
    const std::string& chemin() const { return edition_.dossier().chemin(); }
    QString chemin_affiche() const;

    // Every series, text and near-series of the folder, in the chooser's order; then the common
    // series, a common folder after the other in XDG_DATA_DIRS's order, each in the chooser's order.
    std::vector<serie_du_dossier> inventaire() const;
    // The common folders used, in XDG_DATA_DIRS's order.
    std::vector<dossier_commun_vu> dossiers_communs() const;

    // Why nom cannot name a new series here, in French; empty when it can.
    QString nom_refuse(const QString& nom) const;

    // The series' text as the player wrote it, or its words read back when it has none; with
    // commun, the common series of that folder's.
    texte_ouvert ouvrir(const QString& nom, const std::string& commun = {}) const;

    // Writes the text, then the series made of it (contenu), each whole or not at all, under the
    // folder's lock. attendu is the text as it was opened: when the file holds something else
    // now, nothing is written unless malgre_changement, and sur_disque says what it holds. A
    // version another program wrote meanwhile comes back as autre_version. A new series never
    // replaces a file. With commun, in that common folder, under its lock, for those who may
    // write there.
    operation enregistrer(const QString& nom, const QString& texte, const std::string& contenu,
                          const std::optional<std::string>& attendu, bool nouvelle, bool malgre_changement,
                          const std::string& commun = {}) const;

    // The series and its text to the player's trash, both or neither; jetes says where.
    operation supprimer(const QString& nom) const;
    // What a Supprimer put in the trash, back, never over a name the folder holds.
    operation remettre_de_la_corbeille(const QString& nom, const std::vector<dossier::element_jete>& jetes) const;
    // The series the trash holds from this folder, the latest first; echec says why none can be read.
    std::vector<serie_a_la_corbeille> corbeille(QString& echec) const;
    // The series and its text under a new name, both or neither.
    operation renommer(const QString& ancien, const QString& nouveau) const;
    // The file given the name of a text the game takes.
    operation corriger_nom(const serie_du_dossier& serie) const;
    // A shipped series taken out of the folder for good, or brought back, through the folder's record.
    operation masquer(const QString& nom) const;
    operation remettre(const QString& nom) const;

    // Her series copied into the common folder, hers then the start's link to it; and back
    // (dossier/series_partagees.h).
    operation partager(const QString& nom, const std::string& commun) const;
    operation ne_plus_partager(const QString& nom, const std::string& commun) const;
    // A common series taken out of her game, and brought back.
    operation masquer_commune(const QString& nom) const;
    operation remettre_commune(const QString& nom) const;

private:
    explicit dossier_du_joueur(dossier::dossier_en_edition edition) : edition_(std::move(edition)) {}

    dossier::dossier_en_edition edition_;
};

}  // namespace tagrol::editeur
