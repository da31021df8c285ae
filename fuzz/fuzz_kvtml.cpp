// Fuzz target: any bytes as a KDE vocabulary, each of its languages read as the editor imports it.
#include <QByteArray>
#include <QStringList>

#include "fabrication.h"
#include "kvtml.h"
#include "outils_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const QByteArray xml(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    const tagrol::editeur::vocabulaire_kvtml vocabulaire = tagrol::editeur::langues_du_vocabulaire(xml);
    EXIGER(vocabulaire.echec.isEmpty() != vocabulaire.langues.isEmpty());
    for (const tagrol::editeur::langue_kvtml& langue : vocabulaire.langues) {
        EXIGER(!langue.nom.trimmed().isEmpty());
        const tagrol::editeur::mots_kvtml mots = tagrol::editeur::mots_du_vocabulaire(xml, langue.identifiant);
        // The languages were read from the same bytes: their words read too.
        EXIGER(mots.echec.isEmpty());
        // One entry a line, each a word as the editor shows it: no blank line, no space around it.
        if (!mots.texte.isEmpty()) {
            for (const QString& ligne : mots.texte.split(u'\n')) {
                EXIGER(!ligne.isEmpty() && ligne == ligne.simplified());
            }
        }
        // And the list tool takes whatever came out, right or wrong.
        const tagrol::listes::fabrication faite =
            tagrol::listes::fabriquer(mots.texte.toUtf8().toStdString(), tagrol::listes::sans_accents_par_defaut);
        EXIGER(faite.nombre_problemes > 0 || !faite.contenu.empty());
    }
    return 0;
}
