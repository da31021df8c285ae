// A folder every account reads, walked from the root by descriptors: used only where root alone can change its path.
#include "chemin_de_root.h"

#include <grp.h>
#include <pwd.h>

#include <cerrno>

#include "citation.h"
#include "parcours.h"
#include "raison_erreur.h"

namespace tagrol::dossier {

namespace {

std::string nom_du_compte(uid_t compte) {
    if (const struct passwd* p = ::getpwuid(compte)) {
        return p->pw_name;
    }
    return "n° " + std::to_string(compte);
}

std::string nom_du_groupe(gid_t groupe) {
    if (const struct group* g = ::getgrgid(groupe)) {
        return g->gr_name;
    }
    return std::to_string(groupe);
}

std::optional<std::string> juger(const pas_du_chemin& pas, const regle_de_root& regle) {
    const std::string montre = systeme::nom_entre_guillemets(pas.chemin);
    const struct stat& e = pas.etat;
    if (pas.genre == pas_du_chemin::sorte::lien) {
        // A link of root's stands where only root could have put it: its target is walked by this rule.
        if (e.st_uid != 0) {
            return montre + " est un lien qui n'est pas à root mais à « " + nom_du_compte(e.st_uid) + " »";
        }
        return std::nullopt;
    }
    // What root makes is root's to set once it is open.
    if (pas.dernier && regle.creer) {
        return std::nullopt;
    }
    if (e.st_uid != 0) {
        return montre + " n'est pas à root mais à « " + nom_du_compte(e.st_uid) + " »";
    }
    if ((e.st_mode & S_IWOTH) != 0) {
        return montre + " est modifiable par tous les comptes";
    }
    if (!pas.dernier && (e.st_mode & S_IWGRP) != 0 && e.st_gid != regle.groupe_au_dessus) {
        return montre + " est modifiable par le groupe « " + nom_du_groupe(e.st_gid) +
               " » : seul le dossier des séries lui-même peut l'être";
    }
    return std::nullopt;
}

}  // namespace

chemin_de_root ouvrir_chemin_de_root(const std::string& chemin, const regle_de_root& regle) {
    chemin_de_root resultat;
    chemin_parcouru parcouru = parcourir(
        chemin, [&regle](const pas_du_chemin& pas) { return juger(pas, regle); },
        regle.creer ? si_manquant::creer_pour_tous : si_manquant::refuser);
    if (parcouru.dossier.ouvert() && ::fstat(parcouru.dossier.numero(), &resultat.etat) != 0) {
        parcouru = {jeu::descripteur(), systeme::nom_entre_guillemets(chemin) + " : " + systeme::raison(errno), false,
                    errno};
    }
    if (parcouru.dossier.ouvert()) {
        resultat.resultat = chemin_de_root::issue::ouvert;
        resultat.dossier.emplace(dossier_ouvert::prendre(std::move(parcouru.dossier), chemin));
    } else if (!parcouru.refuse && parcouru.erreur == ENOENT) {
        // Most data directories have no folder of ours.
        resultat.resultat = chemin_de_root::issue::absent;
    } else {
        resultat.resultat = chemin_de_root::issue::refuse;
        resultat.refus = std::move(parcouru.echec);
    }
    return resultat;
}

std::optional<gid_t> groupe_staff() {
    if (const struct group* g = ::getgrnam("staff")) {
        return g->gr_gid;
    }
    return std::nullopt;
}

}  // namespace tagrol::dossier
