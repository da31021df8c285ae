// The player's series folder as an editor changes it: each change whole or not at all, under the
// folder's lock, through its descriptor.
#include "dossier_en_edition.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <utility>

#include "affichage_liste.h"
#include "dossier_series.h"
#include "dossiers_communs.h"
#include "echange.h"
#include "ecriture.h"
#include "encodage.h"
#include "fichier_des_problemes.h"
#include "lecture.h"
#include "noms_du_dossier.h"
#include "preparation.h"
#include "texte.h"

namespace tagrol::dossier {

namespace {

// The longest file name Linux takes, less the text's ".txt".
constexpr std::size_t nom_le_plus_long = 255 - fin_texte.size();

// The files that make a series, whatever is done to it: the series, then its text.
std::array<std::string, 2> fichiers_de_la_serie(std::string_view nom) { return {std::string(nom), nom_du_texte(nom)}; }

// erreur is an errno value for the caller to word; 0 when raison or quoi already says enough.
issue_d_edition issue(issue_d_edition::sorte quoi, std::string raison = {}, int erreur = 0) {
    issue_d_edition faite;
    faite.quoi = quoi;
    faite.raison = std::move(raison);
    faite.erreur = erreur;
    return faite;
}

issue_d_edition occupe(const verrouillage& verrou) { return issue(issue_d_edition::sorte::occupe, verrou.echec); }

// The text written or not, and its series not: what the player must know is which text.
issue_d_edition au_texte(issue_d_edition::sorte quoi, std::string raison, std::string nom_du_texte) {
    issue_d_edition faite = issue(quoi, std::move(raison));
    faite.nom_du_texte = std::move(nom_du_texte);
    return faite;
}

}  // namespace

// Finds the folder, has it prepared, then keeps what the preparation learnt for the first
// inventaire. On failure the first member is empty and the second says why.
dossier_en_edition::preparee dossier_en_edition::preparer(const series_livrees& livrees) {
    const std::optional<std::string> chemin = dossier_des_series();
    if (!chemin) {
        return {std::nullopt, std::string(pas_de_dossier_des_series)};
    }
    preparation faite = preparer_dossier(*chemin, livrees);
    if (!faite.ouvert) {
        return {std::nullopt, std::move(faite.sans_travail)};
    }
    // The folder's descriptor moves into the new object, so faite.ouvert must not be used after
    // this; the other members of faite are still whole and are taken next.
    dossier_en_edition ouverte(std::move(*faite.ouvert), livrees);
    ouverte.registre_laisse_ = std::move(faite.registre_laisse);
    ouverte.etat_du_registre_ = faite.etat_du_registre;
    ouverte.noms_du_demarrage_ = std::move(faite.noms);
    return {std::move(ouverte), {}};
}

// Picks the cheapest listing that is still true: with the registry and the names kept from the
// start, with the registry alone, or from the folder afresh. What was kept is used only while the
// state recorded with it still matches the disk.
std::vector<serie_inventoriee> dossier_en_edition::inventaire() const {
    // Later listings ask the files: a text changed in place since leaves the folder's names alone.
    const std::optional<noms_du_demarrage> noms = std::exchange(noms_du_demarrage_, std::nullopt);
    // Emptied before any test, so the names serve one call at most, even when that call finds them
    // out of date.
    if (registre_laisse_ && etat_du_registre_) {
        if (const std::optional<struct stat> etat = dossier_.etat(nom_du_registre);
            etat && etat_connu::de(*etat) == *etat_du_registre_) {
            // "." is the directory itself: its state changes when a name is added, removed or
            // renamed, which is what would make the kept names wrong.
            if (const std::optional<struct stat> dossier = dossier_.etat(".");
                noms && dossier && etat_connu::de(*dossier) == noms->dossier) {
                return inventorier(dossier_, livrees_, *registre_laisse_, *noms);
            }
            return inventorier(dossier_, livrees_, *registre_laisse_);
        }
    }
    return inventorier(dossier_, livrees_);
}

void dossier_en_edition::patienter(std::chrono::milliseconds attente, std::function<void()> entre_deux) {
    attente_ = attente;
    entre_deux_ = std::move(entre_deux);
}

verrouillage dossier_en_edition::verrouiller_le_dossier() const {
    // The waiting time and the callback given to patienter count only for a folder that is not
    // shared; the shared one is locked by its own function.
    return commun_ ? verrouiller_dossier_commun(dossier_) : verrouiller(dossier_, attente_, entre_deux_);
}

// Being a link is not enough: its target must also be one that lien_du_lanceur accepts for this
// very name. A link the player made to some other place is therefore not taken for a shipped
// series.
bool dossier_en_edition::est_livree(std::string_view nom) const {
    const std::optional<std::string> cible = dossier_.cible_du_lien(nom);
    return cible && lien_du_lanceur(*cible, nom);
}

// Returns the first reason against the name, or nothing when it may be used. The form is judged
// before the folder is asked: a name with a slash must never reach etat, which would look in
// another directory. The answer holds only for the moment it is given, so renommer asks again
// under the lock.
std::optional<refus_de_nom> dossier_en_edition::nom_refuse(std::string_view nom) const {
    using sorte = refus_de_nom::sorte;
    if (nom.empty()) {
        return refus_de_nom{sorte::vide, {}};
    }
    if (nom.find('/') != std::string_view::npos) {
        return refus_de_nom{sorte::barre, {}};
    }
    // nom_depuis_texte judges the name of a text file, so the suffix is put on first.
    if (nom_serie serie = nom_depuis_texte(nom_du_texte(nom)); !serie.refus.empty()) {
        return refus_de_nom{sorte::defaut, std::move(serie.refus)};
    }
    // Counted in bytes, not letters: with the four of ".txt", 251 bytes pass and 252 do not,
    // because the text's name would then be 256. An accented letter in UTF-8 takes two.
    if (nom.size() > nom_le_plus_long) {
        return refus_de_nom{sorte::trop_long, {}};
    }
    const std::array<std::string, 2> fichiers = fichiers_de_la_serie(nom);
    // One of the two files is enough to make the name taken, so a new series never pairs with a
    // stray text left by another.
    if (std::any_of(fichiers.begin(), fichiers.end(), [this](const std::string& f) { return dossier_.etat(f); })) {
        return refus_de_nom{sorte::pris, {}};
    }
    // A shipped name stays reserved even when nothing in the folder bears it at the moment.
    if (std::find(livrees_.noms.begin(), livrees_.noms.end(), nom) != livrees_.noms.end()) {
        return refus_de_nom{sorte::livree, {}};
    }
    return std::nullopt;
}

// The player's own text is preferred, since it holds what was typed. A shipped series, or one
// without a text, is shown through the words the game reads from it, and then octets is not
// filled.
serie_ouverte dossier_en_edition::ouvrir(std::string_view nom) const {
    serie_ouverte ouverte;
    const std::string texte = nom_du_texte(nom);
    ouverte.livree = est_livree(nom);
    if (!ouverte.livree && dossier_.etat(texte)) {
        ouverte.fichier = texte;
        dossier_ouvert::fichier_lu lu = dossier_.lire(texte);
        if (!lu.lu.echec.empty()) {
            ouverte.quoi = serie_ouverte::sorte::illisible;
            ouverte.raison = std::move(lu.lu.echec);
            return ouverte;
        }
        listes::texte_decode decode = listes::texte_a_modifier(lu.lu.octets);
        // Moved only after the decoding above has read them. The raw bytes are kept beside the
        // decoded text because enregistrer compares attendu with the bytes on disk, and a
        // Windows-1252 text would differ from its decoded form.
        ouverte.octets = std::move(lu.lu.octets);
        ouverte.windows_1252 = decode.windows_1252;
        ouverte.texte = std::move(decode.texte);
        return ouverte;
    }
    ouverte.fichier = std::string(nom);
    // The game's reader follows the shipped series' links; it is given the name through the
    // folder's descriptor, never its path.
    const listes::mots_lus mots =
        listes::lire_mots("/proc/self/fd/" + std::to_string(dossier_.numero()) + "/" + std::string(nom));
    // No text at all means the file could not be read; a text with pas_une_serie filled was read
    // but is no series. The order matters, as mots.texte is dereferenced in the last branch.
    if (!mots.texte) {
        ouverte.quoi = serie_ouverte::sorte::illisible;
        ouverte.raison = listes::raison(mots.refus);
    } else if (!mots.pas_une_serie.empty()) {
        ouverte.quoi = serie_ouverte::sorte::pas_une_serie;
        ouverte.raison = mots.pas_une_serie;
    } else {
        ouverte.quoi = serie_ouverte::sorte::mots_relus;
        ouverte.texte = texte::depuis_utf8(*mots.texte);
    }
    return ouverte;
}

// Writes the text, then the series made from it, all under the lock. The checks come first, so a
// refusal by any of them leaves both files as they were. Past the text's writing, a failure is
// reported with the text's name, because the two files may no longer agree.
issue_d_edition dossier_en_edition::enregistrer(std::string_view nom, std::string_view texte, std::string_view contenu,
                                                const std::optional<std::string>& attendu, bool nouvelle,
                                                bool malgre_changement) const {
    using sorte = issue_d_edition::sorte;
    const verrouillage verrou = verrouiller_le_dossier();
    if (!verrou.tenu) {
        return occupe(verrou);
    }
    const std::string nom_texte = nom_du_texte(nom);
    if (est_livree(nom)) {
        return issue(sorte::livree);
    }
    // Either file is enough to refuse a new series, which must not adopt or replace half of an
    // older one.
    if (nouvelle && (dossier_.etat(nom) || dossier_.etat(nom_texte))) {
        return issue(sorte::nom_pris);
    }
    // Empty means that there is no text file, which is not the same as a text of no bytes.
    std::optional<std::string> sur_disque;
    if (dossier_.etat(nom_texte)) {
        sur_disque = dossier_.lire(nom_texte).lu.octets;
    }
    // Optionals are compared, so presence counts too: with attendu empty and no file they are
    // equal and the writing goes on, but a file that appeared since, even of zero bytes, is a
    // change. malgre_changement is how the caller insists once the player has been asked.
    if (!malgre_changement && sur_disque != attendu) {
        issue_d_edition change = issue(sorte::texte_change);
        change.sur_disque = std::move(sur_disque);
        return change;
    }
    const si_existante existante = nouvelle ? si_existante::refuser : si_existante::remplacer;
    std::string octets(texte);
    // "chat" becomes "chat\n", "chat\n" stays as it is, and an empty text stays empty.
    if (!octets.empty() && !octets.ends_with('\n')) {
        octets += '\n';
    }
    std::optional<std::string> autre_version;
    if (nouvelle) {
        if (ecriture ecrite = ecrire_liste(dossier_, nom_texte, octets, existante); ecrite.echec) {
            return au_texte(sorte::texte_non_ecrit, std::move(*ecrite.echec), nom_texte);
        }
    } else {
        // The lock binds only the programs that take it, so another may still write between the
        // comparison above and this exchange; attendu is passed along for that reason.
        texte_echange echange = echanger_le_texte(dossier_, nom_texte, octets, attendu, !malgre_changement);
        if (echange.echec) {
            return au_texte(sorte::texte_non_ecrit, std::move(*echange.echec), nom_texte);
        }
        autre_version = std::move(echange.autre_version);
        if (echange.remplace_aussitot) {
            // Another program's text stands there now: the editor asks before replacing it.
            issue_d_edition change = issue(sorte::texte_change);
            // The text may have gone again by now; sur_disque then stays empty, which tells the
            // caller that no file is there.
            if (dossier_.etat(nom_texte)) {
                change.sur_disque = dossier_.lire(nom_texte).lu.octets;
            }
            change.autre_version = std::move(autre_version);
            return change;
        }
    }
    // Written last, and not reached when the text failed or was replaced at once, so the game is
    // not given a series whose text was never put in place.
    if (ecriture ecrite = ecrire_liste(dossier_, nom, contenu, existante); ecrite.echec) {
        return au_texte(sorte::serie_non_ecrite, std::move(*ecrite.echec), nom_texte);
    }
    if (commun_) {
        // The other writers change it too, whatever this one's umask.
        rendre_partageable(dossier_, nom_texte);
        rendre_partageable(dossier_, nom);
    }
    // The text is fixed: the tool's note of its problems goes, as with any other route.
    retirer_les_problemes(dossier_, nom);
    issue_d_edition faite;
    faite.autre_version = std::move(autre_version);
    return faite;
}

// Moves the series and its text together. The new name is judged under the lock, so no other
// holder of it can take the name between the check and the renames.
issue_d_edition dossier_en_edition::renommer(std::string_view ancien, std::string_view nouveau) const {
    const verrouillage verrou = verrouiller_le_dossier();
    if (!verrou.tenu) {
        return occupe(verrou);
    }
    if (std::optional<refus_de_nom> refus = nom_refuse(nouveau)) {
        issue_d_edition refusee = issue(issue_d_edition::sorte::nom_refuse);
        refusee.refus = std::move(refus);
        return refusee;
    }
    const std::array<std::string, 2> de = fichiers_de_la_serie(ancien);
    const std::array<std::string, 2> vers = fichiers_de_la_serie(nouveau);
    for (std::size_t i = 0; i < de.size(); ++i) {
        // A series may have only one of its two files; the missing one is skipped, not treated as
        // an error.
        if (!dossier_.etat(de[i])) {
            continue;
        }
        if (!dossier_.renommer_sans_remplacer(de[i], vers[i])) {
            // Saved at once, since the renames that undo the first one may overwrite errno.
            const int erreur = errno;
            // Both or neither: what went first comes back.
            for (std::size_t j = 0; j < i; ++j) {
                // Only a failure on the text, at i = 1, has anything to undo. If the series file
                // did not exist, this rename finds nothing and changes nothing.
                dossier_.renommer_sans_remplacer(vers[j], de[j]);
            }
            return issue(issue_d_edition::sorte::non_renommee, {}, erreur);
        }
    }
    return {};
}

issue_d_edition dossier_en_edition::corriger_nom(std::string_view fichier, std::string_view nom_corrige) const {
    const verrouillage verrou = verrouiller_le_dossier();
    if (!verrou.tenu) {
        return occupe(verrou);
    }
    // Takes whole file names and moves that single file, with no partner and no call to
    // nom_refuse. A corrected name that already exists is refused by the rename itself, and errno
    // goes to the caller.
    if (!dossier_.renommer_sans_remplacer(fichier, nom_corrige)) {
        return issue(issue_d_edition::sorte::non_renommee, {}, errno);
    }
    return {};
}

issue_d_edition dossier_en_edition::masquer(std::string_view nom) const {
    return changer_livree(nom, cacher_serie_livree);
}

issue_d_edition dossier_en_edition::remettre(std::string_view nom) const {
    return changer_livree(nom, remettre_serie_livree);
}

// masquer and remettre differ only in the function passed as changer; the lock, the registry and
// the reporting are shared here.
issue_d_edition dossier_en_edition::changer_livree(std::string_view nom, changement changer) const {
    const verrouillage verrou = verrouiller_le_dossier();
    if (!verrou.tenu) {
        return occupe(verrou);
    }
    // Loaded after the lock is held: a registry read earlier could miss another holder's change,
    // and saving it would wipe that change out.
    registre r = registre::charger(dossier_);
    changement_livree fait = changer(dossier_, r, livrees_, nom);
    // The registry is saved only when the change was made. If the saving fails, the change in the
    // folder stands but is not remembered, hence a result distinct from a refusal.
    if (fait.fait && !r.enregistrer(dossier_)) {
        return issue(issue_d_edition::sorte::livree_non_retenue, std::move(fait.message));
    }
    return issue(fait.fait ? issue_d_edition::sorte::faite : issue_d_edition::sorte::livree_refusee,
                 std::move(fait.message));
}

issue_d_edition dossier_en_edition::supprimer(std::string_view nom) const {
    const verrouillage verrou = verrouiller_le_dossier();
    if (!verrou.tenu) {
        return occupe(verrou);
    }
    // A shipped series is a link of the launcher's, not the player's file, so it is not thrown
    // away here; masquer is the call that hides it.
    if (est_livree(nom)) {
        return issue(issue_d_edition::sorte::livree);
    }
    std::vector<std::string> presents;
    // The reference is not const so that the name can be moved out of the temporary array, which
    // lives as long as the loop.
    for (std::string& fichier : fichiers_de_la_serie(nom)) {
        if (dossier_.etat(fichier)) {
            presents.push_back(std::move(fichier));
        }
    }
    mise_a_la_corbeille mise = mettre_a_la_corbeille(dossier_, presents);
    if (mise.echec) {
        return issue(issue_d_edition::sorte::non_jetee, std::move(*mise.echec));
    }
    issue_d_edition faite;
    // The caller must keep these: they are what remettre_de_la_corbeille needs to bring the same
    // files back.
    faite.jetes = std::move(mise.jetes);
    return faite;
}

issue_d_edition dossier_en_edition::remettre_de_la_corbeille(const std::vector<element_jete>& jetes) const {
    const verrouillage verrou = verrouiller_le_dossier();
    if (!verrou.tenu) {
        return occupe(verrou);
    }
    // The namespace is spelled out because the member of the same name would otherwise hide the
    // function. A value returned means failure, and nothing means that the files are back.
    if (std::optional<std::string> echec = dossier::remettre_de_la_corbeille(dossier_, jetes)) {
        return issue(issue_d_edition::sorte::non_remise, std::move(*echec));
    }
    return {};
}

}  // namespace tagrol::dossier
