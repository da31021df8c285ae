// The series folder's work at each start: made, locked, tidied, shipped series linked, texts made
// into series, problems written down and told.
#include "preparation.h"

#include <sys/stat.h>

#include <algorithm>
#include <map>
#include <set>
#include <unordered_set>

#include "affichage_liste.h"
#include "ecriture.h"
#include "encodage.h"
#include "fabrication.h"
#include "nom_temporaire.h"
#include "noms_du_dossier.h"
#include "registre.h"
#include "suppression.h"
#include "texte_de_notification.h"
#include "verrou.h"

namespace tagrol::dossier {

namespace {

// A text of a megabyte can hold half a million bad lines; the file shows enough to start with.
constexpr long problemes_ecrits = 1000;

bool plus_ancien(const etat_connu& i, const timespec& t) {
    return i.changement_s < t.tv_sec || (i.changement_s == t.tv_sec && i.changement_ns < t.tv_nsec);
}

// Why a name is no regular file; the text of a link, a FIFO or a directory is never opened.
std::string pas_ordinaire(const struct stat& etat) {
    if (S_ISLNK(etat.st_mode)) {
        return "c'est un lien symbolique, qui n'est pas suivi";
    }
    if (S_ISDIR(etat.st_mode)) {
        return systeme::raison(EISDIR);
    }
    return "ce n'est pas un fichier ordinaire";
}

class travail_des_textes {
public:
    travail_des_textes(const dossier_ouvert& d, registre& r, preparation& p,
                       std::vector<std::string> communs = chemins_communs())
        : dossier_(d), registre_(r), preparation_(p), debut_(debut_de_course()), communs_(std::move(communs)) {}

    // What each entry is, in their order.
    std::vector<nom_du_dossier::sorte> faire(const std::vector<dossier_ouvert::entree>& entrees) {
        std::vector<nom_du_dossier::sorte> sortes;
        sortes.reserve(entrees.size());
        // Each text by its series' name; a name is the folder's once, so no series has two texts.
        std::vector<std::pair<std::string, const std::string*>> textes;
        std::map<std::string, std::string> fichiers_problemes;
        std::vector<std::pair<std::string, nom_du_dossier>> douteux;
        std::vector<const std::string*> sans_extension;
        for (const dossier_ouvert::entree& e : entrees) {
            nom_du_dossier n = classer_nom(e.nom);
            sortes.push_back(n.genre);
            switch (n.genre) {
                case nom_du_dossier::sorte::texte:
                    textes.emplace_back(std::move(n.serie), &e.nom);
                    break;
                case nom_du_dossier::sorte::problemes:
                    fichiers_problemes.emplace(e.nom, n.serie);
                    break;
                case nom_du_dossier::sorte::sans_extension:
                    if (e.type == DT_REG || e.type == DT_UNKNOWN) {
                        sans_extension.push_back(&e.nom);
                    }
                    break;
                case nom_du_dossier::sorte::douteux:
                    douteux.emplace_back(e.nom, std::move(n));
                    break;
                case nom_du_dossier::sorte::autre:
                    break;
            }
        }
        std::unordered_set<std::string_view> series_des_textes;
        series_des_textes.reserve(textes.size());
        for (const auto& t : textes) {
            series_des_textes.insert(t.first);
        }
        const auto a_un_texte = [&](std::string_view serie) { return series_des_textes.contains(serie); };
        // Those a run that trusted them left as they are need nothing, in any order; the others
        // are made in the same order at every start, so the reports read the same.
        std::vector<std::pair<const std::pair<std::string, const std::string*>*, struct stat>> a_faire;
        for (const auto& t : textes) {
            if (std::optional<struct stat> etat = a_voir(*t.second, t.first)) {
                a_faire.emplace_back(&t, *etat);
            }
        }
        std::sort(a_faire.begin(), a_faire.end(),
                  [](const auto& a, const auto& b) { return a.first->first < b.first->first; });
        for (const auto& [t, etat] : a_faire) {
            faire_un_texte(*t->second, t->first, etat);
        }
        std::sort(douteux.begin(), douteux.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [nom, n] : douteux) {
            // NOM.TXT beside NOM.txt: the text speaks for the series.
            if (!a_un_texte(n.serie)) {
                signaler_un_douteux(nom, n);
            }
        }
        // Only the series without a text are looked at, in the order of their names.
        std::erase_if(sans_extension, [&](const std::string* nom) { return a_un_texte(*nom); });
        std::sort(sans_extension.begin(), sans_extension.end(),
                  [](const std::string* a, const std::string* b) { return *a < *b; });
        for (const std::string* nom : sans_extension) {
            regarder_sans_extension(*nom);
        }
        for (const auto& [nom, serie] : fichiers_problemes) {
            if (!signales_.contains(nom) && retirer_les_problemes(dossier_, serie)) {
                ecrit_ = true;
            }
        }
        if (ecrit_) {
            dossier_.synchroniser();
        }
        return sortes;
    }

private:
    // The text's state, when it is to be made into its series: there, and not as a run that
    // trusted it left it.
    std::optional<struct stat> a_voir(const std::string& nom_texte, const std::string& serie) {
        const std::optional<struct stat> etat = dossier_.etat(nom_texte);
        if (!etat || deja_fait(nom_texte, etat_connu::de(*etat), serie)) {
            return std::nullopt;
        }
        return etat;
    }

