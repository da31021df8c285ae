// Whose a folder's path is: a folder we write in is used only when no one but the player, or
// root, can change what its path leads to.
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "dossier.h"
#include "parcours.h"

namespace tagrol::dossier {

struct joueur {
    uid_t uid;
    gid_t gid;
};
// Whom this process acts as.
joueur joueur_de_ce_processus();

struct groupe_connu {
    std::string nom;
    std::vector<std::string> membres;
};
// Names the rule asks the system for; a test gives its own.
struct annuaire {
    std::function<std::optional<std::string>(uid_t)> utilisateur;
    std::function<std::optional<groupe_connu>(gid_t)> groupe;
};
// The system's, through the C library: /etc/passwd and /etc/group, or LDAP behind them.
const annuaire& annuaire_du_systeme();

// Every directory and link on the way belongs to root or the player, and no directory can be
// written by anyone else, with two exceptions: one with the sticky bit (/tmp, /var/tmp), where
// only the owner of a name may move it, on the way to a part of root's or the player's; one
// writable by the player's own group, the primary group of the player's name with no other
// member listed and no access ACL, as Debian makes for each account. Who else may be in a group
// is asked of its list of members only: accounts cannot be enumerated (LDAP).
juge_du_chemin regle_du_joueur(const joueur& j, const annuaire& a = annuaire_du_systeme());

// The directory at chemin (absolute), made with its missing parents when asked, used only when
// regle_du_joueur accepts every step of its walk; else why not, naming the part at fault.
dossier_ouvert::ouverture ouvrir_chemin_du_joueur(const std::string& chemin, const joueur& j, si_manquant manquant,
                                                  const annuaire& a = annuaire_du_systeme());

}  // namespace tagrol::dossier
