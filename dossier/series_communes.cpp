// The common series in a player's folder: linked as the shipped ones are, kept away once the
// player removed one, and gone once gone from the common folder.
#include "series_communes.h"

#include <algorithm>
#include <cerrno>
#include <map>
#include <set>

#include "affichage_liste.h"
#include "nom_temporaire.h"

namespace tagrol::dossier {

namespace {

// The series are sorted by name.
const serie_commune* trouver(const series_communes& communes, std::string_view nom) {
    const auto trouvee = std::lower_bound(communes.series.begin(), communes.series.end(), nom,
                                          [](const serie_commune& s, std::string_view n) { return s.nom < n; });
    return trouvee == communes.series.end() || trouvee->nom != nom ? nullptr : &*trouvee;
}

// One link of ours for another, in one rename: a start killed meanwhile leaves one or the
// other, never a name the next start would take for one the player removed.
bool remplacer_le_lien(const dossier_ouvert& d, const std::string& nom, const std::string& avant,
                       const std::string& apres) {
    nom_temporaire temporaire(d);
    if (!temporaire.lier_symboliquement(apres)) {
        return false;
    }
    // The player may have put a file of theirs there meanwhile.
    if (d.cible_du_lien(nom) != avant) {
        return false;
    }
    return temporaire.renommer(nom, true);
}

void retirer_de(std::vector<std::string>& noms, std::string_view nom) { std::erase(noms, nom); }

}  // namespace

series_communes trouver_series_communes() { return trouver_series_communes(chemins_communs()); }

series_communes trouver_series_communes(const std::vector<std::string>& chemins) {
    series_communes communes;
    communes.chemins = chemins;
    std::set<std::string, std::less<>> pris;
    for (const dossier_commun& c : ouvrir_dossiers_communs(chemins)) {
        const std::string montre = systeme::nom_entre_guillemets(c.chemin);
        if (c.e == dossier_commun::etat::refuse && c.modifiable) {
            communes.a_dire.push_back("le dossier commun " + montre + " n'est pas utilisé : " + c.refus);
        }
        if (c.e != dossier_commun::etat::utilise) {
            continue;
        }
        const contenu_commun contenu = lire_dossier_commun(c);
        for (const serie_commune& s : contenu.series) {
            if (pris.insert(s.nom).second) {
                communes.series.push_back(s);
            }
        }
        if (c.modifiable) {
            for (const std::string& ecarte : contenu.ecartes) {
                communes.a_dire.push_back("dans le dossier commun " + montre + ", " + ecarte);
            }
        }
    }
    std::sort(communes.series.begin(), communes.series.end(),
              [](const serie_commune& a, const serie_commune& b) { return a.nom < b.nom; });
    return communes;
}

bool lien_des_demarrages(std::string_view cible, std::string_view nom, const series_communes& communes) {
    return lien_du_lanceur(cible, nom) || lien_commun(cible, nom, communes.chemins);
}

void lier_series_communes(const dossier_ouvert& d, registre& r, const series_communes& communes,
                          const std::vector<dossier_ouvert::entree>& entrees, std::vector<std::string>& relier) {
    // What the folder held when listed: a name since taken by a text's series makes a link fail
    // with EEXIST, and one since turned into a file is no link to read. Looked up only for a
    // common series: a folder of a thousand series of her own would be mapped for nothing.
    std::map<std::string_view, unsigned char> presents;
    if (!communes.series.empty()) {
        for (const dossier_ouvert::entree& e : entrees) {
            presents.emplace(e.nom, e.type);
        }
    }
    for (const serie_commune& s : communes.series) {
        const auto present = presents.find(s.nom);
        // A file of the player's is never touched.
        if (present != presents.end() && present->second != DT_LNK && present->second != DT_UNKNOWN) {
            continue;
        }
        const std::optional<std::string> vers = present == presents.end() ? std::nullopt : d.cible_du_lien(s.nom);
        // Gone since it was listed, a dead link of ours tidied away; or a file there now.
        if (!vers && present != presents.end() && errno != ENOENT) {
            continue;
        }
        if (!vers) {
            const bool a_relier = std::find(relier.begin(), relier.end(), s.nom) != relier.end();
            // Linked here once and absent now: the player took it away. A name taken since it
            // was listed refuses the link.
            if ((!r.commune_connue(s.nom) || a_relier) && d.lier(s.cible, s.nom)) {
                r.connaitre_commune(s.nom);
                retirer_de(relier, s.nom);
            }
            continue;
        }
        if (*vers == s.cible ||
            (lien_des_demarrages(*vers, s.nom, communes) && remplacer_le_lien(d, s.nom, *vers, s.cible))) {
            r.connaitre_commune(s.nom);
            retirer_de(relier, s.nom);
        }
    }
    // A link of ours to what is no longer a common series: its folder gone, refused or no longer
    // named, or the file no longer a series every account may play.
    for (const dossier_ouvert::entree& e : entrees) {
        if ((e.type != DT_LNK && e.type != DT_UNKNOWN) || trouver(communes, e.nom) != nullptr) {
            continue;
        }
        const std::optional<std::string> vers = d.cible_du_lien(e.nom);
        if (vers && lien_commun(*vers, e.nom, communes.chemins) && d.retirer(e.nom)) {
            // A share not mounted at this start must not make its series the player's removed ones.
            r.oublier_commune(e.nom);
            relier.push_back(e.nom);
        }
    }
}

changement_livree remettre_serie_commune(const dossier_ouvert& d, registre& r, const series_communes& communes,
                                         std::string_view nom) {
    const serie_commune* s = trouver(communes, nom);
    if (s == nullptr) {
        return {false, {}};
    }
    const std::string montre = systeme::nom_entre_guillemets(nom);
    const std::string de = " (série commune de " +
                           systeme::nom_entre_guillemets(s->cible.substr(0, s->cible.size() - nom.size() - 1)) + ")";
    const std::optional<std::string> vers = d.cible_du_lien(nom);
    if (vers == s->cible) {
        r.connaitre_commune(s->nom);
        return {true, montre + " est déjà dans le dossier des séries" + de};
    }
    if (vers && lien_des_demarrages(*vers, nom, communes)) {
        if (!remplacer_le_lien(d, s->nom, *vers, s->cible)) {
            return {false, "impossible de remettre " + montre + " : " + systeme::raison(errno)};
        }
    } else if (d.etat(nom)) {
        return {false,
                "le dossier des séries a déjà un fichier " + montre + " : retirez-le ou renommez-le, puis recommencez"};
    } else if (!d.lier(s->cible, nom)) {
        return {false, "impossible de remettre " + montre + " : " + systeme::raison(errno)};
    }
    r.connaitre_commune(s->nom);
    return {true, montre + " est de retour dans le dossier des séries" + de};
}

}  // namespace tagrol::dossier
