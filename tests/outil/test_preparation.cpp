// The series folder's work at a start: texts made into series by what they hold, problems written
// down only when they change, the names that cannot become series, shipped series, leftovers.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <map>
#include <sstream>
#include <thread>

#include "aides_outil.h"
#include "installation.h"
#include "noms_du_dossier.h"
#include "notification.h"
#include "preparation.h"
#include "texte_de_notification.h"

namespace tagrol::dossier {
namespace {

namespace fs = std::filesystem;
using essais::liste;

// The private directory of a game installed under this prefix.
std::string prive(const std::string& prefixe) {
    // The same helper builds paths under prefixes that do not exist here, such as /usr or /ancien.
    // Links to those lead nowhere, yet the tests below expect the preparation to take them for the
    // launcher's own and replace or remove them.
    return prefixe + "/" + std::string(systeme::installation::dossier_prive);
}

// First line of the problems files the preparation writes. The tests compare whole files against
// it, and a file of such a name without this line is taken for the player's and left alone.
const std::string marque = std::string(marque_des_problemes) + "\n";

// Sets a file's modification time, a link's own included.
void dater(const fs::path& chemin, std::time_t quand) {
    // Access and modification times are both set, with zero nanoseconds, so two files dated with
    // the same second compare equal. A failed ASSERT here leaves this helper but not the test that
    // called it.
    const timespec temps[2] = {{quand, 0}, {quand, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, chemin.c_str(), temps, AT_SYMLINK_NOFOLLOW), 0) << chemin;
}

// Stands for one player's home and one installed game. What carries over from one start to the
// next is on disk, in the series folder, so calling preparer() twice in a test plays two
// successive starts of the game. googletest builds a new fixture for each test, so no folder or
// record passes from one test to another.
class Preparation : public testing::Test {
protected:
    fs::path ici(const std::string& nom) const { return series() / nom; }
    fs::path series() const { return maison.chemin() / "series"; }
    // One start of the game. The list of shipped series is read from livrees at each call, so a
    // test imitates a later version of the game by adding a name to it between two calls.
    preparation preparer() const { return preparer_dossier(series().string(), livrees); }
    // Past the clock's grain: a text changed within the run's first tick is read again next time,
    // and a test of a start that writes nothing starts after it.
    static void attendre_un_tic() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }
    // The names the player sees, the tool's own dot-files left out.
    std::vector<std::string> noms() const {
        // The prefix test drops both the record and its previous version,
        // .tagrol-registre-precedent, while the lock must match exactly. Other dot-files stay in
        // the list, so a leftover the tool should have cleared shows up as an extra name. Nothing
        // is sorted here: the expected lists rely on the order noms_dans gives.
        std::vector<std::string> tous;
        for (const std::string& nom : essais::noms_dans(series())) {
            if (!nom.starts_with(".tagrol-registre") && nom != ".tagrol-verrou") {
                tous.push_back(nom);
            }
        }
        return tous;
    }
    // Every name with its inode, size and change time: what a start that writes nothing leaves as it was.
    std::vector<std::string> empreinte_du_dossier() const {
        std::vector<std::string> etats;
        for (const std::string& nom : essais::noms_dans(series())) {
            // lstat describes a link itself and not the shipped file it leads to, so a link that
            // was removed and made again is noticed. Zeroed beforehand, the structure holds no
            // stray values if the name has gone meanwhile.
            struct stat etat {};
            ::lstat(ici(nom).c_str(), &etat);
            // A file replaced by a rename changes inode, and one rewritten in place with the same
            // bytes changes its change time, which utimensat cannot put back to an old value.
            // Comparing contents alone would miss both kinds of needless writing.
            etats.push_back(nom + " " + std::to_string(etat.st_ino) + " " + std::to_string(etat.st_size) + " " +
                            std::to_string(etat.st_ctim.tv_sec) + "." + std::to_string(etat.st_ctim.tv_nsec));
        }
        return etats;
    }
    // Only the series folder and the game's private directory exist at first: no record, no links.
    // The first preparer() of a test is thus a player's first start, which links general and
    // plantes into the folder.
    void SetUp() override {
        fs::create_directory(series());
        livrees.dossier_jeu = prive(jeu.chemin().string());
        fs::create_directories(livrees.dossier_jeu);
        // Each shipped series needs both its file in the game's directory and its name in livrees.
        // Tests that add one later, such as mer, do the same two steps.
        for (const char* nom : {"general", "plantes"}) {
            essais::ecrire(fs::path(livrees.dossier_jeu) / nom, liste({"MOT"}));
            livrees.noms.push_back(nom);
        }
    }

