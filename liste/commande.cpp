// The command line of tagrol-liste: the command, its options and files, and the exit status.
#include "commande.h"

#include <algorithm>
#include <filesystem>
#include <optional>

#include "affichage.h"
#include "disque.h"
#include "dossier_series.h"
#include "ecriture.h"
#include "fabrication.h"
#include "identite_fichier.h"
#include "installation.h"
#include "lecture.h"
#include "mise_a_jour.h"
#include "nom_de_serie.h"
#include "verification.h"

namespace tagrol::outil {

namespace {

// Turns the arguments of tagrol-liste into one of four commands and an exit status. executer
// handles a missing command and the help, then decouper sorts the rest into options and files
// without judging them, and the chosen method of execution checks them before doing its work.
// Results go to one stream and complaints to the other, both shared by the methods through
// references. The reading and checking commands also pass through sortie_ecrite, because their
// printed text is the result itself.
constexpr std::string_view programme = installation::outil;

// The limits, option names and exit codes are written out by hand here, so a change to any of them
// elsewhere has to be repeated in this text.
constexpr std::string_view aide =
    "Usage : tagrol-liste COMMANDE ...\n"
    "Fabrique et vérifie les séries du Jeu du tagrol.\n"
    "\n"
    "  tagrol-liste fabriquer [--sans-accents] [--remplacer] MOTS.txt [SERIE]\n"
    "      Fait la série SERIE du fichier MOTS.txt : du texte UTF-8, un mot ou une\n"
    "      expression par ligne. Les lignes vides et celles qui commencent par #\n"
    "      sont ignorées, les espaces autour d'un mot aussi ; a à z deviennent A à Z\n"
    "      et l'apostrophe ’ devient '. Un mot tient en 19 caractères au plus,\n"
    "      parmi A à Z, l'espace, l'apostrophe et le trait d'union ; une série tient\n"
    "      200 mots au plus. Chaque problème est dit avec sa ligne, et rien n'est\n"
    "      écrit tant qu'il en reste un.\n"
    "      --sans-accents  une lettre accentuée devient sa lettre de base (É → E, Œ → OE)\n"
    "      Sans SERIE, la série va dans le dossier des séries du joueur, créé au\n"
    "      besoin : jeu-du-tagrol/series sous XDG_DATA_HOME, ou sinon sous\n"
    "      ~/.local/share ; elle prend le nom du fichier sans son .txt final.\n"
    "      --remplacer     remplace SERIE si elle existe déjà (un lien est remplacé,\n"
    "                      jamais suivi)\n"
    "  tagrol-liste mettre-a-jour DOSSIER\n"
    "      Fait de chaque NOM.txt de DOSSIER la série NOM, comme fabriquer avec\n"
    "      --sans-accents, quand NOM manque, est plus ancienne que le texte ou est un\n"
    "      lien du lanceur. Un texte qui a un problème laisse NOM.problemes.txt, avec\n"
    "      chaque problème et sa ligne, retiré une fois le texte corrigé. Le lanceur\n"
    "      jeu-du-tagrol le fait dans le dossier des séries à chaque démarrage.\n"
    "  tagrol-liste verifier LISTE...\n"
    "      Dit, pour chaque liste, ce que le jeu en fera et ce qui ne va pas.\n"
    "  tagrol-liste lire LISTE\n"
    "      Écrit les mots de LISTE tels que le jeu les voit, un par ligne, en UTF-8.\n"
    "  tagrol-liste --help\n"
    "      Affiche cette aide.\n"
    "\n"
    "Le jeu ne propose dans Changer de série que les fichiers sans point dans leur nom.\n"
    "Code de sortie : 0 si tout va bien, 1 si une liste ou un fichier a un problème,\n"
    "2 si la commande est mal écrite.\n";

// A command line split by shape only: the command may be unknown and the options may not suit it
// until a method of execution has looked at them.
struct appel {
    std::string commande;
    std::vector<std::string> options;
    std::vector<std::string> fichiers;
};

// Needs at least one argument, since the first is taken as the command whatever it looks like. For
// example, "fabriquer --remplacer -- -a.txt" gives the option --remplacer and the file -a.txt.
appel decouper(const std::vector<std::string>& arguments) {
    appel a;
    a.commande = arguments.front();
    bool fin_des_options = false;
    for (auto it = arguments.begin() + 1; it != arguments.end(); ++it) {
        // Only the first "--" is swallowed; a second one is kept as a file name.
        if (!fin_des_options && *it == "--") {
            // A lone "-" has size 1 and so falls through to the files.
            fin_des_options = true;
        } else if (!fin_des_options && it->size() > 1 && it->front() == '-') {
            a.options.push_back(*it);
        } else {
            a.fichiers.push_back(*it);
        }
    }
    return a;
}

// Holds references to the two streams, which must outlive it. Its public methods return the exit
// status directly, so a caller can end with "return usage(...)" or "return echec(...)".
class execution {
public:
    execution(std::ostream& sortie, std::ostream& erreurs) : sortie_(sortie), erreurs_(erreurs) {}