    void faire_un_texte(const std::string& nom_texte, const std::string& serie, const struct stat& etat) {
        const etat_connu vue = etat_connu::de(etat);
        if (!S_ISREG(etat.st_mode)) {
            signaler(nom_texte, serie, titre_texte(nom_texte, serie),
                     {systeme::nom_montre(nom_texte) + " : " + pas_ordinaire(etat)}, vue);
            return;
        }
        const dossier_ouvert::fichier_lu lu = dossier_.lire(nom_texte);
        const etat_connu source = lu.lu.echec.empty() ? etat_connu::de(lu.etat) : vue;
        if (!lu.lu.echec.empty()) {
            signaler(nom_texte, serie, titre_texte(nom_texte, serie),
                     {systeme::nom_montre(nom_texte) + " : " + lu.lu.echec}, source);
            return;
        }
        const listes::fabrication faite =
            listes::fabriquer(lu.lu.octets, listes::sans_accents_par_defaut, problemes_ecrits);
        if (faite.nombre_problemes > 0) {
            std::vector<std::string> lignes;
            for (const listes::probleme& p : faite.problemes) {
                lignes.push_back(situer(systeme::nom_montre(nom_texte), p));
            }
            if (faite.nombre_problemes > problemes_ecrits) {
                lignes.push_back(listes::autres_problemes(faite.nombre_problemes - problemes_ecrits));
            }
            signaler(nom_texte, serie, titre_texte(nom_texte, serie), lignes, source, faite.nombre_problemes);
            return;
        }
        if (const std::optional<std::string> refus = placer_la_serie(serie, faite)) {
            signaler(nom_texte, serie, titre_texte(nom_texte, serie), {*refus}, source);
            return;
        }
        if (faite.windows_1252) {
            preparation_.notes.push_back(listes::note_windows_1252(nom_texte));
        }
        const std::optional<struct stat> apres = dossier_.etat(serie);
        registre_.noter(nom_texte, {source, suivi::issue::serie,
                                    apres ? std::optional<etat_connu>(etat_connu::de(*apres)) : std::nullopt, 0,
                                    plus_ancien(source, debut_)});
    }