    essais::dossier_temporaire maison;
    essais::dossier_temporaire jeu;
    series_livrees livrees;
};

TEST_F(Preparation, UnTexteDevientSaSerieEtUnSecondDemarrageNEcritRien) {
    // The words are normalised on the way: « Éléphant » loses its accents and becomes ELEPHANT, «
    // chat » becomes CHAT.
    essais::ecrire(ici("animaux.txt"), "Éléphant\nchat\n");
    attendre_un_tic();
    const preparation p = preparer();
    EXPECT_EQ(p.sans_travail, "");
    EXPECT_EQ(p.faites, (std::vector<std::string>{"« animaux » faite de « animaux.txt » : 2 mots"}));
    EXPECT_TRUE(p.problemes.empty());
    EXPECT_EQ(outil::contenu(ici("animaux")), liste({"ELEPHANT", "CHAT"}));
    EXPECT_EQ(noms(), (std::vector<std::string>{"animaux", "animaux.txt", "general", "plantes"}));

    // Taken after the first start, so the record, the lock and the links are part of it. The
    // second start must leave all of them as they are, not just the series.
    const std::vector<std::string> avant = empreinte_du_dossier();
    const preparation encore = preparer();
    EXPECT_TRUE(encore.faites.empty() && encore.problemes.empty() && encore.a_notifier.empty());
    EXPECT_EQ(empreinte_du_dossier(), avant);
}

// Whatever the dates say, a series that differs from what its text makes is made again.
TEST_F(Preparation, CeQueLeTexteFaitDecideEtNonLesDates) {
    // Read once, so that the dates of the three cases are all counted from the same instant.
    const std::time_t maintenant = std::time(nullptr);
    struct cas {
        const char* nom;
        std::function<void(const fs::path& texte, const fs::path& serie)> dater_les;
    };
    // Three orders of dates that would mislead a rule such as « make it again if the text is newer
    // »: the text an hour older than its series, both dated the same second, and the series dated
    // a day ahead.
    const cas table[] = {
        {"texte_plus_ancien", [&](const fs::path& t, const fs::path&) { dater(t, maintenant - 3600); }},
        {"meme_date",
         [&](const fs::path& t, const fs::path& s) { dater(t, maintenant - 60), dater(s, maintenant - 60); }},
        {"serie_dans_le_futur", [&](const fs::path&, const fs::path& s) { dater(s, maintenant + 86400); }},
    };
    for (const cas& c : table) {
        const fs::path texte = ici(std::string(c.nom) + ".txt");
        const fs::path serie = ici(c.nom);
        essais::ecrire(texte, "rose\n");
        preparer();
        ASSERT_EQ(outil::contenu(serie), liste({"ROSE"})) << c.nom;
        // Same size, the old date put back, as cp -p or an unzip would.
        essais::ecrire(texte, "lys!\n");
        // « rose », « lys! » and « lila » each make 5 bytes with their line end, so the size of
        // the text says nothing of the change. Left to size and modification date, the first two
        // cases would keep ROSE.
        essais::ecrire(texte, "lila\n");
        c.dater_les(texte, serie);
        const preparation p = preparer();
        EXPECT_EQ(outil::contenu(serie), liste({"LILA"})) << c.nom;
        // The texts of the earlier cases are still in the folder. Exactly one series made means
        // that theirs, already matching, were not made again.
        EXPECT_EQ(p.faites.size(), 1U) << c.nom;
    }
    // A series changed behind the record's back is put right too.
    essais::ecrire(ici("meme_date"), liste({"AUTRE"}));
    // The text has not moved since the last start, so the mismatch can be noticed only by looking
    // at the series as well.
    preparer();
    EXPECT_EQ(outil::contenu(ici("meme_date")), liste({"LILA"}));
}

// A damaged record costs a reading, is told once, and brings back no shipped series the player
// removed: its previous version stands in, and without one no shipped series absent comes back.
TEST_F(Preparation, UnRegistreAbimeEstDitUneFoisEtNeRemetPasCeQuiEtaitRetire) {
    essais::ecrire(ici("animaux.txt"), "chat\n");
    preparer();
    // Removed after a first start has linked it, so the record already knows plantes as shipped.
    // The next start must take its absence for the player's choice, and it leaves the folder with
    // a record and a previous version that agree on this.
    fs::remove(ici("plantes"));
    attendre_un_tic();
    preparer();
    const std::string sain = outil::contenu(ici(".tagrol-registre"));
    // The line « l plantes » is still there although the link is gone: that memory is what keeps
    // the series from coming back. The rest of the test damages this very text, so its layout is
    // checked first.
    ASSERT_TRUE(sain.starts_with("tagrol-registre 2\nl general\nl plantes\ns animaux.txt ")) << sain;
    std::string change = sain;
    // Flipping the lowest bit turns a 0 into a 1, for instance: same length, and possibly a line
    // that still reads well. Such damage cannot be told from the shape of the lines, hence a
    // record with a checksum.
    change[change.size() / 2] ^= 0x01;
    const std::string abime = "le registre du dossier des séries (« .tagrol-registre ») était abîmé";
    const std::string repris = abime + " : sa version précédente le remplace";
    const std::string perdu = abime +
                              ", sans version précédente saine : aucune série livrée absente n'est remise, puisque "
                              "vous pouvez l'avoir retirée (tagrol-liste remettre NOM en remet une)";
    struct cas {
        std::string nom;
        std::string octets;
        bool sans_precedent;
        std::string dit;
    };
    // The expected message depends on what is left to fall back on. With the previous version
    // present, it stands in; without it, the loss is told along with its consequence for shipped
    // series. The last case is no damage at all: a record of the format without checksum is read
    // as it is, so nothing is said. The cut on a line end leaves only whole lines, so the missing
    // end has to be noticed for itself.
    const cas table[] = {
        {"vide", "", false, repris},
        {"coupé", sain.substr(0, sain.size() / 2), false, repris},
        {"coupé sur une fin de ligne", sain.substr(0, sain.find('\n', sain.size() / 2) + 1), false, repris},
        {"un octet changé", change, false, repris},
        {"d'une autre version", "tagrol-registre 3\n", false, repris},
        {"autre chose", "autre chose", false, repris},
        {"ligne fausse sans somme", "tagrol-registre 1\ns n'importe quoi\n", false, repris},
        {"sans version précédente", sain.substr(0, sain.size() / 2), true, perdu},
        {"de la version sans somme", "tagrol-registre 1\nl general\nl plantes\n", true, ""},
    };
    for (const cas& c : table) {
        essais::ecrire(ici(".tagrol-registre"), c.octets);
        if (c.sans_precedent) {
            fs::remove(ici(".tagrol-registre-precedent"));
        }
        const preparation p = preparer();
        // Even where the text has to be read again, the series in the folder already holds what it
        // makes, so no series is reported as made.
        EXPECT_TRUE(p.faites.empty()) << c.nom;
        EXPECT_EQ(p.problemes, c.dit.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.dit}) << c.nom;
        ASSERT_EQ(p.a_notifier.size(), c.dit.empty() ? 0U : 1U) << c.nom;
        if (!c.dit.empty()) {
            EXPECT_EQ(p.a_notifier[0].corps, c.dit + ".\nDossier des séries : " + series().string()) << c.nom;
        }
        EXPECT_EQ(outil::contenu(ici("animaux")), liste({"CHAT"})) << c.nom;
        EXPECT_EQ(noms(), (std::vector<std::string>{"animaux", "animaux.txt", "general"})) << c.nom;
        // Told once: the record is whole again, and the next start has nothing to say or write.
        attendre_un_tic();
        // The fingerprint covers the record and its previous version too, so a start that went on
        // repairing them each time would fail here.
        const std::vector<std::string> avant = empreinte_du_dossier();
        const preparation encore = preparer();
        EXPECT_TRUE(encore.problemes.empty() && encore.a_notifier.empty()) << c.nom;
        EXPECT_EQ(empreinte_du_dossier(), avant) << c.nom;
    }
    // After a loss, a series new in a later version still appears once.
    essais::ecrire(fs::path(livrees.dossier_jeu) / "mer", liste({"VAGUE"}));
    // The record left by the last case knows general and plantes. So mer counts as new and is
    // linked, while plantes, known and absent, stays away.
    livrees.noms.push_back("mer");
    preparer();
    EXPECT_EQ(noms(), (std::vector<std::string>{"animaux", "animaux.txt", "general", "mer"}));
}

