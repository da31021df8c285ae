// The series folder's record: what each series was made from, and which shipped and common series were linked.
#pragma once

#include <sys/stat.h>
#include <time.h>

#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "dossier.h"

namespace tagrol::dossier {

// A dot-file, so the chooser never lists it.
inline constexpr std::string_view nom_du_registre = ".tagrol-registre";

// What no copy with old dates can fake: the file itself, its size and when it last changed.
struct etat_connu {
    std::uint64_t appareil = 0;
    std::uint64_t inode = 0;
    std::int64_t taille = 0;
    std::int64_t changement_s = 0;
    std::int64_t changement_ns = 0;

    static etat_connu de(const struct stat& etat);
    friend bool operator==(const etat_connu&, const etat_connu&) = default;
};

// The clock file times are taken from: a change made after a run's start is never older than it.
timespec debut_de_course();

// What a run found for one name of the folder (a words text, or a file that may be a series).
struct suivi {
    enum class issue { serie, problemes, serie_a_soi };
    etat_connu source;
    issue resultat = issue::serie;
    // The series written or the problem file, as they stood once done; nothing when no file.
    std::optional<etat_connu> sortie;
    // What the problems said, so a notification goes only when that changes.
    std::uint64_t empreinte = 0;
    // False when the source changed at or after the run's start: it may have changed again within
    // the clock's grain, so the next run reads it (as Git does with racily clean files).
    bool fiable = true;

    friend bool operator==(const suivi&, const suivi&) = default;
};

class registre {
public:
    // A record lost, damaged or of another version is an empty one: everything is read once.
    static registre charger(const dossier_ouvert& d);
    // Written whole, atomically, through the descriptor; only when it differs from what was
    // loaded. False when it could not be written, which costs only a full reading next time.
    bool enregistrer(const dossier_ouvert& d);

    // A trusted entry for this name whose source is still that file, unchanged.
    const suivi* a_jour(std::string_view nom, const etat_connu& source) const;
    // The entry for this name, trusted or not.
    const suivi* trouver(std::string_view nom) const;
    void noter(const std::string& nom, suivi s);
    // Only the names noted since charger are kept by enregistrer: the others are gone.
    void garder_seulement_les_noms_notes();

    // A shipped series once linked in this folder: removed since, it stays removed.
    bool livree_connue(std::string_view nom) const;
    void connaitre_livree(const std::string& nom);

    // A common series once linked in this folder: removed since by the player, it stays removed.
    bool commune_connue(std::string_view nom) const;
    void connaitre_commune(const std::string& nom);
    // Its link taken away by a start, the series gone: should it come back, it is linked again.
    void oublier_commune(std::string_view nom);
    // The digest of what this player was last notified of the common folders, 0 for nothing.
    std::uint64_t communs_notifies() const { return communs_notifies_; }
    void noter_communs_notifies(std::uint64_t empreinte);

    // The text as enregistrer writes it.
    std::string en_texte() const;
    static registre depuis_texte(std::string_view texte);

private:
    struct entree {
        suivi s;
        // Noted by this run: the others are of names gone.
        bool notee = false;
    };
    std::map<std::string, entree, std::less<>> suivis_;
    std::set<std::string, std::less<>> livrees_;
    std::set<std::string, std::less<>> communes_;
    std::uint64_t communs_notifies_ = 0;
    // Something differs from what was loaded: only then is the record written again.
    bool change_ = false;
};

// A stable 64-bit digest of a text (FNV-1a), the same in every version of the tool.
std::uint64_t empreinte(std::string_view texte);

}  // namespace tagrol::dossier
