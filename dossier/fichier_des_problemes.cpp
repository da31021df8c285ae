// The problem file the tool writes beside a text: whose it is, and its removal once the text is made.
#include "fichier_des_problemes.h"

#include <string>

#include "noms_du_dossier.h"

namespace tagrol::dossier {

bool problemes_de_l_outil(const dossier_ouvert& d, std::string_view nom) {
    const dossier_ouvert::fichier_lu lu = d.lire_debut(nom, marque_des_problemes.size() + 1);
    return lu.lu.echec.empty() && lu.lu.octets.size() == marque_des_problemes.size() + 1 &&
           lu.lu.octets.starts_with(marque_des_problemes) && lu.lu.octets.back() == '\n';
}

bool retirer_les_problemes(const dossier_ouvert& d, std::string_view serie) {
    const std::string problemes = nom_des_problemes(serie);
    return problemes_de_l_outil(d, problemes) && d.retirer(problemes);
}

}  // namespace tagrol::dossier