// Ten thousand texts make a record of more than the megabyte a words file may hold: it is read
// back all the same, or every start would read every text again and rewrite the record.
TEST_F(Preparation, UnGrandRegistreEstRelu) {
    const std::optional<dossier_ouvert> d = dossier_ouvert::ouvrir(series().string());
    ASSERT_TRUE(d);
    registre r = registre::charger(*d);
    // Numbers as long as those of real files, since the length of the lines is what matters here.
    // Laid out as in the line test below, an entry takes about 115 bytes: 12000 of them make some
    // 1.38 million bytes, against 1048576 for a words file.
    const etat_connu source{65024, 1056806, 5, 1799093690, 828549045};
    for (int i = 0; i < 12000; ++i) {
        r.noter("texte_" + std::to_string(i) + ".txt",
                {source, suivi::issue::problemes, source, 0x7dad4ba967947bddULL, true});
    }
    ASSERT_TRUE(r.enregistrer(*d));
    // Guards the test itself: were the lines to become shorter, the record could fit under the
    // limit and the reading below would prove nothing.
    ASSERT_GT(fs::file_size(ici(".tagrol-registre")), systeme::taille_texte_maximale);
    const registre relu = registre::charger(*d);
    EXPECT_EQ(relu.dommage(), "");
    EXPECT_NE(relu.a_jour("texte_11999.txt", source), nullptr);
}

// Every number of a record read back as it was written, the longest and the negative ones too.
TEST_F(Preparation, LeRegistreRelitChaqueNombreTelQuIlEstEcrit) {
    const std::optional<dossier_ouvert> d = dossier_ouvert::ouvrir(series().string());
    ASSERT_TRUE(d);
    registre r = registre::charger(*d);
    // The values sit at the edges where writing or reading a number could go wrong: the largest
    // unsigned and signed ones, the smallest signed one, and 999999999999999999 beside
    // 1000000000000000000, where 18 digits become 19. One hexadecimal value fills 16 digits,
    // another a single one. The name « b c.txt » holds a space, which also separates the words of
    // a line, and two entries have no known series state.
    const std::map<std::string, suivi> notes = {
        {"a.txt",
         {{UINT64_MAX, 0, INT64_MAX, INT64_MIN, -1}, suivi::issue::serie, etat_connu{1, 2, 3, 4, 5}, UINT64_MAX, true}},
        {"b c.txt",
         {{999999999999999999ULL, 1000000000000000000ULL, 123456789012345678LL, -5, 999999999},
          suivi::issue::problemes,
          std::nullopt,
          0xFEDCBA9876543210ULL,
          false}},
        {"d", {{65024, 1056806, 5, 1799093690, 828549045}, suivi::issue::serie_a_soi, std::nullopt, 0xA, true}},
    };
    for (const auto& [nom, s] : notes) {
        r.noter(nom, s);
    }
    ASSERT_TRUE(r.enregistrer(*d));
    const registre relu = registre::charger(*d);
    EXPECT_EQ(relu.dommage(), "");
    for (const auto& [nom, s] : notes) {
        const suivi* trouve = relu.trouver(nom);
        ASSERT_NE(trouve, nullptr) << nom;
        EXPECT_TRUE(*trouve == s) << nom;
    }
}

// A record's line of a text read word by word, every word in its place: as the tool writes it,
// with a space after it, or refused, and with it the whole record.
TEST(Registre, UneLigneSeLitMotAMotOuLeRegistreEstRefuse) {
    // The line reads in this order: the name, five numbers for the text's state, a letter for the
    // outcome, two flags, five numbers for the series' state, and a last number in hexadecimal.
    // Here S gives issue::serie and ff gives 0xff.
    const suivi attendu{{1, 2, 3, 4, 5}, suivi::issue::serie, etat_connu{6, 7, 8, 9, 10}, 0xff, true};
    struct cas {
        const char* ligne;
        std::optional<suivi> lu;
    };
    // Without a known series state the line still carries its five numbers, as zeros, and the
    // flags at 0 tell that they mean nothing. The number of words in a line therefore does not
    // vary.
    const suivi negatif{{1, 2, 3, -4, 5}, suivi::issue::problemes, std::nullopt, 0xff, false};
    const suivi long_{
        {1, 1000000000000000000ULL, 3, 4, 5}, suivi::issue::serie, etat_connu{6, 7, 8, 9, 10}, 0xff, true};
    // Reading is a little wider than writing: leading zeros, capital hexadecimal digits and one
    // space at the end pass. A second space, a word too many or too few, a plus sign, a digit
    // followed by a letter, a flag other than 0 or 1, or a broken escape such as %2 or %zz refuses
    // the line. 99999999999999999999 is refused because 64 bits stop at 18446744073709551615.
    for (const cas& c : {
             cas{"s a%20b.txt 1 2 3 4 5 S 1 1 6 7 8 9 10 ff", attendu},
             cas{"s a%20b.txt 1 2 3 4 5 S 1 1 6 7 8 9 10 ff ", attendu},
             cas{"s a%20b.txt 0001 2 3 4 5 S 1 1 6 7 8 9 10 FF", attendu},
             cas{"s a%20b.txt 1 2 3 -4 5 P 0 0 0 0 0 0 0 ff", negatif},
             cas{"s a%20b.txt 1 1000000000000000000 3 4 5 S 1 1 6 7 8 9 10 ff", long_},
             cas{"s a%20b.txt 1 2 3 4 5 S 1 1 6 7 8 9 10 ff  ", std::nullopt},
             cas{"s a%20b.txt 1 2  3 4 5 S 1 1 6 7 8 9 10 ff", std::nullopt},
             cas{"s a%20b.txt 1 2 3 4 5 S 1 1 6 7 8 9 10 ff 11", std::nullopt},
             cas{"s a%20b.txt 1 2 3 4 5 S 1 1 6 7 8 9 10", std::nullopt},
             cas{"s a%20b.txt +1 2 3 4 5 S 1 1 6 7 8 9 10 ff", std::nullopt},
             cas{"s a%20b.txt 1 2x 3 4 5 S 1 1 6 7 8 9 10 ff", std::nullopt},
             cas{"s a%20b.txt 1 2 3 4 5 X 1 1 6 7 8 9 10 ff", std::nullopt},
             cas{"s a%20b.txt 1 2 3 4 5 S 2 1 6 7 8 9 10 ff", std::nullopt},
             cas{"s a%2 1 2 3 4 5 S 1 1 6 7 8 9 10 ff", std::nullopt},
             cas{"s a%zzb.txt 1 2 3 4 5 S 1 1 6 7 8 9 10 ff", std::nullopt},
             // Past its field, no number the tool wrote; and no file has an empty name.
             cas{"s a%20b.txt 1 99999999999999999999 3 4 5 S 1 1 6 7 8 9 10 ff", std::nullopt},
             cas{"s  1 2 3 4 5 S 1 1 6 7 8 9 10 ff", std::nullopt},
         }) {
        // The first line announces the format without checksum, so a line written by hand can be
        // tried alone. Under the other format, a changed line could be refused for its sum before
        // its words were looked at.
        const std::optional<registre> r = registre::depuis_texte("tagrol-registre 1\n" + std::string(c.ligne) + "\n");
        ASSERT_EQ(r.has_value(), c.lu.has_value()) << c.ligne;
        if (r) {
            // The name is looked up decoded: « a%20b.txt » in the record is the file « a b.txt ».
            const suivi* s = r->trouver("a b.txt");
            ASSERT_NE(s, nullptr) << c.ligne;
            EXPECT_TRUE(*s == *c.lu) << c.ligne;
        }
    }
    // Lines of the other kinds obey rules as strict. Taken as hexadecimal, 10000000000000000 is 2
    // to the power 64, one more than 64 bits can hold.
    for (const char* ligne : {"c  ", "l  ", "n 10000000000000000"}) {
        EXPECT_FALSE(registre::depuis_texte("tagrol-registre 1\n" + std::string(ligne) + "\n")) << ligne;
    }
}