    // Unchanged since a run that trusted it, and its series or problem file as that run left them.
    bool deja_fait(const std::string& nom, const etat_connu& source, const std::string& serie) {
        const suivi* s = registre_.a_jour(nom, source);
        if (s == nullptr) {
            return false;
        }
        if (s->resultat == suivi::issue::problemes) {
            if (!serie.empty()) {
                const std::string problemes = nom_des_problemes(serie);
                const std::optional<struct stat> etat = dossier_.etat(problemes);
                // Without a file of its own, the player's file of that name must still stand.
                if (s->sortie ? !etat || etat_connu::de(*etat) != *s->sortie : !etat) {
                    return false;
                }
                signales_.insert(problemes);
            }
        } else if (s->sortie) {
            const std::optional<struct stat> etat = dossier_.etat(serie);
            if (!etat || etat_connu::de(*etat) != *s->sortie) {
                return false;
            }
        }
        registre_.noter(nom, *s);
        return true;
    }

    // Writes the series unless it already holds these bytes; why not, when it may not go there.
    std::optional<std::string> placer_la_serie(const std::string& serie, const listes::fabrication& faite) {
        si_existante existante = si_existante::refuser;
        if (const std::optional<struct stat> etat = dossier_.etat(serie)) {
            if (S_ISLNK(etat->st_mode)) {
                const std::optional<std::string> cible = dossier_.cible_du_lien(serie);
                if (!cible || !(lien_du_lanceur(*cible, serie) || lien_commun(*cible, serie, communs_))) {
                    return systeme::nom_entre_guillemets(serie) +
                           " est un lien qui n'est pas celui du lanceur : il n'est pas remplacé";
                }
            } else if (!S_ISREG(etat->st_mode)) {
                return systeme::nom_entre_guillemets(serie) + " : " + pas_ordinaire(*etat) +
                       " : la série n'est pas remplacée";
            } else {
                const dossier_ouvert::fichier_lu actuelle = dossier_.lire(serie);
                if (actuelle.lu.echec.empty() && actuelle.lu.octets == faite.contenu) {
                    return std::nullopt;
                }
                // Only a series is remade: what cannot be read as one is the player's, whatever it holds.
                std::string pourquoi;
                if (!actuelle.lu.echec.empty()) {
                    pourquoi = " ne peut pas être lu (" + actuelle.lu.echec + ")";
                } else if (!est_une_serie(actuelle.lu.octets)) {
                    pourquoi = ressemble_a_un_texte(actuelle.lu.octets, actuelle.lu.octets.size())
                                   ? " n'est pas une série mais du texte"
                                   : " n'est pas une série";
                }
                if (!pourquoi.empty()) {
                    return systeme::nom_entre_guillemets(serie) + pourquoi +
                           " : il n'est pas remplacé ; renommez-le, ou renommez " +
                           systeme::nom_entre_guillemets(serie + std::string(fin_texte)) +
                           ", pour que la série soit faite";
                }
            }
            existante = si_existante::remplacer;
        }
        const ecriture ecrite =
            ecrire_liste(dossier_, serie, faite.contenu, existante, synchronisation::par_l_appelant);
        if (ecrite.echec) {
            return "impossible d'écrire " + systeme::nom_entre_guillemets(serie) + " : " + *ecrite.echec;
        }
        ecrit_ = true;
        preparation_.faites.push_back(systeme::nom_entre_guillemets(serie) + " faite de " +
                                      systeme::nom_entre_guillemets(nom_du_texte(serie)) + " : " +
                                      listes::compter(faite.nombre_mots, "mot", "mots"));
        return std::nullopt;
    }

    void signaler_un_douteux(const std::string& nom, const nom_du_dossier& n) {
        const std::optional<struct stat> etat = dossier_.etat(nom);
        if (!etat || deja_fait(nom, etat_connu::de(*etat), n.serie)) {
            return;
        }
        signaler(nom, n.serie, systeme::nom_entre_guillemets(nom) + " ne peut pas devenir une série :", {n.conseil},
                 etat_connu::de(*etat));
    }

