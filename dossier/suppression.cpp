// A series and its text put in the trash and back, both or neither, and a delete cut short by a
// crash finished at the next delete or start.
#include "suppression.h"

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <map>
#include <sstream>

#include "affichage_liste.h"
#include "corbeille.h"
#include "ecriture.h"
#include "noms_du_dossier.h"

namespace tagrol::dossier {

namespace {

// First words of the note's first line, followed by a space and one of the two words below, as in
// "tagrol-suppression 1 maison". lire_note refuses a note that starts otherwise.
constexpr std::string_view en_tete = "tagrol-suppression 1";
constexpr std::string_view a_la_maison = "maison";
constexpr std::string_view au_sommet = "sommet";

// What a delete is about to move, and to which trash. It is on disk from before the first move
// until after the last, so finding one means a delete was cut short. The inode tells the file
// noted from a later one of the same name.
struct note {
    bool sommet = false;
    std::vector<std::pair<ino_t, std::string>> fichiers;
};

std::string ecrire_note(const note& n) {
    std::string ecrite = std::string(en_tete) + " " + std::string(n.sommet ? au_sommet : a_la_maison) + "\n";
    for (const auto& [inode, nom] : n.fichiers) {
        // Encoded, so that no byte of a name can end its line.
        ecrite += std::to_string(inode) + " " + chemin_pour_la_corbeille(nom) + "\n";
    }
    return ecrite;
}

// Gives nothing when the note cannot be read or its first line is not ours. A damaged line further
// down is dropped alone, and the others still count.
std::optional<note> lire_note(const dossier_ouvert& d) {
    const dossier_ouvert::fichier_lu lu = d.lire(nom_de_la_suppression);
    if (!lu.lu.echec.empty()) {
        return std::nullopt;
    }
    std::istringstream lignes(lu.lu.octets);
    std::string ligne;
    if (!std::getline(lignes, ligne) || !ligne.starts_with(std::string(en_tete) + " ")) {
        return std::nullopt;
    }
    note n;
    // The heading is 20 characters, so the word starts at offset 21. Any word but "sommet" means
    // the home trash.
    n.sommet = ligne.substr(en_tete.size() + 1) == au_sommet;
    while (std::getline(lignes, ligne)) {
        const std::size_t espace = ligne.find(' ');
        // The digits must run right up to the first space: "12 a" has both at 2 and passes, "12x
        // a" has 2 against 3 and is skipped.
        if (espace == std::string::npos || espace == 0 || ligne.find_first_not_of("0123456789") != espace) {
            continue;
        }
        unsigned long long inode = 0;
        const auto [fin, erreur] = std::from_chars(ligne.data(), ligne.data() + espace, inode);
        std::optional<std::string> nom = chemin_de_la_corbeille(ligne.substr(espace + 1));
        // A number too large for the type sets erreur, and a name that does not decode is empty.
        // Either way the line is dropped.
        if (erreur == std::errc() && fin == ligne.data() + espace && nom) {
            n.fichiers.emplace_back(static_cast<ino_t>(inode), std::move(*nom));
        }
    }
    return n;
}

void oublier_la_note(const dossier_ouvert& d) {
    // The folder is synced only when a note was really removed.
    if (d.retirer(nom_de_la_suppression)) {
        d.synchroniser();
    }
}

corbeille::ouverture ouvrir_corbeille(const dossier_ouvert& d, bool sommet) {
    return sommet ? corbeille::au_sommet(d) : corbeille::pour(d);
}

std::string pas_de_corbeille(const std::string& pourquoi) {
    return "aucune corbeille sûre ne peut les recevoir (" + pourquoi + ")";
}

}  // namespace

// Notes the files, moves them one by one, then drops the note. On failure echec says why and jetes
// is empty.
mise_a_la_corbeille mettre_a_la_corbeille(const dossier_ouvert& d, const std::vector<std::string>& noms) {
    mise_a_la_corbeille mise;
    // There is one note per folder, and ours will replace it: an earlier delete still pending must
    // be finished first or its note would be lost.
    finir_la_suppression(d);
    corbeille::ouverture ouverte = corbeille::pour(d);
    if (!ouverte.ouverte) {
        mise.echec = pas_de_corbeille(ouverte.echec);
        return mise;
    }
    note n;
    // corbeille::pour may itself have chosen the top trash, so the note takes its word from the
    // trash actually opened.
    n.sommet = ouverte.ouverte->au_sommet();
    for (const std::string& nom : noms) {
        // All names are looked up before anything moves: a missing one ends the call with the
        // folder's files untouched and no note written.
        const std::optional<struct stat> etat = d.etat(nom);
        if (!etat) {
            mise.echec = systeme::nom_entre_guillemets(nom) + " : " + systeme::raison(errno);
            return mise;
        }
        n.fichiers.emplace_back(etat->st_ino, nom);
    }
    // Must be on disk before the first move, or a crash between two moves would leave nothing to
    // finish from.
    if (const ecriture ecrite = ecrire_liste(d, nom_de_la_suppression, ecrire_note(n), si_existante::remplacer);
        ecrite.echec) {
        mise.echec =
            systeme::nom_entre_guillemets(nom_de_la_suppression) + " ne peut pas être écrit : " + *ecrite.echec;
        return mise;
    }
    for (std::size_t i = 0; i < noms.size(); ++i) {
        std::optional<std::string> entree = ouverte.ouverte->jeter(d, noms[i]);
        // Only the first file may change trash: once one has gone to the home trash, sending the
        // next to the top would split the series from its text. A top trash that answers EXDEV is
        // not tried again.
        if (!entree && errno == EXDEV && i == 0 && !ouverte.ouverte->au_sommet()) {
            // A bind mount on the same disk: the home trash is not reachable by a rename after all.
            corbeille::ouverture sommet = corbeille::au_sommet(d);
            if (!sommet.ouverte) {
                oublier_la_note(d);
                mise.echec = pas_de_corbeille(sommet.echec);
                return mise;
            }
            ouverte = std::move(sommet);
            n.sommet = true;
            // Written again before the retry, so that finir_la_suppression would look in the trash
            // the files really go to.
            if (const ecriture ecrite = ecrire_liste(d, nom_de_la_suppression, ecrire_note(n), si_existante::remplacer);
                ecrite.echec) {
                oublier_la_note(d);
                mise.echec =
                    systeme::nom_entre_guillemets(nom_de_la_suppression) + " ne peut pas être écrit : " + *ecrite.echec;
                return mise;
            }
            entree = ouverte.ouverte->jeter(d, noms[i]);
        }
        if (!entree) {
            // Kept now, because bringing the others back may overwrite errno.
            const int erreur = errno;
            // Both or neither: what went first comes back.
            for (const element_jete& jete : mise.jetes) {
                // The info is dropped only if the file came out, since one still in the trash
                // needs it.
                if (ouverte.ouverte->sortir(d, jete.entree, jete.nom)) {
                    ouverte.ouverte->oublier(jete.entree);
                }
            }
            mise.jetes.clear();
            oublier_la_note(d);
            mise.echec = systeme::nom_entre_guillemets(noms[i]) + " ne peut pas aller dans " +
                         systeme::nom_entre_guillemets(ouverte.ouverte->chemin()) + " : " + systeme::raison(erreur);
            return mise;
        }
        mise.jetes.push_back({noms[i], std::move(*entree)});
    }
    oublier_la_note(d);
    return mise;
}

// Gives nothing on success, else the reason in French. Every name must be free before the first
// file leaves the trash.
std::optional<std::string> remettre_de_la_corbeille(const dossier_ouvert& d, const std::vector<element_jete>& jetes) {
    for (const element_jete& jete : jetes) {
        if (d.etat(jete.nom)) {
            return "le dossier a déjà un fichier " + systeme::nom_entre_guillemets(jete.nom);
        }
    }
    // The trash they went to: the home's, or the top's after a bind mount sent them there.
    std::optional<corbeille> trouvee;
    std::string echec;
    // Home first, then top. If neither will do, the reason returned is the last one met.
    for (const bool sommet : {false, true}) {
        corbeille::ouverture ouverte = ouvrir_corbeille(d, sommet);
        if (!ouverte.ouverte) {
            echec = ouverte.echec;
            continue;
        }
        // One trash must hold them all under the names they had: a trash with only half of them is
        // passed over.
        if (std::all_of(jetes.begin(), jetes.end(),
                        [&](const element_jete& j) { return ouverte.ouverte->vient_de(j.entree, j.nom); })) {
            trouvee = std::move(ouverte.ouverte);
            break;
        }
        echec = "la corbeille ne les a plus";
    }
    if (!trouvee) {
        return echec;
    }
    std::vector<const element_jete*> sortis;
    for (const element_jete& jete : jetes) {
        if (!trouvee->sortir(d, jete.entree, jete.nom)) {
            // Saved before the files already out are put back under their former entries, which
            // may change errno.
            const int erreur = errno;
            for (const element_jete* sorti : sortis) {
                trouvee->rentrer(d, sorti->nom, sorti->entree);
            }
            // The name was free at the first check, so EEXIST here means a file appeared
            // meanwhile.
            return erreur == EEXIST ? "le dossier a déjà un fichier " + systeme::nom_entre_guillemets(jete.nom)
                                    : systeme::nom_entre_guillemets(jete.nom) + " : " + systeme::raison(erreur);
        }
        sortis.push_back(&jete);
    }
    // Their .trashinfo only once every file is back: a crash before leaves nothing out of the trash
    // that its info does not describe.
    for (const element_jete& jete : jetes) {
        trouvee->oublier(jete.entree);
    }
    return std::nullopt;
}

// Picks up from the note alone. If it lists a series with inode 41 and its text with 42, and the
// crash came after the first move, the series is no longer in the folder and only the text is
// moved now. Without a note it does nothing.
void finir_la_suppression(const dossier_ouvert& d) {
    if (!d.etat(nom_de_la_suppression)) {
        return;
    }
    const std::optional<note> n = lire_note(d);
    if (!n) {
        // A note that cannot be understood names nothing to finish, and kept, it would be met
        // again at each call.
        oublier_la_note(d);
        return;
    }
    const corbeille::ouverture ouverte = ouvrir_corbeille(d, n->sommet);
    if (!ouverte.ouverte) {
        // Kept for a run that finds the trash safe again.
        return;
    }
    for (const auto& [inode, nom] : n->fichiers) {
        // Done for each noted name, whether or not its file is still in the folder, and before
        // that file is thrown again.
        ouverte.ouverte->retirer_les_infos_seules(nom);
        // The very file noted: one made since under that name is the player's new work.
        if (const std::optional<struct stat> etat = d.etat(nom); etat && etat->st_ino == inode) {
            ouverte.ouverte->jeter(d, nom);
        }
    }
    oublier_la_note(d);
}

// Groups the trash's entries by deletion date and series name, joins halves stamped slightly
// apart, then lists the groups newest first. When the trash cannot be opened, echec says why and
// the list stays empty.
contenu_de_la_corbeille series_a_la_corbeille(const dossier_ouvert& d) {
    contenu_de_la_corbeille contenu;
    const corbeille::ouverture ouverte = corbeille::pour(d);
    if (!ouverte.ouverte) {
        contenu.echec = ouverte.echec;
        return contenu;
    }
    // One delete puts a series and its text in the trash within the same second.
    std::map<std::pair<std::string, std::string>, std::pair<long long, serie_jetee>> par_serie;
    for (corbeille::element& e : ouverte.ouverte->venus_de_la()) {
        // A text is filed under its series' name and any other entry under its own, so both halves
        // get the same key.
        const std::string serie(serie_du_texte(e.nom).value_or(e.nom));
        auto& [quand, s] = par_serie[{e.date, serie}];
        quand = std::max(quand, e.ecrit_le);
        s.nom = serie;
        s.date = e.date;
        // The strings are moved out of e here, so this must stay after the lines that read them.
        s.elements.push_back({std::move(e.nom), std::move(e.entree)});
    }
    // Mostly: a delete that crosses a second's end stamps its two halves a second apart, and must
    // still show, and come back, as one.
    for (auto i = par_serie.begin(); i != par_serie.end(); ++i) {
        // Only groups of one look for a partner, and the search stops as soon as one is found.
        // Erasing from a map leaves i valid, and erase gives the next j.
        for (auto j = std::next(i); j != par_serie.end() && i->second.second.elements.size() == 1;) {
            serie_jetee& a = i->second.second;
            serie_jetee& b = j->second.second;
            // The entry names must differ: the same file deleted twice in a row is two deletes,
            // not two halves.
            const bool moities = b.elements.size() == 1 && a.nom == b.nom && a.elements[0].nom != b.elements[0].nom;
            const std::optional<std::time_t> ta = date_de_la_corbeille(a.date);
            const std::optional<std::time_t> tb = date_de_la_corbeille(b.date);
            // Stamps of 10:00:59 and 10:01:00 are one second apart and join, while three seconds
            // apart stay two deletes. A date that cannot be parsed never joins.
            if (moities && ta && tb && (*ta > *tb ? *ta - *tb : *tb - *ta) <= 2) {
                a.elements.push_back(std::move(b.elements[0]));
                a.date = std::max(a.date, b.date);
                i->second.first = std::max(i->second.first, j->second.first);
                j = par_serie.erase(j);
            } else {
                ++j;
            }
        }
    }
    std::vector<std::pair<long long, serie_jetee>> rangees;
    for (auto& [cle, rangee] : par_serie) {
        // The series before its text, as Supprimer takes them.
        std::sort(rangee.second.elements.begin(), rangee.second.elements.end(),
                  [](const element_jete& a, const element_jete& b) { return a.nom.size() < b.nom.size(); });
        rangees.push_back(std::move(rangee));
    }
    // Dates are compared as text, which follows time in the year-first form of a .trashinfo.
    // Within one second the later ecrit_le comes first, and full ties keep the map's order.
    std::stable_sort(rangees.begin(), rangees.end(), [](const auto& a, const auto& b) {
        return a.second.date != b.second.date ? a.second.date > b.second.date : a.first > b.first;
    });
    for (auto& rangee : rangees) {
        contenu.series.push_back(std::move(rangee.second));
    }
    return contenu;
}

}  // namespace tagrol::dossier