TEST_F(Preparation, UnTexteFautifLaisseSesProblemesUneFoisEtLesRetireCorrige) {
    // One good word does not save the text: a single faulty line is enough for no series to be
    // made. The third line counts 28 letters and 7 spaces, hence the 35 of the message.
    essais::ecrire(ici("animaux.txt"), "chat\nch@t\nun mot bien trop long pour une case\n");
    attendre_un_tic();
    const preparation p = preparer();
    // The start's own line gives the first problem and points to the file, which has them all.
    EXPECT_EQ(p.problemes,
              (std::vector<std::string>{
                  "la série « animaux » n'est pas faite : animaux.txt, ligne 2 : « ch@t » : le signe « @ » ne se "
                  "joue pas ; seuls l'espace, l'apostrophe et le trait d'union se jouent (tout est dans « "
                  "animaux.problemes.txt »)"}));
    EXPECT_EQ(outil::contenu(ici("animaux.problemes.txt")),
              marque +
                  "« animaux.txt » n'est pas devenu la série « animaux » :\n"
                  "animaux.txt, ligne 2 : « ch@t » : le signe « @ » ne se joue pas ; seuls l'espace, l'apostrophe "
                  "et le trait d'union se jouent\n"
                  "animaux.txt, ligne 3 : « un mot bien trop long pour une case » a 35 lettres et signes (les "
                  "espaces comptent) : 19 au plus\n"
                  "Une fois « animaux.txt » corrigé, la série sera faite au prochain démarrage du jeu.\n");
    ASSERT_EQ(p.a_notifier.size(), 1U);
    // The notification has the same first problem, but counts the rest instead of naming the file:
    // two problems in all, one shown, so « 1 autre ».
    EXPECT_EQ(p.a_notifier[0].corps,
              "la série « animaux » n'est pas faite : animaux.txt, ligne 2 : « ch@t » : le signe « @ » ne se joue "
              "pas ; seuls l'espace, l'apostrophe et le trait d'union se jouent (et 1 autre problème)\nDossier des "
              "séries : " +
                  series().string());

    // Nothing new: nothing written, nothing told again.
    const std::vector<std::string> avant = empreinte_du_dossier();
    const preparation encore = preparer();
    EXPECT_TRUE(encore.a_notifier.empty());
    EXPECT_EQ(empreinte_du_dossier(), avant);
    // The text read again, the problems the same: still nothing written or told.
    fs::remove(ici(".tagrol-registre"));
    // Both must go, or the previous version could stand in for the record. With neither, the
    // problems file already in the folder is what shows that the same problems were told before.
    fs::remove(ici(".tagrol-registre-precedent"));
    EXPECT_TRUE(preparer().a_notifier.empty());
    EXPECT_EQ(outil::contenu(ici("animaux.problemes.txt")).size(), fs::file_size(ici("animaux.problemes.txt")));

    essais::ecrire(ici("animaux.txt"), "chat\n");
    const preparation corrige = preparer();
    EXPECT_TRUE(corrige.problemes.empty());
    EXPECT_EQ(noms(), (std::vector<std::string>{"animaux", "animaux.txt", "general", "plantes"}));

    // Gone with its text too.
    essais::ecrire(ici("oiseaux.txt"), "@\n");
    preparer();
    ASSERT_TRUE(fs::exists(ici("oiseaux.problemes.txt")));
    // The problems file carries the tool's mark and has no text any more, so it goes. An orphan
    // without the mark is kept, as a test below shows.
    fs::remove(ici("oiseaux.txt"));
    preparer();
    EXPECT_FALSE(fs::exists(ici("oiseaux.problemes.txt")));
}

// Fixed and made by hand rather than by a start: the problems of that very text go too.
TEST_F(Preparation, FabriquerRetireLeFichierDesProblemesDuTexteQuIlFait) {
    essais::ecrire(ici("animaux.txt"), "ch@t\n");
    essais::ecrire(ici("autre.txt"), "ch@t\n");
    preparer();
    ASSERT_TRUE(fs::exists(ici("animaux.problemes.txt")));
    essais::ecrire(ici("animaux.txt"), "chat\n");
    // Same name as the faulty text of the folder, but good and stored outside it. Making a series
    // from it says nothing about the folder's own autre.txt.
    const fs::path ailleurs = maison.ecrire("autre.txt", "chat\n");
    for (const std::string& texte : {ici("animaux.txt").string(), ailleurs.string()}) {
        // The target is the series named after the text, in the folder, for both runs. The two
        // differ only in where the text comes from, so that alone decides whether a problems file
        // is removed.
        const outil::resultat r =
            outil::lancer({"fabriquer", "--remplacer", texte, ici(fs::path(texte).stem()).string()});
        EXPECT_EQ(r.statut, 0) << r.erreurs;
    }
    EXPECT_FALSE(fs::exists(ici("animaux.problemes.txt")));
    // Made from another file of that name, the folder's text still has its problem.
    EXPECT_TRUE(fs::exists(ici("autre.problemes.txt")));
}

