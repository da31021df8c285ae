// The folder's names and their quoting for the editor's texts, each the one rule below it made a QString.
#pragma once

#include <QString>

namespace tagrol::editeur {

// Between French quotes, control and bidirectional characters made visible (systeme/citation.h).
QString guillemets(const QString& nom);

// The words text of a series and back, and the series a file's name puts forward
// (dossier/noms_du_dossier.h); serie_du_texte gives the name as it is when it is no text's.
QString nom_du_texte(const QString& serie);
QString serie_du_texte(const QString& nom);
QString sans_les_fins_texte(const QString& nom);

}  // namespace tagrol::editeur
