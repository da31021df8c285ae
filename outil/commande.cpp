// The command line of tagrol-liste: the command, its options and files, and the exit status.
#include "commande.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <optional>

#include "affichage_liste.h"
#include "commande_commun.h"
#include "demarrage.h"
#include "disque.h"
#include "dossier.h"
#include "dossier_series.h"
#include "dossiers_communs.h"
#include "ecriture.h"
#include "encodage.h"
#include "fabrication.h"
#include "fichier_des_problemes.h"
#include "identite_fichier.h"
#include "installation.h"
#include "lecture.h"
#include "nom_de_serie.h"
#include "noms_du_dossier.h"
#include "preparation.h"
#include "raison_erreur.h"
#include "registre.h"
#include "series_communes.h"
#include "series_livrees.h"
#include "verification.h"
#include "verrou.h"
#include "vocabulaire_exporte.h"

namespace tagrol::outil {

namespace {

// Turns a list of arguments into one command, its messages and an exit status. executer deals with
// preparer and the help first, then has decouper sort the arguments into an appel and gives it to
// the method of execution for that command. Results go to sortie_ and complaints to erreurs_, the
// latter mostly through usage for a badly written command and echec for one that could not be
// done. Commands that change a series folder hold its lock while they work. For most commands
// sortie_ecrite has the last word on the status, since an output that fails is a failure too.
constexpr std::string_view programme = systeme::installation::outil;

// Written out as it stands for --help. The commands and options named here are matched by separate
// literals in executer and lire_options, so a change in one place has to be made in the other.
constexpr std::string_view aide =
    "Usage : tagrol-liste COMMANDE ...\n"
    "Fabrique et vérifie les séries du Jeu du tagrol.\n"
    "\n"
    "  tagrol-liste fabriquer [--strict] [--remplacer] MOTS.txt [SERIE]\n"
    "      Fait la série SERIE du fichier MOTS.txt : du texte UTF-8 (ou Windows-1252,\n"
    "      reconnu et signalé), un mot ou une expression par ligne. Les lignes vides\n"
    "      et celles qui commencent par # sont ignorées, les espaces autour d'un mot\n"
    "      aussi ; a à z deviennent A à Z, l'apostrophe ’ devient ' et une lettre\n"
    "      accentuée sa lettre de base (É → E, Œ → OE, ß → SS). Un mot tient en 19\n"
    "      caractères au plus, parmi A à Z, l'espace, l'apostrophe et le trait\n"
    "      d'union ; une série tient 200 mots au plus. Chaque problème est dit avec\n"
    "      sa ligne, et rien n'est écrit tant qu'il en reste un.\n"
    "      Sans SERIE, la série va dans le dossier des séries du joueur, créé au\n"
    "      besoin : jeu-du-tagrol/series sous XDG_DATA_HOME, ou sinon sous\n"
    "      ~/.local/share ; elle prend le nom du fichier sans son .txt final.\n"
    "      Quand SERIE est dans un dossier commun (voir commun), elle y est écrite\n"
    "      sous le verrou du dossier, lisible par tous et modifiable par son groupe.\n"
    "      --strict        refuse une lettre accentuée au lieu de la changer\n"
    "      --remplacer     remplace SERIE si elle existe déjà (un lien est remplacé,\n"
    "                      jamais suivi)\n"
    "      --sans-accents  ne change rien : c'est ce que fabriquer fait déjà\n"
    "  tagrol-liste mettre-a-jour DOSSIER\n"
    "      Fait de chaque NOM.txt de DOSSIER la série NOM, comme fabriquer, quand la\n"
    "      série n'a pas ce que le texte donne. Un texte qui a un problème laisse\n"
    "      NOM.problemes.txt, avec chaque problème et sa ligne, retiré une fois le\n"
    "      texte corrigé ; un nom qui ressemble à une série sans pouvoir en être une\n"
    "      (NOM.TXT, NOM.txt.txt, un texte sans .txt) est signalé de même.\n"
    "  tagrol-liste preparer [--] [ARGUMENT...]\n"
    "      Ce que fait le lanceur jeu-du-tagrol : crée le dossier des séries, y lie\n"
    "      les séries livrées, fait les textes comme mettre-a-jour, puis démarre le\n"
    "      jeu dans le dossier avec ces arguments.\n"
    "  tagrol-liste remettre SERIE...\n"
    "      Remet dans le dossier des séries une série livrée avec le jeu, ou une\n"
    "      série commune, que vous en aviez retirée ; elle n'y revient pas sans cela.\n"
    "  tagrol-liste commun\n"
    "      Dit les dossiers communs des séries, jeu-du-tagrol/series sous chaque\n"
    "      dossier de XDG_DATA_DIRS (/usr/local/share puis /usr/share sinon), dont\n"
    "      les séries vont dans le dossier de chaque compte, leur état, qui peut y\n"
    "      écrire, et, à qui le peut, ce qui y est écarté.\n"
    "  tagrol-liste commun creer --groupe GROUPE [DONNEES]\n"
    "      En root : crée DONNEES/jeu-du-tagrol/series (DONNEES : /usr/local/share\n"
    "      sauf mention), à root et au groupe GROUPE, 2775 : les membres du groupe\n"
    "      y partagent des séries avec tous les comptes de l'ordinateur.\n"
    "  tagrol-liste verifier LISTE...\n"
    "      Dit, pour chaque liste, ce que le jeu en fera et ce qui ne va pas.\n"
    "  tagrol-liste lire LISTE\n"
    "      Écrit les mots de LISTE tels que le jeu les voit, un par ligne, en UTF-8.\n"
    "  tagrol-liste exporter LISTE FICHIER.kvtml\n"
    "      Écrit les mots de LISTE en vocabulaire KDE (kvtml 2, une langue : le\n"
    "      français), que KWordQuiz, Parley et KHangMan ouvrent. FICHIER.kvtml ne\n"
    "      doit pas exister : aucun fichier n'est remplacé.\n"
    "  tagrol-liste --help\n"
    "      Affiche cette aide.\n"
    "\n"
    "Le jeu ne propose dans Changer de série que les fichiers sans point dans leur nom.\n"
    "Code de sortie : 0 si tout va bien, 1 si une liste ou un fichier a un problème,\n"
    "2 si la commande est mal écrite.\n";

// The arguments sorted, each group in the order typed. The options keep their dashes, and it is
// for each command to refuse those it does not know.
struct appel {
    std::string commande;
    std::vector<std::string> options;
    std::vector<std::string> fichiers;
};

// arguments must hold at least one element, which executer checks first. The first is taken as the
// command whatever it looks like: "--strict fabriquer" gives the command "--strict", which is then
// refused as unknown.
appel decouper(const std::vector<std::string>& arguments) {
    appel a;
    a.commande = arguments.front();
    bool fin_des_options = false;
    for (auto it = arguments.begin() + 1; it != arguments.end(); ++it) {
        // Only the first "--" is dropped; after it everything is a file, so "fabriquer --
        // --strict" names a file "--strict". A lone "-" is a file too, since an option needs more
        // than one character.
        if (!fin_des_options && *it == "--") {
            fin_des_options = true;
        } else if (!fin_des_options && it->size() > 1 && it->front() == '-') {
            a.options.push_back(*it);
        } else {
            a.fichiers.push_back(*it);
        }
    }
    return a;
}

// One method for each command, each returning the exit status. Helpers that return nothing or
// false have already said why, so their callers only pass on the failure and must not add a second
// message.
class execution : public paroles {
public:
    using paroles::paroles;