TEST_F(Preparation, UnTexteQuiCasseUneSerieDitQueLAncienneResteEnJeu) {
    essais::ecrire(ici("animaux.txt"), "chat\n");
    preparer();
    // The text turns bad after a good start, so a series exists already. It must stay playable
    // rather than vanish because of a typing mistake, and both the message and the file have to
    // say so.
    essais::ecrire(ici("animaux.txt"), "ch@t\n");
    const preparation p = preparer();
    EXPECT_EQ(outil::contenu(ici("animaux")), liste({"CHAT"}));
    ASSERT_EQ(p.problemes.size(), 1U);
    EXPECT_NE(p.problemes[0].find("; celle d'avant reste en jeu"), std::string::npos) << p.problemes[0];
    EXPECT_NE(outil::contenu(ici("animaux.problemes.txt")).find("La série « animaux » d'avant reste en jeu"),
              std::string::npos);
}

TEST_F(Preparation, SeulsLesFichiersDeProblemesDeLOutilSontRemplacesOuRetires) {
    essais::ecrire(ici("animaux.problemes.txt"), "mes notes\n");
    essais::ecrire(ici("animaux.txt"), "@\n");
    const fs::path cible = maison.ecrire("cible", "intacte");
    // Writing the problems through this link would overwrite a file outside the folder. The checks
    // below look at both ends: the link is still a link, and its target still says « intacte ».
    fs::create_symlink(cible, ici("fautif.problemes.txt"));
    essais::ecrire(ici("fautif.txt"), "@\n");
    essais::ecrire(ici("orphelin.problemes.txt"), "à moi\n");
    const preparation p = preparer();
    EXPECT_EQ(outil::contenu(ici("animaux.problemes.txt")), "mes notes\n");
    EXPECT_EQ(outil::contenu(cible), "intacte");
    EXPECT_TRUE(fs::is_symlink(ici("fautif.problemes.txt")));
    EXPECT_EQ(outil::contenu(ici("orphelin.problemes.txt")), "à moi\n");
    // Told all the same, on standard error and by a notification.
    ASSERT_EQ(p.problemes.size(), 2U);
    EXPECT_NE(p.problemes[0].find("(« animaux.problemes.txt » est à vous : il n'est pas remplacé)"), std::string::npos);
    EXPECT_EQ(p.a_notifier.size(), 2U);
    // Neither problems file could be written here, so neither can show that the player was told.
    // The record has to remember it, or the same notifications would come back at each start.
    EXPECT_TRUE(preparer().a_notifier.empty());
}

// Each name that looks meant as a series but cannot become one gets a line saying what to do.
TEST_F(Preparation, AucunNomQuiRessembleAUneSerieNEstPasseSousSilence) {
    struct cas {
        std::string nom;
        std::string octets;
        std::string ligne;
    };
    // The advice depends on what is wrong with the name, and so does the problems file, named
    // after the would-be series: « fleurs.txt.txt » would make « fleurs.txt », hence «
    // fleurs.txt.problemes.txt ». The bare « .txt » leaves no series name to build one from, so
    // its line points to no file. In « h\xE9risson », the byte E9 followed by a plain letter is
    // not valid UTF-8.
    const cas table[] = {
        {"Animaux.TXT", "chat\n",
         "« Animaux.TXT » ne peut pas devenir une série : son .txt final doit être en minuscules : renommez-le « "
         "Animaux.txt » (tout est dans « Animaux.problemes.txt »)"},
        {"fleurs.txt.txt", "rose\n",
         "« fleurs.txt.txt » ne peut pas devenir une série : son nom finit deux fois par .txt : renommez-le « "
         "fleurs.txt » (tout est dans « fleurs.txt.problemes.txt »)"},
        {"dinosaures", "T-rex\ndiplodocus\n",
         "« dinosaures » ne peut pas devenir une série : ce sont des mots écrits en texte, que le jeu ne lit pas ; "
         "renommez-le « dinosaures.txt » pour en faire la série « dinosaures » au prochain démarrage du jeu (tout est "
         "dans « dinosaures.problemes.txt »)"},
        {".txt", "chat\n",
         "« .txt » ne peut pas devenir une série : un texte a besoin d'un nom avant son .txt, celui de sa série : "
         "renommez-le, par exemple « animaux.txt »"},
        {"h\xE9risson.txt", "chat\n",
         "« h\xE9risson.txt » ne peut pas devenir une série : son nom n'est pas de l'UTF-8, et Changer de série ne le "
         "proposerait pas : renommez-le « h\xE9risson » avec les mêmes lettres, enregistré depuis un logiciel récent "
         "(tout est dans « h\xE9risson.problemes.txt »)"},
    };
    for (const cas& c : table) {
        essais::ecrire(ici(c.nom), c.octets);
    }
    // A series of the player's, an empty one and names of other kinds are no problem.
    essais::ecrire(ici("a_soi"), liste({"CHAT"}));
    essais::ecrire(ici("vide"), "");
    essais::ecrire(ici("photo.png"), "\x89PNG");
    essais::ecrire(ici(".cache"), "x");
    const preparation p = preparer();
    std::vector<std::string> attendues;
    for (const cas& c : table) {
        attendues.push_back(c.ligne);
    }
    std::vector<std::string> dites = p.problemes;
    // Both lists are sorted because the rule is which lines are told, not in what order. An extra
    // line about photo.png, .cache or the player's own series would still make them differ.
    std::sort(attendues.begin(), attendues.end());
    std::sort(dites.begin(), dites.end());
    EXPECT_EQ(dites, attendues);
    EXPECT_EQ(p.a_notifier.size(), std::size(table));
    // Said once: the next start has nothing new to tell.
    EXPECT_TRUE(preparer().a_notifier.empty());
    // Renamed as told, the problem goes.
    fs::rename(ici("Animaux.TXT"), ici("Animaux.txt"));
    preparer();
    EXPECT_FALSE(fs::exists(ici("Animaux.problemes.txt")));
    EXPECT_EQ(outil::contenu(ici("Animaux")), liste({"CHAT"}));
}

