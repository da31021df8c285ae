// The drafts of this editor and of those before it, in the player's state folder.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "descripteur.h"
#include "dossier.h"
#include "format_brouillon.h"

namespace tagrol::edition {

// jeu-du-tagrol/brouillons under XDG_STATE_HOME when that is an absolute path, else under
// HOME/.local/state; nothing when neither gives one. Either may be null.
std::optional<std::string> dossier_des_brouillons(const char* xdg_state_home, const char* home);
// The same, from this process's environment.
std::optional<std::string> dossier_des_brouillons();

// The one place the drafts' folder is opened: made 0700 where missing, refused unless it is the
// player's own, and then held by its descriptor alone.
dossier::dossier_ouvert::ouverture ouvrir_dossier_des_brouillons(const std::string& chemin);

// Each editor writes under a name of its own, "SESSION-N.brouillon", SESSION being its process
// number and a random word, and holds a lock on "SESSION.verrou" for as long as it runs: the
// kernel lets the lock go when the editor ends or is killed, so a draft whose lock can be taken
// is nobody's, and two editors open at once never write the same file. One draft a series
// edited (N); taking one back renames it, which only one editor can do.
class brouillons {
public:
    struct ouverture;
    // In dossier_des_brouillons().
    static ouverture ouvrir();
    static ouverture ouvrir(const std::string& chemin);

    const std::string& chemin() const { return dossier_.chemin(); }

    // The draft of the series being edited, whole or not at all, over the one written before for
    // it; why not, in French.
    std::optional<std::string> ecrire(const brouillon& b);
    // A draft of words that are not the series being edited (another program's version of a
    // text, taken out by a save), under a name of its own, to be taken back like any other.
    struct trouve;
    std::optional<trouve> garder_a_part(const brouillon& b, std::string& echec);
    // The draft of the series being edited goes: saved, or dropped on purpose.
    void retirer();
    // The draft of the series being edited stays, to be taken back later; the next series edited
    // gets a draft of its own.
    void laisser();

    // The drafts no open editor is writing: those of editors that ended or were killed, and those
    // this one left. Oldest first. A file that is no draft is left alone.
    std::vector<trouve> a_reprendre() const;
    // The draft becomes the one of the series being edited; false when another editor took it first.
    bool reprendre(const trouve& t);
    // Dropped on purpose.
    bool jeter(const trouve& t);

private:
    brouillons(dossier::dossier_ouvert d, jeu::descripteur verrou, std::string session)
        : dossier_(std::move(d)), verrou_(std::move(verrou)), session_(std::move(session)) {}

    std::string nom_courant() const;
    // Whether an editor that wrote under session is still running.
    bool session_vivante(const std::string& session) const;
    // The locks of editors gone that left no draft.
    void oublier_les_sessions_finies() const;

    dossier::dossier_ouvert dossier_;
    jeu::descripteur verrou_;
    std::string session_;
    int numero_ = 1;
    // The next number no draft of this editor has had.
    int prochain_ = 2;
    bool ecrit_ = false;
};

struct brouillons::trouve {
    std::string fichier;
    brouillon contenu;
};

struct brouillons::ouverture {
    std::optional<brouillons> ouverts;
    // Why the drafts cannot be kept, in French.
    std::string echec;
};

}  // namespace tagrol::edition