    // The list is made whole in memory before the target folder is opened, created or locked. A
    // text with a problem therefore leaves the disk as it was.
    int fabriquer_serie(const appel& a) {
        const std::optional<options_fabriquer> options = lire_options(a);
        if (!options) {
            return statut_usage;
        }
        const std::string& mots = a.fichiers[0];
        // One file means the player's series folder and a name taken from the text; two mean the
        // place given. Nothing is opened yet.
        std::optional<cible_serie> cible =
            a.fichiers.size() == 2 ? cible_donnee(a.fichiers[1]) : cible_du_dossier(mots);
        if (!cible) {
            return statut_probleme;
        }
        const systeme::texte_lu lu = systeme::lire_texte(mots);
        if (!lu.echec.empty()) {
            return echec("impossible de lire " + systeme::nom_entre_guillemets(mots) + " : " + lu.echec);
        }
        // Replacing the words file by its own list would lose the words.
        if (systeme::meme_fichier(mots, cible->montre)) {
            return echec(systeme::nom_entre_guillemets(cible->montre) + " est le fichier de mots lui-même");
        }
        // Accents are dropped only when that is the default and --strict is absent. The last
        // argument limits the problems kept in detail, while nombre_problemes still counts them
        // all.
        const listes::fabrication faite = listes::fabriquer(
            lu.octets, listes::sans_accents_par_defaut && !options->strict, listes::problemes_montres);
        if (faite.nombre_problemes > 0) {
            return dire_les_problemes(mots, cible->montre, faite);
        }
        if (faite.windows_1252) {
            erreurs_ << programme << " : " << listes::note_windows_1252(mots) << "\n";
        }
        // The order matters: the second call looks at the folder that the first one opened. Both
        // say their own reason for failing.
        if (!ouvrir_le_dossier(*cible) || !prendre_le_dossier_commun(*cible)) {
            return statut_probleme;
        }
        // The list is written by name inside the folder already opened, the same one that was
        // compared with the common folders, rather than by following the path a second time.
        const dossier::ecriture ecrite = dossier::ecrire_liste(
            *cible->ouvert, cible->nom, faite.contenu,
            options->remplacer ? dossier::si_existante::remplacer : dossier::si_existante::refuser);
        // The hint about --remplacer appears only when the obstacle is a file or a link. For any
        // other obstacle the reason stands alone.
        if (ecrite.echec) {
            return echec("impossible d'écrire " + systeme::nom_entre_guillemets(cible->montre) + " : " + *ecrite.echec +
                         (ecrite.remplacable == dossier::obstacle::fichier ? " ; --remplacer le remplace"
                          : ecrite.remplacable == dossier::obstacle::lien
                              ? " ; --remplacer remplace le lien lui-même, pas ce qu'il désigne"
                              : ""));
        }
        // In a common folder the series is opened to the group. Elsewhere, a problem file left by
        // an earlier run may now be out of date.
        if (cible->commun) {
            dossier::rendre_partageable(*cible->ouvert, cible->nom);
        } else {
            retirer_les_problemes_du_texte(*cible->ouvert, cible->nom, mots);
        }
        for (const std::string& remarque : ecrite.remarques) {
            erreurs_ << programme << " : " << remarque << "\n";
        }
        // Only a warning: the series is written and the status stays a success. It concerns mainly
        // a SERIE given by hand, since a name drawn from the text is refused earlier when it will
        // not do.
        if (const std::optional<std::string> cache = nom_cache_dit(cible->montre)) {
            erreurs_ << programme << " : attention, " << *cache << " : Changer de série ne la proposera pas\n";
        }
        // Kept in a string because it is said again on the error stream when the output cannot
        // take it.
        const std::string faite_ecrite = systeme::nom_entre_guillemets(cible->montre) +
                                         " écrite : " + listes::compter(faite.nombre_mots, "mot", "mots");
        // The series is there: a closed output changes nothing to that.
        if (!(sortie_ << faite_ecrite << "\n" << std::flush)) {
            erreurs_ << programme << " : impossible d'écrire la sortie ; " << faite_ecrite << "\n";
        }
        return statut_succes;
    }

