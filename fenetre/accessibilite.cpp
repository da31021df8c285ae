// What a screen reader gets from the board: spoken names of the tiles, the word, the gallows and the score.
#include "accessibilite.h"

#include <QStringList>

namespace tagrol::fenetre {

namespace {

// A cell holding "*" is a letter not yet found. An empty cell would come out as an empty name, so
// nom_mot stops before the first one.
QString cachee_ou_nom(const std::u16string& texte) {
    return texte == u"*" ? QStringLiteral("cachée") : nom_caractere(QString::fromStdU16String(texte));
}

// French keeps the singular for zero as well as one, hence n > 1: "0 erreur", "1 erreur", "2
// erreurs".
QString pluriel(int n, const QString& singulier, const QString& pluriel) {
    return QString::number(n) + u' ' + (n > 1 ? pluriel : singulier);
}

}  // namespace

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

int nombre_trouve(const jeu::plateau& p, char16_t c) {
    int n = 0;
    for (int i = jeu::premiere_case; i <= jeu::derniere_case; ++i) {
        // A hidden cell holds "*" and an unused one is empty, so neither equals the one-character
        // string: the letters shown are counted, not those still to find.
        n += p.cases[i] == std::u16string(1, c) ? 1 : 0;
    }
    return n;
}

int longueur_du_mot(const jeu::plateau& p) {
    int n = 0;
    for (int i = jeu::premiere_case; i <= jeu::derniere_case; ++i) {
        n += p.cases[i].empty() ? 0 : 1;
    }
    return n;
}

QString nom_tuile(const jeu::plateau& p, int i) {
    // The letter comes from the tile's number, not its text, which is empty once the tile has been
    // played.
    const char16_t lettre = jeu::lettre_de_tuile(i);
    const QString nom = nom_caractere(QString(QChar(lettre)));
    if (!p.tuiles[i].empty()) {
        return nom;
    }
    const int trouvees = nombre_trouve(p, lettre);
    // For an E shown in two cells this gives "E : déjà proposée, 2 fois"; with no cell showing it,
    // "E : déjà proposée, absente".
    return nom + QStringLiteral(" : déjà proposée, ") +
           (trouvees == 0 ? QStringLiteral("absente") : QStringLiteral("%1 fois").arg(trouvees));
}

QString nom_case(int i, const QString& texte) {
    if (texte.isEmpty()) {
        return {};
    }
    return QStringLiteral("case %1 : %2")
        .arg(i)
        .arg(texte == u"*" ? QStringLiteral("lettre cachée") : nom_caractere(texte));
}

QString nom_mot(const jeu::plateau& p) {
    QStringList caracteres;
    // The word fills the cells from the first without a gap, so the first empty cell ends it.
    for (int i = jeu::premiere_case; i <= jeu::derniere_case && !p.cases[i].empty(); ++i) {
        caracteres.append(cachee_ou_nom(p.cases[i]));
    }
    if (caracteres.isEmpty()) {
        return {};
    }
    // A four-cell word with its first letter found reads "4 lettres : T, cachée, cachée, cachée".
    return pluriel(static_cast<int>(caracteres.size()), QStringLiteral("lettre"), QStringLiteral("lettres")) +
           QStringLiteral(" : ") + caracteres.join(QStringLiteral(", "));
}

int erreurs(const jeu::plateau& p) {
    int n = 0;
    for (int i = jeu::premiere_piece; i <= jeu::derniere_piece; ++i) {
        n += i != jeu::piece_sol && p.pieces[i] ? 1 : 0;
    }
    return n;
}

// The total is a difference between piece numbers, so it does not depend on where the numbering
// starts.
QString nom_potence(int erreurs) {
    // The piece before the ground bar shows the miss that loses.
    return QStringLiteral("potence : %1 sur %2")
        .arg(pluriel(erreurs, QStringLiteral("erreur"), QStringLiteral("erreurs")))
        .arg(jeu::piece_sol - jeu::premiere_piece);
}

QString nom_score(const std::u16string& score) {
    const QString texte = QString::fromStdU16String(score);
    const QStringList parts = texte.split(u'/');
    bool gagnees_lues = false;
    bool jouees_lues = false;
    // Both flags stay false unless there are exactly two parts, so text of another shape is read
    // out as it stands. "1/4" becomes "score : 1 manche gagnée sur 4".
    const int gagnees = parts.size() == 2 ? parts[0].toInt(&gagnees_lues) : 0;
    const int jouees = parts.size() == 2 ? parts[1].toInt(&jouees_lues) : 0;
    if (!gagnees_lues || !jouees_lues) {
        return QStringLiteral("score : ") + texte;
    }
    return QStringLiteral("score : %1 sur %2")
        .arg(pluriel(gagnees, QStringLiteral("manche gagnée"), QStringLiteral("manches gagnées")))
        .arg(jouees);
}

}  // namespace tagrol::fenetre
