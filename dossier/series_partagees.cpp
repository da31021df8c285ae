// The player's series shared with every account through a common folder she may write: what her
// editor lists of the common folders, a series moved there and back, a common one taken out of
// her game and brought back.
#include "series_partagees.h"

#include <sys/stat.h>

#include <cerrno>
#include <map>
#include <optional>
#include <set>

#include "citation.h"
#include "dossier_en_edition.h"
#include "ecriture.h"
#include "fichier_des_problemes.h"
#include "identite_fichier.h"
#include "nom_temporaire.h"
#include "noms_du_dossier.h"
#include "raison_erreur.h"
#include "registre.h"
#include "verrou.h"

namespace tagrol::dossier {

namespace {

partage issue(partage::sorte quoi, std::string raison = {}) { return {quoi, std::move(raison)}; }

std::string montre(std::string_view nom) { return systeme::nom_entre_guillemets(nom); }

// A series as a folder holds it: its bytes, its text's when it has one, and the series file as read.
struct serie_lue {
    std::string octets;
    std::optional<std::string> texte;
    struct stat etat {};
};

// Why it cannot be read as a regular series file, in French; nothing when it was.
std::optional<std::string> lire_la_serie(const dossier_ouvert& d, std::string_view nom, serie_lue& lue) {
    dossier_ouvert::fichier_lu serie = d.lire(nom);
    if (!serie.lu.echec.empty()) {
        return montre(d.chemin() + "/" + std::string(nom)) + " : " + serie.lu.echec;
    }
    lue.octets = std::move(serie.lu.octets);
    lue.etat = serie.etat;
    const std::string texte = nom_du_texte(nom);
    if (d.etat(texte)) {
        dossier_ouvert::fichier_lu lu = d.lire(texte);
        if (!lu.lu.echec.empty()) {
            return montre(d.chemin() + "/" + texte) + " : " + lu.lu.echec;
        }
        lue.texte = std::move(lu.lu.octets);
    }
    return std::nullopt;
}

std::optional<partage> pas_ecrivable(const dossier_commun& c) {
    if (c.e != dossier_commun::etat::utilise || !c.ouvert) {
        return issue(partage::sorte::interdit, "le dossier commun " + montre(c.chemin) + " n'est pas utilisé" +
                                                   (c.refus.empty() ? std::string() : " : " + c.refus));
    }
    if (!c.modifiable) {
        const bool groupe = (c.proprietes.st_mode & S_IWGRP) != 0;
        return issue(partage::sorte::interdit, "vous ne pouvez pas écrire dans le dossier commun " + montre(c.chemin) +
                                                   " : " + qui_peut_ecrire(c.proprietes) +
                                                   (groupe ? " le peuvent" : " le peut"));
    }
    return std::nullopt;
}

// Both locks, the player's folder's first, as every program that takes both does.
struct deux_verrous {
    std::optional<verrou> joueur;
    std::optional<verrou> commun;
    // What stops the change: a common folder she may not write in, or one of them busy.
    std::optional<partage> refus;
};
deux_verrous verrouiller_les_deux(const dossier_ouvert& joueur, const dossier_commun& commun) {
    deux_verrous v;
    if (std::optional<partage> refus = pas_ecrivable(commun)) {
        v.refus = std::move(refus);
        return v;
    }
    verrouillage a = verrouiller(joueur);
    if (!a.tenu) {
        v.refus = issue(partage::sorte::occupe, std::move(a.echec));
        return v;
    }
    verrouillage b = verrouiller_dossier_commun(*commun.ouvert);
    if (!b.tenu) {
        v.refus = issue(partage::sorte::occupe, std::move(b.echec));
        return v;
    }
    v.joueur = std::move(a.tenu);
    v.commun = std::move(b.tenu);
    return v;
}

// Why the starts would pass this series of the folder over, in French; nothing when they play it.
std::optional<std::string> pas_jouee_par_tous(const dossier_commun& c, const std::string& nom) {
    const contenu_commun contenu = lire_dossier_commun(c);
    for (const serie_commune& s : contenu.series) {
        if (s.nom == nom) {
            return std::nullopt;
        }
    }
    const std::string debut = montre(nom) + " est écarté : ";
    for (const std::string& ecarte : contenu.ecartes) {
        if (ecarte.starts_with(debut)) {
            return "les autres comptes ne joueraient pas " + montre(nom) + " : " + ecarte.substr(debut.size());
        }
    }
    return "les autres comptes ne trouveraient pas " + montre(nom) + " dans le dossier commun";
}

const serie_commune* trouver(const series_communes& communes, std::string_view nom) {
    for (const serie_commune& s : communes.series) {
        if (s.nom == nom) {
            return &s;
        }
    }
    return nullptr;
}

place_commune::en_jeu pour_le_joueur(const dossier_ouvert& d, const registre& r, const std::string& nom,
                                     const std::string& cible) {
    using en_jeu = place_commune::en_jeu;
    const std::optional<struct stat> etat = d.etat(nom);
    if (!etat) {
        // A text of hers alone becomes her series at the next start.
        if (d.etat(nom_du_texte(nom))) {
            return en_jeu::la_sienne;
        }
        return r.commune_connue(nom) ? en_jeu::masquee : en_jeu::au_prochain_demarrage;
    }
    if (!S_ISLNK(etat->st_mode)) {
        return en_jeu::la_sienne;
    }
    const std::optional<std::string> vers = d.cible_du_lien(nom);
    if (vers == cible) {
        return en_jeu::oui;
    }
    // A start's link elsewhere, to a shipped series or a later folder's, makes way at the next
    // start; a link the player made is hers.
    return vers && (lien_du_lanceur(*vers, nom) || lien_commun(*vers, nom)) ? en_jeu::au_prochain_demarrage
                                                                            : en_jeu::la_sienne;
}

}  // namespace

dossier_en_edition::preparee dossier_en_edition::commun(const std::string& chemin, bool pour_ecrire) {
    dossier_commun c = ouvrir_dossier_commun(chemin);
    if (std::optional<partage> refus = pas_ecrivable(c); refus && (pour_ecrire || !c.ouvert)) {
        return {std::nullopt, std::move(refus->raison)};
    }
    dossier_en_edition edition(std::move(*c.ouvert), series_livrees{});
    edition.commun_ = true;
    return {std::move(edition), {}};
}

std::vector<serie_inventoriee> inventorier_communes(const dossier_ouvert& joueur,
                                                    const std::vector<dossier_commun>& communs,
                                                    std::vector<serie_inventoriee>& siennes) {
    // A start's links to common series: the common entries stand for them.
    std::erase_if(siennes, [&joueur](const serie_inventoriee& s) {
        if (!s.lien || s.commune) {
            return false;
        }
        const std::optional<std::string> vers = joueur.cible_du_lien(s.nom);
        return vers && lien_commun(*vers, s.nom);
    });
    std::vector<serie_inventoriee> communes;
    // Only for a common folder in use: without one, a folder of a thousand series of her own would
    // have its record read again for nothing.
    std::optional<registre> r;
    std::map<std::string_view, serie_inventoriee*, std::less<>> par_nom;
    std::set<std::string, std::less<>> pris;
    for (const dossier_commun& c : communs) {
        if (c.e != dossier_commun::etat::utilise) {
            continue;
        }
        if (!r) {
            r = registre::charger(joueur);
            for (serie_inventoriee& s : siennes) {
                par_nom.emplace(s.nom, &s);
            }
        }
        const contenu_commun contenu = lire_dossier_commun(c);
        // Its texts' states, as for the player's own: what a writer there is to know.
        std::map<std::string, serie_inventoriee, std::less<>> etats;
        for (serie_inventoriee& s : inventorier(*c.ouvert, series_livrees{})) {
            etats.emplace(s.nom, std::move(s));
        }
        for (const serie_commune& s : contenu.series) {
            if (!pris.insert(s.nom).second) {
                continue;
            }
            serie_inventoriee vue;
            if (auto e = etats.find(s.nom); e != etats.end()) {
                vue = std::move(e->second);
            }
            vue.nom = s.nom;
            vue.a_une_serie = true;
            vue.commune = place_commune{c.chemin, c.modifiable, pour_le_joueur(joueur, *r, s.nom, s.cible)};
            if (vue.commune->jeu == place_commune::en_jeu::la_sienne) {
                if (const auto sienne = par_nom.find(s.nom); sienne != par_nom.end()) {
                    sienne->second->commune_cachee = c.chemin;
                }
            }
            communes.push_back(std::move(vue));
        }
    }
    return communes;
}

partage partager(const dossier_ouvert& joueur, const dossier_commun& commun, std::string_view nom_vu) {
    using sorte = partage::sorte;
    const deux_verrous verrous = verrouiller_les_deux(joueur, commun);
    if (verrous.refus) {
        return *verrous.refus;
    }
    const dossier_ouvert& c = *commun.ouvert;
    const std::string nom(nom_vu);
    const std::string texte = nom_du_texte(nom);
    const std::optional<struct stat> etat = joueur.etat(nom);
    if (!etat || !S_ISREG(etat->st_mode)) {
        return issue(sorte::refusee, montre(nom) + " n'est pas une série à vous dans le dossier des séries");
    }
    serie_lue sienne;
    if (std::optional<std::string> echec = lire_la_serie(joueur, nom, sienne)) {
        return issue(sorte::echec, std::move(*echec));
    }
    if (const std::optional<std::string> pas_jouable =
            pourquoi_pas_jouable(sienne.octets, static_cast<std::int64_t>(sienne.octets.size()))) {
        return issue(sorte::refusee, montre(nom) + " : " + *pas_jouable);
    }
    if (c.etat(nom) || c.etat(texte)) {
        return issue(sorte::nom_pris,
                     "le dossier commun " + montre(commun.chemin) + " a déjà une série ou un texte " + montre(nom));
    }
    const auto retirer_du_commun = [&] {
        c.retirer(nom);
        c.retirer(texte);
        c.synchroniser();
    };
    if (sienne.texte) {
        if (ecriture e = ecrire_liste(c, texte, *sienne.texte, si_existante::refuser); e.echec) {
            return issue(sorte::echec, "impossible d'écrire " + montre(commun.chemin + "/" + texte) + " : " + *e.echec);
        }
        rendre_partageable(c, texte);
    }
    if (ecriture e = ecrire_liste(c, nom, sienne.octets, si_existante::refuser); e.echec) {
        if (sienne.texte) {
            retirer_du_commun();
        }
        return issue(sorte::echec, "impossible d'écrire " + montre(commun.chemin + "/" + nom) + " : " + *e.echec);
    }
    rendre_partageable(c, nom);
    // Read as every start reads the folder: a series it would pass over is no series to hand out.
    if (std::optional<std::string> ecartee = pas_jouee_par_tous(commun, nom)) {
        retirer_du_commun();
        return issue(sorte::refusee, std::move(*ecartee));
    }

    // Hers gives way to the link a start makes: one rename, so she always has one or the other.
    nom_temporaire lien(joueur);
    const std::optional<struct stat> maintenant = joueur.etat(nom);
    if (!maintenant || systeme::identite(*maintenant) != systeme::identite(sienne.etat) ||
        maintenant->st_mtim.tv_sec != sienne.etat.st_mtim.tv_sec ||
        maintenant->st_mtim.tv_nsec != sienne.etat.st_mtim.tv_nsec) {
        retirer_du_commun();
        return issue(sorte::echec, montre(nom) + " a changé pendant le partage ; recommencez");
    }
    if (!lien.lier_symboliquement(commun.chemin + "/" + nom) || !lien.renommer(nom, true)) {
        const int erreur = errno;
        retirer_du_commun();
        return issue(sorte::echec,
                     "impossible de remplacer " + montre(nom) + " par la série commune : " + systeme::raison(erreur));
    }
    // Her text would make her own series again at the next start, over the link.
    if (sienne.texte && !joueur.retirer(texte)) {
        const int erreur = errno;
        const ecriture remise = ecrire_liste(joueur, nom, sienne.octets, si_existante::remplacer);
        if (remise.echec) {
            return issue(sorte::en_partie, montre(nom) + " est partagée, mais votre texte " + montre(texte) +
                                               " reste dans votre dossier (" + systeme::raison(erreur) +
                                               ") : retirez-le, sinon le prochain démarrage en refait votre série");
        }
        retirer_du_commun();
        return issue(sorte::echec,
                     "impossible de retirer votre texte " + montre(texte) + " : " + systeme::raison(erreur));
    }
    retirer_les_problemes(joueur, nom);
    joueur.synchroniser();
    registre r = registre::charger(joueur);
    r.connaitre_commune(nom);
    // Not kept, it costs nothing: the next start knows its own link.
    r.enregistrer(joueur);
    return {};
}

partage ne_plus_partager(const dossier_ouvert& joueur, const dossier_commun& commun, std::string_view nom_vu) {
    using sorte = partage::sorte;
    const deux_verrous verrous = verrouiller_les_deux(joueur, commun);
    if (verrous.refus) {
        return *verrous.refus;
    }
    const dossier_ouvert& c = *commun.ouvert;
    const std::string nom(nom_vu);
    const std::string texte = nom_du_texte(nom);
    if (const std::optional<struct stat> etat = c.etat(nom); !etat || !S_ISREG(etat->st_mode)) {
        return issue(sorte::refusee, montre(nom) + " n'est pas une série du dossier commun " + montre(commun.chemin));
    }
    serie_lue partagee;
    if (std::optional<std::string> echec = lire_la_serie(c, nom, partagee)) {
        return issue(sorte::echec, std::move(*echec));
    }
    // What the player holds under that name: a start's link makes way, a series of hers stays.
    bool deja_a_elle = false;
    if (const std::optional<struct stat> etat = joueur.etat(nom)) {
        const std::optional<std::string> vers = S_ISLNK(etat->st_mode) ? joueur.cible_du_lien(nom) : std::nullopt;
        const bool lien_d_un_demarrage = vers && (lien_du_lanceur(*vers, nom) || lien_commun(*vers, nom));
        if (!lien_d_un_demarrage) {
            serie_lue sienne;
            // A text on one side only loses nothing: hers stays, or the common one joins her series.
            deja_a_elle = S_ISREG(etat->st_mode) && !lire_la_serie(joueur, nom, sienne) &&
                          sienne.octets == partagee.octets &&
                          (!sienne.texte || !partagee.texte || sienne.texte == partagee.texte);
            if (!deja_a_elle) {
                return issue(sorte::nom_pris,
                             "votre dossier des séries a déjà une série " + montre(nom) +
                                 " à vous, d'autres mots : renommez-la, puis recommencez, pour garder les deux");
            }
        }
    }
    const bool texte_a_elle = joueur.etat(texte).has_value();
    if (partagee.texte && texte_a_elle && joueur.lire(texte).lu.octets != *partagee.texte) {
        return issue(sorte::nom_pris, "votre dossier des séries a déjà un texte " + montre(texte) +
                                          " : renommez-le, puis recommencez, pour garder les deux");
    }
    const bool texte_a_ecrire = partagee.texte && !texte_a_elle;
    if (texte_a_ecrire) {
        if (ecriture e = ecrire_liste(joueur, texte, *partagee.texte, si_existante::refuser); e.echec) {
            return issue(sorte::echec, "impossible d'écrire " + montre(texte) + " : " + *e.echec);
        }
    }
    if (!deja_a_elle) {
        // Over the start's link, never through it.
        if (ecriture e = ecrire_liste(joueur, nom, partagee.octets, si_existante::remplacer); e.echec) {
            if (texte_a_ecrire) {
                joueur.retirer(texte);
            }
            return issue(sorte::echec, "impossible d'écrire " + montre(nom) + " : " + *e.echec);
        }
    }
    registre r = registre::charger(joueur);
    // Should it be shared again, a start links it.
    r.oublier_commune(nom);
    r.enregistrer(joueur);
    if (!c.retirer(nom)) {
        return issue(sorte::en_partie, montre(nom) + " est à vous, mais reste dans le dossier commun " +
                                           montre(commun.chemin) + " : " + systeme::raison(errno));
    }
    if (partagee.texte && !c.retirer(texte)) {
        return issue(sorte::en_partie, montre(nom) +
                                           " n'est plus partagée, mais son texte reste dans le dossier commun " +
                                           montre(commun.chemin) + " : " + systeme::raison(errno));
    }
    c.synchroniser();
    return {};
}

changement_livree masquer_commune(const dossier_ouvert& joueur, const series_communes& communes, std::string_view nom) {
    const std::string dit = montre(nom);
    const serie_commune* s = trouver(communes, nom);
    if (s == nullptr) {
        return {false, dit + " n'est pas une série commune"};
    }
    const verrouillage v = verrouiller(joueur);
    if (!v.tenu) {
        return {false, v.echec};
    }
    registre r = registre::charger(joueur);
    changement_livree fait;
    const std::optional<std::string> vers = joueur.cible_du_lien(nom);
    if (vers && lien_commun(*vers, nom, communes.chemins)) {
        if (!joueur.retirer(nom)) {
            return {false, "impossible de retirer " + dit + " : " + systeme::raison(errno)};
        }
        fait = {true, dit + " est masquée : le jeu ne vous la propose plus, et « Remettre » la fait revenir"};
    } else if (joueur.etat(nom)) {
        return {false, dit + " du dossier des séries est à vous, pas un lien vers la série commune : elle reste"};
    } else {
        fait = {true, dit + " n'est plus dans le dossier des séries et n'y revient pas"};
    }
    r.connaitre_commune(std::string(nom));
    if (!r.enregistrer(joueur)) {
        fait.message += ", mais le dossier ne peut pas le retenir : le prochain démarrage du jeu pourrait la remettre";
    }
    return fait;
}

changement_livree remettre_commune(const dossier_ouvert& joueur, const series_communes& communes,
                                   std::string_view nom) {
    const verrouillage v = verrouiller(joueur);
    if (!v.tenu) {
        return {false, v.echec};
    }
    registre r = registre::charger(joueur);
    changement_livree fait = remettre_serie_commune(joueur, r, communes, nom);
    if (fait.fait) {
        r.enregistrer(joueur);
    } else if (fait.message.empty()) {
        fait.message = montre(nom) + " n'est pas une série commune";
    }
    return fait;
}

}  // namespace tagrol::dossier