    int verifier_listes(const appel& a) {
        if (!a.options.empty()) {
            return usage("option inconnue " + systeme::nom_entre_guillemets(a.options.front()) + " pour verifier");
        }
        if (a.fichiers.empty()) {
            return usage("verifier attend au moins une liste");
        }
        // A bad list does not stop the loop: all are checked and told, and one that is not in
        // order is enough to make the status a failure.
        bool tout_en_ordre = true;
        for (const std::string& liste : a.fichiers) {
            const listes::verification v = listes::verifier(liste);
            for (const std::string& ligne : v.lignes) {
                sortie_ << systeme::nom_montre(liste) << " : " << ligne << "\n";
            }
            tout_en_ordre = tout_en_ordre && v.en_ordre;
        }
        return tout_en_ordre ? statut_succes : statut_probleme;
    }

    // Works on the given folder, which must exist, and prints only once the register is saved. The
    // texts are made by the same faire_les_textes whatever the folder.
    int mettre_a_jour_dossier(const appel& a) {
        if (!a.options.empty()) {
            return usage("option inconnue " + systeme::nom_entre_guillemets(a.options.front()) + " pour mettre-a-jour");
        }
        if (a.fichiers.size() != 1) {
            return usage("mettre-a-jour attend un seul dossier");
        }
        const std::optional<dossier::dossier_ouvert> d = dossier::dossier_ouvert::ouvrir(a.fichiers[0]);
        if (!d) {
            return echec("impossible de lire le dossier " + systeme::nom_entre_guillemets(a.fichiers[0]) + " : " +
                         systeme::raison(errno));
        }
        // v keeps the lock until the method returns, so the register is loaded, changed and saved
        // without another holder of the lock coming in between.
        const dossier::verrouillage v = dossier::verrouiller(*d);
        if (!v.tenu) {
            return echec(v.echec);
        }
        dossier::registre r = dossier::registre::charger(*d);
        dossier::preparation p;
        dossier::faire_les_textes(*d, r, p);
        // Done after the texts, which work on the same register, and before the save, so that what
        // is written to disk is the register as this call leaves it.
        r.garder_seulement_les_noms_notes();
        r.enregistrer(*d);
        for (const std::string& faite : p.faites) {
            sortie_ << faite << "\n";
        }
        // Notes are told on the error stream but do not change the status; only problems do.
        for (const std::string& ligne : p.notes) {
            erreurs_ << programme << " : " << ligne << "\n";
        }
        for (const std::string& probleme : p.problemes) {
            erreurs_ << programme << " : " << probleme << "\n";
        }
        return p.problemes.empty() ? statut_succes : statut_probleme;
    }