TEST_F(Preparation, UnTexteEnWindows1252EstLuEtSignale) {
    // C9 and E9 are É and é. 9C is œ in Windows-1252, and it becomes two letters on the board: «
    // bœ uf » gives BOE UF. The carriage returns before the line ends must not reach the words.
    essais::ecrire(ici("animaux.txt"), "\xC9l\xE9phant\r\nb\x9C uf\r\n");
    const preparation p = preparer();
    EXPECT_EQ(outil::contenu(ici("animaux")), liste({"ELEPHANT", "BOE UF"}));
    EXPECT_TRUE(p.problemes.empty());
    // The conversion goes into notes and not into problemes, because the series was made all the
    // same.
    EXPECT_EQ(p.notes, (std::vector<std::string>{
                           "animaux.txt était enregistré en Windows-1252 (Latin-1) : son texte a été converti"}));
}

TEST_F(Preparation, LeFichierDesProblemesEnDonneMilleEtDitCombienIlEnReste) {
    std::string texte;
    for (int i = 0; i < 1001; ++i) {
        texte += "@\n";
    }
    essais::ecrire(ici("animaux.txt"), texte);
    const preparation p = preparer();
    const std::string problemes = outil::contenu(ici("animaux.problemes.txt"));
    // The mark, the title, 1000 problems, then how many more, then the last advice.
    EXPECT_EQ(std::count(problemes.begin(), problemes.end(), '\n'), 1 + 1 + 1000 + 1 + 1);
    EXPECT_NE(problemes.find("animaux.txt, ligne 999 : « @ » : le signe « @ » ne se joue pas ; seuls l'espace, "
                             "l'apostrophe et le trait d'union se jouent\n"
                             "… et 2 autres problèmes\n"),
              std::string::npos);
    ASSERT_EQ(p.a_notifier.size(), 1U);
    // One problem shown and 1001 others: the same 1002 as in the file, counted before the limit of
    // a thousand applies.
    EXPECT_NE(p.a_notifier[0].corps.find("(et 1001 autres problèmes)"), std::string::npos) << p.a_notifier[0].corps;
}

TEST_F(Preparation, CeQuiTientLeNomDeLaSerieDecideSiElleEstEcrite) {
    const fs::path ailleurs = maison.ecrire("ailleurs", liste({"ROSE"}));
    // Repeatable bytes that look neither like text nor like a list. As 251 is prime, each run of
    // 251 bytes goes through the values 0 to 250 once: 0, 37, 74, and so on, control characters
    // included.
    const auto binaire = [](int taille) {
        std::string octets;
        for (int i = 0; i < taille; ++i) {
            octets += static_cast<char>((i * 37) % 251);
        }
        return octets;
    };
    struct cas {
        const char* nom;
        std::function<void(const fs::path&)> preparer;
        bool refaite;
        std::string probleme;
    };
    // The name is written over when it holds the launcher's link, even one from another prefix
    // that leads nowhere, a real series, or an empty file. Anything else is kept and told. The
    // last binary case is the narrowest: a digit and 39 bytes, 40 in all, has a likely size and
    // beginning, so the contents must be looked at in full. The folder is the one refusal that
    // does not say the former series stays in play.
    const cas table[] = {
        {"lien_du_lanceur", [&](const fs::path& s) { fs::create_symlink(prive("/usr") + "/lien_du_lanceur", s); }, true,
         ""},
        {"lien_a_soi", [&](const fs::path& s) { fs::create_symlink(ailleurs, s); }, false,
         "la série « lien_a_soi » n'est pas faite : « lien_a_soi » est un lien qui n'est pas celui du lanceur : il "
         "n'est pas remplacé ; celle d'avant reste en jeu (tout est dans « lien_a_soi.problemes.txt »)"},
        {"un_dossier", [](const fs::path& s) { fs::create_directory(s); }, false,
         "la série « un_dossier » n'est pas faite : « un_dossier » : c'est un dossier : la série n'est pas remplacée "
         "(tout est dans « un_dossier.problemes.txt »)"},
        {"un_texte", [](const fs::path& s) { essais::ecrire(s, "des notes\n"); }, false,
         "la série « un_texte » n'est pas faite : « un_texte » n'est pas une série mais du texte : il n'est pas "
         "remplacé ; renommez-le, ou renommez « un_texte.txt », pour que la série soit faite ; celle d'avant reste "
         "en jeu (tout est dans « un_texte.problemes.txt »)"},
        // A report saved without its extension: binary, so it does not look like text either.
        {"rapport", [&](const fs::path& s) { essais::ecrire(s, binaire(2048)); }, false,
         "la série « rapport » n'est pas faite : « rapport » n'est pas une série : il n'est pas remplacé ; "
         "renommez-le, ou renommez « rapport.txt », pour que la série soit faite ; celle d'avant reste en jeu (tout "
         "est dans « rapport.problemes.txt »)"},
        // Whole records and a digit first, but bytes no list holds.
        {"des_enregistrements", [&](const fs::path& s) { essais::ecrire(s, "2" + binaire(39)); }, false,
         "la série « des_enregistrements » n'est pas faite : « des_enregistrements » n'est pas une série : il n'est "
         "pas remplacé ; renommez-le, ou renommez « des_enregistrements.txt », pour que la série soit faite ; celle "
         "d'avant reste en jeu (tout est dans « des_enregistrements.problemes.txt »)"},
        {"une_serie",
         [](const fs::path& s) {
             essais::ecrire(s, liste({"ROSE", "TULIPE"}));
         },
         true, ""},
        {"une_serie_vide", [](const fs::path& s) { essais::ecrire(s, ""); }, true, ""},
    };
    for (const cas& c : table) {
        const fs::path serie = ici(c.nom);
        // What holds the name must be there before the text and the start, or the series would be
        // made first. This c.preparer is the case's own step, while the bare preparer() further
        // down is the fixture's start of the game.
        c.preparer(serie);
        essais::ecrire(ici(std::string(c.nom) + ".txt"), "lys\n");
        const preparation p = preparer();
        const bool dit = std::find(p.problemes.begin(), p.problemes.end(), c.probleme) != p.problemes.end();
        EXPECT_EQ(dit, !c.probleme.empty()) << c.nom;
        // The name itself must be an ordinary file: symlink_status does not follow links, so a
        // link to a file with the right words would not count. Tested first, it also keeps contenu
        // from being called on the folder.
        EXPECT_EQ(fs::is_regular_file(fs::symlink_status(serie)) && outil::contenu(serie) == liste({"LYS"}), c.refaite)
            << c.nom;
    }
    EXPECT_EQ(outil::contenu(ailleurs), liste({"ROSE"}));
    EXPECT_EQ(outil::contenu(ici("un_texte")), "des notes\n");
    EXPECT_EQ(outil::contenu(ici("rapport")), binaire(2048));
}

