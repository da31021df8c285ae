// The application object, or one French line instead of Qt's abort when no display can be reached.
#include "application.h"

#include <vector>

#include "sans_affichage.h"

namespace tagrol::commun {

namespace {

// Held while the platform plugin starts: without a display, Qt's own lines would tell the
// player to reinstall the game.
struct message_retenu {
    QtMsgType type;
    QByteArray fichier;
    int ligne;
    QByteArray fonction;
    QByteArray categorie;
    QString texte;
};

struct attente {
    QtMessageHandler precedent = nullptr;
    // The program's name, for the line said without a display.
    std::string_view commande;
    std::vector<message_retenu> retenus;
};

attente& en_attente() {
    static attente a;
    return a;
}

void rendre(const message_retenu& m) {
    const QMessageLogContext contexte(m.fichier.constData(), m.ligne, m.fonction.constData(), m.categorie.constData());
    en_attente().precedent(m.type, contexte, m.texte);
}

void retenir(QtMsgType type, const QMessageLogContext& contexte, const QString& texte) {
    // Qt's last word when no platform plugin could start, the display's among them.
    if (type == QtFatalMsg && texte.contains(QLatin1String("platform plugin"))) {
        systeme::arreter_sans_affichage(en_attente().commande);
    }
    const message_retenu m{type, contexte.file, contexte.line, contexte.function, contexte.category, texte};
    if (type == QtFatalMsg) {
        for (const message_retenu& avant : en_attente().retenus) {
            rendre(avant);
        }
        rendre(m);
        return;
    }
    en_attente().retenus.push_back(m);
}

}  // namespace

std::unique_ptr<QApplication> creer_application(int& argc, char** argv, std::string_view commande) {
    attente& a = en_attente();
    a.commande = commande;
    a.precedent = qInstallMessageHandler(retenir);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(a.precedent);
    for (const message_retenu& m : a.retenus) {
        rendre(m);
    }
    a.retenus.clear();
    return application;
}

}  // namespace tagrol::commun
