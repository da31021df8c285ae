// Whose a folder's path is: a folder we write in is used only when no one but the player, or
// root, can change what its path leads to.
#include "chemin_du_joueur.h"

#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>

#include "citation.h"
#include "droits_etendus.h"
#include "raison_erreur.h"

namespace tagrol::dossier {

namespace {

// A C library *_r lookup, its buffer grown until the entry fits; copier takes what is needed
// from the entry while the buffer lives. False when there is none.
template <typename entree, typename appel, typename copie>
bool chercher(appel&& chercher_r, copie&& copier) {
    std::vector<char> tampon(4096);
    entree trouvee{};
    entree* resultat = nullptr;
    int erreur = 0;
    while ((erreur = chercher_r(&trouvee, tampon.data(), tampon.size(), &resultat)) == ERANGE &&
           tampon.size() < (std::size_t{1} << 24)) {
        tampon.resize(tampon.size() * 2);
    }
    if (erreur != 0 || resultat == nullptr) {
        return false;
    }
    copier(*resultat);
    return true;
}

std::optional<std::string> utilisateur_du_systeme(uid_t uid) {
    std::string nom;
    const bool trouve =
        chercher<passwd>([uid](passwd* e, char* t, std::size_t n, passwd** r) { return ::getpwuid_r(uid, e, t, n, r); },
                         [&](const passwd& e) { nom = e.pw_name; });
    return trouve ? std::optional<std::string>(nom) : std::nullopt;
}

std::optional<groupe_connu> groupe_du_systeme(gid_t gid) {
    groupe_connu connu;
    const bool trouve =
        chercher<group>([gid](group* e, char* t, std::size_t n, group** r) { return ::getgrgid_r(gid, e, t, n, r); },
                        [&](const group& e) {
                            connu.nom = e.gr_name;
                            for (char** membre = e.gr_mem; membre != nullptr && *membre != nullptr; ++membre) {
                                connu.membres.emplace_back(*membre);
                            }
                        });
    return trouve ? std::optional<groupe_connu>(connu) : std::nullopt;
}

std::string utilisateur_montre(uid_t uid, const annuaire& a) {
    const std::optional<std::string> nom = a.utilisateur(uid);
    return "l'utilisateur " + (nom ? systeme::nom_entre_guillemets(*nom) + " (n° " + std::to_string(uid) + ")"
                                   : "n° " + std::to_string(uid));
}

std::string groupe_montre(gid_t gid, const std::optional<groupe_connu>& g) {
    return "le groupe " + (g ? systeme::nom_entre_guillemets(g->nom) : "n° " + std::to_string(gid));
}

// Why a directory the player's group may write is not the player's alone.
std::optional<std::string> refus_du_groupe(const pas_du_chemin& pas, const joueur& j, const annuaire& a) {
    const std::string montre = systeme::nom_entre_guillemets(pas.chemin);
    // With an access ACL, the group's bits are its mask: the named users and groups it holds may
    // write, not only the owning group.
    const std::optional<bool> etendus = systeme::a_des_droits_etendus(pas.descripteur);
    if (!etendus) {
        return "les droits d'accès étendus (ACL) de " + montre + " ne peuvent pas être lus : " + systeme::raison(errno);
    }
    if (*etendus) {
        return montre + " a des droits d'accès étendus (ACL), qui peuvent permettre à d'autres d'y écrire";
    }
    const std::optional<groupe_connu> g = a.groupe(pas.etat.st_gid);
    const std::string modifiable = montre + " est modifiable par " + groupe_montre(pas.etat.st_gid, g);
    if (pas.etat.st_gid != j.gid) {
        return modifiable + ", qui n'est pas votre groupe";
    }
    const std::optional<std::string> nom = a.utilisateur(j.uid);
    if (!nom || !g || g->nom != *nom) {
        return modifiable + ", qui ne porte pas votre nom : d'autres peuvent en être";
    }
    for (const std::string& membre : g->membres) {
        if (membre != *nom) {
            return modifiable + ", dont " + systeme::nom_entre_guillemets(membre) + " est aussi membre";
        }
    }
    return std::nullopt;
}

std::optional<std::string> juger(const pas_du_chemin& pas, const joueur& j, const annuaire& a) {
    const bool lien = pas.genre == pas_du_chemin::sorte::lien;
    const uid_t proprietaire = pas.etat.st_uid;
    if (proprietaire != 0 && proprietaire != j.uid) {
        return systeme::nom_entre_guillemets(pas.chemin) + (lien ? " est un lien symbolique de " : " est à ") +
               utilisateur_montre(proprietaire, a) + ", ni à vous ni à root";
    }
    // A link's own mode bits mean nothing; who may replace it is its directory's business.
    if (lien) {
        return std::nullopt;
    }
    const mode_t mode = pas.etat.st_mode;
    if ((mode & (S_IWGRP | S_IWOTH)) == 0) {
        return std::nullopt;
    }
    // With the sticky bit, only the owner of a name there may rename or remove it: on the way to
    // the next part, judged as any, the others' right to add names of their own changes nothing.
    if ((mode & S_ISVTX) != 0 && !pas.dernier) {
        return std::nullopt;
    }
    if ((mode & S_IWOTH) != 0) {
        return systeme::nom_entre_guillemets(pas.chemin) + " est modifiable par tous";
    }
    return refus_du_groupe(pas, j, a);
}

}  // namespace

joueur joueur_de_ce_processus() { return {::geteuid(), ::getegid()}; }

const annuaire& annuaire_du_systeme() {
    static const annuaire systeme{utilisateur_du_systeme, groupe_du_systeme};
    return systeme;
}

juge_du_chemin regle_du_joueur(const joueur& j, const annuaire& a) {
    return [j, a](const pas_du_chemin& pas) { return juger(pas, j, a); };
}

dossier_ouvert::ouverture ouvrir_chemin_du_joueur(const std::string& chemin, const joueur& j, si_manquant manquant,
                                                  const annuaire& a) {
    dossier_ouvert::ouverture resultat;
    chemin_parcouru parcouru = parcourir(chemin, regle_du_joueur(j, a), manquant);
    if (!parcouru.dossier.ouvert()) {
        resultat.echec = std::move(parcouru.echec);
        resultat.pas_sur = parcouru.refuse;
        return resultat;
    }
    resultat.ouvert = dossier_ouvert::prendre(std::move(parcouru.dossier), chemin);
    return resultat;
}

}  // namespace tagrol::dossier
