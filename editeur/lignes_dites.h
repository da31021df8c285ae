// What a screen reader is told of the words: the caret's line, and the problems that come and go as one types.
#pragma once

#include <QString>
#include <QStringList>

namespace tagrol::editeur {

// A line as the side of the words shows it (its word, its problem after the mark, or nothing),
// in a sentence: "Ligne 4, problème : les chiffres ne se jouent pas ; écrivez-les en lettres".
// ligne counts from 0.
QString ligne_dite(int ligne, const QString& marque);

// What changed in the problems between two states of the side, the one before a change of the
// text and the one after; empty when no problem came or went. restants: the problems the text
// has now. A problem that moves with its line, or whose count changes as one types (the letters
// of a word too long, the line of a twin), is the same problem and is not said again. avant and
// apres may be the lines from premiere (from 0) on, so long as every line whose mark changed is
// among them.
QString problemes_changes(const QStringList& avant, const QStringList& apres, long restants, qsizetype premiere = 0);

}  // namespace tagrol::editeur
