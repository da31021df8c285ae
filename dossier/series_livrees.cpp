// The shipped series in a player's folder: linked once, kept away once the player removed one.
#include "series_livrees.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>

#include "affichage_liste.h"
#include "installation.h"

namespace tagrol::dossier {

namespace {

// Gate for cacher_serie_livree and remettre_serie_livree: a name that is not in the shipped list
// is refused before the folder or the record is touched.
bool est_livree(const series_livrees& livrees, std::string_view nom) {
    return std::find(livrees.noms.begin(), livrees.noms.end(), nom) != livrees.noms.end();
}

std::string cible(const series_livrees& livrees, std::string_view nom) {
    return livrees.dossier_jeu + "/" + std::string(nom);
}

}  // namespace

bool lien_du_lanceur(std::string_view cible, std::string_view nom) {
    // The slash in front makes the private directory match as a whole path component, and the name
    // must be the target's last one. For "a", a target ending in "/a" under another directory
    // fails, and so does a link the player renamed to "b", since its target still ends in "/a".
    const std::string fin = "/" + std::string(systeme::installation::dossier_prive) + "/" + std::string(nom);
    return cible.ends_with(fin);
}

std::vector<std::string> retirer_liens_morts(const dossier_ouvert& d) {
    const std::optional<std::vector<dossier_ouvert::entree>> entrees = d.entrees();
    // A folder that cannot be listed counts as one with no dead links, so nothing is handed on to
    // be linked again.
    return entrees ? retirer_liens_morts(d, *entrees) : std::vector<std::string>{};
}

std::vector<std::string> retirer_liens_morts(const dossier_ouvert& d,
                                             const std::vector<dossier_ouvert::entree>& entrees) {
    std::vector<std::string> retires;
    for (const dossier_ouvert::entree& e : entrees) {
        // Some filesystems report no type in a listing. Those entries go on, and cible_du_lien
        // settles whether they are links.
        if (e.type != DT_LNK && e.type != DT_UNKNOWN) {
            continue;
        }
        const std::optional<std::string> vers = d.cible_du_lien(e.nom);
        // The removal comes last, after every test has passed, and a name is reported only if its
        // link really went.
        if (vers && lien_du_lanceur(*vers, e.nom) && !d.mene_quelque_part(e.nom) && d.retirer(e.nom)) {
            retires.push_back(e.nom);
        }
    }
    return retires;
}

void lier_series_livrees(const dossier_ouvert& d, registre& r, const series_livrees& livrees,
                         const std::vector<std::string>& relier) {
    for (const std::string& nom : livrees.noms) {
        const bool a_relier = std::find(relier.begin(), relier.end(), nom) != relier.end();
        if (r.livrees_perdues() && !a_relier) {
            // Which ones the player took away went with the record: none comes back.
            r.connaitre_livree(nom);
            continue;
        }
        if (r.livree_connue(nom) && !a_relier) {
            // Linked here once: absent now, the player took it away.
            continue;
        }
        struct stat etat {};
        // stat follows links, so the source must lead to a regular file. One that is missing is
        // skipped without being recorded, which lets a later start link it.
        if (::stat(cible(livrees, nom).c_str(), &etat) != 0 || !S_ISREG(etat.st_mode)) {
            continue;
        }
        // A name the player holds is never touched; then the series is not handed out here.
        if (d.lier(cible(livrees, nom), nom) || (errno == EEXIST && d.cible_du_lien(nom) == cible(livrees, nom))) {
            // Recorded only once the right link is in place, whether made now or found there. A
            // name held by something else stays unknown and is tried again at the next start.
            r.connaitre_livree(nom);
        }
    }
    // Stays after the loop, which asks livrees_perdues anew for each name.
    r.livrees_retrouvees();
}

changement_livree cacher_serie_livree(const dossier_ouvert& d, registre& r, const series_livrees& livrees,
                                      std::string_view nom) {
    const std::string montre = systeme::nom_entre_guillemets(nom);
    if (!est_livree(livrees, nom)) {
        return {false, montre + " n'est pas une série livrée avec le jeu"};
    }
    const std::optional<std::string> vers = d.cible_du_lien(nom);
    // The link may lead to another install's directory and still be taken out, unlike in
    // remettre_serie_livree, which compares the exact target.
    if (vers && lien_du_lanceur(*vers, nom)) {
        if (!d.retirer(nom)) {
            return {false, "impossible de retirer " + montre + " : " + systeme::raison(errno)};
        }
        // Without this, lier_series_livrees would take the series for a new one and link it again.
        // It follows the removal, so a failed removal leaves the record as it was. Nothing here
        // saves r: that is left to the caller.
        r.connaitre_livree(std::string(nom));
        // Said to a player in the series editor, who undoes it with a button, not a command.
        return {true, montre + " est masquée : le jeu ne la propose plus, et « Remettre » la fait revenir"};
    }
    if (d.etat(nom)) {
        return {false, montre + " du dossier des séries est à vous, pas un lien vers la série livrée : elle reste"};
    }
    // The name is free, so only the record changes. Hiding a series twice therefore succeeds.
    r.connaitre_livree(std::string(nom));
    return {true, montre + " n'est plus dans le dossier des séries et n'y revient pas"};
}

changement_livree remettre_serie_livree(const dossier_ouvert& d, registre& r, const series_livrees& livrees,
                                        std::string_view nom) {
    const std::string montre = systeme::nom_entre_guillemets(nom);
    if (!est_livree(livrees, nom)) {
        return {false, montre + " n'est pas une série livrée avec le jeu"};
    }
    // With no link under that name the optional is empty and never equals the target, so the next
    // test decides.
    if (d.cible_du_lien(nom) == cible(livrees, nom)) {
        return {true, montre + " est déjà dans le dossier des séries"};
    }
    if (d.etat(nom)) {
        return {false,
                "le dossier des séries a déjà un fichier " + montre + " : retirez-le ou renommez-le, puis recommencez"};
    }
    // The name was free a moment ago but may have been taken since. The link can still fail, and
    // errno then gives the reason.
    if (!d.lier(cible(livrees, nom), nom)) {
        return {false, "impossible de remettre " + montre + " : " + systeme::raison(errno)};
    }
    r.connaitre_livree(std::string(nom));
    return {true, montre + " est de retour dans le dossier des séries"};
}

}  // namespace tagrol::dossier
