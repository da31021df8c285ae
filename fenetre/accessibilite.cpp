// What a screen reader gets from the board: spoken names and the gallows' progress.
#include "accessibilite.h"

#include "plateau.h"

namespace tagrol::fenetre {

namespace {

// A bare punctuation mark is easily missed.
QString nom_caractere(const QString& caractere) {
    if (caractere == u" ") {
        return QStringLiteral("espace");
    }
    if (caractere == u"'") {
        return QStringLiteral("apostrophe");
    }
    if (caractere == u"-") {
        return QStringLiteral("trait d'union");
    }
    return caractere;
}

}  // namespace

QString nom_tuile(const QString& lettre) {
    return lettre.isEmpty() ? QStringLiteral("lettre déjà proposée") : nom_caractere(lettre);
}

QString nom_case(int i, const QString& texte) {
    if (texte.isEmpty()) {
        return {};
    }
    const QString contenu = texte == u"*" ? QStringLiteral("lettre cachée") : nom_caractere(texte);
    return QStringLiteral("case %1 : %2").arg(i).arg(contenu);
}

QString description_potence(int erreurs) {
    // The piece before the ground bar shows the miss that loses.
    return QStringLiteral("potence : %1 %2 sur %3")
        .arg(erreurs)
        .arg(erreurs > 1 ? QStringLiteral("erreurs") : QStringLiteral("erreur"))
        .arg(jeu::piece_sol - jeu::premiere_piece);
}

}  // namespace tagrol::fenetre
