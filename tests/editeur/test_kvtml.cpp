// KDE vocabularies as the editor reads them: entities, languages, the two formats, lessons and
// every refusal with its place.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QStringList>

#include "aides_editeur.h"
#include "kvtml.h"

namespace tagrol::essais {
namespace {

using editeur::lire_vocabulaire;
using editeur::vocabulaire_kvtml;

// The lines every file that Parley and KWordQuiz write starts with.
const QByteArray debut =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n";

// A version-2 vocabulary: identifiers as given, then one entry a line for each word, in language 0,
// with its rank as its id.
QByteArray vocabulaire(const QByteArray& identifiants, const QList<QByteArray>& mots) {
    QByteArray xml = "<kvtml version=\"2.0\">\n<identifiers>" + identifiants + "</identifiers>\n<entries>\n";
    for (qsizetype i = 0; i < mots.size(); ++i) {
        xml += "<entry id=\"" + QByteArray::number(i) + "\"><translation id=\"0\"><text>" + mots[i] +
               "</text></translation></entry>\n";
    }
    return xml + "</entries>\n</kvtml>\n";
}

// The labels a user would choose from, in the reader's order, so that one comparison checks their
// text, number and order.
QStringList affiches(const vocabulaire_kvtml& v) {
    QStringList textes;
    for (const editeur::langue_kvtml& l : v.langues) {
        textes.append(l.affiche);
    }
    return textes;
}

// One word and one language name, each as raw XML going in (nom, mot) and as the text that must
// come out (nom_lu, mot_lu). quoi labels the case in the output.
struct cas_entite {
    const char* quoi;
    QByteArray nom;
    QByteArray mot;
    QString nom_lu;
    QString mot_lu;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of the
// type. Without it a failing case would be printed as the raw bytes of the struct.
void PrintTo(const cas_entite& c, std::ostream* sortie) { *sortie << c.quoi; }

class EntitesHtml : public testing::TestWithParam<cas_entite> {};

// Qt drops an undeclared entity without a word past a DOCTYPE, and refuses the file without one:
// both read it as HTML does.
TEST_P(EntitesHtml, SontLuesAvecOuSansDoctype) {
    const QByteArray corps =
        vocabulaire("<identifier id=\"0\"><name>" + GetParam().nom + "</name></identifier>", {GetParam().mot});
    // The same body is read with and without the declaration and the DOCTYPE, and must give the
    // same text both times.
    for (const QByteArray& xml : {debut + corps, corps}) {
        const vocabulaire_kvtml v = lire_vocabulaire(xml);
        ASSERT_EQ(v.echec, QString()) << xml.toStdString();
        ASSERT_EQ(v.langues.size(), 1);
        EXPECT_EQ(v.langues[0].nom, GetParam().nom_lu);
        EXPECT_EQ(editeur::mots_de_la_langue(v, 0), GetParam().mot_lu);
    }
}

// References come in several forms: names, decimal &#233; and hexadecimal &#xE9;, the last two
// both é. An entity may also give two characters, as &acE; gives U+223E followed by U+0333. In
// a&LT;b&amp;c the result is the text a<b&c, with no element opened.
INSTANTIATE_TEST_SUITE_P(
    Mots, EntitesHtml,
    testing::Values(cas_entite{"espace insécable", "Français", "pomme&nbsp;de terre", "Français", "pomme de terre"},
                    cas_entite{"accents", "Français", "&eacute;t&eacute;", "Français", "été"},
                    cas_entite{"circonflexe", "Français", "ch&acirc;teau", "Français", "château"},
                    cas_entite{"nom de langue", "Fran&ccedil;ais", "chat", "Français", "chat"},
                    // HTML's own spelling of <, which Qt would read as markup if given back as is.
                    cas_entite{"signe de balise", "Français", "a&LT;b&amp;c", "Français", "a<b&c"},
                    cas_entite{"deux caractères", "Français", "&acE;", "Français", QStringLiteral("\u223E\u0333")},
                    cas_entite{"déclarée par le fichier", "Français", "l&apos;&#233;t&#xE9;", "Français", "l'été"}));

// A file the reader must refuse, and the whole message it must give, place included where there is
// one.
struct cas_refuse {
    const char* quoi;
    QByteArray xml;
    QString echec;
};

// Prints the label in place of the struct's bytes, as for cas_entite.
void PrintTo(const cas_refuse& c, std::ostream* sortie) { *sortie << c.quoi; }

class Refus : public testing::TestWithParam<cas_refuse> {};

TEST_P(Refus, DitPourquoiEtOu) {
    const vocabulaire_kvtml v = lire_vocabulaire(GetParam().xml);
    EXPECT_EQ(v.echec, GetParam().echec);
    // A refused file leaves nothing half read: even when the trouble comes after good identifiers
    // and entries, the three lists are empty.
    EXPECT_TRUE(v.langues.isEmpty() && v.entrees.isEmpty() && v.lecons.isEmpty());
}

// Its id is 0 because vocabulaire writes every translation for language 0.
const QByteArray une_langue = "<identifier id=\"0\"><name>Français</name></identifier>";
const QString zzz_ligne_7 = QStringLiteral(
    "ligne 7 : l'entité « &zzz; » ne peut pas être lue, ce n'est pas une entité HTML et le fichier ne la définit pas");

INSTANTIATE_TEST_SUITE_P(
    Fichiers, Refus,
    testing::Values(
        cas_refuse{"entité inconnue après un DOCTYPE", debut + vocabulaire(une_langue, {"chat", "ch&zzz;teau"}),
                   zzz_ligne_7},
        cas_refuse{"entité inconnue sans DOCTYPE", "\n\n" + vocabulaire(une_langue, {"chat", "ch&zzz;teau"}),
                   zzz_ligne_7},
        cas_refuse{"entité inconnue dans un attribut",
                   debut + vocabulaire(une_langue, {"chat"}).replace("<entry id=\"0\">", "<entry id=\"&zzz;\">"),
                   QStringLiteral("ligne 6 : l'entité « &zzz; » ne peut pas être lue, ce n'est pas une entité HTML "
                                  "et le fichier ne la définit pas")},
        cas_refuse{
            "version 3.0", vocabulaire(une_langue, {"chat"}).replace("2.0", "3.0"),
            QStringLiteral(
                "le vocabulaire est au format kvtml « 3.0 », que l'éditeur ne lit pas (il lit les formats 2.0 et 1)")},
        cas_refuse{
            "version 1.0 sur un corps de version 2", vocabulaire(une_langue, {"chat"}).replace("2.0", "1.0"),
            QStringLiteral(
                "le vocabulaire est au format kvtml « 1.0 », que l'éditeur ne lit pas (il lit les formats 2.0 et 1)")},
        cas_refuse{"sans version ni entrée du premier format",
                   vocabulaire(une_langue, {"chat"}).replace(" version=\"2.0\"", ""),
                   QStringLiteral("le vocabulaire ne dit pas quelle version du format kvtml il suit, et n'est pas non "
                                  "plus au premier format")},
        cas_refuse{"aucune langue", debut + vocabulaire("", {"chat"}),
                   QStringLiteral("le vocabulaire ne déclare aucune langue")},
        cas_refuse{"autre racine", "<html><body>bonjour</body></html>",
                   QStringLiteral("ce n'est pas un vocabulaire KDE (.kvtml)")},
        // Qt places a byte that is not UTF-8 on line 1, whatever its line.
        cas_refuse{"Latin-1 déclaré UTF-8", debut + vocabulaire(une_langue, {"chat", "bj\xF6rn"}),
                   QStringLiteral("ligne 7, colonne 43 : l'octet 0xF6 n'est pas de l'UTF-8, l'encodage que le fichier "
                                  "déclare ; enregistrez-le en UTF-8")},
        cas_refuse{
            "DOCTYPE dans la racine",
            vocabulaire(une_langue, {"chat"}).replace("<entries>", "<!DOCTYPE kvtml [<!ENTITY e \"x\">]><entries>"),
            QStringLiteral("le fichier n'est pas du XML valide (ligne 3 : une déclaration <!DOCTYPE> n'a sa "
                           "place qu'avant le premier élément)")}));

TEST(Encodage, UnFichierQuiSeDitEnLatin1EstLuEnLatin1) {
    // debut cannot be used here, as it declares UTF-8. The literal is cut after \xE7 because the a
    // of "ais" is a hexadecimal digit and would join the escape.
    const vocabulaire_kvtml v = lire_vocabulaire("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n" +
                                                 vocabulaire("<identifier id=\"0\"><name>Fran\xE7"
                                                             "ais</name></identifier>",
                                                             {"\xE9t\xE9"}));
    ASSERT_EQ(v.echec, QString());
    // Bytes 0xE7 and 0xE9 are ç and é in Latin-1, so the encoding the file declares is the one
    // that decodes it.
    EXPECT_EQ(v.langues[0].nom, QStringLiteral("Français"));
    EXPECT_EQ(editeur::mots_de_la_langue(v, 0), QStringLiteral("été"));
}

TEST(Langues, ChacuneEstOffertePourElleSeule) {
    // The nine identifiers cover the ways a label can be ambiguous or lacking: a name shared with
    // different locales, a name shared with no locale, a locale alone, a locale that is not a
    // language code, and nothing at all.
    const vocabulaire_kvtml v = lire_vocabulaire(
        debut + vocabulaire("<identifier id=\"0\"><name>Français</name><locale>fr_CA</locale></identifier>"
                            "<identifier id=\"1\"><name>Français</name><locale>fr_FR</locale></identifier>"
                            "<identifier id=\"2\"><name>Anglais</name></identifier>"
                            "<identifier id=\"3\"><name>Anglais</name></identifier>"
                            "<identifier id=\"4\"><locale>fr</locale></identifier>"
                            "<identifier id=\"5\"><locale>en</locale></identifier>"
                            "<identifier id=\"6\"><locale>de</locale></identifier>"
                            "<identifier id=\"7\"><locale>English</locale></identifier>"
                            "<identifier id=\"8\"/>",
                            {"chat"}));
    ASSERT_EQ(v.echec, QString());
    // A shared name is told apart by its locale, or by its number when it has none, counted from
    // 0. Without a name, the locale gives the language's own name for itself, as "deutsch (de)". A
    // locale that is no code, "English", is shown as written, and with neither there is just the
    // number.
    EXPECT_EQ(affiches(v),
              QStringList({"Français (fr_CA)", "Français (fr_FR)", "Anglais, langue 2", "Anglais, langue 3",
                           "français (fr)", "english (en)", "deutsch (de)", "English", "langue 8"}));
    // The identifier is the id attribute kept as text, apart from the index in langues, though
    // here both are 1.
    EXPECT_EQ(v.langues[1].identifiant, QStringLiteral("1"));
    // The only identifier of a file, with neither name nor locale, is a language too.
    const vocabulaire_kvtml nue = lire_vocabulaire(debut + vocabulaire("<identifier id=\"0\"/>", {"chat"}));
    ASSERT_EQ(nue.echec, QString());
    EXPECT_EQ(affiches(nue), QStringList({"langue 0"}));
    EXPECT_EQ(editeur::mots_de_la_langue(nue, 0), QStringLiteral("chat"));
}

// As Debian's nb/*.kvtml are written, with the lessons of that format.
TEST(PremierFormat, SesColonnesSontOriginalEtTraductions) {
    // This format declares no languages, so the columns come from the entries themselves: o first,
    // then each t by its position. The second entry has a second t, empty, which would be a third
    // column.
    const vocabulaire_kvtml v = lire_vocabulaire(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml SYSTEM \"kvoctrain.dtd\">\n<kvtml encoding=\"UTF-8\">\n"
        "<lesson><desc no=\"1\">Dyr</desc><desc no=\"2\">Fugler</desc></lesson>\n"
        "<e m=\"1\">\n\t<o>kattunge</o>\n\t<t></t>\n</e>\n"
        "<e m=\"2\"><o>ørn</o><t l=\"fr\">aigle</t><t></t></e>\n"
        "<e><o>bjørn</o><t/></e>\n"
        "</kvtml>\n");
    ASSERT_EQ(v.echec, QString());
    EXPECT_EQ(v.version, 1);
    // A column no entry fills is not offered.
    EXPECT_EQ(affiches(v), QStringList({"original", "traduction 1 (fr)"}));
    // An entry with nothing in the column asked for gives no line: three originals here, but a
    // single word in the translation column.
    EXPECT_EQ(editeur::mots_de_la_langue(v, 0), QStringLiteral("kattunge\nørn\nbjørn"));
    EXPECT_EQ(editeur::mots_de_la_langue(v, 1), QStringLiteral("aigle"));
    ASSERT_EQ(v.lecons.size(), 2);
    EXPECT_EQ(v.lecons[1].titre, QStringLiteral("Fugler"));
    // The m attribute counts lessons from 1, as the no of desc does, while lecons is indexed from
    // 0: m="1" gives 0 and m="2" gives 1. The third entry has no m, so it belongs to no lesson.
    EXPECT_EQ(v.entrees[0].lecons, QList<qsizetype>({0}));
    EXPECT_EQ(v.entrees[1].lecons, QList<qsizetype>({1}));
    EXPECT_TRUE(v.entrees[2].lecons.isEmpty());
}

TEST(Lecons, ChaqueEntreeSaitLesSiennes) {
    QByteArray xml = debut + vocabulaire(une_langue, {"chat", "chien", "souris"});
    // The lessons go in just before the root closes, after the entries they refer to by id. They
    // cover a nested lesson, an entry listed twice in the same one, a title spread over two lines,
    // and an id, 9, that no entry has.
    xml.replace("</kvtml>",
                "<lessons>"
                "<container><name>Animaux</name><entry id=\"0\"/><entry id=\"1\"/>"
                "<container><name>Petits</name><entry id=\"2\"/><entry id=\"0\"/><entry id=\"0\"/></container>"
                "</container>"
                "<container><name> Tous \n les autres </name><entry id=\"1\"/><entry id=\"9\"/></container>"
                "</lessons></kvtml>");
    const vocabulaire_kvtml v = lire_vocabulaire(xml);
    ASSERT_EQ(v.echec, QString());
    // Nested lessons are laid out flat, each parent before its children: Animaux is 0, Petits 1
    // and the last one 2. parent gives the index of the enclosing lesson, or -1 at the top.
    ASSERT_EQ(v.lecons.size(), 3);
    EXPECT_EQ(v.lecons[0].titre, QStringLiteral("Animaux"));
    EXPECT_EQ(v.lecons[1].titre, QStringLiteral("Petits"));
    EXPECT_EQ(v.lecons[1].parent, 0);
    // Spaces and line breaks around the title are dropped, and those inside it become one space.
    EXPECT_EQ(v.lecons[2].titre, QStringLiteral("Tous les autres"));
    EXPECT_EQ(v.lecons[2].parent, -1);
    // The unknown id 9 is passed over; it neither adds an entry nor refuses the file.
    ASSERT_EQ(v.entrees.size(), 3);
    // Entry 0 is listed once in Animaux and twice in Petits, and still has each lesson once.
    EXPECT_EQ(v.entrees[0].lecons, QList<qsizetype>({0, 1}));
    EXPECT_EQ(v.entrees[1].lecons, QList<qsizetype>({0, 2}));
    // Being in Petits does not put an entry in its parent: entry 2 has lesson 1 and not 0.
    EXPECT_EQ(v.entrees[2].lecons, QList<qsizetype>({1}));
}

}  // namespace
}  // namespace tagrol::essais
