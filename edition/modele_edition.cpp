// The series being edited: which one, its text, what has changed, and which actions are allowed now.
#include "modele_edition.h"

#include <algorithm>

#include "affichage_liste.h"
#include "registre.h"

namespace tagrol::edition {

void modele_edition::choisir(choix c, bool nom_corrigeable, bool partageable) {
    choix_ = c;
    nom_corrigeable_ = nom_corrigeable;
    partageable_ = partageable;
}

void modele_edition::ouvrir(serie_ouverte serie, std::string texte, origine d_ou) {
    base_ = serie.attendu;
    serie_ = std::move(serie);
    texte_de_depart_ = texte;
    origine_ = d_ou;
    changer_texte(std::move(texte));
}

void modele_edition::fermer() {
    serie_.reset();
    texte_.clear();
    texte_de_depart_.clear();
    base_.reset();
    origine_ = origine::fichier;
    suivie_ = analyse_suivie();
}

void modele_edition::changer_texte(std::string texte) {
    texte_ = std::move(texte);
    suivie_.changer(texte_);
}

void modele_edition::changer_lignes(std::size_t debut, std::size_t anciennes, std::vector<std::string> nouvelles) {
    // Where lines start in the text, from the lengths the analysis holds: no search through it.
    const std::size_t lignes = suivie_.nombre_de_lignes();
    debut = std::min(debut, lignes);
    anciennes = std::min(anciennes, lignes - debut);
    std::string remplacantes;
    for (std::size_t i = 0; i < nouvelles.size(); ++i) {
        remplacantes += nouvelles[i];
        if (i + 1 < nouvelles.size()) {
            remplacantes += '\n';
        }
    }
    const std::size_t d = suivie_.debut_de_ligne(debut);
    if (anciennes == 0 && nouvelles.empty()) {
        // Nothing comes nor goes.
    } else if (debut + anciennes < lignes) {
        // Lines before another: each with the line end after it.
        if (!nouvelles.empty()) {
            remplacantes += '\n';
        }
        texte_.replace(d, suivie_.debut_de_ligne(debut + anciennes) - d, remplacantes);
    } else if (!nouvelles.empty() || debut == 0) {
        // To the end: the last line has no line end of its own.
        if (debut == lignes && debut > 0) {
            remplacantes.insert(0, 1, '\n');
        }
        texte_.replace(d, std::string::npos, remplacantes);
    } else {
        // The last lines gone, with the line end before them.
        texte_.erase(d - 1);
    }
    suivie_.remplacer(debut, anciennes, std::move(nouvelles));
}

void modele_edition::enregistree(std::optional<std::string> attendu) {
    if (!serie_) {
        return;
    }
    serie_->nouvelle = false;
    serie_->attendu = attendu;
    base_ = std::move(attendu);
    texte_de_depart_ = texte_;
    origine_ = origine::fichier;
    // Saving made the series: the list says so at its next reading.
    if (choix_ == choix::texte_a_faire) {
        choix_ = choix::a_soi;
    }
}

void modele_edition::renommee(std::string nom) {
    if (serie_) {
        serie_->nom = std::move(nom);
    }
}

bool modele_edition::modifiee() const {
    return serie_ && !serie_->en_lecture_seule() &&
           (serie_->nouvelle || origine_ != origine::fichier || texte_ != texte_de_depart_);
}

actions_permises modele_edition::permises() const {
    actions_permises p;
    const bool a_soi = serie_ && !serie_->en_lecture_seule();
    const bool enregistree = a_soi && !serie_->nouvelle;
    // A common series is taken out of every account's game by « Ne plus partager » alone, and
    // keeps its name: each account's record knows it by that name.
    const bool sienne = enregistree && serie_->commun.empty();
    p.ecrire = a_soi;
    p.enregistrer = a_soi && analyse().nombre_problemes == 0 && (modifiee() || choix_ == choix::texte_a_faire);
    p.renommer = sienne;
    p.supprimer = sienne || choix_ == choix::pas_une_serie;
    p.copier = serie_ && serie_->livree;
    p.corriger_nom = nom_corrigeable_;
    switch (choix_) {
        case choix::livree:
        case choix::commune:
        case choix::commune_en_lecture_seule:
            p.masquer = masquage::masquer;
            break;
        case choix::livree_masquee:
        case choix::commune_masquee:
            p.masquer = masquage::remettre;
            break;
        default:
            break;
    }
    p.partager = partageable_ && sienne && choix_ == choix::a_soi;
    p.ne_plus_partager = choix_ == choix::commune && enregistree;
    return p;
}

std::string modele_edition::pourquoi_pas_enregistrer() const {
    if (permises().enregistrer) {
        return {};
    }
    if (!serie_) {
        return "Aucune série n'est ouverte : choisissez-en une dans la liste, ou « Nouvelle série ».";
    }
    if (serie_->livree) {
        return "Une série livrée avec le jeu ne se modifie pas : « Copier une série livrée » en fait une série à "
               "vous.";
    }
    if (serie_->commune_en_lecture_seule) {
        return "Cette série commune ne se modifie que par ceux qui peuvent écrire dans son dossier : root et les "
               "membres de son groupe. Vous la jouez telle qu'ils l'ont faite.";
    }
    if (analyse().nombre_problemes > 0) {
        return "Pas encore : il reste " + listes::compter(analyse().nombre_problemes, "problème", "problèmes") +
               " (voyez la liste des problèmes, sous les mots). Une fois corrigés, la série s'enregistre.";
    }
    return "Rien à enregistrer : la série est telle qu'elle a été enregistrée.";
}

bool modele_edition::brouillon_voulu() const {
    if (!serie_ || serie_->en_lecture_seule()) {
        return false;
    }
    if (origine_ == origine::hors_du_dossier) {
        return true;
    }
    // A new series' name alone is not worth a question at the next start.
    return serie_->nouvelle ? !texte_.empty() : texte_ != texte_de_depart_;
}

brouillon modele_edition::brouillon_du_moment(std::int64_t quand) const {
    brouillon b;
    if (serie_) {
        b.nom = serie_->nom;
        b.nouvelle = serie_->nouvelle;
        b.commun = serie_->commun;
    }
    if (base_) {
        b.base = dossier::empreinte(*base_);
    }
    b.quand = quand;
    b.texte = texte_;
    return b;
}

}  // namespace tagrol::edition
