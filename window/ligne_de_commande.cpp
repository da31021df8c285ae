// The game's command line: --help and --version answered and a wrong option refused, before any
// display is opened.
#include "ligne_de_commande.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

#include "traduction.h"

namespace tagrol::fenetre {

namespace {

constexpr const char* aide = "Utilisation : " TAGROL_COMMANDE R"( [--help | --version]

Le Jeu du tagrol, un jeu de mots en français du genre du pendu, dans une fenêtre :
découvrez le mot caché en cliquant sur les lettres avant que la potence soit complète.
Il se joue à la souris.

Vos séries vont dans le dossier jeu-du-tagrol/series/ de votre dossier de données
(~/.local/share par défaut) ; « Changer de série » les propose avec celles du jeu.
« jeu-du-tagrol --dossier » ouvre ce dossier dans le gestionnaire de fichiers.

  --help     affiche cette aide
  --version  affiche la version

Le manuel : man 6 jeu-du-tagrol
)";

// The program's name and the arguments with two dashes: the others are Qt's, or nobody's.
QStringList options_du_jeu(int argc, char* argv[]) {
    QStringList options{QStringLiteral(TAGROL_COMMANDE)};
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument.startsWith(QLatin1String("--"))) {
            options.append(argument);
        }
    }
    return options;
}

}  // namespace

std::optional<int> repondre_a_la_ligne_de_commande(int argc, char* argv[]) {
    const QStringList options = options_du_jeu(argc, argv);
    if (options.size() == 1) {
        return std::nullopt;
    }
    QCommandLineParser analyse;
    const QCommandLineOption option_aide(QStringLiteral("help"));
    const QCommandLineOption option_version(QStringLiteral("version"));
    analyse.addOptions({option_aide, option_version});
    if (!analyse.parse(options)) {
        // Qt's message is French only through an application's translator. The game stops here,
        // so this application is the only one.
        int nombre = argc;
        const QCoreApplication application(nombre, argv);
        traduire_qt_en_francais();
        analyse.parse(options);
        std::fprintf(stderr, "%s : %s\nEssayez « %s --help » pour l'aide.\n", TAGROL_COMMANDE,
                     qUtf8Printable(analyse.errorText()), TAGROL_COMMANDE);
        return 2;
    }
    if (analyse.isSet(option_aide)) {
        std::fputs(aide, stdout);
        return 0;
    }
    if (analyse.isSet(option_version)) {
        std::printf("%s %s\n", TAGROL_COMMANDE, TAGROL_VERSION);
        return 0;
    }
    return std::nullopt;
}

}  // namespace tagrol::fenetre
