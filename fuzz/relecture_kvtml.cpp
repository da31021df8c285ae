// A second reading of a KDE vocabulary, by libxml2 and written apart from the editor's reader, for
// the fuzz target to compare the two.
#include "relecture_kvtml.h"

#include <libxml/HTMLparser.h>
#include <libxml/SAX2.h>
#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/tree.h>

#include <QHash>
#include <QString>
#include <QStringDecoder>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "entites_html.h"
#include "outils_fuzz.h"

namespace tagrol::fuzz {

namespace {

using editeur::entree_kvtml;
using editeur::langue_kvtml;
using editeur::lecon_kvtml;
using editeur::vocabulaire_kvtml;

// The HTML entities libxml2 knows (HTML 4) are the editor's too, with the same character, but
// for the two that HTML5 moved to other brackets: a check of the editor's table by another list.
void verifier_la_table_une_fois() {
    static const bool faite = [] {
        int communes = 0;
        for (const editeur::entite_html& e : editeur::entites_html()) {
            const std::string nom(e.nom);
            const htmlEntityDesc* html4 = htmlEntityLookup(reinterpret_cast<const xmlChar*>(nom.c_str()));
            if (html4 == nullptr) {
                continue;
            }
            ++communes;
            if (nom != "lang" && nom != "rang") {
                EXIGER(e.caracteres[0] == html4->value && e.caracteres[1] == 0);
            }
        }
        // An exact count, so that the check cannot pass merely because few names were found in
        // both tables. `lang` and `rang` are counted too, though their characters are not
        // compared.
        EXIGER(communes == 253);
        return true;
    }();
    EXIGER(faite);
}

// Filled in by the two message handlers while libxml2 parses, and looked at by relire_kvtml once
// parsing is over.
struct etat_de_lecture {
    bool entite_inconnue = false;
    // libxml2 could not decode the bytes as the declaration names them ("UTF-8." among others,
    // which Qt takes for UTF-8): no reading of its own to compare with.
    bool encodage_illisible = false;
};

// Every message libxml2 would print comes here instead; an undeclared entity is a refusal even
// where libxml2 only warns of it.
void noter(void* donnees, xmlErrorPtr erreur) {
    // libxml2 hands over its parser context here, so the state is reached through `_private`,
    // which must be set before parsing starts.
    auto* contexte = static_cast<xmlParserCtxtPtr>(donnees);
    if (erreur != nullptr && (erreur->code == XML_WAR_UNDECLARED_ENTITY || erreur->code == XML_ERR_UNDECLARED_ENTITY)) {
        static_cast<etat_de_lecture*>(contexte->_private)->entite_inconnue = true;
    }
    if (erreur != nullptr && (erreur->domain == XML_FROM_I18N || erreur->code == XML_IO_ENCODER ||
                              erreur->code == XML_ERR_UNSUPPORTED_ENCODING)) {
        static_cast<etat_de_lecture*>(contexte->_private)->encodage_illisible = true;
    }
}

// libxml2 tells of bytes it cannot decode through its generic messages, not the context's
// handler, and reads on: any such message means it has no reading of its own.
void noter_en_general(void* donnees, const char*, ...) {
    // Here the pointer is the state itself, as given to xmlSetGenericErrorFunc, not a parser
    // context as in noter.
    static_cast<etat_de_lecture*>(donnees)->encodage_illisible = true;
}

// Undeclared names that HTML has become entities of the document, declared as if the file had.
xmlEntityPtr entite(void* donnees, const xmlChar* nom) {
    auto* contexte = static_cast<xmlParserCtxtPtr>(donnees);
    // The file's own declaration is looked up first, so it wins over HTML's. An entity added below
    // is also found here the next time its name is used.
    if (xmlEntityPtr declaree = xmlSAX2GetEntity(donnees, nom)) {
        return declaree;
    }
    // Nothing is added while a DTD is being read, or before there is a document to add to.
    if (contexte->inSubset != 0 || contexte->myDoc == nullptr) {
        return nullptr;
    }
    const editeur::entite_html* html = editeur::entite_html_nommee(reinterpret_cast<const char*>(nom));
    // Null leaves the name undeclared: libxml2 reports it, and noter turns that report into a
    // refusal.
    if (html == nullptr) {
        return nullptr;
    }
    // The entity has to be stored in a DTD, so a file without a DOCTYPE is given an empty internal
    // subset first.
    if (contexte->myDoc->intSubset == nullptr &&
        xmlCreateIntSubset(contexte->myDoc, reinterpret_cast<const xmlChar*>("kvtml"), nullptr, nullptr) == nullptr) {
        return nullptr;
    }
    std::string references;
    // Each character is written as a decimal character reference, and a 0 marks an unused place:
    // 233 followed by 0 gives the reference to 233 alone.
    for (const char32_t c : html->caracteres) {
        if (c != 0) {
            references += "&#" + std::to_string(static_cast<unsigned long>(c)) + ";";
        }
    }
    return xmlAddDocEntity(contexte->myDoc, nom, XML_INTERNAL_GENERAL_ENTITY, nullptr, nullptr,
                           reinterpret_cast<const xmlChar*>(references.c_str()));
}

// libxml2's UTF-8 as it is: QString::fromUtf8 would drop a U+FEFF that starts a text, which Qt's
// reader keeps.
QString depuis_libxml2(const xmlChar* texte) {
    QStringDecoder utf8(QStringConverter::Utf8,
                        QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    return utf8(QByteArrayView(reinterpret_cast<const char*>(texte)));
}

bool est(const xmlNode* noeud, const char* nom) {
    // The type must be tested as well as the name: libxml2 names its text nodes "text", which
    // would otherwise pass for the `text` elements that lire_2 looks for.
    return noeud->type == XML_ELEMENT_NODE && xmlStrcmp(noeud->name, reinterpret_cast<const xmlChar*>(nom)) == 0;
}

// An absent attribute gives nullopt and an empty one an empty string; relire_kvtml depends on the
// difference to recognise version 1. libxml2 returns a copy that the caller owns, hence the
// xmlFree once it is converted.
std::optional<QString> attribut(xmlNode* noeud, const char* nom) {
    xmlChar* valeur = xmlGetNoNsProp(noeud, reinterpret_cast<const xmlChar*>(nom));
    if (valeur == nullptr) {
        return std::nullopt;
    }
    QString texte = depuis_libxml2(valeur);
    xmlFree(valeur);
    return texte;
}

// Elements without an id share the empty string as their key, so they are treated as having the
// same id.
QString id_de(xmlNode* noeud) { return attribut(noeud, "id").value_or(QString()); }

// The text an element holds itself, not the text of the elements in it.
QString texte_propre(const xmlNode* noeud) {
    QString texte;
    // Comments and child elements split the text into several nodes, which are joined with nothing
    // between them: "ab", a comment, then "cd" gives "abcd".
    for (const xmlNode* enfant = noeud->children; enfant != nullptr; enfant = enfant->next) {
        if ((enfant->type == XML_TEXT_NODE || enfant->type == XML_CDATA_SECTION_NODE) && enfant->content != nullptr) {
            texte += depuis_libxml2(enfant->content);
        }
    }
    return texte;
}

template <typename visite>
void enfants(xmlNode* noeud, const char* nom, const visite& voir) {
    for (xmlNode* enfant = noeud->children; enfant != nullptr; enfant = enfant->next) {
        if (est(enfant, nom)) {
            voir(enfant);
        }
    }
}

// Adds a container and, depth first, those inside it. The lesson is appended before its children
// are read, so a parent's index is lower than theirs: A holding B, followed by C, gives A 0, B 1
// with parent 0, and C 2. `references` grows in step with `v.lecons`, and both are reached by
// index because the recursive call may move their contents.
void lecon(xmlNode* conteneur, qsizetype parent, vocabulaire_kvtml& v, QList<QStringList>& references) {
    const qsizetype rang = v.lecons.size();
    v.lecons.append({{}, parent});
    references.append(QStringList());
    for (xmlNode* enfant = conteneur->children; enfant != nullptr; enfant = enfant->next) {
        if (est(enfant, "name")) {
            v.lecons[rang].titre += texte_propre(enfant);
        } else if (est(enfant, "entry")) {
            references[rang].append(id_de(enfant));
        } else if (est(enfant, "container")) {
            lecon(enfant, rang, v, references);
        }
    }
}

bool lire_2(xmlNode* racine, vocabulaire_kvtml& v) {
    v.version = 2;
    QHash<QString, qsizetype> rangs;
    enfants(racine, "identifiers", [&](xmlNode* identifiants) {
        enfants(identifiants, "identifier", [&](xmlNode* identifiant) {
            const QString id = id_de(identifiant);
            // A repeated id does not make a second language: its names and locales are added to
            // those of the first.
            if (!rangs.contains(id)) {
                rangs.insert(id, v.langues.size());
                v.langues.append({id, {}, {}, {}});
            }
            langue_kvtml& l = v.langues[rangs.value(id)];
            enfants(identifiant, "name", [&](xmlNode* n) { l.nom += texte_propre(n); });
            enfants(identifiant, "locale", [&](xmlNode* n) { l.locale += texte_propre(n); });
        });
    });
    if (v.langues.isEmpty()) {
        return false;
    }
    // Spaces are tidied only once all the pieces are joined: "bon " and "jour" give "bon jour",
    // where tidying each piece first would give "bonjour".
    for (langue_kvtml& l : v.langues) {
        l.nom = l.nom.simplified();
        l.locale = l.locale.simplified();
    }
    QStringList ids_des_entrees;
    enfants(racine, "entries", [&](xmlNode* entrees) {
        enfants(entrees, "entry", [&](xmlNode* entree) {
            QHash<QString, QString> textes;
            enfants(entree, "translation", [&](xmlNode* traduction) {
                // Translations with the same id within an entry run together into one text. An id
                // that no language has is kept here but not looked up below.
                QString& texte = textes[id_de(traduction)];
                enfants(traduction, "text", [&](xmlNode* t) { texte += texte_propre(t); });
            });
            entree_kvtml e;
            for (const langue_kvtml& l : v.langues) {
                // One word per language, in the languages' order; a missing translation becomes an
                // empty word, so the positions still match.
                e.mots.append(textes.value(l.identifiant).simplified());
            }
            v.entrees.append(e);
            ids_des_entrees.append(id_de(entree));
        });
    });
    QList<QStringList> references;
    enfants(racine, "lessons", [&](xmlNode* lecons) {
        enfants(lecons, "container", [&](xmlNode* conteneur) { lecon(conteneur, -1, v, references); });
    });
    for (qsizetype l = 0; l < v.lecons.size(); ++l) {
        v.lecons[l].titre = v.lecons[l].titre.simplified();
        for (qsizetype e = 0; e < v.entrees.size(); ++e) {
            // Entries are matched by id through `ids_des_entrees`, which runs parallel to
            // `v.entrees`. Entries sharing an id all join the lesson, and a lesson naming an entry
            // twice is added to it once.
            if (references[l].contains(ids_des_entrees[e]) && !v.entrees[e].lecons.contains(l)) {
                v.entrees[e].lecons.append(l);
            }
        }
    }
    return true;
}

bool lire_1(xmlNode* racine, vocabulaire_kvtml& v) {
    v.version = 1;
    struct entree_1 {
        QHash<int, QString> colonnes;
        int lecon = 0;
    };
    QList<entree_1> lues;
    QHash<int, QString> locales;
    enfants(racine, "e", [&](xmlNode* e) {
        entree_1 entree;
        // A missing or unreadable number becomes 0, which the last loop takes as no lesson.
        entree.lecon = attribut(e, "m").value_or(QString()).toInt();
        int traductions = 0;
        for (xmlNode* enfant = e->children; enfant != nullptr; enfant = enfant->next) {
            if (!est(enfant, "o") && !est(enfant, "t")) {
                continue;
            }
            // `o` is column 0 and the nth `t` is column n, whatever lies between them; a second
            // `o` adds to column 0.
            const int colonne = est(enfant, "o") ? 0 : ++traductions;
            entree.colonnes[colonne] += texte_propre(enfant);
            const QString locale = attribut(enfant, "l").value_or(QString()).simplified();
            // The first locale that is not blank, over all the entries, stands for the column.
            if (!locale.isEmpty() && !locales.contains(colonne)) {
                locales.insert(colonne, locale);
            }
        }
        lues.append(entree);
    });
    if (lues.isEmpty()) {
        return false;
    }
    // Column 0 is kept even when blank, the others only if some entry has a word there. With
    // column 2 blank throughout, columns 0, 1 and 3 become languages at positions 0, 1 and 2,
    // still identified as "0", "1" and "3".
    QList<int> colonnes{0};
    for (const entree_1& e : lues) {
        for (auto c = e.colonnes.cbegin(); c != e.colonnes.cend(); ++c) {
            if (!c.value().simplified().isEmpty() && !colonnes.contains(c.key())) {
                colonnes.append(c.key());
            }
        }
    }
    // QHash gives its keys in no fixed order, so the sort is what makes the languages' order
    // dependable.
    std::sort(colonnes.begin(), colonnes.end());
    for (const int c : colonnes) {
        v.langues.append({QString::number(c), {}, locales.value(c), {}});
    }
    QHash<int, qsizetype> par_numero;
    enfants(racine, "lesson", [&](xmlNode* lecons) {
        enfants(lecons, "desc", [&](xmlNode* desc) {
            const int numero = attribut(desc, "no").value_or(QString()).toInt();
            // Each `desc` becomes a lesson, but a number used twice leads to the first one that
            // had it.
            if (!par_numero.contains(numero)) {
                par_numero.insert(numero, v.lecons.size());
            }
            v.lecons.append({texte_propre(desc).simplified(), -1});
        });
    });
    for (const entree_1& lue : lues) {
        entree_kvtml e;
        for (const int c : colonnes) {
            e.mots.append(lue.colonnes.value(c).simplified());
        }
        if (lue.lecon > 0) {
            // A number without a `desc` gets an untitled lesson when first met, after the declared
            // ones. Two entries with number 7 share it.
            if (!par_numero.contains(lue.lecon)) {
                par_numero.insert(lue.lecon, v.lecons.size());
                v.lecons.append({{}, -1});
            }
            e.lecons.append(par_numero.value(lue.lecon));
        }
        v.entrees.append(e);
    }
    return true;
}

}  // namespace

relecture_kvtml relire_kvtml(const QByteArray& xml) {
    verifier_la_table_une_fois();
    relecture_kvtml relu;
    const std::unique_ptr<xmlParserCtxt, decltype(&xmlFreeParserCtxt)> contexte(xmlNewParserCtxt(), &xmlFreeParserCtxt);
    EXIGER(contexte != nullptr);
    etat_de_lecture etat;
    contexte->_private = &etat;
    contexte->sax->serror = &noter;
    contexte->sax->getEntity = &entite;
    xmlSetGenericErrorFunc(&etat, &noter_en_general);
    // Entities replaced by their text, and nothing fetched: no DTD, no network.
    const std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document(
        xmlCtxtReadMemory(contexte.get(), xml.constData(), static_cast<int>(xml.size()), nullptr, nullptr,
                          XML_PARSE_NOENT | XML_PARSE_NONET),
        &xmlFreeDoc);
    // The generic handler outlives this call while `etat` does not, so it is reset before the
    // function can return.
    xmlSetGenericErrorFunc(nullptr, nullptr);
    // Tested before well-formedness, because an undeclared entity can also make the document
    // ill-formed. Taken as a plain XML refusal, it would make the comparison stop without checking
    // that the editor refused the file too.
    if (etat.entite_inconnue) {
        relu.refus = refus_kvtml::entite_inconnue;
        return relu;
    }
    if (document == nullptr || !contexte->wellFormed || etat.encodage_illisible) {
        relu.refus = refus_kvtml::xml;
        return relu;
    }
    xmlNode* racine = xmlDocGetRootElement(document.get());
    vocabulaire_kvtml& v = relu.vocabulaire;
    bool lu = false;
    if (racine != nullptr && est(racine, "kvtml")) {
        const std::optional<QString> version = attribut(racine, "version");
        // No version attribute means the first format and exactly "2.0" the second; with another
        // value `lu` stays false and the file is refused.
        if (!version) {
            lu = lire_1(racine, v);
        } else if (*version == QLatin1String("2.0")) {
            lu = lire_2(racine, v);
        }
    }
    if (!lu) {
        relu.refus = refus_kvtml::kvtml;
        // A failed reading has already set the version, so the vocabulary is emptied to leave
        // nothing half read beside the refusal.
        relu.vocabulaire = {};
    }
    return relu;
}

}  // namespace tagrol::fuzz
