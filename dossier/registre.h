// The series folder's record: what each series was made from, and which shipped and common series were linked.
#pragma once

#include <sys/stat.h>
#include <time.h>

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "dossier.h"

namespace tagrol::dossier {

// A dot-file, so the chooser never lists it.
inline constexpr std::string_view nom_du_registre = ".tagrol-registre";
// The record as it stood before the last write, read when the record is damaged.
inline constexpr std::string_view nom_du_registre_precedent = ".tagrol-registre-precedent";
// About 100 bytes a name: half a million names. A record is never cut to fit: past this, it is damaged.
inline constexpr std::size_t taille_du_registre_maximale = std::size_t{64} << 20;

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
    // The record, else its previous version when it is damaged. Without a sound one, every text
    // is read once; a damaged record without a sound previous version leaves which shipped series
    // the player removed unknown, and none absent is linked again (livrees_perdues).
    static registre charger(const dossier_ouvert& d);
    // Written whole with its checksum, atomically, through the descriptor, the sound record it
    // replaces kept as the previous version; only when it differs from what was loaded. False
    // when it could not be written, which costs only a full reading next time.
    bool enregistrer(const dossier_ouvert& d);
    // What the player should be told, once, in French: the record was damaged, and what was
    // done about it; empty when it was sound, or missing (a new folder).
    const std::string& dommage() const { return dommage_; }

    // A trusted entry for this name whose source is still that file, unchanged.
    const suivi* a_jour(std::string_view nom, const etat_connu& source) const;
    // The entry for this name, trusted or not.
    const suivi* trouver(std::string_view nom) const;
    void noter(const std::string& nom, suivi s);
    // Only the names noted since charger are kept by enregistrer: the others are gone.
    void garder_seulement_les_noms_notes();

    // A shipped series once linked in this folder: removed since, it stays removed. Every one
    // is, while the shipped series linked were lost with the record.
    bool livree_connue(std::string_view nom) const;
    void connaitre_livree(const std::string& nom);
    // The shipped series linked were lost with a damaged record: the next start counts those of
    // its version as linked once, present or not, then knows them again (livrees_retrouvees).
    bool livrees_perdues() const { return livrees_perdues_; }
    void livrees_retrouvees();

    // A common series once linked in this folder: removed since by the player, it stays removed.
    bool commune_connue(std::string_view nom) const;
    void connaitre_commune(const std::string& nom);
    // Its link taken away by a start, the series gone: should it come back, it is linked again.
    void oublier_commune(std::string_view nom);
    // The digest of what this player was last notified of the common folders, 0 for nothing.
    std::uint64_t communs_notifies() const { return communs_notifies_; }
    void noter_communs_notifies(std::uint64_t empreinte);

    // The text as enregistrer writes it; nothing when a text is damaged: cut, changed or not
    // the tool's.
    std::string en_texte() const;
    static std::optional<registre> depuis_texte(std::string_view texte);

private:
    struct entree {
        suivi s;
        // Noted by this run: the others are of names gone.
        bool notee = false;
    };
    // By name, looked up with a name's bytes alone: each start asks three times a text. Written
    // in the order of the names.
    struct hachage {
        using is_transparent = void;
        std::size_t operator()(std::string_view nom) const { return std::hash<std::string_view>()(nom); }
    };
    std::unordered_map<std::string, entree, hachage, std::equal_to<>> suivis_;
    std::set<std::string, std::less<>> livrees_;
    bool livrees_perdues_ = false;
    std::set<std::string, std::less<>> communes_;
    std::uint64_t communs_notifies_ = 0;
    // Something differs from what was loaded: only then is the record written again.
    bool change_ = false;
    // What the player removed changed: worth a sync, unlike what costs only a reading.
    bool livrees_changees_ = false;
    // The file at the record's name is a sound record, to keep as the previous version.
    bool sain_sur_le_disque_ = false;
    std::string dommage_;
};

// A stable 64-bit digest of a text (FNV-1a), the same in every version of the tool.
std::uint64_t empreinte(std::string_view texte);

}  // namespace tagrol::dossier
