// Fuzz target: any bytes as a KDE vocabulary, read as the editor imports it and, in the fuzz build,
// read again by libxml2: the two must take and refuse the same files, and find the same words.
#include <QByteArray>
#include <QSet>
#include <QStringDecoder>
#include <QStringList>
#include <algorithm>

#include "fabrication.h"
#include "kvtml.h"
#include "outils_fuzz.h"
#ifdef TAGROL_RELECTURE_LIBXML2
#include "relecture_kvtml.h"
#endif

namespace {

using tagrol::editeur::entree_kvtml;
using tagrol::editeur::langue_kvtml;
using tagrol::editeur::vocabulaire_kvtml;

// What holds of any reading on its own.
void verifier_forme(const vocabulaire_kvtml& v) {
    if (!v.echec.isEmpty()) {
        EXIGER(v.version == 0 && v.langues.isEmpty() && v.lecons.isEmpty() && v.entrees.isEmpty());
        return;
    }
    EXIGER(v.version == 1 || v.version == 2);
    EXIGER(!v.langues.isEmpty());
    // Every language can be chosen, and only by itself.
    QSet<QString> affiches;
    QSet<QString> identifiants;
    for (const langue_kvtml& l : v.langues) {
        EXIGER(!l.affiche.trimmed().isEmpty());
        EXIGER(!affiches.contains(l.affiche) && !identifiants.contains(l.identifiant));
        affiches.insert(l.affiche);
        identifiants.insert(l.identifiant);
        EXIGER(l.nom == l.nom.simplified() && l.locale == l.locale.simplified());
    }
    for (qsizetype i = 0; i < v.lecons.size(); ++i) {
        EXIGER(v.lecons[i].parent >= -1 && v.lecons[i].parent < i);
    }
    for (const entree_kvtml& e : v.entrees) {
        EXIGER(e.mots.size() == v.langues.size());
        for (const QString& mot : e.mots) {
            EXIGER(mot == mot.simplified());
        }
        EXIGER(QSet<qsizetype>(e.lecons.cbegin(), e.lecons.cend()).size() == e.lecons.size());
        for (const qsizetype l : e.lecons) {
            EXIGER(l >= 0 && l < v.lecons.size());
        }
    }
    for (qsizetype langue = 0; langue < v.langues.size(); ++langue) {
        const QString texte = tagrol::editeur::mots_de_la_langue(v, langue);
        // One entry a line, each a word as the editor shows it: no blank line, no space around it.
        const qsizetype attendues =
            std::count_if(v.entrees.cbegin(), v.entrees.cend(),
                          [langue](const entree_kvtml& e) { return !e.mots[langue].isEmpty(); });
        const QStringList lignes = texte.isEmpty() ? QStringList() : texte.split(u'\n');
        EXIGER(lignes.size() == attendues);
        for (const QString& ligne : lignes) {
            EXIGER(!ligne.isEmpty() && ligne == ligne.simplified());
        }
        // And the list tool takes whatever came out, right or wrong.
        const tagrol::listes::fabrication faite =
            tagrol::listes::fabriquer(texte.toUtf8().toStdString(), tagrol::listes::sans_accents_par_defaut);
        EXIGER(faite.nombre_problemes > 0 || !faite.contenu.empty());
    }
}

#ifdef TAGROL_RELECTURE_LIBXML2
// The editor's reading against libxml2's.
void comparer(const QByteArray& xml, const vocabulaire_kvtml& notre, const tagrol::fuzz::relecture_kvtml& autre) {
    using tagrol::fuzz::refus_kvtml;
    if (autre.refus == refus_kvtml::xml) {
        return;
    }
    // An entity that neither the file nor HTML defines, or no vocabulary: refused by both.
    if (autre.refus != refus_kvtml::aucun) {
        EXIGER(!notre.echec.isEmpty());
        return;
    }
    // libxml2 takes bytes that are not UTF-8 in an attribute's value: that refusal is checked by
    // Qt's own decoder instead.
    if (notre.echec.contains(QLatin1String("n'est pas de l'UTF-8"))) {
        QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
        const QString lu = utf8(xml);
        EXIGER(utf8.hasError());
        return;
    }
    // Qt's XML reader is stricter than libxml2 in places (a system literal holding < or &, XML 1.1,
    // names from XML's fifth edition, a colon alone in a name): a refusal, said, never a word changed.
    if (notre.echec.startsWith(QLatin1String("le fichier n'est pas du XML valide"))) {
        return;
    }
    EXIGER(notre.echec.isEmpty());
    const vocabulaire_kvtml& v = autre.vocabulaire;
    EXIGER(notre.version == v.version);
    EXIGER(notre.langues.size() == v.langues.size());
    for (qsizetype i = 0; i < v.langues.size(); ++i) {
        EXIGER(notre.langues[i].identifiant == v.langues[i].identifiant);
        EXIGER(notre.langues[i].nom == v.langues[i].nom);
        EXIGER(notre.langues[i].locale == v.langues[i].locale);
    }
    EXIGER(notre.entrees.size() == v.entrees.size());
    for (qsizetype i = 0; i < v.entrees.size(); ++i) {
        EXIGER(notre.entrees[i].mots == v.entrees[i].mots);
        EXIGER(notre.entrees[i].lecons == v.entrees[i].lecons);
    }
    EXIGER(notre.lecons.size() == v.lecons.size());
    for (qsizetype i = 0; i < v.lecons.size(); ++i) {
        EXIGER(notre.lecons[i].titre == v.lecons[i].titre && notre.lecons[i].parent == v.lecons[i].parent);
    }
}
#endif

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    const QByteArray xml(reinterpret_cast<const char*>(donnees), static_cast<qsizetype>(taille));
    const vocabulaire_kvtml vocabulaire = tagrol::editeur::lire_vocabulaire(xml);
    verifier_forme(vocabulaire);
#ifdef TAGROL_RELECTURE_LIBXML2
    comparer(xml, vocabulaire, tagrol::fuzz::relire_kvtml(xml));
#endif
    return 0;
}
