// KDE-Edu vocabularies (.kvtml, as Parley, KWordQuiz and KHangMan write them), read once: their
// languages, their lessons and every entry's words.
#include "kvtml.h"

#include <QByteArrayView>
#include <QHash>
#include <QLocale>
#include <QRegularExpression>
#include <QXmlStreamEntityResolver>
#include <QXmlStreamReader>
#include <algorithm>
#include <optional>
#include <string_view>

#include "entites_html.h"
#include "texte.h"

namespace tagrol::editeur {

namespace {

// Whether Qt reads these bytes as UTF-8: no UTF-16 or UTF-32 mark or shape, and no other
// encoding named by the XML declaration.
bool lu_en_utf8(const QByteArray& xml) {
    if (xml.startsWith("\xFE\xFF") || xml.startsWith("\xFF\xFE") ||
        (xml.size() >= 2 && (xml[0] == '\0' || xml[1] == '\0'))) {
        return false;
    }
    QByteArrayView debut(xml);
    if (debut.startsWith("\xEF\xBB\xBF")) {
        debut = debut.sliced(3);
    }
    static const QRegularExpression declaration(QStringLiteral(R"(^<\?xml\s[^>]*?\bencoding\s*=\s*(["'])(.*?)\1)"));
    const QRegularExpressionMatch trouvee =
        declaration.match(QString::fromLatin1(debut.first(qMin(debut.size(), 256))));
    if (!trouvee.hasMatch()) {
        return true;
    }
    const QString nom = trouvee.captured(2).trimmed();
    return nom.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0 ||
           nom.compare(QLatin1String("UTF8"), Qt::CaseInsensitive) == 0;
}

// Qt finds a byte that is not UTF-8 but places it on line 1 whatever its line: the bytes are
// looked at first, so the message sends her to the right place.
QString premier_octet_non_utf8(const QByteArray& xml) {
    const std::u16string texte =
        texte::depuis_utf8(std::string_view(xml.constData(), static_cast<std::size_t>(xml.size())));
    const std::u16string_view vue(texte);
    qint64 ligne = 1;
    qint64 colonne = 1;
    for (std::size_t i = 0; i < vue.size();) {
        const std::size_t longueur = texte::longueur_caractere(vue.substr(i));
        const char16_t c = vue[i];
        if (longueur == 1 && texte::est_octet_brut(c)) {
            return QStringLiteral(
                       "ligne %1, colonne %2 : l'octet 0x%3 n'est pas de l'UTF-8, l'encodage que le fichier "
                       "déclare ; enregistrez-le en UTF-8")
                .arg(ligne)
                .arg(colonne)
                .arg(QString::number(c - 0xDC00, 16).toUpper());
        }
        // XML ends a line at a line feed, a carriage return, or both together.
        if (c == u'\n' || (c == u'\r' && (i + 1 == vue.size() || vue[i + 1] != u'\n'))) {
            ++ligne;
            colonne = 1;
        } else {
            ++colonne;
        }
        i += longueur;
    }
    return {};
}

// Undeclared entities, which Qt drops without a word once the file names an external DTD (as
// every kvtml does), read as HTML's; the first one HTML does not know either is kept, with its line.
class resolveur final : public QXmlStreamEntityResolver {
public:
    explicit resolveur(const QXmlStreamReader& lecteur) : lecteur_(lecteur) {}

    QString resolveUndeclaredEntity(const QString& nom) override {
        if (const entite_html* entite = entite_html_nommee(nom.toStdString())) {
            // As character references: Qt reads the text given back as markup, where &LT; would
            // open an element.
            QString references;
            for (const char32_t c : entite->caracteres) {
                if (c != 0) {
                    references += QStringLiteral("&#%1;").arg(static_cast<quint32>(c));
                }
            }
            return references;
        }
        inconnue(nom, lecteur_.lineNumber());
        return {};
    }

    void inconnue(const QString& nom, qint64 ligne) {
        if (!echec_) {
            echec_ = QStringLiteral(
                         "ligne %1 : l'entité « &%2; » ne peut pas être lue, ce n'est pas une entité HTML "
                         "et le fichier ne la définit pas")
                         .arg(ligne)
                         .arg(nom);
        }
    }
    const std::optional<QString>& echec() const { return echec_; }

private:
    const QXmlStreamReader& lecteur_;
    std::optional<QString> echec_;
};

// What an element is, by its place from the root: only these places hold what is read.
enum class sorte : unsigned char {
    autre,
    racine,
    identifiants,
    identifiant,
    nom,
    locale,
    entrees,
    entree,
    traduction,
    texte,
    lecons,
    lecon,
    titre,
    entree_de_lecon,
    // The first format: <e><o>original</o><t>translation</t>...</e>, lessons as <lesson><desc no="N">.
    e,
    colonne,
    lecons_1,
    titre_1,
};

struct identifiant_lu {
    QString id;
    QString nom;
    QString locale;
};

struct traduction_lue {
    QString id;
    QString texte;
};

struct entree_lue {
    QString id;
    // Every translation of one id is one word, whatever pieces it comes in.
    QList<traduction_lue> traductions;
    // The first format's lesson number (the m attribute); 0 for none.
    int lecon_1 = 0;
    int colonnes = 0;
};

struct lecon_lue {
    QString titre;
    qsizetype parent = -1;
    QStringList entrees;
    // The first format's lesson number.
    int numero = 0;
};

// The rank of the entry's translation of that id, made when it has none yet.
qsizetype traduction_de(entree_lue& entree, const QString& id) {
    for (qsizetype i = 0; i < entree.traductions.size(); ++i) {
        if (entree.traductions[i].id == id) {
            return i;
        }
    }
    entree.traductions.append({id, {}});
    return entree.traductions.size() - 1;
}

QString nom_de_la_locale(const QString& code) {
    // A modifier (sr@latin) may name the script, which QLocale does not read there.
    const qsizetype arobase = code.indexOf(u'@');
    const QString sans_modificateur = arobase < 0 ? code : code.left(arobase);
    QLocale locale(sans_modificateur);
    if (locale.language() == QLocale::C || locale.language() == QLocale::AnyLanguage) {
        return {};
    }
    if (arobase >= 0 && code.mid(arobase).contains(QLatin1String("latin"), Qt::CaseInsensitive)) {
        locale = QLocale(locale.language(), QLocale::LatinScript, locale.territory());
    }
    QString nom = locale.nativeLanguageName();
    // A code without a country names the language alone, where Qt names that of its first country
    // ("American English" for en): the language's own name is the one most of its countries share.
    if (!sans_modificateur.contains(u'_') && !sans_modificateur.contains(u'-')) {
        QHash<QString, int> compte;
        for (const QLocale& pays :
             QLocale::matchingLocales(locale.language(), locale.script(), QLocale::AnyTerritory)) {
            const QString sien = pays.nativeLanguageName();
            if (!sien.isEmpty() && ++compte[sien] > compte.value(nom)) {
                nom = sien;
            }
        }
    }
    // French writes the names of languages in lower case.
    return nom.toLower();
}

// Each language's text in the choice, told apart from the others by its locale, then its id.
void afficher(QList<langue_kvtml>& langues) {
    const auto doublons = [&langues] {
        QHash<QString, int> compte;
        for (const langue_kvtml& l : langues) {
            ++compte[l.affiche];
        }
        return compte;
    };
    QHash<QString, int> compte = doublons();
    for (langue_kvtml& l : langues) {
        if (compte.value(l.affiche) > 1 && !l.nom.isEmpty() && !l.locale.isEmpty()) {
            l.affiche += QStringLiteral(" (%1)").arg(l.locale);
        }
    }
    compte = doublons();
    for (langue_kvtml& l : langues) {
        if (compte.value(l.affiche) > 1) {
            l.affiche += QStringLiteral(", langue %1").arg(l.identifiant);
        }
    }
    // Names chosen to look like the additions above still come apart by rank.
    compte = doublons();
    for (qsizetype i = 0; i < langues.size(); ++i) {
        if (compte.value(langues[i].affiche) > 1) {
            langues[i].affiche += QStringLiteral(" (%1)").arg(i + 1);
        }
    }
}

class lecture {
public:
    explicit lecture(const QByteArray& xml) : octets_(xml), xml_(xml), resolveur_(xml_) {
        xml_.setEntityResolver(&resolveur_);
    }

    vocabulaire_kvtml lire() {
        vocabulaire_kvtml vocabulaire;
        if (lu_en_utf8(octets_)) {
            vocabulaire.echec = premier_octet_non_utf8(octets_);
            if (!vocabulaire.echec.isEmpty()) {
                return vocabulaire;
            }
        }
        vocabulaire.echec = parcourir();
        if (vocabulaire.echec.isEmpty() && resolveur_.echec()) {
            vocabulaire.echec = *resolveur_.echec();
        }
        if (vocabulaire.echec.isEmpty() && xml_.hasError()) {
            vocabulaire.echec = QStringLiteral("le fichier n'est pas du XML valide (ligne %1 : %2)")
                                    .arg(xml_.lineNumber())
                                    .arg(xml_.errorString());
        }
        if (vocabulaire.echec.isEmpty()) {
            if (version_) {
                assembler_2(vocabulaire);
            } else if (!entrees_1_.isEmpty()) {
                assembler_1(vocabulaire);
            } else {
                vocabulaire.echec = QStringLiteral(
                    "le vocabulaire ne dit pas quelle version du format kvtml il suit, et n'est pas non plus au "
                    "premier format");
            }
        }
        if (!vocabulaire.echec.isEmpty()) {
            vocabulaire_kvtml refuse;
            refuse.echec = vocabulaire.echec;
            return refuse;
        }
        return vocabulaire;
    }

private:
    // Empty when the file was read to its end or stopped at an XML error; otherwise why it was not.
    QString parcourir() {
        while (!xml_.atEnd()) {
            switch (xml_.readNext()) {
                case QXmlStreamReader::StartElement: {
                    QString refus = ouvrir();
                    if (!refus.isEmpty()) {
                        return refus;
                    }
                    break;
                }
                case QXmlStreamReader::EndElement:
                    if (pile_.back() == sorte::lecon) {
                        lecons_ouvertes_.removeLast();
                    }
                    pile_.removeLast();
                    break;
                case QXmlStreamReader::Characters:
                    if (!pile_.isEmpty()) {
                        lire_texte(xml_.text());
                    }
                    break;
                case QXmlStreamReader::DTD:
                    // Qt takes a document type declared inside the root, and the entities it declares.
                    if (!pile_.isEmpty()) {
                        return QStringLiteral(
                                   "le fichier n'est pas du XML valide (ligne %1 : une déclaration <!DOCTYPE> "
                                   "n'a sa place qu'avant le premier élément)")
                            .arg(xml_.lineNumber());
                    }
                    break;
                case QXmlStreamReader::EntityReference:
                    // Declared but outside the file, or unknown past a DTD: its text would be lost.
                    resolveur_.inconnue(xml_.name().toString(), xml_.lineNumber());
                    break;
                default:
                    break;
            }
        }
        return {};
    }

    QString ouvrir() {
        const QStringView nom = xml_.name();
        const auto est = [&nom](const char* attendu) { return nom == QLatin1String(attendu); };
        const QXmlStreamAttributes attributs = xml_.attributes();
        const QString id = attributs.value(QLatin1String("id")).toString();
        sorte s = sorte::autre;
        if (pile_.isEmpty()) {
            if (!est("kvtml")) {
                return QStringLiteral("ce n'est pas un vocabulaire KDE (.kvtml)");
            }
            s = sorte::racine;
            if (attributs.hasAttribute(QLatin1String("version"))) {
                const QString version = attributs.value(QLatin1String("version")).toString();
                if (version != QLatin1String("2.0")) {
                    return QStringLiteral(
                               "le vocabulaire est au format kvtml « %1 », que l'éditeur ne lit pas "
                               "(il lit les formats 2.0 et 1)")
                        .arg(version);
                }
                version_ = true;
            }
        } else {
            switch (pile_.back()) {
                case sorte::racine:
                    if (est("identifiers")) {
                        s = sorte::identifiants;
                    } else if (est("entries")) {
                        s = sorte::entrees;
                    } else if (est("lessons")) {
                        s = sorte::lecons;
                    } else if (est("e")) {
                        s = sorte::e;
                        entree_lue entree;
                        entree.lecon_1 = attributs.value(QLatin1String("m")).toInt();
                        entrees_1_.append(entree);
                    } else if (est("lesson")) {
                        s = sorte::lecons_1;
                    }
                    break;
                case sorte::identifiants:
                    if (est("identifier")) {
                        s = sorte::identifiant;
                        identifiants_.append({id, {}, {}});
                    }
                    break;
                case sorte::identifiant:
                    if (est("name")) {
                        s = sorte::nom;
                    } else if (est("locale")) {
                        s = sorte::locale;
                    }
                    break;
                case sorte::entrees:
                    if (est("entry")) {
                        s = sorte::entree;
                        entrees_.append({id, {}, 0, 0});
                    }
                    break;
                case sorte::entree:
                    if (est("translation")) {
                        s = sorte::traduction;
                        entrees_en_cours_ = &entrees_;
                        traduction_ = traduction_de(entrees_.back(), id);
                    }
                    break;
                case sorte::traduction:
                    if (est("text")) {
                        s = sorte::texte;
                    }
                    break;
                case sorte::lecons:
                case sorte::lecon:
                    if (est("container")) {
                        s = sorte::lecon;
                        lecons_.append({{}, lecons_ouvertes_.isEmpty() ? -1 : lecons_ouvertes_.back(), {}, 0});
                        lecons_ouvertes_.append(lecons_.size() - 1);
                    } else if (pile_.back() == sorte::lecon && est("name")) {
                        s = sorte::titre;
                    } else if (pile_.back() == sorte::lecon && est("entry")) {
                        s = sorte::entree_de_lecon;
                        lecons_[lecons_ouvertes_.back()].entrees.append(id);
                    }
                    break;
                case sorte::e:
                    if (est("o") || est("t")) {
                        s = sorte::colonne;
                        entree_lue& entree = entrees_1_.back();
                        const QString colonne = est("o") ? QStringLiteral("0") : QString::number(++entree.colonnes);
                        entrees_en_cours_ = &entrees_1_;
                        traduction_ = traduction_de(entree, colonne);
                        const QString locale = attributs.value(QLatin1String("l")).toString().simplified();
                        if (!locale.isEmpty() && !locales_1_.contains(colonne)) {
                            locales_1_.insert(colonne, locale);
                        }
                    }
                    break;
                case sorte::lecons_1:
                    if (est("desc")) {
                        s = sorte::titre_1;
                        lecons_1_.append({{}, -1, {}, attributs.value(QLatin1String("no")).toInt()});
                    }
                    break;
                default:
                    break;
            }
        }
        pile_.append(s);
        return {};
    }

    void lire_texte(QStringView texte) {
        switch (pile_.back()) {
            case sorte::nom:
                identifiants_.back().nom += texte;
                break;
            case sorte::locale:
                identifiants_.back().locale += texte;
                break;
            case sorte::texte:
            case sorte::colonne:
                (*entrees_en_cours_).back().traductions[traduction_].texte += texte;
                break;
            case sorte::titre:
                lecons_[lecons_ouvertes_.back()].titre += texte;
                break;
            case sorte::titre_1:
                lecons_1_.back().titre += texte;
                break;
            default:
                break;
        }
    }

    void assembler_2(vocabulaire_kvtml& vocabulaire) {
        vocabulaire.version = 2;
        // One language for each id: what the file says of one id twice is said of one language.
        QHash<QString, qsizetype> rangs;
        for (const identifiant_lu& i : identifiants_) {
            if (!rangs.contains(i.id)) {
                rangs.insert(i.id, vocabulaire.langues.size());
                vocabulaire.langues.append({i.id, {}, {}, {}});
            }
            langue_kvtml& l = vocabulaire.langues[rangs.value(i.id)];
            l.nom += i.nom;
            l.locale += i.locale;
        }
        if (vocabulaire.langues.isEmpty()) {
            vocabulaire.echec = QStringLiteral("le vocabulaire ne déclare aucune langue");
            return;
        }
        for (langue_kvtml& l : vocabulaire.langues) {
            l.nom = l.nom.simplified();
            l.locale = l.locale.simplified();
            if (!l.nom.isEmpty()) {
                l.affiche = l.nom;
            } else if (!l.locale.isEmpty()) {
                const QString propre = nom_de_la_locale(l.locale);
                l.affiche = propre.isEmpty() ? l.locale : QStringLiteral("%1 (%2)").arg(propre, l.locale);
            } else {
                l.affiche = QStringLiteral("langue %1").arg(l.identifiant);
            }
        }
        afficher(vocabulaire.langues);
        ranger_entrees(vocabulaire, entrees_, rangs);
        QHash<QString, QList<qsizetype>> entrees_par_id;
        for (qsizetype i = 0; i < entrees_.size(); ++i) {
            entrees_par_id[entrees_[i].id].append(i);
        }
        for (qsizetype l = 0; l < lecons_.size(); ++l) {
            vocabulaire.lecons.append({lecons_[l].titre.simplified(), lecons_[l].parent});
            for (const QString& id : lecons_[l].entrees) {
                for (const qsizetype e : entrees_par_id.value(id)) {
                    QList<qsizetype>& siennes = vocabulaire.entrees[e].lecons;
                    if (!siennes.contains(l)) {
                        siennes.append(l);
                    }
                }
            }
        }
    }

    void assembler_1(vocabulaire_kvtml& vocabulaire) {
        vocabulaire.version = 1;
        // The original always, and each translation column that holds a word.
        QList<int> colonnes{0};
        for (const entree_lue& e : entrees_1_) {
            for (const traduction_lue& t : e.traductions) {
                if (!t.texte.simplified().isEmpty()) {
                    colonnes.append(t.id.toInt());
                }
            }
        }
        std::sort(colonnes.begin(), colonnes.end());
        colonnes.erase(std::unique(colonnes.begin(), colonnes.end()), colonnes.end());
        QHash<QString, qsizetype> rangs;
        for (const int c : colonnes) {
            const QString id = QString::number(c);
            langue_kvtml l{id, {}, locales_1_.value(id), {}};
            l.affiche = c == 0 ? QStringLiteral("original") : QStringLiteral("traduction %1").arg(c);
            if (!l.locale.isEmpty()) {
                l.affiche += QStringLiteral(" (%1)").arg(l.locale);
            }
            rangs.insert(id, vocabulaire.langues.size());
            vocabulaire.langues.append(l);
        }
        ranger_entrees(vocabulaire, entrees_1_, rangs);
        QHash<int, qsizetype> lecons_par_numero;
        for (const lecon_lue& l : lecons_1_) {
            if (!lecons_par_numero.contains(l.numero)) {
                lecons_par_numero.insert(l.numero, vocabulaire.lecons.size());
            }
            vocabulaire.lecons.append({l.titre.simplified(), -1});
        }
        for (qsizetype i = 0; i < entrees_1_.size(); ++i) {
            const int numero = entrees_1_[i].lecon_1;
            if (numero <= 0) {
                continue;
            }
            // An entry in a lesson the file does not describe: the lesson is there all the same, untitled.
            if (!lecons_par_numero.contains(numero)) {
                lecons_par_numero.insert(numero, vocabulaire.lecons.size());
                vocabulaire.lecons.append({{}, -1});
            }
            vocabulaire.entrees[i].lecons.append(lecons_par_numero.value(numero));
        }
    }

    static void ranger_entrees(vocabulaire_kvtml& vocabulaire, const QList<entree_lue>& entrees,
                               const QHash<QString, qsizetype>& rangs) {
        vocabulaire.entrees.reserve(entrees.size());
        for (const entree_lue& e : entrees) {
            entree_kvtml entree;
            entree.mots.resize(vocabulaire.langues.size());
            for (const traduction_lue& t : e.traductions) {
                const auto rang = rangs.constFind(t.id);
                if (rang != rangs.cend()) {
                    entree.mots[*rang] = t.texte.simplified();
                }
            }
            vocabulaire.entrees.append(entree);
        }
    }

    const QByteArray& octets_;
    QXmlStreamReader xml_;
    resolveur resolveur_;
    QList<sorte> pile_;
    QList<qsizetype> lecons_ouvertes_;
    QList<identifiant_lu> identifiants_;
    QList<entree_lue> entrees_;
    QList<lecon_lue> lecons_;
    // The first format's, apart: a file read in one format ignores the other's elements.
    QList<entree_lue> entrees_1_;
    QList<lecon_lue> lecons_1_;
    QHash<QString, QString> locales_1_;
    // The translation being read, in the last entry of its format.
    QList<entree_lue>* entrees_en_cours_ = nullptr;
    qsizetype traduction_ = 0;
    bool version_ = false;
};

}  // namespace

vocabulaire_kvtml lire_vocabulaire(const QByteArray& xml) { return lecture(xml).lire(); }

QString mots_de_la_langue(const vocabulaire_kvtml& vocabulaire, qsizetype langue) {
    QStringList lignes;
    for (const entree_kvtml& e : vocabulaire.entrees) {
        if (langue >= 0 && langue < e.mots.size() && !e.mots[langue].isEmpty()) {
            lignes.append(e.mots[langue]);
        }
    }
    return lignes.join(u'\n');
}

}  // namespace tagrol::editeur