    // A file the chooser lists: a series of the player's, or words saved without their .txt.
    void regarder_sans_extension(const std::string& nom) {
        const std::optional<struct stat> etat = dossier_.etat(nom);
        if (!etat || !S_ISREG(etat->st_mode) || deja_fait(nom, etat_connu::de(*etat), nom)) {
            return;
        }
        const dossier_ouvert::fichier_lu lu = dossier_.lire_debut(nom, debut_qui_dit_un_texte);
        if (!lu.lu.echec.empty()) {
            return;
        }
        const etat_connu source = etat_connu::de(lu.etat);
        if (!ressemble_a_un_texte(lu.lu.octets, static_cast<std::size_t>(lu.etat.st_size))) {
            registre_.noter(nom, {source, suivi::issue::serie_a_soi, std::nullopt, 0, plus_ancien(source, debut_)});
            return;
        }
        signaler(nom, nom, systeme::nom_entre_guillemets(nom) + " n'est pas une série :",
                 {"ce sont des mots écrits en texte, que le jeu ne lit pas ; renommez-le " +
                  systeme::nom_entre_guillemets(nom_du_texte(nom)) + " pour en faire la série " +
                  systeme::nom_entre_guillemets(nom) + " au prochain démarrage du jeu"},
                 source);
    }

    std::string titre_texte(const std::string& nom_texte, const std::string& serie) const {
        return systeme::nom_entre_guillemets(nom_texte) + " n'est pas devenu la série " +
               systeme::nom_entre_guillemets(serie) + " :";
    }

    // The problems, in the tool's own problem file unless the player holds that name; told on
    // standard error, and notified when what they say is new.
    void signaler(const std::string& nom, const std::string& serie, const std::string& titre,
                  const std::vector<std::string>& lignes, const etat_connu& source, long nombre = 1) {
        const std::string problemes = serie.empty() ? std::string() : nom_des_problemes(serie);
        const bool d_un_texte = classer_nom(nom).genre == nom_du_dossier::sorte::texte;
        const std::optional<struct stat> etat_serie = d_un_texte ? dossier_.etat(serie) : std::nullopt;
        // What the chooser still offers under that name: a series, or a link that leads to one.
        const bool ancienne_reste = etat_serie && (S_ISREG(etat_serie->st_mode) ||
                                                   (S_ISLNK(etat_serie->st_mode) && dossier_.mene_quelque_part(serie)));
        std::string contenu = std::string(marque_des_problemes) + "\n" + titre + "\n";
        for (const std::string& ligne : lignes) {
            contenu += ligne + "\n";
        }
        if (ancienne_reste) {
            contenu +=
                "La série " + systeme::nom_entre_guillemets(serie) + " d'avant reste en jeu telle qu'elle était.\n";
        }
        contenu += "Une fois " + systeme::nom_entre_guillemets(nom) +
                   " corrigé, la série sera faite au prochain démarrage du jeu.\n";
        const std::uint64_t dit = empreinte(contenu);

        std::optional<etat_connu> fichier;
        bool nouveau = false;
        std::string ou;
        if (!problemes.empty()) {
            signales_.insert(problemes);
            ecrire_les_problemes(problemes, contenu, fichier, nouveau, ou);
        }
        const suivi* avant = registre_.trouver(nom);
        if (!fichier) {
            nouveau = avant == nullptr || avant->resultat != suivi::issue::problemes || avant->empreinte != dit;
        }
        std::string premier = (d_un_texte ? "la série " + systeme::nom_entre_guillemets(serie) + " n'est pas faite : "
                                          : systeme::nom_entre_guillemets(nom) + " ne peut pas devenir une série : ") +
                              lignes.front();
        if (ancienne_reste) {
            premier += " ; celle d'avant reste en jeu";
        }
        preparation_.problemes.push_back(premier + ou);
        if (nouveau) {
            preparation_.a_notifier.push_back(notification_de_probleme(dossier_.chemin(), premier, nombre - 1));
        }
        registre_.noter(nom, {source, suivi::issue::problemes, fichier, dit, plus_ancien(source, debut_)});
    }

