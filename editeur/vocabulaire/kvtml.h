// KDE-Edu vocabularies (.kvtml, as Parley, KWordQuiz and KHangMan write them), read once: their
// languages, their lessons and every entry's words.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tagrol::editeur {

struct langue_kvtml {
    // What each translation names it by: the identifier's id attribute; in the first format, the
    // column, 0 for the original and N for the Nth translation.
    QString identifiant;
    // As the file gives them, spaces simplified; either may be empty.
    QString nom;
    QString locale;
    // What the choice shows, never the same for two languages of one file: its name, or its
    // locale's own name with its code ("français (fr)"), or "langue N" with its id; with its
    // locale, then its id, added when another language would read the same.
    QString affiche;
};

struct lecon_kvtml {
    // As the file gives it, spaces simplified; may be empty.
    QString titre;
    // The lesson it belongs to, as an index into the vocabulary's lessons; -1 at the top.
    qsizetype parent = -1;
};

struct entree_kvtml {
    // Its word in each language, in the order of the vocabulary's languages, its own line breaks
    // made spaces; empty where it has none.
    QStringList mots;
    // The lessons that list it, as indexes into the vocabulary's lessons, each once.
    QList<qsizetype> lecons;
};

struct vocabulaire_kvtml {
    // 2 for <kvtml version="2.0">, 1 for the first format (no version, <e> entries).
    int version = 0;
    QList<langue_kvtml> langues;
    // In file order, each after the lesson it belongs to.
    QList<lecon_kvtml> lecons;
    // In file order.
    QList<entree_kvtml> entrees;
    // Why the file could not be read, in French; empty when it was. Nothing else is set then.
    QString echec;
};

// The whole vocabulary, in one reading. An entity the file does not declare is read as HTML's
// (&nbsp;, &eacute;), or, when HTML has none of that name, the file is refused: no word loses a
// letter unsaid.
vocabulaire_kvtml lire_vocabulaire(const QByteArray& xml);

// One line per entry that has a word in that language (an index into langues), in file order.
QString mots_de_la_langue(const vocabulaire_kvtml& vocabulaire, qsizetype langue);

}  // namespace tagrol::editeur
