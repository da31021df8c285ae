// The series being edited: which one, its text, what has changed, and which actions are allowed now.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "analyse_du_texte.h"
#include "analyse_suivie.h"
#include "format_brouillon.h"

namespace tagrol::edition {

// What the entry chosen in the list is, as far as the actions go.
enum class choix {
    aucun,
    // A series or text of the player's own.
    a_soi,
    // Its text is good but not made into the series yet: saving it does that.
    texte_a_faire,
    livree,
    livree_masquee,
    // A file the game offers that holds no series.
    pas_une_serie,
    // A file whose name the game does not take.
    nom_a_corriger,
    // A common series the player may change, as her own, for every account.
    commune,
    // A common series she may only play.
    commune_en_lecture_seule,
    // A common series she took out of her game.
    commune_masquee,
};

// What "Masquer" does for the entry chosen, and so what its button reads.
enum class masquage { aucun, masquer, remettre };

// Every action that depends on the state; Nouvelle série, Importer, Ouvrir le dossier and Aide
// are always allowed. The window shows one of these as it is: nothing is decided twice.
struct actions_permises {
    bool ecrire = false;
    bool enregistrer = false;
    bool renommer = false;
    bool copier = false;
    bool corriger_nom = false;
    masquage masquer = masquage::aucun;
    bool supprimer = false;
    // A series of her own copied to a common folder she may write; a common one taken back.
    bool partager = false;
    bool ne_plus_partager = false;

    friend bool operator==(const actions_permises&, const actions_permises&) = default;
};

// The series open in the editor.
struct serie_ouverte {
    // In UTF-8, as the folder names it.
    std::string nom;
    // Not in the folder yet: saving it makes it.
    bool nouvelle = false;
    // Shipped with the game: read only.
    bool livree = false;
    // The text file's bytes as read or last written; none when there was none.
    std::optional<std::string> attendu;
    // A common series: its folder's path, in UTF-8; empty for the player's own.
    std::string commun = {};
    // A common series the player may not change: read only, as a shipped one.
    bool commune_en_lecture_seule = false;

    bool en_lecture_seule() const { return livree || commune_en_lecture_seule; }
};

// Where the text a series opens with comes from.
enum class origine {
    // Its file, as it is.
    fichier,
    // Its file, read in another encoding: saving it again makes it UTF-8.
    converti,
    // A draft taken back, or a copy or import not yet in the folder: words that are nowhere else.
    hors_du_dossier,
};

class modele_edition {
public:
    // The entry chosen in the list, whether a rename mends its name, and whether it may be
    // shared: a series of her own whose name no common series has, a common folder she may write.
    void choisir(choix c, bool nom_corrigeable, bool partageable = false);

    // A series to edit, with the text it opens with.
    void ouvrir(serie_ouverte serie, std::string texte, origine d_ou);
    // Nothing open any more.
    void fermer();
    // The text as the player has it now, in UTF-8.
    void changer_texte(std::string texte);
    // The lines debut to debut + anciennes (from 0) of the text replaced by nouvelles, each
    // without its '\n': what an edit changed, and all that is read again.
    void changer_lignes(std::size_t debut, std::size_t anciennes, std::vector<std::string> nouvelles);
    // Saved: the text is the file's now, whose bytes are attendu.
    void enregistree(std::optional<std::string> attendu);
    void renommee(std::string nom);

    const std::optional<serie_ouverte>& serie() const { return serie_; }
    const std::string& texte() const { return texte_; }
    const analyse_du_texte& analyse() const { return suivie_.analyse(); }
    // Which marks beside the lines the last change of the text changed.
    const analyse_suivie::marques_changees& marques_changees() const { return suivie_.changement(); }
    // What saving would change: the text differs from the file, or there is no series yet.
    bool modifiee() const;
    actions_permises permises() const;
    // Why Enregistrer cannot be done now, in French; empty when it can.
    std::string pourquoi_pas_enregistrer() const;

    // Whether the player's words need a draft: typed since the series was opened or saved, or
    // nowhere else yet. A text only converted from another encoding needs none.
    bool brouillon_voulu() const;
    // The draft of what is open now; quand in seconds since 1970.
    brouillon brouillon_du_moment(std::int64_t quand) const;

private:
    std::optional<serie_ouverte> serie_;
    std::string texte_;
    // As last opened or saved: what the player has typed is measured from it.
    std::string texte_de_depart_;
    // What was on disk when the editing began, for the draft to tell a change made meanwhile.
    std::optional<std::string> base_;
    origine origine_ = origine::fichier;
    analyse_suivie suivie_;
    choix choix_ = choix::aucun;
    bool nom_corrigeable_ = false;
    bool partageable_ = false;
};

}  // namespace tagrol::edition