    // Writes the problem file only when what it says changes, and never over a player's file.
    void ecrire_les_problemes(const std::string& problemes, const std::string& contenu,
                              std::optional<etat_connu>& fichier, bool& nouveau, std::string& ou) {
        si_existante existante = si_existante::refuser;
        if (dossier_.etat(problemes)) {
            if (!problemes_de_l_outil(dossier_, problemes)) {
                ou = " (" + systeme::nom_entre_guillemets(problemes) + " est à vous : il n'est pas remplacé)";
                return;
            }
            const dossier_ouvert::fichier_lu lu = dossier_.lire(problemes);
            if (lu.lu.echec.empty() && lu.lu.octets == contenu) {
                fichier = etat_connu::de(lu.etat);
                ou = " (tout est dans " + systeme::nom_entre_guillemets(problemes) + ")";
                return;
            }
            existante = si_existante::remplacer;
        }
        const ecriture ecrite = ecrire_liste(dossier_, problemes, contenu, existante, synchronisation::par_l_appelant);
        if (ecrite.echec) {
            ou =
                " (et " + systeme::nom_entre_guillemets(problemes) + " ne peut pas être écrit : " + *ecrite.echec + ")";
            return;
        }
        ecrit_ = true;
        nouveau = true;
        if (const std::optional<struct stat> etat = dossier_.etat(problemes)) {
            fichier = etat_connu::de(*etat);
        }
        ou = " (tout est dans " + systeme::nom_entre_guillemets(problemes) + ")";
    }