    // Puts back the named series one after the other. The folder is created if need be, and the
    // lock is held from before the register is loaded until after it is saved.
    int remettre_series(const appel& a, const lanceur::jeu_installe& jeu) {
        if (!a.options.empty()) {
            return usage("option inconnue " + systeme::nom_entre_guillemets(a.options.front()) + " pour remettre");
        }
        if (a.fichiers.empty()) {
            return usage("remettre attend au moins une série livrée avec le jeu");
        }
        const std::optional<std::string> chemin = dossier::dossier_des_series();
        if (!chemin) {
            return echec(std::string(dossier::pas_de_dossier_des_series));
        }
        dossier::dossier_ouvert::ouverture ouverture = dossier::dossier_ouvert::ouvrir_ou_creer(*chemin);
        if (!ouverture.ouvert) {
            return echec("le dossier des séries " + systeme::nom_entre_guillemets(*chemin) +
                         " est inutilisable : " + ouverture.echec);
        }
        const dossier::dossier_ouvert& d = *ouverture.ouvert;
        const dossier::verrouillage v = dossier::verrouiller(d);
        if (!v.tenu) {
            return echec(v.echec);
        }
        dossier::registre r = dossier::registre::charger(d);
        const dossier::series_communes communes = dossier::trouver_series_communes();
        bool tout = true;
        for (const std::string& nom : a.fichiers) {
            // A common series is tried first. Not done and no message means that the name is not
            // its concern, and the shipped series are tried; not done with a message is a refusal,
            // and it stands.
            dossier::changement_livree c = remettre_serie_commune(d, r, communes, nom);
            if (!c.fait && c.message.empty()) {
                c = remettre_serie_livree(d, r, jeu.livrees, nom);
            }
            (c.fait ? sortie_ : erreurs_) << (c.fait ? "" : std::string(programme) + " : ") << c.message << "\n";
            // One name that fails does not stop the next ones, but the status remembers it.
            tout = tout && c.fait;
        }
        // Saved even when some names failed, so that those put back are still recorded.
        r.enregistrer(d);
        return tout ? statut_succes : statut_probleme;
    }

    // The list's words as lire reads them; nothing once why not is said.
    std::optional<listes::mots_lus> lire_la_liste(const std::string& liste) {
        listes::mots_lus lus = listes::lire_mots(liste);
        // Two failures are told apart: no text at all, explained by refus, and a file that was
        // read but is not a series, explained by pas_une_serie.
        if (!lus.texte) {
            echec("impossible de lire " + systeme::nom_entre_guillemets(liste) + " : " + listes::raison(lus.refus));
            return std::nullopt;
        }
        if (!lus.pas_une_serie.empty()) {
            echec("impossible de lire " + systeme::nom_entre_guillemets(liste) + " : " + lus.pas_une_serie);
            return std::nullopt;
        }
        return lus;
    }
    // Each record of the list the game would not take, said.
    void dire_les_refus(const std::string& liste, const listes::mots_lus& lus) {
        for (const std::string& refus : lus.enregistrements_refuses) {
            erreurs_ << programme << " : " << systeme::nom_entre_guillemets(liste) << ", " << refus << "\n";
        }
    }