TEST_F(Preparation, UnTexteQuiNEstPasUnFichierOrdinaireOuTropGrandEstLaisseAvecSesProblemes) {
    const fs::path ailleurs = maison.ecrire("ailleurs", "chat\n");
    struct cas {
        const char* nom;
        std::function<void(const fs::path&)> preparer;
        std::string probleme;
    };
    // The link leads to a perfectly good text, so it is refused for being a link and nothing else.
    // Opening a named pipe to read normally waits for a writer, so a start that did so carelessly
    // would hang on « tube ». The large text is 1048577 bytes, one more than 1 Mio.
    const cas table[] = {
        {"lien", [&](const fs::path& t) { fs::create_symlink(ailleurs, t); },
         "lien.txt : c'est un lien symbolique, qui n'est pas suivi"},
        {"tube", [](const fs::path& t) { ::mkfifo(t.c_str(), 0644); }, "tube.txt : ce n'est pas un fichier ordinaire"},
        {"dossier", [](const fs::path& t) { fs::create_directory(t); }, "dossier.txt : c'est un dossier"},
        {"enorme", [](const fs::path& t) { essais::ecrire(t, std::string((1 << 20) + 1, 'A')); },
         "enorme.txt : plus de 1 Mio, trop pour un fichier de mots"},
    };
    for (const cas& c : table) {
        c.preparer(ici(std::string(c.nom) + ".txt"));
    }
    preparer();
    for (const cas& c : table) {
        const std::string nom(c.nom);
        // Looks at the name without following it, so that even a dead link left in the series'
        // place would fail the test.
        EXPECT_FALSE(fs::exists(fs::symlink_status(ici(nom)))) << nom;
        EXPECT_EQ(outil::contenu(ici(nom + ".problemes.txt")), marque + "« " + nom +
                                                                   ".txt » n'est pas devenu la série « " + nom +
                                                                   " » :\n" + c.probleme + "\nUne fois « " + nom +
                                                                   ".txt » corrigé, la série sera faite au prochain "
                                                                   "démarrage du jeu.\n");
    }
}

TEST_F(Preparation, LesSeriesLivreesRetireesParLeJoueurNeReviennentPas) {
    preparer();
    // A shipped series is put in the folder as a link to the game's file, not as a copy.
    EXPECT_EQ(fs::read_symlink(ici("general")), fs::path(livrees.dossier_jeu) / "general");
    fs::remove(ici("plantes"));
    preparer();
    EXPECT_EQ(noms(), (std::vector<std::string>{"general"}));

    // A series new in a later version appears once.
    essais::ecrire(fs::path(livrees.dossier_jeu) / "mer", liste({"VAGUE"}));
    livrees.noms.push_back("mer");
    preparer();
    EXPECT_EQ(noms(), (std::vector<std::string>{"general", "mer"}));

    // An earlier install's dead link is ours: replaced by this one's, not counted as removed.
    fs::remove(ici("general"));
    // Three dead links, three outcomes. That of general points into a private directory under
    // another prefix and its series is still shipped: it is redirected. That of abandonnee is the
    // launcher's too but its series is shipped no more: it is removed. That of a_soi is not the
    // launcher's, so it stays, dead or not.
    fs::create_symlink(prive("/ancien") + "/general", ici("general"));
    fs::create_symlink(prive("/ancien") + "/abandonnee", ici("abandonnee"));
    fs::create_symlink("/nulle/part/a_soi", ici("a_soi"));
    preparer();
    EXPECT_EQ(fs::read_symlink(ici("general")), fs::path(livrees.dossier_jeu) / "general");
    EXPECT_EQ(noms(), (std::vector<std::string>{"a_soi", "general", "mer"}));

    const std::optional<dossier_ouvert> d = dossier_ouvert::ouvrir(series().string());
    ASSERT_TRUE(d);
    registre r = registre::charger(*d);
    EXPECT_TRUE(remettre_serie_livree(*d, r, livrees, "plantes").fait);
    EXPECT_FALSE(remettre_serie_livree(*d, r, livrees, "inconnue").fait);
    EXPECT_TRUE(cacher_serie_livree(*d, r, livrees, "mer").fait);
    // The changes made to r are in memory, while the next start reads the record from the folder.
    // They have to be saved before it, so that putting plantes back and hiding mer are known
    // there.
    r.enregistrer(*d);
    preparer();
    EXPECT_EQ(noms(), (std::vector<std::string>{"a_soi", "general", "plantes"}));
}

TEST_F(Preparation, LesRestesDUnTueSontRetiresEtLesModesSontSurs) {
    essais::ecrire(ici(".tagrol-liste-Ab12Cd"), "à moitié");
    // The prefix alone does not make a leftover: Ab12Cd is six letters and digits, a-moi is not,
    // so this one must survive.
    essais::ecrire(ici(".tagrol-liste-a-moi"), "pas à l'outil");
    essais::ecrire(ici("animaux.txt"), "chat\n");
    // With no mask, the modes found below are those the code itself asks for. The mask belongs to
    // the whole process, so it is put back before the checks, where a failure could otherwise
    // leave it changed for the next tests.
    const mode_t avant = ::umask(0);
    // None of these three levels exists yet. The first start must create them all, and the modes
    // of the parents are checked along with the folder's.
    const fs::path neuf = maison.chemin() / "neuf" / "jeu-du-tagrol" / "series";
    const preparation p = preparer_dossier(neuf.string(), livrees);
    essais::ecrire(neuf / "oiseaux.txt", "merle\n");
    const preparation p2 = preparer_dossier(neuf.string(), livrees);
    preparer();
    ::umask(avant);
    // The two names of difference are the tool's own dot-files that noms() leaves out. A leftover
    // would appear in both counts, which is why it is looked for by name just below.
    EXPECT_EQ(essais::noms_dans(series()).size(), noms().size() + 2);
    EXPECT_FALSE(fs::exists(ici(".tagrol-liste-Ab12Cd")));
    EXPECT_TRUE(fs::exists(ici(".tagrol-liste-a-moi")));
    for (const fs::path& fait : {maison.chemin() / "neuf", neuf.parent_path(), neuf}) {
        // The exact mode 0700, for the intermediate directories too. The files below are judged
        // less strictly: others may read them but not write them.
        EXPECT_EQ(fs::status(fait).permissions(), fs::perms::owner_all) << fait;
    }
    for (const fs::path& fichier : {neuf / "oiseaux", neuf / ".tagrol-registre", ici("animaux")}) {
        EXPECT_EQ(fs::status(fichier).permissions() & (fs::perms::group_write | fs::perms::others_write),
                  fs::perms::none)
            << fichier;
    }
}

