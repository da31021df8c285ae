// A series and its text put in the trash and back, both or neither, and a delete cut short by a
// crash finished at the next delete or start.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dossier.h"

namespace tagrol::dossier {

// The note of a delete under way: the folder's own, hidden from the chooser.
inline constexpr std::string_view nom_de_la_suppression = ".tagrol-suppression";

// A file of the folder in the trash, and the name it had.
struct element_jete {
    std::string nom;
    std::string entree;

    friend bool operator==(const element_jete&, const element_jete&) = default;
};

struct mise_a_la_corbeille {
    // Why nothing went, in French; nothing when every file went.
    std::optional<std::string> echec;
    std::vector<element_jete> jetes;
};
// The files of d, in that order, into the trash that takes them, under the folder's lock (the
// caller's). Before the first moves, a note in d lists them (name and inode); it goes once the
// last is in. A crash in between leaves the note, and finir_la_suppression ends what it began.
mise_a_la_corbeille mettre_a_la_corbeille(const dossier_ouvert& d, const std::vector<std::string>& noms);

// Put back where they were, never over a name d holds, both or neither; why not, in French.
std::optional<std::string> remettre_de_la_corbeille(const dossier_ouvert& d, const std::vector<element_jete>& jetes);

// The delete a crash cut short, finished: each file the note lists that is still in d with
// the inode noted goes to the trash, a .trashinfo written for one that never went is
// removed, then the note. Nothing when there is no note. Under the folder's lock.
void finir_la_suppression(const dossier_ouvert& d);

// A series put in the trash from d: its files of one delete, the series and its text.
struct serie_jetee {
    std::string nom;
    // DeletionDate, 2027-01-04T20:47:23.
    std::string date;
    std::vector<element_jete> elements;
};
struct contenu_de_la_corbeille {
    std::vector<serie_jetee> series;
    // Why the trash cannot be read, in French.
    std::string echec;
};
// The latest first.
contenu_de_la_corbeille series_a_la_corbeille(const dossier_ouvert& d);

}  // namespace tagrol::dossier
