// KDE-Edu vocabularies (.kvtml, as Parley, KWordQuiz and KHangMan write them): their languages and
// the words of one of them.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tagrol::editeur {

struct langue_kvtml {
    // The identifier's id attribute, which each translation names.
    QString identifiant;
    // As the file names it, or its locale, or its id when it has neither.
    QString nom;
};

struct vocabulaire_kvtml {
    QList<langue_kvtml> langues;
    // Why the file could not be read, in French; empty when it was.
    QString echec;
};

// The languages the file holds.
vocabulaire_kvtml langues_du_vocabulaire(const QByteArray& xml);

// One line per entry: its text in that language, its own line breaks made spaces; entries without
// one are left out. Empty, with echec set, when the file cannot be read.
struct mots_kvtml {
    QString texte;
    QString echec;
};
mots_kvtml mots_du_vocabulaire(const QByteArray& xml, const QString& identifiant);

}  // namespace tagrol::editeur