    int usage(const std::string& message) {
        erreurs_ << programme << " : " << message << "\n"
                 << "Essayez « " << programme << " --help ».\n";
        return statut_usage;
    }

    int echec(const std::string& message) {
        erreurs_ << programme << " : " << message << "\n";
        return statut_probleme;
    }

    // The steps run from the cheapest refusal to the write: options, file count, series name,
    // words, then disk. The folder and the series are touched only once the words have no problem
    // left, which is what the help promises.
    int fabriquer_serie(const appel& a) {
        bool sans_accents = false;
        bool remplacer = false;
        for (const std::string& option : a.options) {
            if (option == "--sans-accents") {
                sans_accents = true;
            } else if (option == "--remplacer") {
                remplacer = true;
            } else {
                // An unknown option stops the command before any file is read. Repeating a known
                // one changes nothing.
                return usage("option inconnue " + nom_entre_guillemets(option) + " pour fabriquer");
            }
        }
        if (a.fichiers.empty() || a.fichiers.size() > 2) {
            return usage("fabriquer attend un fichier de mots, et une série s'il le faut");
        }
        const std::string& mots = a.fichiers[0];
        // Without a series, the player's series folder, made when the list is written.
        std::optional<std::string> dossier_series;
        std::string serie;
        if (a.fichiers.size() == 2) {
            serie = a.fichiers[1];
        } else {
            // The series name comes from the words file, so a name that cannot serve is refused
            // here. When the player names the series explicitly, the same kind of defect only
            // earns a warning after the write.
            const nom_serie nom = nom_depuis_texte(mots);
            if (!nom.refus.empty()) {
                return echec(nom_entre_guillemets(mots) + " ne peut pas nommer une série : " + nom.refus +
                             " et Changer de série ne la proposerait pas ; donnez la série à écrire");
            }
            dossier_series = dossier_des_series();
            if (!dossier_series) {
                return echec("ni XDG_DATA_HOME ni HOME n'est un chemin absolu : pas de dossier des séries");
            }
            // The path is only composed at this point; the folder may not exist yet.
            serie = *dossier_series + "/" + nom.nom;
        }

        const texte_lu lu = lire_texte(mots);
        if (!lu.echec.empty()) {
            return echec("impossible de lire " + nom_entre_guillemets(mots) + " : " + lu.echec);
        }
        // Replacing the words file by its own list would lose the words.
        if (meme_fichier(mots, serie)) {
            return echec(nom_entre_guillemets(serie) + " est le fichier de mots lui-même");
        }
        // nombre_problemes is the full count, while the lines shown are limited to
        // problemes_montres. With 23 problems and a limit of 20, the extra line announces 23 - 20
        // = 3 others and the final message still says 23.
        const fabrication faite = fabriquer(lu.octets, sans_accents, problemes_montres);
        if (faite.nombre_problemes > 0) {
            const std::string nom = nom_montre(mots);
            for (const probleme& p : faite.problemes) {
                erreurs_ << situer(nom, p) << "\n";
            }
            if (faite.nombre_problemes > problemes_montres) {
                erreurs_ << nom << " : " << autres_problemes(faite.nombre_problemes - problemes_montres) << "\n";
            }
            return echec(compter(faite.nombre_problemes, "problème", "problèmes") + " : " +
                         nom_entre_guillemets(serie) + " n'est pas écrite");
        }
        // Set only when no series was named, so the parent directory of an explicit SERIE is not
        // created here.
        if (dossier_series) {
            std::error_code erreur;
            std::filesystem::create_directories(*dossier_series, erreur);
            // The error code decides, not the returned value: create_directories also returns
            // false when the folder is already there.
            if (erreur) {
                return echec("impossible de créer le dossier des séries " + nom_entre_guillemets(*dossier_series) +
                             " : " + raison(erreur.value()));
            }
        }
        // Without --remplacer an existing series is refused rather than overwritten.
        const ecriture ecrite =
            ecrire_liste(serie, faite.contenu, remplacer ? si_existante::remplacer : si_existante::refuser);
        if (ecrite.echec) {
            return echec("impossible d'écrire " + nom_entre_guillemets(serie) + " : " + *ecrite.echec);
        }
        // Remarks accompany a write that succeeded, so they leave the exit status alone.
        for (const std::string& remarque : ecrite.remarques) {
            erreurs_ << programme << " : " << remarque << "\n";
        }
        // The series is already written, so a name the chooser will not offer is a warning and the
        // status stays a success.
        if (const std::optional<std::string> cache = nom_cache_dit(serie)) {
            erreurs_ << programme << " : attention, " << *cache << " : Changer de série ne la proposera pas\n";
        }
        // Kept as a string because the same sentence goes to the error stream if the output cannot
        // take it.
        const std::string faite_ecrite =
            nom_entre_guillemets(serie) + " écrite : " + compter(faite.nombre_mots, "mot", "mots");
        // The series is there: a closed output changes nothing to that.
        if (!(sortie_ << faite_ecrite << "\n" << std::flush)) {
            erreurs_ << programme << " : impossible d'écrire la sortie ; " << faite_ecrite << "\n";
        }
        return statut_succes;
    }

