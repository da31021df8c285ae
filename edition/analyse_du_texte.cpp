// What a series' text becomes as it is typed: each line's word, the problems, the count, the bytes.
#include "analyse_du_texte.h"

#include <unordered_map>

#include "affichage_liste.h"
#include "fichier_liste.h"
#include "texte.h"

namespace tagrol::edition {

// The word a line makes on its own, through the tool's own rules.
std::string marque_seule(std::string_view ligne) {
    // The limit of 0 asks for no worded problems: only the counts and the bytes are used here.
    const listes::fabrication faite = listes::fabriquer(ligne, listes::sans_accents_par_defaut, 0);
    // Tested before the problems, because a text without a single word is itself counted as a
    // problem: a blank line would otherwise get the mark.
    if (faite.nombre_mots == 0) {
        return {};
    }
    if (faite.nombre_problemes > 0) {
        return std::string(marque_probleme);
    }
    // The contents open with a record holding the number of words, so the line's only word is in
    // the record after it.
    return texte::vers_utf8(jeu::mot_de_l_enregistrement(std::string_view(faite.contenu).substr(jeu::longueur_enreg)));
}

analyse_du_texte analyser(std::string_view texte) {
    listes::fabrication faite = listes::fabriquer(texte, listes::sans_accents_par_defaut, problemes_montres);
    analyse_du_texte resultat;
    resultat.nombre_mots = faite.nombre_mots;
    resultat.mots_jouables = faite.mots_jouables;
    resultat.lignes_a_corriger = faite.lignes_a_corriger;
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
        // With no line end left, npos as the length takes the rest. "a\n" therefore gives two
        // entries, "a" and an empty one, and an empty text gives one.
        const std::string_view ligne = texte.substr(debut, fin == std::string_view::npos ? fin : fin - debut);
        const auto probleme = premier_probleme.find(numero);
        if (probleme != premier_probleme.end()) {
            resultat.apercu.push_back(std::string(marque_probleme) + ' ' + probleme->second->raison);
        } else {
            // Also reached when the line's problems fall past the limit: read alone, it gets the
            // bare mark, or its word if it only repeats an earlier line.
            resultat.apercu.push_back(marque_seule(ligne));
        }
        if (fin == std::string_view::npos) {
            break;
        }
        debut = fin + 1;
    }
    resultat.problemes = std::move(faite.problemes);
    return resultat;
}

std::string compteur(const analyse_du_texte& analyse) {
    std::string texte = analyse.mots_jouables == 0
                            ? std::string("aucun mot jouable")
                            : listes::compter(analyse.mots_jouables, "mot jouable", "mots jouables");
    if (analyse.mots_jouables > jeu::mots_par_liste) {
        texte += " (" + std::to_string(jeu::mots_par_liste) + " au plus)";
    }
    if (analyse.lignes_a_corriger > 0) {
        texte += ", " + listes::compter(analyse.lignes_a_corriger, "ligne à corriger", "lignes à corriger");
    }
    return texte;
}

std::string probleme_situe(const listes::probleme& p) {
    if (p.ligne > 0) {
        return "Ligne " + std::to_string(p.ligne) + " : " + p.texte;
    }
    // The file's as a whole, such as "aucun mot": a sentence of its own.
    std::string texte = p.texte;
    // Only an unaccented first letter is raised, as "aucun mot" to "Aucun mot"; a byte of a
    // multi-byte UTF-8 character is left alone.
    if (!texte.empty() && texte[0] >= 'a' && texte[0] <= 'z') {
        texte[0] = static_cast<char>(texte[0] - 'a' + 'A');
    }
    return texte;
}

}  // namespace tagrol::edition