    // Prints the words that can be read even when some records are refused. The refusals go to the
    // error stream and make the status a failure, so a script can still tell the output is
    // partial.
    int lire_liste(const appel& a) {
        if (!a.options.empty()) {
            return usage("option inconnue " + systeme::nom_entre_guillemets(a.options.front()) + " pour lire");
        }
        if (a.fichiers.size() != 1) {
            return usage("lire attend une seule liste");
        }
        const std::string& liste = a.fichiers[0];
        const std::optional<listes::mots_lus> lus = lire_la_liste(liste);
        if (!lus) {
            return statut_probleme;
        }
        // An empty file is told but is not a failure in itself: with no refused record the status
        // is still a success.
        if (lus->vide) {
            erreurs_ << programme << " : " << systeme::nom_entre_guillemets(liste)
                     << " est vide : une série sans aucun mot\n";
        }
        sortie_ << *lus->texte;
        dire_les_refus(liste, *lus);
        return lus->enregistrements_refuses.empty() ? statut_succes : statut_probleme;
    }

    // All that can be refused is refused before the output file is created: the options, the list,
    // its records, and a control character in a word.
    int exporter_liste(const appel& a) {
        if (!a.options.empty()) {
            return usage("option inconnue " + systeme::nom_entre_guillemets(a.options.front()) + " pour exporter");
        }
        if (a.fichiers.size() != 2) {
            return usage("exporter attend une liste et le vocabulaire à écrire");
        }
        const std::string& liste = a.fichiers[0];
        const std::string& sortie = a.fichiers[1];
        const std::optional<listes::mots_lus> lus = lire_la_liste(liste);
        if (!lus) {
            return statut_probleme;
        }
        // A word the game would not show is not exported either: the vocabulary is the series as played.
        if (!lus->enregistrements_refuses.empty()) {
            dire_les_refus(liste, *lus);
            return echec(systeme::nom_entre_guillemets(sortie) + " n'est pas écrit");
        }
        // Cuts the text back into words, copied out of it. "CHAT\nCHIEN\n" gives CHAT at the break
        // in position 4, then CHIEN, and the empty rest ends the loop. A last line without a break
        // is taken whole, since substr accepts npos as a length.
        std::vector<std::string> mots;
        std::string_view reste = *lus->texte;
        while (!reste.empty()) {
            const std::size_t fin = reste.find('\n');
            mots.emplace_back(reste.substr(0, fin));
            reste = fin == std::string_view::npos ? std::string_view{} : reste.substr(fin + 1);
        }
        // The title is the file's name without its folders: "dd/ANIMAUX" gives "ANIMAUX".
        const std::optional<std::string> xml =
            listes::vocabulaire_exporte(std::filesystem::path(liste).filename().string(), mots);
        if (!xml) {
            return echec("un mot de " + systeme::nom_entre_guillemets(liste) + " tient un caractère de contrôle");
        }
        // Never over another file, never through a link: what is there stays.
        const int fd = ::open(sortie.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            // Copied at once, because the calls that build the message may change errno.
            const int erreur = errno;
            return echec("impossible d'écrire " + systeme::nom_entre_guillemets(sortie) + " : " +
                         (erreur == EEXIST ? std::string("il existe déjà") : systeme::raison(erreur)));
        }
        // A view on what is still to be written, moved forward by what each write took, since
        // write may accept only a part.
        std::string_view a_ecrire = *xml;
        int erreur = 0;
        while (!a_ecrire.empty()) {
            const ssize_t ecrits = ::write(fd, a_ecrire.data(), a_ecrire.size());
            // Interrupted by a signal before anything was written: the same bytes are tried again.
            if (ecrits < 0 && errno == EINTR) {
                continue;
            }
            // A write of zero bytes counts as an input/output error; going on would repeat it
            // without end.
            if (ecrits <= 0) {
                erreur = ecrits < 0 ? errno : EIO;
                break;
            }
            a_ecrire.remove_prefix(static_cast<std::size_t>(ecrits));
        }
        // close comes first in the condition so that it runs in every case. Its error counts,
        // because some file systems report a failed write only then, but it does not hide an
        // earlier one. EINTR is let through: on Linux the descriptor is already released.
        if (::close(fd) != 0 && erreur == 0 && errno != EINTR) {
            erreur = errno;
        }
        if (erreur != 0) {
            // Made by this command a moment ago: half a vocabulary would pass for a whole one.
            ::unlink(sortie.c_str());
            return echec("impossible d'écrire " + systeme::nom_entre_guillemets(sortie) + " : " +
                         systeme::raison(erreur));
        }
        sortie_ << systeme::nom_entre_guillemets(sortie)
                << " écrit : " << listes::compter(static_cast<long>(mots.size()), "mot", "mots") << "\n";
        return statut_succes;
    }

