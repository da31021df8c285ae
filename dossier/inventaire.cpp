// Every series of the player's folder with its state, as an editor lists them: each file read once.
#include "inventaire.h"

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string_view>
#include <unordered_map>

#include "citation.h"
#include "fabrication.h"
#include "fichier_liste.h"
#include "lecture.h"
#include "noms_du_dossier.h"
#include "registre.h"
#include "serie_listee.h"

namespace tagrol::dossier {

namespace {

// What the folder holds under one series' name: its series file, its text, or a file to rename.
struct trouve {
    serie_inventoriee serie;
    // The entries' own names, which the listing holds while the findings are made.
    std::string_view nom_serie;
    std::string_view nom_texte;
    // The text file's state when listed, which the folder's record is checked against.
    etat_connu etat_texte;
    // What the record says of the text, when the start's work that left it found the text made into
    // the series that stands, and the folder is as that work left it: neither file is asked again.
    const suivi* du_demarrage = nullptr;
};

// The series file as the start that made it from this very text left it, the text unchanged
// since: it is what the text makes, with no problem, and neither need be read. The editor's start
// has just done that work, so in a folder of a thousand series this is most of the editor's own
// start.
const suivi* faite_de_ce_texte(const registre& r, const trouve& t) {
    const suivi* s = r.a_jour(t.nom_texte, t.etat_texte);
    return s != nullptr && !t.serie.lien && s->resultat == suivi::issue::serie && s->sortie ? s : nullptr;
}

void examiner(const dossier_ouvert& d, const registre& r, trouve& t) {
    serie_inventoriee& serie = t.serie;
    if (const suivi* fait = t.nom_serie.empty() || t.nom_texte.empty() ? nullptr : faite_de_ce_texte(r, t)) {
        std::optional<etat_connu> etat;
        if (t.du_demarrage != nullptr) {
            etat = fait->sortie;
        } else if (const std::optional<struct stat> vu = d.etat(t.nom_serie); vu && S_ISREG(vu->st_mode)) {
            etat = etat_connu::de(*vu);
        }
        if (etat && *etat == *fait->sortie) {
            serie.a_une_serie = true;
            serie.a_un_texte = true;
            // The tool writes a list's count as the records that follow it, none cut: its size says it.
            serie.nombre_mots = static_cast<int>(jeu::mots_tenus_dans(static_cast<std::uint64_t>(etat->taille)));
            serie.etat = etat_serie::jouable;
            return;
        }
    }
    // The series' own bytes, to tell whether its text would make it anew; a link's are not its own.
    std::string octets_serie;
    if (!t.nom_serie.empty()) {
        serie.a_une_serie = true;
        // Enough for the first record, and for every byte of a series the tool makes.
        dossier_ouvert::fichier_lu lu = d.lire_debut_en_suivant(t.nom_serie, debut_qui_dit_un_texte);
        const auto taille = static_cast<std::uint64_t>(lu.etat.st_size);
        if (!lu.lu.echec.empty()) {
            // Unreadable: the game would find no word in it either.
        } else if (!listes::pourquoi_pas_une_serie(taille, lu.lu.octets).empty()) {
            serie.etat = etat_serie::pas_une_serie;
            if (t.nom_texte.empty()) {
                serie.nom_corrige = nom_du_texte(t.nom_serie);
                serie.fichier = t.nom_serie;
            }
        } else {
            serie.nombre_mots =
                jeu::nombre_utilisable(std::string_view(lu.lu.octets).substr(0, jeu::longueur_enreg), taille);
            if (!serie.lien && lu.lu.octets.size() == taille) {
                octets_serie = std::move(lu.lu.octets);
            }
        }
    }
    if (t.nom_texte.empty()) {
        return;
    }
    serie.a_un_texte = true;
    const dossier_ouvert::fichier_lu lu = d.lire(t.nom_texte);
    const listes::fabrication faite = listes::fabriquer(lu.lu.octets, listes::sans_accents_par_defaut, 0);
    serie.nombre_problemes = lu.lu.echec.empty() ? faite.nombre_problemes : 1;
    if (!serie.a_une_serie) {
        serie.nombre_mots = faite.nombre_mots;
    }
    // A series made without a problem holds two records at least: no bytes of its own never match it.
    if (serie.nombre_problemes > 0) {
        serie.etat = etat_serie::problemes;
    } else if (!serie.a_une_serie || serie.etat == etat_serie::pas_une_serie || octets_serie != faite.contenu) {
        serie.etat = etat_serie::texte_a_faire;
    } else {
        serie.etat = etat_serie::jouable;
    }
}

// sortes: what each entry is, when the start's work said so; du_demarrage: the folder is as that
// work left it, with the record r.
std::vector<serie_inventoriee> inventorier_les(const dossier_ouvert& d, const series_livrees& livrees,
                                               const registre& r, const std::vector<dossier_ouvert::entree>& entrees,
                                               const std::vector<nom_du_dossier::sorte>* sortes, bool du_demarrage) {
    // Each name's findings where they were put first, found again by the name they hold: room for
    // one a name of the folder and a shipped series, so none moves.
    std::vector<trouve> trouves;
    trouves.reserve(entrees.size() + livrees.noms.size());
    std::unordered_map<std::string_view, trouve*> par_nom;
    par_nom.reserve(trouves.capacity());
    const auto prendre = [&](std::string_view nom) -> trouve& {
        if (const auto deja = par_nom.find(nom); deja != par_nom.end()) {
            return *deja->second;
        }
        trouve& t = trouves.emplace_back();
        t.serie.nom = nom;
        par_nom.emplace(t.serie.nom, &t);
        return t;
    };
    for (std::size_t i = 0; i < entrees.size(); ++i) {
        const dossier_ouvert::entree& entree = entrees[i];
        using sorte = nom_du_dossier::sorte;
        const sorte genre = sortes != nullptr ? (*sortes)[i] : classer_nom(entree.nom).genre;
        switch (genre) {
            case sorte::texte: {
                const std::string_view nom_serie = *serie_du_texte(entree.nom);
                const suivi* s = du_demarrage ? r.trouver(entree.nom) : nullptr;
                if (s != nullptr && s->fiable && s->resultat == suivi::issue::serie && s->sortie) {
                    trouve& t = prendre(nom_serie);
                    t.nom_texte = entree.nom;
                    t.etat_texte = s->source;
                    t.du_demarrage = s;
                } else if (const std::optional<struct stat> etat = d.etat(entree.nom); etat && S_ISREG(etat->st_mode)) {
                    trouve& t = prendre(nom_serie);
                    t.nom_texte = entree.nom;
                    t.etat_texte = etat_connu::de(*etat);
                }
                break;
            }
            case sorte::sans_extension:
                // What the chooser offers; the file's identity is not wanted here. Its name is a
                // series name, so a regular file is one.
                if (entree.type == DT_REG ||
                    systeme::serie_listee(d.numero(), 0, entree.nom.c_str(), entree.type, entree.inode)) {
                    trouve& t = prendre(entree.nom);
                    t.nom_serie = entree.nom;
                    const std::optional<std::string> cible =
                        entree.type == DT_REG ? std::nullopt : d.cible_du_lien(entree.nom);
                    t.serie.lien = cible.has_value();
                    if (cible && lien_du_lanceur(*cible, entree.nom)) {
                        t.serie.etat = etat_serie::livree;
                    }
                }
                break;
            case sorte::douteux: {
                const nom_du_dossier classe = classer_nom(entree.nom);
                trouve& t = prendre(systeme::nom_montre(entree.nom));
                t.serie.etat = etat_serie::nom_a_corriger;
                t.serie.conseil_de_l_outil = classe.conseil;
                t.serie.nom_corrige = classe.nom_voulu;
                t.serie.fichier = entree.nom;
                break;
            }
            case sorte::problemes:
            case sorte::autre:
                break;
        }
    }
    for (const std::string& livree : livrees.noms) {
        if (r.livree_connue(livree) && !d.etat(livree) && !par_nom.contains(livree)) {
            prendre(livree).serie.etat = etat_serie::livree_masquee;
        }
    }

    std::vector<trouve*> dans_l_ordre;
    dans_l_ordre.reserve(trouves.size());
    for (trouve& t : trouves) {
        dans_l_ordre.push_back(&t);
    }
    std::sort(dans_l_ordre.begin(), dans_l_ordre.end(),
              [](const trouve* a, const trouve* b) { return a->serie.nom < b->serie.nom; });
    std::vector<serie_inventoriee> series;
    series.reserve(trouves.size());
    for (trouve* t : dans_l_ordre) {
        if (t->serie.etat != etat_serie::nom_a_corriger && t->serie.etat != etat_serie::livree_masquee) {
            examiner(d, r, *t);
        }
        series.push_back(std::move(t->serie));
    }
    return series;
}

}  // namespace

std::vector<serie_inventoriee> inventorier(const dossier_ouvert& d, const series_livrees& livrees) {
    return inventorier(d, livrees, registre::charger(d));
}

std::vector<serie_inventoriee> inventorier(const dossier_ouvert& d, const series_livrees& livrees, const registre& r) {
    return inventorier_les(d, livrees, r, d.entrees().value_or(std::vector<dossier_ouvert::entree>()), nullptr, false);
}

std::vector<serie_inventoriee> inventorier(const dossier_ouvert& d, const series_livrees& livrees, const registre& r,
                                           const noms_du_demarrage& noms) {
    return inventorier_les(d, livrees, r, noms.entrees, &noms.sortes, true);
}

}  // namespace tagrol::dossier
