// KDE-Edu vocabularies (.kvtml, as Parley, KWordQuiz and KHangMan write them): their languages and
// the words of one of them.
#include "kvtml.h"

#include <QHash>
#include <QStringList>
#include <QXmlStreamReader>

namespace tagrol::editeur {

namespace {

// The path of element names from the root down to the reader's place.
class lecteur {
public:
    explicit lecteur(const QByteArray& xml) : xml_(xml) {}

    // Calls visite for every piece of text, with the path of elements to it, their id attributes
    // and their ranks among all the elements of the file, which tell two elements apart.
    template <typename visite>
    QString parcourir(const visite& voir) {
        QStringList chemin;
        QStringList identifiants;
        QList<qint64> rangs;
        qint64 elements = 0;
        while (!xml_.atEnd()) {
            switch (xml_.readNext()) {
                case QXmlStreamReader::StartElement:
                    chemin.append(xml_.name().toString());
                    identifiants.append(xml_.attributes().value(QLatin1String("id")).toString());
                    rangs.append(elements++);
                    if (chemin.size() == 1 && chemin.front() != QLatin1String("kvtml")) {
                        return QStringLiteral("ce n'est pas un vocabulaire KDE (.kvtml)");
                    }
                    break;
                case QXmlStreamReader::EndElement:
                    chemin.removeLast();
                    identifiants.removeLast();
                    rangs.removeLast();
                    break;
                case QXmlStreamReader::Characters:
                    if (!chemin.isEmpty()) {
                        voir(chemin, identifiants, rangs, xml_.text());
                    }
                    break;
                default:
                    break;
            }
        }
        if (xml_.hasError()) {
            return QStringLiteral("le fichier n'est pas du XML valide (ligne %1 : %2)")
                .arg(xml_.lineNumber())
                .arg(xml_.errorString());
        }
        return {};
    }

private:
    QXmlStreamReader xml_;
};

bool se_termine_par(const QStringList& chemin, std::initializer_list<QLatin1String> fin) {
    if (chemin.size() < static_cast<qsizetype>(fin.size())) {
        return false;
    }
    qsizetype i = chemin.size() - static_cast<qsizetype>(fin.size());
    for (const QLatin1String nom : fin) {
        if (chemin[i++] != nom) {
            return false;
        }
    }
    return true;
}

}  // namespace

vocabulaire_kvtml langues_du_vocabulaire(const QByteArray& xml) {
    vocabulaire_kvtml vocabulaire;
    struct trouvee {
        QString nom;
        QString locale;
    };
    QList<QString> ordre;
    QHash<QString, trouvee> trouvees;
    vocabulaire.echec = lecteur(xml).parcourir([&](const QStringList& chemin, const QStringList& identifiants,
                                                   const QList<qint64>&, QStringView texte) {
        const bool nom =
            se_termine_par(chemin, {QLatin1String("identifiers"), QLatin1String("identifier"), QLatin1String("name")});
        const bool locale = se_termine_par(
            chemin, {QLatin1String("identifiers"), QLatin1String("identifier"), QLatin1String("locale")});
        if (!nom && !locale) {
            return;
        }
        const QString& identifiant = identifiants[identifiants.size() - 2];
        if (!trouvees.contains(identifiant)) {
            ordre.append(identifiant);
        }
        trouvee& t = trouvees[identifiant];
        (nom ? t.nom : t.locale) += texte;
    });
    if (!vocabulaire.echec.isEmpty()) {
        return vocabulaire;
    }
    for (const QString& identifiant : ordre) {
        const trouvee& t = trouvees[identifiant];
        QString nom = t.nom.trimmed();
        if (nom.isEmpty()) {
            nom = t.locale.trimmed();
        }
        if (nom.isEmpty()) {
            nom = QStringLiteral("langue %1").arg(identifiant);
        }
        vocabulaire.langues.append({identifiant, nom});
    }
    if (vocabulaire.langues.isEmpty()) {
        vocabulaire.echec = QStringLiteral("le vocabulaire ne déclare aucune langue");
    }
    return vocabulaire;
}

mots_kvtml mots_du_vocabulaire(const QByteArray& xml, const QString& identifiant) {
    mots_kvtml mots;
    QStringList lignes;
    qint64 entree_en_cours = -1;
    QString mot;
    const auto finir_entree = [&] {
        const QString propre = mot.simplified();
        if (!propre.isEmpty()) {
            lignes.append(propre);
        }
        mot.clear();
    };
    mots.echec = lecteur(xml).parcourir(
        [&](const QStringList& chemin, const QStringList& identifiants, const QList<qint64>& rangs, QStringView texte) {
            if (!se_termine_par(chemin, {QLatin1String("entries"), QLatin1String("entry"), QLatin1String("translation"),
                                         QLatin1String("text")})) {
                return;
            }
            const qsizetype n = identifiants.size();
            if (identifiants[n - 2] != identifiant) {
                return;
            }
            // One entry's text may come in several pieces (an entity, a CDATA section): they make one word.
            if (rangs[n - 3] != entree_en_cours) {
                finir_entree();
                entree_en_cours = rangs[n - 3];
            }
            mot += texte;
        });
    finir_entree();
    if (mots.echec.isEmpty()) {
        mots.texte = lignes.join(u'\n');
    }
    return mots;
}

}  // namespace tagrol::editeur
