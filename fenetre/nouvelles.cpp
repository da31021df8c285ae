// What a screen reader says when the board changes: a round's start, each tile played, the score at its end.
#include "nouvelles.h"

#include <QStringList>

#include "accessibilite.h"

namespace tagrol::fenetre {

namespace {

// Counts come from the board after the change, so when several tiles went between two drawings,
// each absent letter quotes the same final error total.
QString tuile_jouee(const jeu::plateau& apres, int i) {
    const char16_t lettre = jeu::lettre_de_tuile(i);
    const QString nom = nom_caractere(QString(QChar(lettre)));
    if (const int trouvees = nombre_trouve(apres, lettre); trouvees > 0) {
        return QStringLiteral("%1 : %2 fois").arg(nom).arg(trouvees);
    }
    const int n = erreurs(apres);
    // The total leaves out piece_sol, which stands throughout a round and counts no error.
    return QStringLiteral("%1 : absent, %2 %3 sur %4")
        .arg(nom)
        .arg(n)
        .arg(n > 1 ? QStringLiteral("erreurs") : QStringLiteral("erreur"))
        .arg(jeu::piece_sol - jeu::premiere_piece);
}

}  // namespace

QString nouvelle(const jeu::plateau& avant, const jeu::plateau& apres) {
    const int longueur_avant = longueur_du_mot(avant);
    const int longueur = longueur_du_mot(apres);
    if (longueur_avant == 0 && longueur > 0) {
        return QStringLiteral("mot de %1 %2").arg(longueur).arg(longueur > 1 ? "lettres" : "lettre");
    }
    // Tested before the tiles, so the move that ends a round gives the score alone.
    if (longueur_avant > 0 && longueur == 0) {
        return nom_score(apres.score);
    }
    if (longueur == 0) {
        return {};
    }
    QStringList dites;
    for (int i = jeu::premiere_tuile; i <= jeu::derniere_tuile; ++i) {
        // Only a tile going from filled to empty was played; one that is refilled says nothing.
        if (!avant.tuiles[i].empty() && apres.tuiles[i].empty()) {
            dites.append(tuile_jouee(apres, i));
        }
    }
    // With no tile played the list is empty and so is the joined text.
    return dites.join(QStringLiteral(". "));
}

}  // namespace tagrol::fenetre
