// The folder's names and their quoting for the editor's texts, each the one rule below it made a QString.
#include "noms_en_qt.h"

#include <string>
#include <string_view>

#include "citation.h"
#include "noms_du_dossier.h"

namespace tagrol::editeur {

namespace {

std::string en_octets(const QString& texte) { return texte.toUtf8().toStdString(); }
QString en_texte(std::string_view octets) {
    return QString::fromUtf8(octets.data(), static_cast<qsizetype>(octets.size()));
}

}  // namespace

QString guillemets(const QString& nom) { return en_texte(systeme::entre_guillemets(nom.toStdU16String())); }

QString nom_du_texte(const QString& serie) { return en_texte(dossier::nom_du_texte(en_octets(serie))); }

QString serie_du_texte(const QString& nom) {
    const std::string octets = en_octets(nom);
    return en_texte(dossier::serie_du_texte(octets).value_or(octets));
}

QString sans_les_fins_texte(const QString& nom) { return en_texte(dossier::sans_les_fins_texte(en_octets(nom))); }

}  // namespace tagrol::editeur
