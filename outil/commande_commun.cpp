// tagrol-liste commun: the common series folders shown to anyone, and made by root for a group.
#include "commande_commun.h"

#include <fcntl.h>
#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>

#include "affichage_liste.h"
#include "chemin_de_root.h"
#include "commande.h"
#include "dossiers_communs.h"
#include "installation.h"
#include "verrou.h"

namespace tagrol::outil {

namespace {

// Lists the common series folders with their state and writers or, run as root, makes one that a
// group can write to. With no argument, commun goes to montrer, whose return status tells whether
// a folder was refused. With "creer" it goes to creation::faire, which settles the arguments, the
// caller's rights and the group before it touches the disk. It then makes the folder, sets its
// owner and mode, prepares the lock inside it and opens the result again by its path. Success is
// reported only after that last step; a failure at any step ends with a message and its status.
constexpr std::string_view programme = systeme::installation::outil;

// Joins the names with ", ", each passed through nom_montre: anne and bruno give "anne, bruno",
// and no names give an empty text.
std::string liste_de(const std::vector<std::string>& noms) {
    std::string texte;
    for (const std::string& nom : noms) {
        texte += (texte.empty() ? "" : ", ") + systeme::nom_montre(nom);
    }
    return texte;
}

// "root et le groupe « profs » (membres : anne, bruno)".
std::string ecrivains(const struct stat& dossier) {
    std::string qui = dossier::qui_peut_ecrire(dossier);
    // Membership matters only when the mode lets the group write; without S_IWGRP, naming the
    // members would suggest a right they don't have.
    if ((dossier.st_mode & S_IWGRP) != 0) {
        const std::vector<std::string> membres = dossier::membres_du_groupe(dossier.st_gid);
        qui += membres.empty() ? " (sans membre nommé dans la base des groupes)"
                               : " (membres : " + liste_de(membres) + ")";
    }
    return qui;
}

// One refused folder is enough to end with statut_probleme, even when others are in use. An absent
// folder is no problem, so a computer with none at all ends with statut_succes.
int montrer(std::ostream& sortie) {
    const std::vector<dossier::dossier_commun> dossiers = dossier::ouvrir_dossiers_communs(dossier::chemins_communs());
    bool un_refus = false;
    bool un_present = false;
    sortie << "Dossiers communs des séries, dans l'ordre de XDG_DATA_DIRS :\n";
    for (const dossier::dossier_commun& c : dossiers) {
        const std::string montre = systeme::nom_montre(c.chemin);
        switch (c.e) {
            case dossier::dossier_commun::etat::absent:
                sortie << montre << " : absent\n";
                break;
            case dossier::dossier_commun::etat::refuse:
                un_refus = true;
                // A refused folder does exist, so it counts as present and holds back the closing
                // advice to create one.
                un_present = true;
                sortie << montre << " : refusé, le jeu ne le lit pas : " << c.refus << "\n";
                break;
            case dossier::dossier_commun::etat::utilise: {
                un_present = true;
                const dossier::contenu_commun contenu = dossier::lire_dossier_commun(c);
                sortie << montre << " : utilisé, "
                       << listes::compter(static_cast<long>(contenu.series.size()), "série", "séries") << "\n"
                       << "  modifiable par " << ecrivains(c.proprietes) << " ; vous "
                       << (c.modifiable ? "pouvez" : "ne pouvez pas") << " y écrire\n";
                if (c.modifiable) {
                    for (const std::string& ecarte : contenu.ecartes) {
                        sortie << "  " << ecarte << "\n";
                    }
                }
                break;
            }
        }
    }
    if (!un_present) {
        sortie << "Aucun dossier commun. Pour que les membres d'un groupe (les enseignants) partagent des séries "
                  "avec tous les comptes, lancez en root : "
               << programme << " commun creer --groupe GROUPE\n";
    }
    return un_refus ? statut_probleme : statut_succes;
}

// The name is tried first, so a group named "1000" wins over the group whose id is 1000. Only the
// id is copied out, because the record belongs to the C library and a later lookup may overwrite
// it.
std::optional<gid_t> trouver_groupe(const std::string& nom) {
    if (const struct group* g = ::getgrnam(nom.c_str())) {
        return g->gr_gid;
    }
    // all_of is true of an empty text, hence the separate test: stoul would throw on it. Asking
    // for digits throughout also refuses "12a", which stoul would read as 12, and signs such as
    // "-1".
    if (!nom.empty() && std::all_of(nom.begin(), nom.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        if (const struct group* g = ::getgrgid(static_cast<gid_t>(std::stoul(nom)))) {
            return g->gr_gid;
        }
    }
    return std::nullopt;
}

class creation : public paroles {
public:
    using paroles::paroles;

    // The checks go from the cheapest to the one that needs the system: arguments, then root, then
    // the group. Each returns before anything is made, so a refused call leaves no folder behind.
    int faire(const std::vector<std::string>& arguments) {
        std::optional<std::string> groupe;
        std::optional<std::string> donnees;
        for (std::size_t i = 0; i < arguments.size(); ++i) {
            const std::string& a = arguments[i];
            // The value is taken whatever it looks like, and ++i keeps it from being read again as
            // the path. A final "--groupe" with nothing after it matches no branch and ends as an
            // unexpected argument. Given twice, the last group wins.
            if (a == "--groupe" && i + 1 < arguments.size()) {
                groupe = arguments[++i];
            } else if (a.starts_with("--groupe=")) {
                groupe = a.substr(std::string_view("--groupe=").size());
            } else if (!a.starts_with('-') && !donnees) {
                donnees = a;
            } else {
                return usage("argument inattendu " + systeme::nom_entre_guillemets(a) + " pour commun creer");
            }
        }
        // "--groupe=" sets an empty name, which must be refused just like a missing option.
        if (!groupe || groupe->empty()) {
            return usage("commun creer attend --groupe GROUPE, le groupe des comptes qui partagent des séries");
        }
        const std::string lieu = donnees.value_or(std::string(dossier::donnees_de_l_administrateur));
        if (!lieu.starts_with('/')) {
            return usage(systeme::nom_entre_guillemets(lieu) + " n'est pas un chemin absolu");
        }
        // Rebuilt from what was given, so that the messages below can show the call to run again.
        // With profs and /srv/jeux it ends in "commun creer --groupe profs /srv/jeux"; the path is
        // left out when the default place was used.
        std::string commande = std::string(programme) + " commun creer --groupe " + systeme::nom_montre(*groupe);
        if (donnees) {
            commande += ' ';
            commande += systeme::nom_montre(*donnees);
        }
        if (::geteuid() != 0) {
            return echec("seul root peut créer le dossier commun ; lancez en root : sudo " + commande);
        }
        const std::optional<gid_t> gid = trouver_groupe(*groupe);
        if (!gid) {
            return echec("le groupe " + systeme::nom_entre_guillemets(*groupe) + " n'existe pas : créez-le (addgroup " +
                         systeme::nom_montre(*groupe) +
                         "), mettez-y les comptes qui partageront des séries (adduser NOM " +
                         systeme::nom_montre(*groupe) + "), puis relancez " + commande);
        }
        const std::string chemin = dossier::commun_de(lieu);
        const std::string montre = systeme::nom_entre_guillemets(chemin);
        // fait holds the folder open until the end of this method. Its dossier may be used only
        // once resultat has been found to be ouvert.
        dossier::chemin_de_root fait = dossier::ouvrir_chemin_de_root(chemin, {dossier::groupe_staff(), true});
        if (fait.resultat != dossier::chemin_de_root::issue::ouvert) {
            return echec(montre +
                         " ne peut pas être créé : " + (fait.refus.empty() ? systeme::raison(ENOENT) : fait.refus) +
                         " ; corrigez-le, puis relancez " + commande);
        }
        // Owner and mode are set through the open descriptor, so they reach the very folder that
        // was opened even if its path changes meanwhile. In 02775, the leading 2 is the setgid
        // bit, which gives new entries the folder's group; 775 lets root and the group write and
        // the others only read and enter.
        const int d = fait.dossier->numero();
        // The group first: changing the owner clears the setgid bit.
        if (::fchown(d, 0, *gid) != 0 || ::fchmod(d, 02775) != 0) {
            return echec("impossible de donner " + montre + " à root et au groupe " +
                         systeme::nom_entre_guillemets(*groupe) + " : " + systeme::raison(errno));
        }
        // The method has already said what failed, so only the status is left to return.
        if (!preparer_le_verrou(*fait.dossier, *gid)) {
            return statut_probleme;
        }
        // The folder is judged afresh from its path, and its state decides the outcome. If it is
        // not utilise, the command fails but the folder and its lock stay in place.
        const dossier::dossier_commun verifie = dossier::ouvrir_dossier_commun(chemin);
        if (verifie.e != dossier::dossier_commun::etat::utilise) {
            return echec(montre + " est fait, mais le jeu ne l'utilise pas : " + verifie.refus);
        }
        dire_ce_qui_est_fait(chemin, lieu, *groupe, verifie.proprietes);
        return statut_succes;
    }

private:
    // 0660, root's and the group's: a teacher opens it to write, a pupil cannot open it at all.
    bool preparer_le_verrou(const dossier::dossier_ouvert& d, gid_t gid) {
        const std::string nom(dossier::nom_du_verrou);
        // Opened relative to the folder's descriptor. Without O_EXCL, a lock already there is kept
        // and reused, so the command can be run again. O_NOFOLLOW makes a symbolic link fail
        // instead of opening its target.
        const jeu::descripteur verrou(
            ::openat(d.numero(), nom.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0660));
        struct stat etat {};
        // The order matters: the kind of file is checked before its owner or mode changes, so a
        // device or a pipe under this name is left as it was. The fchmod is needed because the
        // umask may have cut the mode at creation: 0660 under 022 becomes 0640, which the group
        // could not write.
        if (!verrou.ouvert() || ::fstat(verrou.numero(), &etat) != 0 || !S_ISREG(etat.st_mode) ||
            ::fchown(verrou.numero(), 0, gid) != 0 || ::fchmod(verrou.numero(), 0660) != 0) {
            echec("le verrou " + systeme::nom_entre_guillemets(d.chemin() + "/" + nom) +
                  " ne peut pas être préparé : " +
                  (verrou.ouvert() && !S_ISREG(etat.st_mode) ? "ce n'est pas un fichier ordinaire"
                                                             : systeme::raison(errno)));
            return false;
        }
        return true;
    }

    // The members are looked up by the folder's actual group id, so they are found even when the
    // group was given as a number. The messages repeat the group as it was typed.
    void dire_ce_qui_est_fait(const std::string& chemin, const std::string& lieu, const std::string& groupe,
                              const struct stat& etat) {
        const std::vector<std::string> membres = dossier::membres_du_groupe(etat.st_gid);
        const std::string nom_groupe = systeme::nom_entre_guillemets(groupe);
        sortie_ << systeme::nom_entre_guillemets(chemin) << " est prêt : à root et au groupe " << nom_groupe
                << ", 2775 ; ce qui y est écrit est du groupe " << nom_groupe << ".\n"
                << "Peuvent y partager des séries : root et les membres du groupe " << nom_groupe << " "
                << (membres.empty()
                        ? "(il n'en a encore aucun : adduser NOM " + systeme::nom_montre(groupe) + " en ajoute un)"
                        : ": " + liste_de(membres))
                << " ; un compte ajouté au groupe le peut à sa prochaine connexion.\n"
                << "Chaque compte de l'ordinateur trouve ces séries à son prochain démarrage du jeu.\n";
        const std::vector<std::string> lus = dossier::chemins_communs();
        // This is a warning only: the folder is ready and the status stays a success. The example
        // keeps /usr/local/share and /usr/share because setting XDG_DATA_DIRS replaces those
        // defaults instead of adding to them.
        if (std::find(lus.begin(), lus.end(), chemin) == lus.end()) {
            sortie_ << "Attention : " << systeme::nom_entre_guillemets(lieu)
                    << " n'est pas dans XDG_DATA_DIRS ; le jeu n'y cherche que dans les sessions qui l'y ajoutent "
                       "(par exemple XDG_DATA_DIRS="
                    << systeme::nom_montre(lieu) << ":/usr/local/share:/usr/share dans /etc/environment.d/).\n";
        }
    }
};

}  // namespace

int commun(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs) {
    if (arguments.empty()) {
        return montrer(sortie);
    }
    // The word "creer" is dropped before the rest is passed on. Alone, it gives faire an empty
    // list, which ends in the usage message about the missing group.
    if (arguments.front() == "creer") {
        return creation(sortie, erreurs).faire(std::vector<std::string>(arguments.begin() + 1, arguments.end()));
    }
    return paroles(sortie, erreurs)
        .usage("commun attend creer ou rien, pas " + systeme::nom_entre_guillemets(arguments.front()));
}

}  // namespace tagrol::outil