    // What the command printed is its result: an output that cannot take it is a failure.
    int sortie_ecrite(int statut) {
        // The flush pushes out what is still buffered, so that a full disk or a closed pipe shows
        // here, while the status can still change.
        if (!(sortie_ << std::flush)) {
            return echec("impossible d'écrire la sortie");
        }
        return statut;
    }

private:
    // Both off means accents are changed and an existing series is left alone.
    struct options_fabriquer {
        bool strict = false;
        bool remplacer = false;
    };
    // Gives nothing once usage has told the mistake. Options are looked at before the number of
    // files, so an unknown option is the one told when both are wrong. On success there are one or
    // two files, which fabriquer_serie relies on when it reads the first.
    std::optional<options_fabriquer> lire_options(const appel& a) {
        options_fabriquer options;
        for (const std::string& option : a.options) {
            if (option == "--strict") {
                options.strict = true;
            } else if (option == "--remplacer") {
                options.remplacer = true;
            } else if (option != "--sans-accents") {
                // --sans-accents is what fabriquer does anyway; it stays for the scripts that give it.
                usage("option inconnue " + systeme::nom_entre_guillemets(option) + " pour fabriquer");
                return std::nullopt;
            }
        }
        if (a.fichiers.empty() || a.fichiers.size() > 2) {
            usage("fabriquer attend un fichier de mots, et une série s'il le faut");
            return std::nullopt;
        }
        return options;
    }

    // Where the series goes: a directory, opened once, and a name in it.
    struct cible_serie {
        // The series as the user reads it.
        std::string montre;
        // With nom, the two halves of the target: the folder is opened by this path once, and the
        // series is then reached by name inside it.
        std::string chemin_dossier;
        std::string nom;
        // The series folder, made when the list is about to be written and locked while it is.
        bool dossier_des_series = false;
        // Empty until ouvrir_le_dossier succeeds; everything that reads it must come after.
        std::optional<dossier::dossier_ouvert> ouvert;
        // Kept here so that the lock lasts as long as the target, up to the end of
        // fabriquer_serie. Declared after ouvert, it is destroyed before it. Stays empty for an
        // ordinary folder given by hand, which is not locked.
        std::optional<dossier::verrou> tenu;
        // A common folder: written under its lock, the series left for its group to change.
        bool commun = false;
    };
    // Cuts at the last slash: "animaux" gives "." and "animaux", "/animaux" gives "/" and
    // "animaux", "dd/animaux" gives "dd" and "animaux". It never fails; the optional only matches
    // the type of cible_du_dossier.
    static std::optional<cible_serie> cible_donnee(const std::string& serie) {
        const std::size_t barre = serie.find_last_of('/');
        cible_serie c;
        c.montre = serie;
        c.chemin_dossier = barre == std::string::npos ? "." : barre == 0 ? "/" : serie.substr(0, barre);
        c.nom = barre == std::string::npos ? serie : serie.substr(barre + 1);
        if (c.nom.empty()) {
            // "dd/" names the directory itself, refused as one when the list is written.
            c.nom = ".";
        }
        return c;
    }
    // Only works out the names: the folder is not created here, so a text that turns out to have
    // problems does not leave an empty folder behind.
    std::optional<cible_serie> cible_du_dossier(const std::string& mots) {
        const dossier::nom_serie nom = dossier::nom_depuis_texte(mots);
        if (!nom.refus.empty()) {
            echec(systeme::nom_entre_guillemets(mots) + " ne peut pas nommer une série : " + nom.refus +
                  " et Changer de série ne la proposerait pas ; donnez la série à écrire");
            return std::nullopt;
        }
        const std::optional<std::string> dossier_series = dossier::dossier_des_series();
        if (!dossier_series) {
            echec(std::string(dossier::pas_de_dossier_des_series));
            return std::nullopt;
        }
        cible_serie c;
        c.montre = *dossier_series + "/" + nom.nom;
        c.chemin_dossier = *dossier_series;
        c.nom = nom.nom;
        c.dossier_des_series = true;
        return c;
    }
    // The player's series folder is created if missing and locked at once. A folder given by hand
    // must already exist, and whether it needs a lock is left to prendre_le_dossier_commun.
    bool ouvrir_le_dossier(cible_serie& c) {
        if (!c.dossier_des_series) {
            c.ouvert = dossier::dossier_ouvert::ouvrir(c.chemin_dossier);
            if (!c.ouvert) {
                echec("impossible d'écrire " + systeme::nom_entre_guillemets(c.montre) + " : " +
                      systeme::raison(errno));
                return false;
            }
            return true;
        }
        dossier::dossier_ouvert::ouverture ouverture = dossier::dossier_ouvert::ouvrir_ou_creer(c.chemin_dossier);
        if (!ouverture.ouvert) {
            echec(dossier::dossier_des_series_refuse(c.chemin_dossier, ouverture));
            return false;
        }
        // Moved into the target before the lock is taken, so the folder that is locked is the very
        // one the list is written in.
        c.ouvert = std::move(ouverture.ouvert);
        dossier::verrouillage v = dossier::verrouiller(*c.ouvert);
        if (!v.tenu) {
            echec("impossible d'écrire " + systeme::nom_entre_guillemets(c.montre) + " : " + v.echec);
            return false;
        }
        c.tenu = std::move(v.tenu);
        return true;
    }