TEST_F(Preparation, UnDossierInutilisableEstDitSansRienCreer) {
    const fs::path fichier = maison.ecrire("fichier", "x");
    const preparation p = preparer_dossier((fichier / "series").string(), livrees);
    EXPECT_FALSE(p.ouvert);
    // The message names the part of the path that blocks, here the ordinary file, and not just the
    // folder asked for. Since the folder could not be opened, the reason is in sans_travail and
    // ouvert is false.
    EXPECT_EQ(p.sans_travail, "le dossier des séries « " + (fichier / "series").string() + " » est inutilisable : « " +
                                  fichier.string() + " » n'est pas un dossier");
}

TEST(Notification, LeServeurNeLitQueDuTexte) {
    struct cas {
        std::string texte;
        std::string montre;
    };
    // The text must show as it was typed, so an ampersand is escaped even in « &amp; », which
    // would otherwise be displayed as a lone &. Line ends pass. Other control characters become
    // their visible pictures, at 2400 plus the code in hexadecimal: tab 09 gives 2409, bell 07
    // gives 2407. Stray bytes become the replacement character, and so does U+202E, which would
    // make the rest of a name read backwards.
    const cas table[] = {
        {"a&amp;b.txt", "a&amp;amp;b.txt"},     {"<b>gras</b> & <i>", "&lt;b&gt;gras&lt;/b&gt; &amp; &lt;i&gt;"},
        {"ligne\nsuivante", "ligne\nsuivante"}, {"tab\tbip\x07", "tab\u2409bip\u2407"},
        {"h\xE9risson", "h\uFFFDrisson"},       {"\U0001F4A9 \xE9", "\U0001F4A9 \uFFFD"},
        {"\u202Eeludom", "\uFFFDeludom"},
    };
    for (const cas& c : table) {
        EXPECT_EQ(texte_de_notification(c.texte), c.montre) << c.texte;
    }
}

// A notification server that never answers: each stand-in writes down its process, then hangs.
TEST(Notification, CinqAuPlusEtAucuneNeSAttarde) {
    essais::dossier_temporaire dossier;
    const fs::path traces = dossier.chemin() / "traces";
    // The exec matters: sleep takes the place of the shell and keeps the process number just
    // written. Without it, sleep would be a child with another number, and the test would be
    // watching the wrong process.
    const fs::path notify_send =
        dossier.ecrire("notify-send", "#!/bin/sh\necho $$ >>\"" + traces.string() + "\"\nexec sleep 60\n");
    fs::permissions(notify_send, fs::perms::owner_all);
    outil::variable_gardee chemin{"PATH"};
    ::setenv("PATH", (dossier.chemin().string() + ":/usr/bin:/bin").c_str(), 1);

    lanceur::notifier(std::vector<notification>(8, notification{"résumé", "corps"}));
    // Generous waits: the machine may be loaded; what matters is what happens, not how fast.
    const auto lignes = [&] {
        std::vector<std::string> pids;
        std::istringstream lu(outil::contenu(traces));
        for (std::string pid; std::getline(lu, pid);) {
            pids.push_back(pid);
        }
        return pids;
    };
    // Waits for at most 200 times 50 ms, 10 seconds, and stops as soon as enough processes have
    // written their line.
    for (int i = 0; i < 200 && lignes().size() < lanceur::notifications_par_demarrage; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    const std::vector<std::string> pids = lignes();
    ASSERT_EQ(pids.size(), lanceur::notifications_par_demarrage);
    for (const std::string& pid : pids) {
        const fs::path processus = fs::path("/proc") / pid;
        for (int i = 0; i < 200 && fs::exists(processus); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        EXPECT_FALSE(fs::exists(processus)) << "notify-send " << pid << " toujours là";
    }
    // Counted again once the first ones are gone: the notifications beyond the limit are dropped,
    // not kept waiting for a free place.
    EXPECT_EQ(lignes().size(), lanceur::notifications_par_demarrage);
}

TEST(MettreAJour, FaitLesTextesDUnDossierSansToucherAuxSeriesLivrees) {
    essais::dossier_temporaire dossier;
    essais::ecrire(dossier.chemin() / "animaux.txt", "chat\n");
    const outil::resultat r = outil::lancer({"mettre-a-jour", dossier.chemin().string()});
    EXPECT_EQ(r.statut, 0) << r.erreurs;
    // The output is compared whole, so a line about any other series would fail. The singular « 1
    // mot » is checked too.
    EXPECT_EQ(r.sortie, "« animaux » faite de « animaux.txt » : 1 mot\n");
    essais::ecrire(dossier.chemin() / "oiseaux.txt", "@\n");
    const outil::resultat fautif = outil::lancer({"mettre-a-jour", dossier.chemin().string()});
    // One faulty text is enough for status 1, though animaux is already up to date.
    EXPECT_EQ(fautif.statut, 1);
    EXPECT_TRUE(fautif.erreurs.starts_with("tagrol-liste : la série « oiseaux » n'est pas faite : ")) << fautif.erreurs;

    const outil::resultat absent = outil::lancer({"mettre-a-jour", (dossier.chemin() / "absent").string()});
    EXPECT_EQ(absent.statut, 1);
    EXPECT_EQ(absent.erreurs, "tagrol-liste : impossible de lire le dossier « " +
                                  (dossier.chemin() / "absent").string() + " » : fichier ou dossier absent\n");
    // A missing argument gives 2, apart from the 1 of a text or folder that fails.
    EXPECT_EQ(outil::lancer({"mettre-a-jour"}).statut, 2);
}

}  // namespace
}  // namespace tagrol::dossier