    // Each list is checked even after one has failed: with a good, a bad and a good list, all
    // three are reported and the status is statut_probleme.
    int verifier_listes(const appel& a) {
        if (!a.options.empty()) {
            return usage("option inconnue " + nom_entre_guillemets(a.options.front()) + " pour verifier");
        }
        if (a.fichiers.empty()) {
            return usage("verifier attend au moins une liste");
        }
        bool tout_en_ordre = true;
        for (const std::string& liste : a.fichiers) {
            const verification v = verifier(liste);
            for (const std::string& ligne : v.lignes) {
                sortie_ << nom_montre(liste) << " : " << ligne << "\n";
            }
            // verifier has already run by this line, so the short circuit skips no list; once
            // false, the flag stays false.
            tout_en_ordre = tout_en_ordre && v.en_ordre;
        }
        return tout_en_ordre ? statut_succes : statut_probleme;
    }

    int mettre_a_jour_dossier(const appel& a) {
        if (!a.options.empty()) {
            return usage("option inconnue " + nom_entre_guillemets(a.options.front()) + " pour mettre-a-jour");
        }
        if (a.fichiers.size() != 1) {
            return usage("mettre-a-jour attend un seul dossier");
        }
        return mettre_a_jour(a.fichiers[0], sortie_, erreurs_) ? statut_succes : statut_probleme;
    }