    // A series given in a common folder is written under that folder's lock, or not by a pupil.
    bool prendre_le_dossier_commun(cible_serie& c) {
        // This folder was locked when it was opened, and is not treated as a common one.
        if (c.dossier_des_series) {
            return true;
        }
        // Looked up from the opened folder and not from the path typed. Finding none is the
        // ordinary case and not an error: the series is then written without a lock.
        std::optional<dossier::dossier_commun> commun = dossier::dossier_commun_de(*c.ouvert);
        if (!commun) {
            return true;
        }
        // Refused before trying the lock, with a message that names who can write there, which a
        // bare permission error would not tell.
        if (!commun->modifiable) {
            echec("impossible d'écrire " + systeme::nom_entre_guillemets(c.montre) + " : " +
                  systeme::nom_entre_guillemets(commun->chemin) +
                  " est un dossier commun où vous ne pouvez pas écrire ; " +
                  dossier::qui_peut_ecrire(commun->proprietes) + " le peuvent");
            return false;
        }
        dossier::verrouillage v = dossier::verrouiller_dossier_commun(*commun->ouvert);
        if (!v.tenu) {
            echec("impossible d'écrire " + systeme::nom_entre_guillemets(c.montre) + " : " + v.echec);
            return false;
        }
        // The lock has to be moved out of v, which ends with this method, while the list is
        // written only after it returns.
        c.tenu = std::move(v.tenu);
        // Set only once the lock is held; fabriquer_serie reads it to decide whether the written
        // series is opened to the group.
        c.commun = true;
        return true;
    }

    // faite.problemes holds the details up to the limit and nombre_problemes the full count. The
    // difference is told as one line, and the closing message gives the full count.
    int dire_les_problemes(const std::string& mots, const std::string& serie, const listes::fabrication& faite) {
        const std::string nom = systeme::nom_montre(mots);
        for (const listes::probleme& p : faite.problemes) {
            erreurs_ << situer(nom, p) << "\n";
        }
        if (faite.nombre_problemes > listes::problemes_montres) {
            erreurs_ << nom << " : " << listes::autres_problemes(faite.nombre_problemes - listes::problemes_montres)
                     << "\n";
        }
        return echec(listes::compter(faite.nombre_problemes, "problème", "problèmes") + " : " +
                     systeme::nom_entre_guillemets(serie) + " n'est pas écrite");
    }