    const dossier_ouvert& dossier_;
    registre& registre_;
    preparation& preparation_;
    const timespec debut_;
    // A link to a common series makes way for the player's own, as one to a shipped series does.
    const std::vector<std::string> communs_;
    // The problem files this run keeps: any other of the tool's is out of date.
    std::set<std::string> signales_;
    bool ecrit_ = false;
};

// What a killed run left: the tool's temporary names, which no other run can be using under the lock.
void retirer_les_restes(const dossier_ouvert& d, const std::vector<dossier_ouvert::entree>& entrees) {
    for (const dossier_ouvert::entree& e : entrees) {
        if (nom_temporaire::est_le_notre(e.nom)) {
            d.retirer(e.nom);
        }
    }
}

// Once: the record is written whole again by the same run.
void dire_le_dommage(const dossier_ouvert& d, const registre& r, preparation& p) {
    if (!r.dommage().empty()) {
        p.problemes.push_back(r.dommage());
        p.a_notifier.push_back(notification_de_registre_abime(d.chemin(), r.dommage()));
    }
}

// What is wrong in the common folders the player may write: on standard error at each start,
// notified once each time it changes.
void dire_les_communs(const series_communes& communes, registre& r, preparation& p) {
    std::string tout;
    for (const std::string& ligne : communes.a_dire) {
        p.problemes.push_back(ligne);
        tout += ligne + "\n";
    }
    const std::uint64_t dit = communes.a_dire.empty() ? 0 : empreinte(tout);
    if (dit != 0 && dit != r.communs_notifies()) {
        std::string corps = communes.a_dire.front();
        if (communes.a_dire.size() > 1) {
            corps += " (" +
                     listes::autres_problemes(static_cast<long>(communes.a_dire.size() - 1))
                         .substr(std::string_view("… ").size()) +
                     ")";
        }
        corps += "\nLes autres comptes n'en voient rien ; tagrol-liste commun dit l'état du dossier.";
        p.a_notifier.push_back({"Jeu du tagrol : le dossier commun des séries", corps});
    }
    r.noter_communs_notifies(dit);
}

// The names of the common series are lier_series_communes's, a dead link of ours there too: the
// shipped series' tidying need not read those links again.
std::vector<dossier_ouvert::entree> sans_les_communes(const std::vector<dossier_ouvert::entree>& entrees,
                                                      const series_communes& communes) {
    if (communes.series.empty()) {
        return entrees;
    }
    std::vector<dossier_ouvert::entree> autres;
    for (const dossier_ouvert::entree& e : entrees) {
        const auto trouvee =
            std::lower_bound(communes.series.begin(), communes.series.end(), e.nom,
                             [](const serie_commune& s, const std::string& nom) { return s.nom < nom; });
        if (trouvee == communes.series.end() || trouvee->nom != e.nom) {
            autres.push_back(e);
        }
    }
    return autres;
}

}  // namespace

void faire_les_textes(const dossier_ouvert& d, registre& r, preparation& p) {
    dire_le_dommage(d, r, p);
    if (const std::optional<std::vector<dossier_ouvert::entree>> entrees = d.entrees()) {
        travail_des_textes(d, r, p).faire(*entrees);
    } else {
        p.problemes.push_back("impossible de lire le dossier des séries " + systeme::nom_entre_guillemets(d.chemin()) +
                              " : " + systeme::raison(errno));
    }
}

preparation preparer_dossier(const std::string& chemin, const series_livrees& livrees) {
    return preparer_dossier(chemin, livrees, trouver_series_communes());
}

preparation preparer_dossier(const std::string& chemin, const series_livrees& livrees,
                             const series_communes& communes) {
    preparation p;
    dossier_ouvert::ouverture ouverture = dossier_ouvert::ouvrir_ou_creer(chemin);
    if (!ouverture.ouvert) {
        p.sans_travail = dossier_des_series_refuse(chemin, ouverture);
        if (ouverture.pas_sur) {
            p.a_notifier.push_back(notification_de_dossier_pas_sur(chemin, ouverture.echec));
        }
        return p;
    }
    p.ouvert = std::move(ouverture.ouvert);
    const dossier_ouvert& d = *p.ouvert;
    const verrouillage verrou = verrouiller(d);
    if (!verrou.tenu) {
        p.sans_travail = verrou.echec + " : le jeu démarre sans mettre le dossier à jour";
        return p;
    }
    // A delete a crash cut short ends before any text is made into a series again.
    finir_la_suppression(d);
    registre r = registre::charger(d);
    dire_le_dommage(d, r, p);
    // The folder as the listing finds it, changed last before this start's first tick: a change
    // within that tick could leave its times as they are.
    const timespec debut = debut_de_course();
    const std::optional<struct stat> avant = d.etat(".");
    // Listed once: what the tidying removes is of no concern to the texts.
    std::optional<std::vector<dossier_ouvert::entree>> entrees = d.entrees();
    if (!entrees) {
        p.problemes.push_back("impossible de lire le dossier des séries " + systeme::nom_entre_guillemets(d.chemin()) +
                              " : " + systeme::raison(errno));
        return p;
    }
    retirer_les_restes(d, *entrees);
    std::vector<std::string> relier = retirer_liens_morts(d, sans_les_communes(*entrees, communes));
    std::vector<nom_du_dossier::sorte> sortes = travail_des_textes(d, r, p, communes.chemins).faire(*entrees);
    lier_series_communes(d, r, communes, *entrees, relier);
    lier_series_livrees(d, r, livrees, relier);
    dire_les_communs(communes, r, p);
    r.garder_seulement_les_noms_notes();
    r.enregistrer(d);
    // Still under the lock: no other start has written the record since.
    if (const std::optional<struct stat> etat = d.etat(nom_du_registre)) {
        p.etat_du_registre = etat_connu::de(*etat);
    }
    p.registre_laisse = std::move(r);
    // Nothing made, removed or renamed: the names listed are the folder's still.
    if (const std::optional<struct stat> apres = d.etat("."); avant && apres &&
                                                              etat_connu::de(*avant) == etat_connu::de(*apres) &&
                                                              plus_ancien(etat_connu::de(*avant), debut)) {
        p.noms = noms_du_demarrage{std::move(*entrees), std::move(sortes), etat_connu::de(*apres)};
    }
    return p;
}

}  // namespace tagrol::dossier
