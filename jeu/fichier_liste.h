// Word-list files: fixed 20-byte records, read one at a time, never written.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "descripteur.h"
#include "nombre_mots.h"

namespace tagrol::jeu {

inline constexpr int longueur_enreg = 20;
inline constexpr int mots_par_liste = 200;
// The last byte of a word record is padding, whatever it holds.
inline constexpr int longueur_mot = longueur_enreg - 1;

// The game makes a missing list, so that a series picked by a name with no file behind it is
// simply empty and used up, not an error; a tool that only looks at lists must leave the
// directory as it found it.
enum class si_absente { creer, refuser };

// Why a list could not be opened.
struct refus_liste {
    // The error of the call that failed (EISDIR for a directory); none for a name that is
    // neither a regular file nor a directory, such as a device or a FIFO.
    std::optional<int> erreur;
};

struct ouverture_liste;

// The records a list of taille bytes holds, the count's included; one held only in part counts.
constexpr std::uint64_t enregistrements_tenus(std::uint64_t taille) {
    return (taille + longueur_enreg - 1) / longueur_enreg;
}
// The word records among them: all but the count's.
constexpr std::uint64_t mots_tenus_dans(std::uint64_t taille) {
    return enregistrements_tenus(taille) > 0 ? enregistrements_tenus(taille) - 1 : 0;
}

class fichier_liste {
public:
    // None when the name is not a regular file that can be read, a link to nothing
    // included. A missing file is created empty, unless refused; where even that fails
    // (no right to write, a read-only file system, the directory gone), there is none either.
    static std::optional<fichier_liste> ouvrir(const std::u16string& chemin, si_absente absente = si_absente::creer);
    // The same, and why when it cannot.
    static ouverture_liste ouvrir_ou_dire_pourquoi(const std::u16string& chemin, si_absente absente);

    // The raw bytes of record k, from 1; what lies past the end of the file reads as spaces.
    std::string lire_enreg(int k) const;

    // The file's length in bytes, as it was when opened.
    std::uint64_t taille() const { return taille_; }
    // The records the file holds, the count's included; one held only in part counts.
    std::uint64_t enregistrements() const { return enregistrements_tenus(taille_); }
    // The word records among them: all but the count's.
    std::uint64_t mots_tenus() const { return mots_tenus_dans(taille_); }

    nombre_lu nombre() const;
    // The first four characters of record 1, as stored.
    std::u16string texte_nombre() const;
    // The words the game may draw: never more than 200, nor than the file holds.
    int nombre_utilisable() const;
    // The words the viewer shows: records 2 to the unrounded count + 1, held the same way.
    int nombre_a_montrer() const;
    // Word k, from 1, without its trailing spaces.
    std::u16string mot(int k) const;

private:
    fichier_liste(descripteur fichier, std::uint64_t taille);

    descripteur fichier_;
    std::uint64_t taille_ = 0;
    // The count record, read once: the count and its text both come from it.
    std::string premier_;
};

// The word a word record holds, however the record was read: its first longueur_mot bytes without
// their trailing spaces, in the list's code page.
std::u16string mot_de_l_enregistrement(std::string_view enregistrement);
// The words the game may draw from a list of taille bytes whose count record is premier (its
// first 20 bytes, fewer for a shorter list), as nombre_utilisable reads them from the file.
int nombre_utilisable(std::string_view premier, std::uint64_t taille);

// Either a list or why there is none.
struct ouverture_liste {
    std::optional<fichier_liste> liste;
    refus_liste refus;
};

}  // namespace tagrol::jeu
