// What a series' text becomes as it is typed: each line's word, the problems, the count, the bytes.
#include "analyse_du_texte.h"

#include <unordered_map>

#include "affichage_liste.h"
#include "fichier_liste.h"
#include "texte.h"

namespace tagrol::edition {

namespace {

// The word a line makes on its own, through the tool's own rules: nothing for a line it skips,
// the mark alone for one whose problem is past those kept.
std::string mot_de_la_ligne(std::string_view ligne) {
    const listes::fabrication faite = listes::fabriquer(ligne, listes::sans_accents_par_defaut, 0);
    if (faite.nombre_mots == 0) {
        return {};
    }
    if (faite.nombre_problemes > 0) {
        return std::string(marque_probleme);
    }
    return texte::vers_utf8(jeu::mot_de_l_enregistrement(std::string_view(faite.contenu).substr(jeu::longueur_enreg)));
}

}  // namespace

analyse_du_texte analyser(std::string_view texte) {
    listes::fabrication faite = listes::fabriquer(texte, listes::sans_accents_par_defaut, problemes_montres);
    analyse_du_texte resultat;
    resultat.nombre_mots = faite.nombre_mots;
    resultat.nombre_problemes = faite.nombre_problemes;
    resultat.contenu = std::move(faite.contenu);

    // A line's first problem stands beside it.
    std::unordered_map<int, const listes::probleme*> premier_probleme;
    for (const listes::probleme& p : faite.problemes) {
        premier_probleme.emplace(p.ligne, &p);
    }
    std::size_t debut = 0;
    for (int numero = 1;; ++numero) {
        const std::size_t fin = texte.find('\n', debut);
        const std::string_view ligne = texte.substr(debut, fin == std::string_view::npos ? fin : fin - debut);
        const auto probleme = premier_probleme.find(numero);
        if (probleme != premier_probleme.end()) {
            resultat.apercu.push_back(std::string(marque_probleme) + ' ' + probleme->second->texte);
        } else {
            resultat.apercu.push_back(mot_de_la_ligne(ligne));
        }
        if (fin == std::string_view::npos) {
            break;
        }
        debut = fin + 1;
    }
    resultat.problemes = std::move(faite.problemes);
    return resultat;
}

std::string compteur(int nombre_mots) {
    return listes::compter(nombre_mots, "mot", "mots") + " (" + std::to_string(jeu::mots_par_liste) + " au plus)";
}

std::string probleme_situe(std::string_view nom_texte, const listes::probleme& p) {
    return listes::situer(nom_texte, p);
}

}  // namespace tagrol::edition
