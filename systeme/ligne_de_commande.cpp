// The game's command line.
#include "ligne_de_commande.h"

#include <vector>

#include "installation.h"
#include "texte.h"

namespace tagrol::systeme::ligne_de_commande {

namespace {

constexpr int statut_reponse = 0;
// Usage errors end with 2, as getopt's programs do.
constexpr int statut_refus = 2;

std::string texte_aide() {
    const std::string commande(installation::commande);
    return "Utilisation : " + commande + R"( [--help | --version]

Le Jeu du tagrol, un jeu de mots en français du genre du pendu, dans une fenêtre :
découvrez le mot caché en cliquant sur les lettres avant que la potence soit complète.
Il se joue à la souris.

Vos séries vont dans le dossier )" +
           std::string(installation::donnees) + R"(/series/ de votre dossier de données
(~/.local/share par défaut) ; « Changer de série » les propose avec celles du jeu.
« )" + commande +
           R"( --dossier » ouvre ce dossier dans le gestionnaire de fichiers.

  -h, --help  affiche cette aide
  --version   affiche la version

Le manuel : man 6 )" +
           commande + "\n";
}

// A name from the command line as it may be printed: bytes that are not UTF-8 become U+FFFD.
std::string lisible(std::string_view nom) {
    return texte::vers_utf8(texte::octets_bruts_remplaces(texte::depuis_utf8(nom)));
}

}  // namespace

// The loop only collects; the order of the tests after it sets the priority: a value given to a
// known option, then unknown options, then help, then version, else play. So "--version --help"
// gives the help, and "--help --foo" is refused whichever comes first.
lecture lire(std::span<const std::string_view> arguments) {
    bool aide = false;
    bool version = false;
    bool reste_simple = false;
    std::vector<std::string_view> inconnues;
    // The last value given to one of the game's options is the one told.
    std::string_view valeur_en_trop;
    for (const std::string_view argument : arguments) {
        // Once "--" has been seen nothing more is read: "-- --help" starts the game.
        if (reste_simple) {
            continue;
        }
        if (argument == "--") {
            reste_simple = true;
            continue;
        }
        if (argument == "-h") {
            aide = true;
            continue;
        }
        if (!argument.starts_with("--")) {
            continue;
        }
        // For "--help=x" the '=' is at 6, so 4 characters are taken: "help". Without '=', npos - 2
        // is still longer than the argument and substr stops at its end. "--=x" gives an empty
        // name, which counts as unknown.
        const std::string_view option = argument.substr(2, argument.find('=') - 2);
        if (option == "help") {
            aide = true;
        } else if (option == "version") {
            version = true;
        } else {
            // Kept without dashes or value, repeats included: "--foo --foo=1" is told as "foo,
            // foo".
            inconnues.push_back(option);
            continue;
        }
        // An empty value counts too: "--help=" is refused. What is kept is the part before '=',
        // dashes included, so it cannot be empty and emptiness can mean that no value was given.
        if (argument.find('=') != std::string_view::npos) {
            valeur_en_trop = argument.substr(0, argument.find('='));
        }
    }
    if (!valeur_en_trop.empty()) {
        return {demande::refus, "Valeur inattendue après \"" + lisible(valeur_en_trop) + "\"."};
    }
    if (inconnues.size() == 1) {
        return {demande::refus, "Option inconnue \"" + lisible(inconnues.front()) + "\"."};
    }
    if (inconnues.size() > 1) {
        std::string liste;
        for (const std::string_view nom : inconnues) {
            liste += (liste.empty() ? "" : ", ") + lisible(nom);
        }
        return {demande::refus, "Options inconnues : " + liste + "."};
    }
    if (aide) {
        return {demande::aide, {}};
    }
    if (version) {
        return {demande::version, {}};
    }
    // The default members stand: jouer, with no error text.
    return {};
}

std::optional<int> repondre(std::span<const std::string_view> arguments, std::ostream& sortie, std::ostream& erreurs) {
    const lecture lue = lire(arguments);
    switch (lue.quoi) {
        case demande::jouer:
            // No status tells the caller to go on and start the game; nothing has been written.
            return std::nullopt;
        case demande::aide:
            sortie << texte_aide() << std::flush;
            return statut_reponse;
        case demande::version:
            sortie << installation::commande << ' ' << installation::version << '\n' << std::flush;
            return statut_reponse;
        case demande::refus:
            // The refusal goes to erreurs alone, so sortie receives nothing.
            erreurs << installation::commande << " : " << lue.erreur << "\nEssayez « " << installation::commande
                    << " --help » pour l'aide.\n"
                    << std::flush;
            return statut_refus;
    }
    // Each enumerator returns above; this covers only a value outside them.
    return std::nullopt;
}

}  // namespace tagrol::systeme::ligne_de_commande
