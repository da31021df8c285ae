// The editing model: what each state of the series open allows, and what it says of changes.
#include <gtest/gtest.h>

#include "fichiers.h"
#include "modele_edition.h"
#include "registre.h"

namespace tagrol::essais {
namespace {

using edition::actions_permises;
using edition::choix;
using edition::masquage;
using edition::modele_edition;
using edition::origine;
using edition::serie_ouverte;

// An own series zoo, saved, whose text is "lion\n".
modele_edition zoo_ouvert() {
    modele_edition m;
    // The choice in the list comes first, then the opening, as in the rows below that do both.
    // Permissions depend on the two together.
    m.choisir(choix::a_soi, false);
    // The fourth value is what the file is known to hold and the next argument the text being
    // edited. They are equal here, so the series starts unmodified.
    m.ouvrir({"zoo", false, false, std::string("lion\n")}, "lion\n", origine::fichier);
    return m;
}

// Each row brings a model to one state and names the actions it expects. Expectations start with
// everything off and the structs are compared whole, so an action allowed without being listed
// fails the row as surely as one that is missing.
TEST(ModeleEdition, ChaqueEtatPermetSesActionsEtRienDAutre) {
    // The model is held by value, so a row can open and change its own without touching the
    // others.
    struct cas {
        const char* quoi;
        modele_edition modele;
        actions_permises attendues;
    };
    std::vector<cas> table;
    table.push_back({"rien de choisi", {}, {}});
    {
        cas c{"une série à soi, telle qu'enregistrée", zoo_ouvert(), {}};
        // Nothing differs from the file, so saving is not offered.
        c.attendues.ecrire = c.attendues.renommer = c.attendues.supprimer = true;
        table.push_back(std::move(c));
    }
    {
        cas c{"un mot ajouté", zoo_ouvert(), {}};
        c.modele.changer_texte("lion\ntigre\n");
        c.attendues.ecrire = c.attendues.enregistrer = c.attendues.renommer = c.attendues.supprimer = true;
        table.push_back(std::move(c));
    }
    {
        cas c{"un problème laissé", zoo_ouvert(), {}};
        // "2 tigres" holds a figure, which is a problem: typing goes on, but saving is withheld
        // although the text has changed.
        c.modele.changer_texte("lion\n2 tigres\n");
        c.attendues.ecrire = c.attendues.renommer = c.attendues.supprimer = true;
        table.push_back(std::move(c));
    }
    {
        cas c{"un texte pas encore fait en série", {}, {}};
        c.modele.choisir(choix::texte_a_faire, false);
        c.modele.ouvrir({"zoo", false, false, std::string("lion\n")}, "lion\n", origine::fichier);
        // Saving is allowed though the text equals what the file holds: this choice is enough,
        // where the same text under a_soi has nothing to save.
        c.attendues.ecrire = c.attendues.enregistrer = c.attendues.renommer = c.attendues.supprimer = true;
        table.push_back(std::move(c));
    }
    {
        cas c{"une nouvelle série, un mot tapé", {}, {}};
        c.modele.ouvrir({"zoo", true, false, std::nullopt}, "", origine::fichier);
        c.modele.changer_texte("lion");
        // Neither renaming nor deleting: nothing has been chosen in the list.
        c.attendues.ecrire = c.attendues.enregistrer = true;
        table.push_back(std::move(c));
    }
    {
        cas c{"une série livrée", {}, {}};
        c.modele.choisir(choix::livree, false);
        c.modele.ouvrir({"plantes", false, true, std::nullopt}, "ROSE\n", origine::fichier);
        // The change is attempted on purpose: on a shipped series it must open neither writing nor
        // saving, just the copy and the hiding.
        c.modele.changer_texte("ROSE\nTULIPE\n");
        c.attendues.copier = true;
        c.attendues.masquer = masquage::masquer;
        table.push_back(std::move(c));
    }
    {
        cas c{"une série livrée masquée", {}, {}};
        // Nothing is opened here: the choice alone decides what is allowed.
        c.modele.choisir(choix::livree_masquee, false);
        c.attendues.masquer = masquage::remettre;
        table.push_back(std::move(c));
    }
    {
        cas c{"un fichier qui n'est pas une série", {}, {}};
        // The two rows that pass true as second argument are the two that expect corriger_nom.
        c.modele.choisir(choix::pas_une_serie, true);
        c.attendues.supprimer = c.attendues.corriger_nom = true;
        table.push_back(std::move(c));
    }
    {
        cas c{"un nom à corriger", {}, {}};
        c.modele.choisir(choix::nom_a_corriger, true);
        c.attendues.corriger_nom = true;
        table.push_back(std::move(c));
    }
    {
        cas c{"une série à soi, qu'un dossier commun peut prendre", {}, {}};
        // The third argument is what adds partager: apart from it, this row is the saved zoo
        // above.
        c.modele.choisir(choix::a_soi, false, true);
        c.modele.ouvrir({"zoo", false, false, std::string("lion\n")}, "lion\n", origine::fichier);
        c.attendues.ecrire = c.attendues.renommer = c.attendues.supprimer = c.attendues.partager = true;
        table.push_back(std::move(c));
    }
    {
        cas c{"une nouvelle série, qu'un dossier commun pourrait prendre", {}, {}};
        // The same third argument, but sharing is not offered: the series is new and no entry of
        // the list is chosen.
        c.modele.choisir(choix::aucun, false, true);
        c.modele.ouvrir({"zoo", true, false, std::nullopt}, "", origine::fichier);
        c.modele.changer_texte("lion");
        c.attendues.ecrire = c.attendues.enregistrer = true;
        table.push_back(std::move(c));
    }
    {
        // Changed as her own, but never renamed nor put in the trash: every account knows it by its name.
        cas c{"une série commune qu'elle peut changer, un mot ajouté", {}, {}};
        c.modele.choisir(choix::commune, false);
        serie_ouverte commune{"zoo", false, false, std::string("lion\n")};
        // Set after the braces, which fill just the first four fields.
        commune.commun = "/ecole/jeu-du-tagrol/series";
        c.modele.ouvrir(commune, "lion\n", origine::fichier);
        c.modele.changer_texte("lion\ntigre\n");
        c.attendues.ecrire = c.attendues.enregistrer = c.attendues.ne_plus_partager = true;
        c.attendues.masquer = masquage::masquer;
        table.push_back(std::move(c));
    }
    {
        cas c{"une série commune en lecture seule", {}, {}};
        c.modele.choisir(choix::commune_en_lecture_seule, false);
        serie_ouverte commune{"zoo", false, false, std::nullopt};
        commune.commun = "/ecole/jeu-du-tagrol/series";
        commune.commune_en_lecture_seule = true;
        c.modele.ouvrir(commune, "LION\n", origine::fichier);
        // As with a shipped series, a change of text must gain nothing: hiding stays the single
        // action.
        c.modele.changer_texte("LION\nTIGRE\n");
        c.attendues.masquer = masquage::masquer;
        table.push_back(std::move(c));
    }
    {
        cas c{"une série commune masquée", {}, {}};
        c.modele.choisir(choix::commune_masquee, false);
        c.attendues.masquer = masquage::remettre;
        table.push_back(std::move(c));
    }
    for (const cas& c : table) {
        const actions_permises p = c.modele.permises();
        // The flags are written out by hand so that a failing row shows which one differs. masquer
        // is an enum, hence the cast.
        EXPECT_TRUE(p == c.attendues) << c.quoi << " : ecrire " << p.ecrire << ", enregistrer " << p.enregistrer
                                      << ", renommer " << p.renommer << ", copier " << p.copier << ", corriger "
                                      << p.corriger_nom << ", masquer " << static_cast<int>(p.masquer) << ", supprimer "
                                      << p.supprimer << ", partager " << p.partager << ", ne plus partager "
                                      << p.ne_plus_partager;
        // Ties the two answers together in each state: there is a reason for not saving exactly
        // when saving is refused, so a greyed action cannot go unexplained.
        EXPECT_EQ(c.modele.pourquoi_pas_enregistrer().empty(), p.enregistrer) << c.quoi;
    }
}

// Three different reasons: an unchanged text, problems left in it, and nothing open.
TEST(ModeleEdition, CeQuiEmpecheDEnregistrerEstDit) {
    modele_edition m = zoo_ouvert();
    EXPECT_EQ(m.pourquoi_pas_enregistrer(), "Rien à enregistrer : la série est telle qu'elle a été enregistrée.");
    // Two lines start with a figure, which gives the 2 in the sentence expected.
    m.changer_texte("lion\n2 tigres\n3 ours\n");
    EXPECT_EQ(m.pourquoi_pas_enregistrer(),
              "Pas encore : il reste 2 problèmes (voyez la liste des problèmes, sous les mots). Une fois corrigés, "
              "la série s'enregistre.");
    EXPECT_EQ(modele_edition().pourquoi_pas_enregistrer(),
              "Aucune série n'est ouverte : choisissez-en une dans la liste, ou « Nouvelle série ».");
}

// Being modified is a comparison with the last saved text, not a mark set by typing: undoing a
// change by hand clears it.
TEST(ModeleEdition, LesChangementsSeMesurentDepuisLeDernierEnregistrement) {
    modele_edition m = zoo_ouvert();
    EXPECT_FALSE(m.modifiee());
    EXPECT_FALSE(m.brouillon_voulu());
    m.changer_texte("lion\ntigre\n");
    EXPECT_TRUE(m.modifiee());
    EXPECT_TRUE(m.brouillon_voulu());
    // Typed back as it was: nothing to save, nothing to keep.
    m.changer_texte("lion\n");
    EXPECT_FALSE(m.modifiee());
    EXPECT_FALSE(m.brouillon_voulu());
    m.changer_texte("lion\nours\n");
    // Saving moves the reference: the text just written becomes what the next changes are measured
    // against, as attendu shows below.
    m.enregistree(std::string("lion\nours\n"));
    EXPECT_FALSE(m.modifiee());
    EXPECT_FALSE(m.brouillon_voulu());
    EXPECT_EQ(m.serie()->attendu, std::optional<std::string>("lion\nours\n"));
}

TEST(ModeleEdition, LeBrouillonGardeCeQuiNEstNullePartAilleurs) {
    // Only converted: the words are still in the file, so no draft, but saving rewrites it in UTF-8.
    modele_edition converti;
    // The file's bytes hold ë as the single byte \xEB, while the text edited is UTF-8.
    converti.ouvrir({"fetes", false, false, std::string("No\xEBl\n")}, "Noël\n", origine::converti);
    EXPECT_TRUE(converti.modifiee());
    EXPECT_FALSE(converti.brouillon_voulu());

    // A new series: a draft once it has words.
    modele_edition nouvelle;
    nouvelle.ouvrir({"zoo", true, false, std::nullopt}, "", origine::fichier);
    EXPECT_FALSE(nouvelle.brouillon_voulu());
    nouvelle.changer_texte("lion");
    EXPECT_TRUE(nouvelle.brouillon_voulu());
    // The time is passed in rather than read from the clock, so the draft can be compared whole.
    const edition::brouillon b = nouvelle.brouillon_du_moment(1700000000);
    // No base, since there is no file to take a fingerprint of. The extra parentheses keep the
    // macro from splitting its arguments at the commas inside the braces.
    EXPECT_EQ(b, (edition::brouillon{"zoo", true, std::nullopt, 1700000000, "lion"}));

    // Taken back, or imported: a draft at once, untouched as it is.
    modele_edition repris;
    repris.ouvrir({"zoo", false, false, std::string("lion\n")}, "lion\ntigre\n", origine::hors_du_dossier);
    EXPECT_TRUE(repris.modifiee());
    EXPECT_TRUE(repris.brouillon_voulu());
    // The base is the fingerprint of what the file held, "lion\n", not of the draft's own words.
    EXPECT_EQ(repris.brouillon_du_moment(0).base, dossier::empreinte("lion\n"));

    // A shipped series is never written, so never drafted.
    modele_edition livree;
    // The same origin as the series just above, which was drafted at once: being shipped overrides
    // it.
    livree.ouvrir({"plantes", false, true, std::nullopt}, "ROSE\n", origine::hors_du_dossier);
    EXPECT_FALSE(livree.brouillon_voulu());
    EXPECT_FALSE(livree.modifiee());
}

TEST(ModeleEdition, ChaqueLigneADeQuoiSePeindreASonCote) {
    modele_edition m;
    m.ouvrir({"zoo", true, false, std::nullopt}, "lion\n\n# remarque\n2 tigres\n", origine::fichier);
    // Four lines typed but five entries: the final newline opens an empty last line. Blank lines
    // and remarks get an empty entry, so that the indexes stay in step with the lines.
    EXPECT_EQ(m.analyse().apercu, (std::vector<std::string>{
                                      "LION", "", "", "✗ les chiffres ne se jouent pas ; écrivez-les en lettres", ""}));
    // The refused line is counted here as well as "lion", whereas the counter below separates the
    // two.
    EXPECT_EQ(m.analyse().nombre_mots, 2);
    EXPECT_EQ(edition::compteur(m.analyse()), "1 mot jouable, 1 ligne à corriger");
}

// Lines replaced as an edit replaces them: the text is the lines given, its end included, and the
// analysis that text's; saving and the draft go by that text.
TEST(ModeleEdition, DesLignesRemplaceesDonnentLeTexteEtSonAnalyse) {
    struct cas {
        std::size_t debut;
        std::size_t anciennes;
        std::vector<std::string> nouvelles;
        std::string texte;
    };
    // The rows follow on from one another, so their order matters: each edits the text the
    // previous one left. Row {6, 0, {}} starts just past the six lines and changes nothing.
    // Removing all four lines leaves "", which still counts as one empty line: the last row
    // replaces that one, and its own empty second line gives the newline after "lion".
    const cas table[] = {
        {1, 1, {"tigre"}, "lion\ntigre\nours"},
        {0, 0, {"chat", "chien"}, "chat\nchien\nlion\ntigre\nours"},
        {5, 0, {"zebre"}, "chat\nchien\nlion\ntigre\nours\nzebre"},
        {6, 0, {}, "chat\nchien\nlion\ntigre\nours\nzebre"},
        {4, 2, {}, "chat\nchien\nlion\ntigre"},
        {1, 2, {}, "chat\ntigre"},
        {2, 0, {"", "2 gnous"}, "chat\ntigre\n\n2 gnous"},
        {0, 4, {}, ""},
        {0, 1, {"lion", ""}, "lion\n"},
    };
    modele_edition m;
    m.choisir(choix::a_soi, false);
    m.ouvrir({"zoo", false, false, std::string("lion\nloup\nours")}, "lion\nloup\nours", origine::fichier);
    for (const cas& c : table) {
        m.changer_lignes(c.debut, c.anciennes, c.nouvelles);
        EXPECT_EQ(m.texte(), c.texte);
        // However the edit updates the analysis, it must equal one made from scratch on the same
        // text.
        EXPECT_EQ(m.analyse(), edition::analyser(c.texte)) << c.texte;
        EXPECT_EQ(m.brouillon_du_moment(0).texte, c.texte);
    }
    EXPECT_TRUE(m.modifiee());
    // "lion\n" is two lines, the second empty, so both are replaced to get back the file's text.
    m.changer_lignes(0, 2, {"lion", "loup", "ours"});
    EXPECT_FALSE(m.modifiee()) << "le texte est revenu à celui du fichier";
}

}  // namespace
}  // namespace tagrol::essais