    // The series made from NOM.txt beside it: that text's problem file, the tool's, is out of date.
    static void retirer_les_problemes_du_texte(const dossier::dossier_ouvert& d, const std::string& serie,
                                               const std::string& mots) {
        // The name alone is not enough: a text of the same name in another folder must not remove
        // this one's problem file. The identities of the two files are compared, so a different
        // spelling of the path still matches.
        const std::optional<struct stat> etat_texte = d.etat(dossier::nom_du_texte(serie));
        if (etat_texte && systeme::identite(*etat_texte) == systeme::identite(mots)) {
            dossier::retirer_les_problemes(d, serie);
        }
    }

    // Why the chooser will not offer this series, if it will not.
    static std::optional<std::string> nom_cache_dit(const std::string& serie) {
        // Only the last part of the path is judged, since a dot in a folder's name says nothing of
        // the series.
        const std::optional<systeme::defaut_de_nom> defaut =
            systeme::defaut_du_nom(std::filesystem::path(serie).filename().string());
        if (!defaut) {
            return std::nullopt;
        }
        if (*defaut == systeme::defaut_de_nom::vide) {
            // A name ending in a slash is a directory, refused before this.
            return std::nullopt;
        }
        return systeme::defaut_dit(*defaut, systeme::porteur_du_defaut::nom_donne, serie);
    }
};

}  // namespace

// For a command that is badly written: the message, then a pointer to the help. The status is
// returned so that a caller can end with it in one statement.
int paroles::usage(const std::string& message) {
    erreurs_ << programme << " : " << message << "\n"
             << "Essayez « " << programme << " --help ».\n";
    return statut_usage;
}

// For a command that is well written but could not be done. Helpers that return a bool or an
// optional call it for its message and drop the status.
int paroles::echec(const std::string& message) {
    erreurs_ << programme << " : " << message << "\n";
    return statut_probleme;
}

// The order of the tests is part of the behaviour: no argument at all, then preparer, then the
// help, and only then the sorting of the options.
int executer(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs,
             const lanceur::jeu_installe& jeu) {
    execution e(sortie, erreurs);
    if (arguments.empty()) {
        return e.usage("commande manquante");
    }
    // What follows is the game's command line, --help included.
    if (arguments.front() == "preparer") {
        // One "--" right after the command is dropped and the rest is passed on untouched:
        // "preparer -- --help" gives the game "--help", and a second "--" would reach it too.
        const auto debut = arguments.size() > 1 && arguments[1] == "--" ? arguments.begin() + 2 : arguments.begin() + 1;
        return lanceur::demarrer(jeu, std::vector<std::string>(debut, arguments.end()), sortie, erreurs);
    }
    // Help is looked for only before the first "--", so "lire -- --help" reads a list of that
    // name. Anywhere before it, help wins over the command: "fabriquer MOTS.txt --help" makes
    // nothing.
    const auto fin_des_options = std::find(arguments.begin(), arguments.end(), "--");
    if (std::any_of(arguments.begin(), fin_des_options,
                    [](const std::string& a) { return a == "--help" || a == "-h"; })) {
        sortie << aide;
        return e.sortie_ecrite(statut_succes);
    }
    const appel a = decouper(arguments);
    if (a.commande == "fabriquer") {
        // Returned without sortie_ecrite: by then the series exists, and the method flushes the
        // output itself and keeps its success when that fails.
        return e.fabriquer_serie(a);
    }
    if (a.commande == "verifier") {
        // The method runs first and its status is kept only if the output took all it printed.
        return e.sortie_ecrite(e.verifier_listes(a));
    }
    if (a.commande == "lire") {
        return e.sortie_ecrite(e.lire_liste(a));
    }
    if (a.commande == "exporter") {
        return e.sortie_ecrite(e.exporter_liste(a));
    }
    if (a.commande == "mettre-a-jour") {
        return e.mettre_a_jour_dossier(a);
    }
    if (a.commande == "remettre") {
        return e.sortie_ecrite(e.remettre_series(a, jeu));
    }
    if (a.commande == "commun") {
        // Given the raw arguments after the command's name, and not the sorted ones, since
        // --groupe takes a value that decouper would file among the files.
        return e.sortie_ecrite(
            commun(std::vector<std::string>(arguments.begin() + 1, arguments.end()), sortie, erreurs));
    }
    return e.usage("commande inconnue " + systeme::nom_entre_guillemets(a.commande));
}

}  // namespace tagrol::outil
