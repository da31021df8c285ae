// A path walked down from / by descriptors, each directory and each link shown to a judge first.
#pragma once

#include <sys/stat.h>

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "descripteur.h"

namespace tagrol::dossier {

// What the walk is about to go through: a directory it enters, or a link it follows.
struct pas_du_chemin {
    enum class sorte { dossier, lien };
    sorte genre = sorte::dossier;
    // Held by a descriptor of its own (O_PATH), so what is judged is what is used.
    int descripteur = -1;
    struct stat etat {};
    // Where it stands, the links above it resolved: for messages only.
    std::string chemin;
    // The directory the walk ends in: entered with nothing left to walk, or, when ".." led back
    // to it, judged again as such at the end. Never a link: its target is.
    bool dernier = false;
};

// Why this step may not be taken, in French; nothing when it may.
using juge_du_chemin = std::function<std::optional<std::string>(const pas_du_chemin&)>;

// A missing part: refused, made 0700 (the player's own), or made root's and 0755 whatever the
// umask and a parent's setgid bit gave it (a folder root makes for every account to read).
enum class si_manquant { refuser, creer, creer_pour_tous };

struct chemin_parcouru {
    // The directory the path leads to, open for reading; not open when the walk stopped.
    jeu::descripteur dossier;
    // Why it stopped, in French, naming the part at fault.
    std::string echec;
    // Stopped by the judge rather than by the system.
    bool refuse = false;
    // The system's errno when it stopped the walk: ENOENT for a part missing.
    int erreur = 0;
};

// As the kernel: past this many links, ELOOP.
inline constexpr int liens_au_plus = 40;

// Each part is looked up in its parent's descriptor without following a link; a link is shown
// to the judge, then its target walked the same way (absolute from /, relative from the link's
// directory), and ".." goes back to the directory the walk came from, so no part is ever looked
// up by a path again. A missing part is made when asked, then opened and judged like any.
// chemin: an absolute path.
chemin_parcouru parcourir(std::string_view chemin, const juge_du_chemin& juge, si_manquant manquant);

}  // namespace tagrol::dossier