    // A list that cannot be read, or is not a series, prints no words and fails. Otherwise the
    // readable words are printed, and refused records turn the status into a problem without
    // holding back the rest.
    int lire_liste(const appel& a) {
        if (!a.options.empty()) {
            return usage("option inconnue " + nom_entre_guillemets(a.options.front()) + " pour lire");
        }
        if (a.fichiers.size() != 1) {
            return usage("lire attend une seule liste");
        }
        const std::string& liste = a.fichiers[0];
        const mots_lus lus = lire_mots(liste);
        // refus is consulted only when there is no text.
        if (!lus.texte) {
            return echec("impossible de lire " + nom_entre_guillemets(liste) + " : " + raison(lus.refus));
        }
        if (!lus.pas_une_serie.empty()) {
            return echec("impossible de lire " + nom_entre_guillemets(liste) + " : " + lus.pas_une_serie);
        }
        // An empty list is worth a message but is not a failure by itself.
        if (lus.vide) {
            erreurs_ << programme << " : " << nom_entre_guillemets(liste) << " est vide : une série sans aucun mot\n";
        }
        sortie_ << *lus.texte;
        for (const std::string& refus : lus.enregistrements_refuses) {
            erreurs_ << programme << " : " << nom_entre_guillemets(liste) << ", " << refus << "\n";
        }
        return lus.enregistrements_refuses.empty() ? statut_succes : statut_probleme;
    }

    // What the command printed is its result: an output that cannot take it is a failure.
    int sortie_ecrite(int statut) {
        // The flush forces buffered text out, so a full disk or a closed pipe shows up before the
        // status is chosen. A failure here replaces the status received, even a success.
        if (!(sortie_ << std::flush)) {
            return echec("impossible d'écrire la sortie");
        }
        return statut;
    }

private:
    // Why the chooser will not offer this series, if it will not.
    static std::optional<std::string> nom_cache_dit(const std::string& serie) {
        // Only the last component is judged: "/a.b/serie" is examined as "serie", so a dot in a
        // directory's name does not matter.
        const std::optional<defaut_de_nom> defaut = defaut_du_nom(std::filesystem::path(serie).filename().string());
        if (!defaut) {
            return std::nullopt;
        }
        switch (*defaut) {
            case defaut_de_nom::vide:
                // A name ending in a slash is a directory, refused before this.
                return std::nullopt;
            case defaut_de_nom::point:
                return nom_entre_guillemets(serie) + " a un point dans son nom";
            case defaut_de_nom::pas_utf8:
                return "le nom de " + nom_entre_guillemets(serie) + " n'est pas de l'UTF-8";
            case defaut_de_nom::marque_d_ordre:
                return "le nom de " + nom_entre_guillemets(serie) +
                       " commence par une marque d'ordre des octets (U+FEFF)";
        }
        return std::nullopt;
    }

    std::ostream& sortie_;
    std::ostream& erreurs_;
};

}  // namespace

// Returns the process's exit status and writes only to the streams it is given. Help takes
// precedence over any mistake in the command, as it is looked for before the arguments are split.
int executer(const std::vector<std::string>& arguments, std::ostream& sortie, std::ostream& erreurs) {
    execution e(sortie, erreurs);
    // decouper reads the first argument unconditionally, so the empty case has to end here.
    if (arguments.empty()) {
        return e.usage("commande manquante");
    }
    // Help is recognised only before "--": "lire --help" shows the help, while "lire -- --help"
    // reads a list named --help. With no "--", find returns the end and all arguments are
    // searched.
    const auto fin_des_options = std::find(arguments.begin(), arguments.end(), "--");
    if (std::any_of(arguments.begin(), fin_des_options,
                    [](const std::string& a) { return a == "--help" || a == "-h"; })) {
        sortie << aide;
        return e.sortie_ecrite(statut_succes);
    }
    const appel a = decouper(arguments);
    if (a.commande == "fabriquer") {
        // Not passed through sortie_ecrite: once the series is on disk, an output that fails must
        // not turn the success into a failure.
        return e.fabriquer_serie(a);
    }
    if (a.commande == "verifier") {
        return e.sortie_ecrite(e.verifier_listes(a));
    }
    if (a.commande == "lire") {
        return e.sortie_ecrite(e.lire_liste(a));
    }
    if (a.commande == "mettre-a-jour") {
        return e.mettre_a_jour_dossier(a);
    }
    // Reached by any first argument that matches no command, including an option placed before the
    // command, such as "--remplacer fabriquer".
    return e.usage("commande inconnue " + nom_entre_guillemets(a.commande));
}

}  // namespace tagrol::outil
