// A folder every account reads, walked from the root by descriptors: used only where root alone can change its path.
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <string>

#include "dossier.h"

namespace tagrol::dossier {

struct regle_de_root {
    // A group whose members may change the directories above the folder, the folder's own
    // excepted: Debian's staff, whose members already command every account through
    // /usr/local/bin. Nothing: none.
    std::optional<gid_t> groupe_au_dessus;
    // Missing directories are made on the way, root's and 0755, the last one included, and the
    // last one is opened whatever its owner and mode, for root to set them.
    bool creer = false;
};

struct chemin_de_root {
    enum class issue { ouvert, absent, refuse };
    issue resultat = issue::absent;
    // The folder opened for reading, when ouvert.
    std::optional<dossier_ouvert> dossier;
    // The folder's owner, group and mode when it was opened.
    struct stat etat {};
    // Why it is refused, in French, naming the part of the path at fault.
    std::string refus;
};

// Every directory from "/" to the folder must be root's and not writable by every account,
// sticky or not; only the folder itself may be writable by its group (the teachers'). The walk
// is parcours.h's, this rule its judge: each part is opened without following a link and
// checked through its descriptor, so nothing is looked up again once checked. A link on the
// way is followed only when root owns it (it then stands in a directory only root can
// change), its target walked by the same rule; ".." goes back up the way walked. A part
// missing makes the folder absent: most data directories have none.
chemin_de_root ouvrir_chemin_de_root(const std::string& chemin, const regle_de_root& regle);

// The group Debian's older installs give /usr/local and /usr/local/share, 2775 root:staff.
std::optional<gid_t> groupe_staff();

}  // namespace tagrol::dossier
