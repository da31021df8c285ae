// The player's series folder as an editor changes it: each change whole or not at all, under the
// folder's lock, through its descriptor.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dossier.h"
#include "inventaire.h"
#include "registre.h"
#include "series_livrees.h"
#include "suppression.h"
#include "verrou.h"

namespace tagrol::dossier {

// Why a name cannot name a new series.
struct refus_de_nom {
    enum class sorte {
        vide,
        // It holds a "/".
        barre,
        // The chooser would not list it; raison says why, in French.
        defaut,
        // Its text's file name would be longer than Linux takes.
        trop_long,
        // The folder holds a series or a text of that name.
        pris,
        // The name of a series the game ships.
        livree,
    };
    sorte quoi = sorte::vide;
    std::string raison;
};

// What a change did: done, or why nothing (or only part) was.
struct issue_d_edition {
    enum class sorte {
        // Done; for a shipped series, raison says what, in French.
        faite,
        // Another program holds the folder's lock; raison: the lock's own words. Nothing is done.
        occupe,
        // A shipped series, which is never replaced nor put in the trash.
        livree,
        // A new series whose name the folder holds already.
        nom_pris,
        // The new name is refused: refus says why.
        nom_refuse,
        // The text on disk is no longer the one opened.
        texte_change,
        // The text could not be written (raison: the writer's words); nothing is changed.
        texte_non_ecrit,
        // The text is written, but not its series (raison: the writer's words).
        serie_non_ecrite,
        // A rename failed (erreur: its errno); nothing is changed.
        non_renommee,
        // A shipped series could not be taken out or brought back; raison says why.
        livree_refusee,
        // A shipped series' change is done (raison says what), but the folder's record could not
        // keep it, so a start may undo it.
        livree_non_retenue,
        // Nothing went to the trash (raison says why, in French): none is safe, or a file could
        // not go; nothing is deleted.
        non_jetee,
        // Nothing came back from the trash; raison says why, in French.
        non_remise,
    };
    sorte quoi = sorte::faite;
    std::string raison;
    int erreur = 0;
    std::optional<refus_de_nom> refus;
    // texte_non_ecrit and serie_non_ecrite: the text's file name.
    std::string nom_du_texte;
    // texte_change: what the text file holds now; none when there is none.
    std::optional<std::string> sur_disque;
    // Saved, but the text that came out of the folder was another program's, neither the one
    // opened nor the one written: its bytes, which are nowhere else now.
    std::optional<std::string> autre_version;
    // Supprimer: what went to the trash, to put it back.
    std::vector<element_jete> jetes;

    bool faite() const { return quoi == sorte::faite; }
};

// A series' text as an editor shows it.
struct serie_ouverte {
    enum class sorte {
        // The text the player wrote.
        texte,
        // It has no text: its words read back from the series.
        mots_relus,
        // fichier could not be read; raison says why, in French.
        illisible,
        // fichier is no series; raison says why, in French.
        pas_une_serie,
    };
    sorte quoi = sorte::texte;
    // The file read: the text, or the series when it has none.
    std::string fichier;
    std::u16string texte;
    // The text file's bytes as read, to see whether it changed on disk; none when there was none.
    std::optional<std::string> octets;
    bool livree = false;
    // Read as Windows-1252: saved again, it becomes UTF-8.
    bool windows_1252 = false;
    std::string raison;
};

class dossier_en_edition {
public:
    struct preparee;
    // The player's folder, made ready by the very call the game's start makes, with the shipped
    // series linked; livrees: the installed game's.
    static preparee preparer(const series_livrees& livrees);
    // A common folder (dossiers_communs.h), changed as the player's own folder is: under its lock,
    // each file written left 0664 for the folder's other writers. Opened anew from the root by its
    // rule; pour_ecrire, only when the running user may write there, so one taken out of its group
    // changes nothing. Made in series_partagees.cpp, with the rest of the sharing. Only to open a
    // series and save it: a common series is renamed, masked or thrown away by no editor, and the
    // sharing's own moves are series_partagees.h's.
    static preparee commun(const std::string& chemin, bool pour_ecrire);

    const dossier_ouvert& dossier() const { return dossier_; }

    // The first after the start's work takes the record that work left, its file unchanged since,
    // and what that work found of the folder's names and texts, the folder unchanged since.
    std::vector<serie_inventoriee> inventaire() const;

    // Why nom cannot name a new series here; nothing when it can.
    std::optional<refus_de_nom> nom_refuse(std::string_view nom) const;

    // The series' text as the player wrote it, or its words read back when it has none.
    serie_ouverte ouvrir(std::string_view nom) const;

    // How long each change waits for the folder's lock, and what runs every few hundredths of a
    // second meanwhile (an editor keeps its window alive there).
    void patienter(std::chrono::milliseconds attente, std::function<void()> entre_deux);

    // Writes the text (UTF-8, a final line end added), then the series made of it (contenu), each
    // whole or not at all. attendu is the text as it was opened: when the file holds something
    // else now, nothing is written unless malgre_changement (texte_change says what it holds).
    // The text goes in by an exchange with the old file, which is compared after: another
    // program's version written meanwhile comes back as autre_version. A new series never
    // replaces a file. The text made, its problem file goes.
    issue_d_edition enregistrer(std::string_view nom, std::string_view texte, std::string_view contenu,
                                const std::optional<std::string>& attendu, bool nouvelle, bool malgre_changement) const;
    // The series and its text under a new name, both or neither.
    issue_d_edition renommer(std::string_view ancien, std::string_view nouveau) const;
    // The file (its real name) given the name of a text the game takes.
    issue_d_edition corriger_nom(std::string_view fichier, std::string_view nom_corrige) const;
    // A shipped series taken out of the folder for good, or brought back, through the folder's record.
    issue_d_edition masquer(std::string_view nom) const;
    issue_d_edition remettre(std::string_view nom) const;

    // The series and its text, those present, to the player's trash, both or neither; jetes
    // says where. A shipped series never goes.
    issue_d_edition supprimer(std::string_view nom) const;
    // What a Supprimer put in the trash, back in the folder, never over a name it holds.
    issue_d_edition remettre_de_la_corbeille(const std::vector<element_jete>& jetes) const;
    // The series the trash holds from this folder, the latest first.
    contenu_de_la_corbeille corbeille() const { return series_a_la_corbeille(dossier_); }

private:
    dossier_en_edition(dossier_ouvert dossier, series_livrees livrees)
        : dossier_(std::move(dossier)), livrees_(std::move(livrees)) {}

    bool est_livree(std::string_view nom) const;
    using changement = changement_livree (*)(const dossier_ouvert&, registre&, const series_livrees&, std::string_view);
    issue_d_edition changer_livree(std::string_view nom, changement changer) const;
    // The folder's lock, waited for as patienter says: a common folder's is its group's.
    verrouillage verrouiller_le_dossier() const;

    dossier_ouvert dossier_;
    series_livrees livrees_;
    std::chrono::milliseconds attente_ = attente_du_verrou;
    std::function<void()> entre_deux_;
    // A common folder rather than the player's.
    bool commun_ = false;
    // As the start's work left the record, and its file's state then.
    std::optional<registre> registre_laisse_;
    std::optional<etat_connu> etat_du_registre_;
    // The names that work found, when it changed none: for the first listing only, which follows it.
    mutable std::optional<noms_du_demarrage> noms_du_demarrage_;
};

struct dossier_en_edition::preparee {
    std::optional<dossier_en_edition> ouverte;
    // Why there is none, in French: no folder at all, or one that cannot be used.
    std::string echec;
};

}  // namespace tagrol::dossier
