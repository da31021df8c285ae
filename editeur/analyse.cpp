// What a series' text becomes as it is typed: each line's word, the problems, the count, the bytes.
#include "analyse.h"

#include <string_view>
#include <unordered_map>

#include "affichage_liste.h"
#include "fichier_liste.h"

namespace tagrol::editeur {

namespace {

constexpr bool sans_accents = true;
constexpr QStringView marque_probleme = u"✗ ";

// The word a line makes on its own, through the tool's own rules: nothing for a line it skips,
// the mark alone for one whose problem is past those kept.
QString mot_de_la_ligne(QStringView ligne) {
    const listes::fabrication faite = listes::fabriquer(ligne.toUtf8().toStdString(), sans_accents, 0);
    if (faite.nombre_mots == 0) {
        return {};
    }
    if (faite.nombre_problemes > 0) {
        return marque_probleme.trimmed().toString();
    }
    return QString::fromStdU16String(
        jeu::mot_de_l_enregistrement(std::string_view(faite.contenu).substr(jeu::longueur_enreg)));
}

}  // namespace

analyse analyser(const QString& texte) {
    listes::fabrication faite = listes::fabriquer(texte.toUtf8().toStdString(), sans_accents, problemes_montres);
    analyse resultat;
    resultat.nombre_mots = faite.nombre_mots;
    resultat.nombre_problemes = faite.nombre_problemes;
    resultat.contenu = std::move(faite.contenu);

    // A line's first problem stands beside it.
    std::unordered_map<int, const listes::probleme*> premier_probleme;
    for (const listes::probleme& p : faite.problemes) {
        premier_probleme.emplace(p.ligne, &p);
    }
    const QList<QStringView> lignes = QStringView(texte).split(u'\n');
    resultat.apercu.reserve(lignes.size());
    for (qsizetype i = 0; i < lignes.size(); ++i) {
        const auto probleme = premier_probleme.find(static_cast<int>(i + 1));
        if (probleme != premier_probleme.end()) {
            resultat.apercu.append(marque_probleme.toString() + QString::fromStdString(probleme->second->texte));
        } else {
            resultat.apercu.append(mot_de_la_ligne(lignes[i]));
        }
    }
    resultat.problemes = std::move(faite.problemes);
    return resultat;
}

QString compteur(int nombre_mots) {
    return QString::fromStdString(listes::compter(nombre_mots, "mot", "mots")) +
           QStringLiteral(" (%1 au plus)").arg(jeu::mots_par_liste);
}

QString probleme_situe(const QString& nom_texte, const listes::probleme& p) {
    return QString::fromStdString(listes::situer(nom_texte.toStdString(), p));
}

}  // namespace tagrol::editeur
