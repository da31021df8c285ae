// Lists that are missing, unreadable, not files, links, oddly named, short, huge or oddly counted, in every operation.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <functional>
#include <set>
#include <string_view>

#include "doublures.h"
#include "fichier_liste.h"
#include "fichiers.h"
#include "jeu.h"
#include "texte.h"

namespace tagrol::essais {
namespace {

const std::u16string epuise = u"le fichier de mots est épuisé";
// Takes the real path and converts it here, so callers must not pass a name already made visible.
// The result is compared with the game's message character for character.
std::u16string message_illisible(const std::u16string& fichier) {
    return u"le fichier de mots ne peut pas être ouvert : " + texte::nom_visible(fichier);
}
// The label before any list has been read. Its 98 is fixed text and does not come from the disk:
// the lists named general in these tests hold other numbers of words. Seeing it after an operation
// therefore shows that no list was taken.
const std::u16string serie_initiale = u"Série: général: 98 mots";
// Serves as both the group and the user id that the child process switches to.
constexpr std::uint32_t utilisateur_sans_droits = 65534;

// Differences are gathered as text, so a case can also run in a child without privileges.
template <typename T>
void comparer(std::string& ecarts, const std::string& quoi, const T& obtenu, const T& attendu) {
    // Records a difference and carries on, so one run reports them all; an empty text at the end
    // means success. Both values must deduce the same T, which is why callers cast counts to int
    // and build std::u16string explicitly. Only == is needed of T, as the test is a negated
    // equality.
    if (!(obtenu == attendu)) {
        ecarts +=
            quoi + " : " + testing::PrintToString(obtenu) + " au lieu de " + testing::PrintToString(attendu) + "\n";
    }
}

// A game whose every operation is checked for descriptors left open.
struct banc {
    hote_scripte dialogues;
    hasard_scripte source;
    // Built from the two doubles above, so it must stay declared after them: members are
    // initialised in order of declaration.
    jeu::jeu partie{dialogues, source};
    std::string ecarts;

    // Compares the number of open descriptors before and after the operation. Files opened and
    // closed inside it do not show; one left open does, and is recorded under the operation's
    // name. This holds for refused lists too, where an early return could easily skip a close.
    void faire(const std::string& quoi, const std::function<void()>& operation) {
        const int avant = nombre_descripteurs();
        operation();
        comparer(ecarts, "descripteurs après " + quoi, nombre_descripteurs(), avant);
    }

    // The button for giving up is enabled while a word is being guessed, so it serves as the sign
    // that a draw succeeded.
    bool en_manche() const { return partie.lire_plateau().boutons.langue_au_chat; }
    // Stricter than the opposite of en_manche: the whole set of buttons must match the resting
    // state, not just the one for giving up.
    bool au_repos() const { return partie.lire_plateau().boutons == jeu::boutons_au_repos; }
};

// How the first draw may end: with a word, with a list that opens but offers no word, or with a
// list that cannot be opened.
enum class issue { mot, epuisee, illisible };

struct cas_panne {
    // Also becomes the last part of the test's name, so it must be unique in the table and hold
    // only characters that GoogleTest accepts there.
    const char* nom;
    // Makes the list file at the given path: or a directory, a FIFO, nothing at all.
    std::function<void(const fs::path&)> preparer;
    // Set when the fault rests on permission bits. Root is not stopped by them, so such a case
    // goes through sans_privileges.
    bool sans_droits = false;
    // Besides the first draw, this tells the scenarios whether the list can be read at all:
    // illisible selects the refusal branch in all three.
    issue premier_tirage = issue::mot;
    // The remaining fields matter only for a list that can be read.
    std::u16string texte_nombre = {};
    // Must be sorted, because the draws are sorted before they are compared. Its size also sets
    // how many records the viewer is expected to show.
    std::vector<std::u16string> mots_tires = {};
    // The count as a number, where texte_nombre is the text in the label, four characters wide.
    // They can differ: a stored "32768" is shown as "3276" in the label and 32768 in the viewer,
    // and "1e9" stays "1e9 " in the label but is read as 1.
    std::u16string nombre_visionneuse = {};
    bool creee_vide = false;
    // Where the list lies, under the case's own directory, and its name: the player picks any
    // name other than general in the chooser.
    const char* dossier = "";
    // A name other than general makes aller_a_la_liste go through the chooser, because starting
    // the game leads to general by itself.
    const char* fichier = "general";
    // The series name as the label shows it.
    std::u16string serie_vue = u"general";
};

// Test names and failures show the case by its name, not as bytes.
void PrintTo(const cas_panne& cas, std::ostream* sortie) { *sortie << cas.nom; }

// A path as the game holds it: every byte kept, UTF-8 or not.
std::u16string texte(const fs::path& chemin) { return texte::depuis_utf8(chemin.string()); }

// Starts on the program's directory, then goes to the case's list the way a player would.
void aller_a_la_liste(banc& b, const cas_panne& cas, const fs::path& dossier) {
    b.faire("demarrer", [&] { b.partie.demarrer(texte(dossier)); });
    // The view makes this a comparison of characters; == between two const char* would compare
    // addresses.
    if (std::string_view(cas.fichier) != "general") {
        b.faire("ouvrir_selecteur", [&] { b.partie.ouvrir_selecteur(); });
        b.faire("choisir_serie", [&] { b.partie.choisir_serie(texte(dossier / cas.fichier)); });
    }
}

// The number keeps its padding, so "1   " gives "Série: general : 1    mots", with three padding
// spaces and then the separator.
std::u16string serie_lue(const cas_panne& cas) {
    return u"Série: " + cas.serie_vue + u" : " + cas.texte_nombre + u" mots";
}

// Distinct words made of playable capitals, numbered in base 26 by their last two letters: 0 gives
// MOTAA, 27 gives MOTBB and 200 gives MOTHS. The first of the two letters stays within A to Z up
// to 676 words.
std::vector<std::string> mots_numerotes(int nombre) {
    std::vector<std::string> mots;
    for (int i = 0; i < nombre; ++i) {
        mots.push_back("MOT" + std::string(1, static_cast<char>('A' + i / 26)) + static_cast<char>('A' + i % 26));
    }
    return mots;
}

// Converts before sorting, so that the expected words are ordered by the same UTF-16 comparison as
// the draws they are checked against.
std::vector<std::u16string> mots_tries(const std::vector<std::string>& mots) {
    std::vector<std::u16string> resultat;
    for (const std::string& mot : mots) {
        resultat.push_back(texte::depuis_utf8(mot));
    }
    std::sort(resultat.begin(), resultat.end());
    return resultat;
}

void ecrire_liste(const fs::path& chemin, const std::string& nombre, const std::vector<std::string>& mots) {
    ecrire(chemin, liste(nombre, mots));
}

// Each scenario gets a directory of its own, since opening a missing list creates it.
struct dossiers_cas {
    dossier_temporaire tirage, choix, visionneuse;
};

// Draws and gives up round after round until no round starts, then checks the words seen, the
// closing message, the counters, the label and what was left on disk.
std::string scenario_tirage(const cas_panne& cas, const fs::path& dossier) {
    banc b;
    const fs::path chemin = dossier / cas.fichier;
    aller_a_la_liste(b, cas, dossier);

    std::vector<std::u16string> tires;
    std::vector<std::u16string> messages_fin;
    // A list of 200 usable words takes 201 tries: 200 draws, then the refusal that ends the loop.
    // The bound leaves one try to spare, so a game that went on drawing would still stop here, and
    // would fail on the extra words and the absent closing message.
    for (int essai = 0; essai <= jeu::mots_par_liste + 1; ++essai) {
        // Messages of earlier operations must go, because the outcome below is judged by comparing
        // the whole list of messages.
        b.dialogues.messages.clear();
        b.faire("nouvelle_manche", [&] { b.partie.nouvelle_manche(); });
        if (essai == 0) {
            // With no round begun, the exact "used up" message alone means epuisee, and anything
            // else counts as illisible, even silence. The comparison of the closing messages
            // further down then settles the precise text.
            const issue obtenue = b.en_manche()                                 ? issue::mot
                                  : b.dialogues.messages == std::vector{epuise} ? issue::epuisee
                                                                                : issue::illisible;
            // An enum class has no printed form of its own; as int, the difference reads as two
            // small numbers.
            comparer(b.ecarts, "premier tirage", static_cast<int>(obtenue), static_cast<int>(cas.premier_tirage));
        }
        if (!b.en_manche()) {
            messages_fin = b.dialogues.messages;
            break;
        }
        const jeu::etat_jeu& e = b.partie.lire_etat();
        tires.push_back(e.mot);
        comparer(b.ecarts, "longueur du mot", e.mot.size() <= static_cast<std::size_t>(jeu::longueur_mot), true);
        // At the start of a round the letters are hidden: "UN" gives a star in cases 1 and 2 and
        // nothing in the others. The comparison with the word's size relies on cases being
        // numbered from 1.
        for (int c = jeu::premiere_case; c <= jeu::derniere_case; ++c) {
            comparer(b.ecarts, "case " + std::to_string(c), b.partie.lire_plateau().cases[c],
                     std::u16string(c <= static_cast<int>(e.mot.size()) ? u"*" : u""));
        }
        // Ends the round without guessing, so that the next turn of the loop can draw again. The
        // word stays drawn, which is how the list finally runs out.
        b.faire("abandonner", [&] { b.partie.abandonner(); });
    }
    // The order of the draws is not under test. Sorting sets it aside while still exposing a word
    // drawn twice or never.
    std::sort(tires.begin(), tires.end());

    const jeu::etat_jeu& e = b.partie.lire_etat();
    const bool lisible = cas.premier_tirage != issue::illisible;
    comparer(b.ecarts, "messages de fin", messages_fin,
             std::vector{lisible ? epuise : message_illisible(texte(chemin))});
    comparer(b.ecarts, "mots tirés", tires, cas.mots_tires);
    // A refused draw must not count as a round: the total equals the words obtained, hence zero
    // for a list that cannot be read.
    comparer(b.ecarts, "parties", static_cast<int>(e.parties), static_cast<int>(tires.size()));
    comparer(b.ecarts, "manche finie", e.manche_finie, true);
    comparer(b.ecarts, "boutons au repos", b.au_repos(), true);
    // A list that could not be read must leave the starting label untouched, even though
    // nouvelle_manche was called on it.
    comparer(b.ecarts, "Serie", b.partie.lire_plateau().texte_serie, lisible ? serie_lue(cas) : serie_initiale);

    struct stat etat {};
    const bool existe = ::stat(chemin.c_str(), &etat) == 0;
    // Opening a missing list makes it, but as a regular file of zero bytes: no count record is
    // written into it.
    if (cas.creee_vide) {
        comparer(b.ecarts, "liste créée vide", existe && S_ISREG(etat.st_mode) && etat.st_size == 0, true);
    } else if (cas.premier_tirage == issue::epuisee && cas.texte_nombre == u"    ") {
        comparer(b.ecarts, "liste créée", existe, false);
    }
    return b.ecarts;
}

// Plays on a sound list first, then picks the case's list in the chooser. A refusal must keep
// everything the game had, and an acceptance must replace all of it.
std::string scenario_choix(const cas_panne& cas, const fs::path& dossier) {
    banc b;
    const fs::path sain = dossier / "sain";
    const fs::path chemin = dossier / cas.fichier;
    b.faire("demarrer", [&] { b.partie.demarrer(texte(sain)); });
    // This round leaves a trace to look for later: the single word of the sound list is marked as
    // drawn and the label shows that list's count. Without it, a state kept and a state reset
    // would look alike.
    b.faire("nouvelle_manche", [&] { b.partie.nouvelle_manche(); });
    b.faire("abandonner", [&] { b.partie.abandonner(); });
    b.faire("ouvrir_selecteur", [&] { b.partie.ouvrir_selecteur(); });
    // A copy, not a reference, since the board changes with the choice and the earlier label is
    // needed afterwards.
    const jeu::plateau avant = b.partie.lire_plateau();
    b.dialogues.messages.clear();
    b.faire("choisir_serie", [&] { b.partie.choisir_serie(texte(chemin)); });

    const jeu::etat_jeu& e = b.partie.lire_etat();
    const jeu::plateau& p = b.partie.lire_plateau();
    comparer(b.ecarts, "chooser closed", p.selecteur.visible, false);
    if (cas.premier_tirage == issue::illisible) {
        comparer(b.ecarts, "messages", b.dialogues.messages, std::vector{message_illisible(texte(chemin))});
        // After a refusal the game still holds the sound list, with its file, label, series name
        // and drawn mark, so the player can go on with it.
        comparer(b.ecarts, "fichier", e.fichier, texte(sain / "general"));
        comparer(b.ecarts, "Serie", p.texte_serie, avant.texte_serie);
        comparer(b.ecarts, "mot déjà tiré", e.deja_tire[1], true);
        comparer(b.ecarts, "serie", e.serie, std::u16string(u"general"));
    } else {
        comparer(b.ecarts, "messages", b.dialogues.messages, std::vector<std::u16string>{});
        comparer(b.ecarts, "fichier", e.fichier, texte(chemin));
        // The label already shows the new count although nothing has been drawn from the list:
        // choosing a series reads it at once.
        comparer(b.ecarts, "Serie", p.texte_serie, serie_lue(cas));
        // The marks go by position, so one kept from the sound list would wrongly rule out the new
        // list's first word.
        comparer(b.ecarts, "mot déjà tiré", e.deja_tire[1], false);
        // The label shows stand-ins; the game keeps the real name.
        comparer(b.ecarts, "serie", e.serie, texte::depuis_utf8(cas.fichier));
    }
    return b.ecarts;
}

// Reads the list through the viewer without drawing first, so the viewer has to open the list by
// itself and report the failure in place of its contents.
std::string scenario_visionneuse(const cas_panne& cas, const fs::path& dossier) {
    banc b;
    aller_a_la_liste(b, cas, dossier);
    std::vector<std::u16string> vus;
    b.faire("contenu_liste", [&] { vus = b.partie.contenu_liste(); });
    if (cas.premier_tirage == issue::illisible) {
        comparer(b.ecarts, "visionneuse", vus, std::vector{message_illisible(texte(dossier / cas.fichier))});
        return b.ecarts;
    }
    // One message for the count, then one for each usable word. A missing list or a count of -1
    // therefore gives a single message, and 201 stored words give 201 messages: the count and 200
    // records.
    comparer(b.ecarts, "messages de la visionneuse", vus.size(), cas.mots_tires.size() + 1);
    // The wrong size has already been recorded above; the guard keeps front() off an empty vector,
    // which would be undefined behaviour.
    if (!vus.empty()) {
        comparer(b.ecarts, "nombre lu", vus.front(), cas.nombre_visionneuse);
    }
    // Starts at 1 to pass over the count. Records are shown at full length, so the cut "TRO" must
    // come out as long as the others.
    for (std::size_t i = 1; i < vus.size(); ++i) {
        comparer(b.ecarts, "longueur de l'enregistrement " + std::to_string(i), vus[i].size(),
                 static_cast<std::size_t>(jeu::longueur_enreg));
    }
    return b.ecarts;
}

// Root reads everything: the cases about rights run in a child that has given them up.
std::string sans_privileges(const std::function<std::string()>& scenario, bool& impossible) {
    // Without root, permission bits already apply, so the scenario can run in this process.
    if (::geteuid() != 0) {
        return scenario();
    }
    int tube[2];
    if (::pipe(tube) != 0) {
        return "pipe impossible\n";
    }
    const pid_t enfant = ::fork();
    // The child leaves through _exit, so it neither returns into the test body nor runs the exit
    // handlers it inherited from the parent. Its findings travel back as text through the pipe,
    // because failures recorded in its copy of GoogleTest would be lost.
    if (enfant == 0) {
        ::close(tube[0]);
        // Groups go first and the user last: once the user id is given up, the process no longer
        // has the right to change its groups. Status 77 tells the parent that the rights could not
        // be dropped, which is not the same as a failed scenario.
        if (::setgroups(0, nullptr) != 0 || ::setgid(utilisateur_sans_droits) != 0 ||
            ::setuid(utilisateur_sans_droits) != 0) {
            ::_exit(77);
        }
        const std::string ecarts = scenario();
        std::size_t ecrits = 0;
        // write may take fewer bytes than asked, so the loop resumes from what has been sent; it
        // gives up on an error.
        while (ecrits < ecarts.size()) {
            const ssize_t n = ::write(tube[1], ecarts.data() + ecrits, ecarts.size() - ecrits);
            if (n <= 0) {
                break;
            }
            ecrits += static_cast<std::size_t>(n);
        }
        ::_exit(0);
    }
    ::close(tube[1]);
    // The parent has closed its own write end just before. While any process holds that end open,
    // a read of the pipe never reaches end of file.
    auto [ecarts, statut] = attendre_enfant(tube[0], enfant);
    impossible = WIFEXITED(statut) && WEXITSTATUS(statut) == 77;
    // A child killed by a signal or ending with another status may have sent nothing, and an empty
    // text would pass for success; this line makes the case fail.
    if (!WIFEXITED(statut) || (WEXITSTATUS(statut) != 0 && !impossible)) {
        ecarts += "l'enfant sans droits s'est mal terminé\n";
    }
    return ecarts;
}

// Takes away the right to add names to the directory while leaving it readable, so a missing list
// can be neither opened nor made.
void lecture_seule(const fs::path& chemin) { ::chmod(chemin.parent_path().c_str(), 0555); }

// Designated initialisers must follow the order of the fields, and a field left out keeps its
// default. A case expected to be illisible can thus stop at premier_tirage, while a readable one
// also gives its label, words and viewer count.
const std::vector<cas_panne> cas_pannes = {
    {.nom = "ListeAbsente",
     .preparer = [](const fs::path&) {},
     .premier_tirage = issue::epuisee,
     .texte_nombre = u"    ",
     .nombre_visionneuse = u"0",
     .creee_vide = true},
    // Missing and impossible to make is not used up: the list cannot be opened.
    {.nom = "AbsenteDansUnDossierEnLectureSeule",
     .preparer = lecture_seule,
     .sans_droits = true,
     .premier_tirage = issue::illisible},
    {.nom = "Dossier",
     .preparer = [](const fs::path& c) { fs::create_directory(c); },
     .premier_tirage = issue::illisible},
    {.nom = "Fifo",
     .preparer = [](const fs::path& c) { ::mkfifo(c.c_str(), 0644); },
     .premier_tirage = issue::illisible},
    {.nom = "Peripherique",
     .preparer = [](const fs::path& c) { fs::create_symlink("/dev/zero", c); },
     .premier_tirage = issue::illisible},
    {.nom = "FichierIllisible",
     .preparer =
         [](const fs::path& c) {
             ecrire_liste(c, "1", {"CACHE"});
             ::chmod(c.c_str(), 0);
         },
     .sans_droits = true,
     .premier_tirage = issue::illisible},
    {.nom = "CoupeeDansUnEnregistrement",
     .preparer =
         [](const fs::path& c) {
             // Three whole records, for the count and two words, then 3 bytes of a fourth. The
             // incomplete word is still drawn, as "TRO".
             ecrire(c, liste("3", {"UN", "DEUX"}) + "TRO");
         },
     .premier_tirage = issue::mot,
     .texte_nombre = u"3   ",
     .mots_tires = mots_tries({"UN", "DEUX", "TRO"}),
     .nombre_visionneuse = u"3"},
    {.nom = "CreuseDe4Gio",
     .preparer =
         [](const fs::path& c) {
             ecrire_liste(c, "2", {"UN", "DEUX"});
             const int d = ::open(c.c_str(), O_WRONLY | O_CLOEXEC);
             // Extends the file with zeros that normally take no disk space. The size, 4294967296
             // bytes, is the first that a 32-bit count would wrap to 0, and off_t{4} keeps the
             // shift itself from overflowing an int. The stored count of 2 must bound the reading,
             // or the game would go through gigabytes of zeros.
             EXPECT_EQ(::ftruncate(d, off_t{4} << 30), 0);
             ::close(d);
         },
     .premier_tirage = issue::mot,
     .texte_nombre = u"2   ",
     .mots_tires = mots_tries({"UN", "DEUX"}),
     .nombre_visionneuse = u"2"},
    {.nom = "Nombre32768",
     .preparer =
         [](const fs::path& c) {
             // One more than a signed 16-bit integer can hold. The count must neither wrap to a
             // negative number nor lead the game past the three words present.
             ecrire_liste(c, "32768", {"UN", "DEUX", "TROIS"});
         },
     .premier_tirage = issue::mot,
     .texte_nombre = u"3276",
     .mots_tires = mots_tries({"UN", "DEUX", "TROIS"}),
     .nombre_visionneuse = u"32768"},
    {.nom = "NombreNegatif",
     .preparer =
         [](const fs::path& c) {
             ecrire_liste(c, "-1", {"UN", "DEUX"});
         },
     .premier_tirage = issue::epuisee,
     .texte_nombre = u"-1  ",
     .nombre_visionneuse = u"-1"},
    {.nom = "Nombre1e9",
     .preparer =
         [](const fs::path& c) {
             // The stored text reads as 1, not as a thousand million, so only the first of the two
             // words may be drawn.
             ecrire_liste(c, "1e9", {"UN", "DEUX"});
         },
     .premier_tirage = issue::mot,
     .texte_nombre = u"1e9 ",
     .mots_tires = mots_tries({"UN"}),
     .nombre_visionneuse = u"1"},
    {.nom = "Nombre201",
     .preparer = [](const fs::path& c) { ecrire_liste(c, "201", mots_numerotes(201)); },
     .premier_tirage = issue::mot,
     .texte_nombre = u"201 ",
     .mots_tires = mots_tries([] {
         // The game uses the first 200 words, so the 201st is written to the list but must never
         // be drawn.
         std::vector<std::string> mots = mots_numerotes(201);
         mots.pop_back();
         return mots;
     }()),
     .nombre_visionneuse = u"201"},
    {.nom = "MotDe20Octets",
     .preparer = [](const fs::path& c) { ecrire(c, liste("1", {}) + "ABCDEFGHIJKLMNOPQRST"); },
     .premier_tirage = issue::mot,
     .texte_nombre = u"1   ",
     .mots_tires = mots_tries({"ABCDEFGHIJKLMNOPQRS"}),
     .nombre_visionneuse = u"1"},
    {.nom = "LienPendant",
     .preparer = [](const fs::path& c) { fs::create_symlink("nulle_part", c); },
     .premier_tirage = issue::illisible},
    {.nom = "LienVersUneListe",
     .preparer =
         [](const fs::path& c) {
             // The target lies beside the link, which names it relatively, so the link resolves
             // within the case's own directory.
             ecrire_liste(c.parent_path() / "vraie", "2", {"UN", "DEUX"});
             fs::create_symlink("vraie", c);
         },
     .premier_tirage = issue::mot,
     .texte_nombre = u"2   ",
     .mots_tires = mots_tries({"UN", "DEUX"}),
     .nombre_visionneuse = u"2"},
    {.nom = "DossierHorsUtf8",
     .preparer = [](const fs::path& c) { ecrire_liste(c, "1", {"UN"}); },
     .premier_tirage = issue::mot,
     .texte_nombre = u"1   ",
     .mots_tires = mots_tries({"UN"}),
     .nombre_visionneuse = u"1",
     .dossier = "inv\xE9lide"},
    {.nom = "NomDeControle",
     .preparer = [](const fs::path& c) { ecrire_liste(c, "1", {"UN"}); },
     .premier_tirage = issue::mot,
     .texte_nombre = u"1   ",
     .mots_tires = mots_tries({"UN"}),
     .nombre_visionneuse = u"1",
     .fichier = "\xE2\x80\xAEstom\nLTR",
     .serie_vue = u"\uFFFDstom\u240ALTR"},
};

class PannesFichiers : public testing::TestWithParam<cas_panne> {
protected:
    // A FIFO or a huge file that is read the wrong way hangs: stop rather than wait for CI.
    void SetUp() override { ::alarm(60); }
    // Cancels the alarm; left pending, its signal would end the process during a later test.
    void TearDown() override { ::alarm(0); }
};

// Every name under a directory, links not followed.
std::set<std::string> arborescence(const fs::path& racine) {
    std::set<std::string> noms;
    for (const auto& entree : fs::recursive_directory_iterator(racine)) {
        noms.insert(fs::relative(entree.path(), racine).string());
    }
    return noms;
}

// Builds the same tree three times, notes the names in each, then runs one scenario per tree and
// compares both the differences found and the names left behind.
TEST_P(PannesFichiers, ChaqueOperationSeComporteCommeConvenu) {
    const cas_panne& cas = GetParam();
    dossiers_cas dossiers;
    // The order must match that of the scenarios below: the same index picks a scenario, its
    // directory and its expected names.
    const std::array<const dossier_temporaire*, 3> tous = {&dossiers.tirage, &dossiers.choix, &dossiers.visionneuse};
    std::array<std::set<std::string>, 3> attendus;
    for (std::size_t i = 0; i < tous.size(); ++i) {
        const fs::path lieu = tous[i]->chemin() / cas.dossier;
        fs::create_directories(lieu / "sain");
        // The sound list that scenario_choix starts from. It is made before the case is prepared,
        // since preparing may turn the directory read-only.
        ecrire_liste(lieu / "sain" / "general", "1", {"SAIN"});
        cas.preparer(lieu / cas.fichier);
        // Taken after the preparation and before any operation, so that a name appearing later can
        // be blamed on the game.
        attendus[i] = arborescence(tous[i]->chemin());
        // The missing list is expected to appear in all three trees: drawing, choosing and viewing
        // each open it, and so each create it.
        if (cas.creee_vide) {
            attendus[i].insert(fs::relative(lieu / cas.fichier, tous[i]->chemin()).string());
        }
    }

    const std::vector<std::pair<const char*, std::function<std::string()>>> scenarios = {
        {"tirage", [&] { return scenario_tirage(cas, dossiers.tirage.chemin() / cas.dossier); }},
        {"choix", [&] { return scenario_choix(cas, dossiers.choix.chemin() / cas.dossier); }},
        {"visionneuse", [&] { return scenario_visionneuse(cas, dossiers.visionneuse.chemin() / cas.dossier); }},
    };
    for (std::size_t i = 0; i < scenarios.size(); ++i) {
        const auto& [nom, scenario] = scenarios[i];
        bool impossible = false;
        const std::string ecarts = cas.sans_droits ? sans_privileges(scenario, impossible) : scenario();
        if (impossible) {
            // Skips the case instead of failing it: a machine that does not let root drop its
            // rights says nothing about the game.
            GTEST_SKIP() << "impossible de quitter les droits de root (setuid " << utilisateur_sans_droits << ")";
        }
        EXPECT_EQ(ecarts, "") << nom;
        // Nothing appears but the list that was missing: not a link's target, not a file elsewhere.
        EXPECT_EQ(arborescence(tous[i]->chemin()), attendus[i]) << nom;
    }
}

INSTANTIATE_TEST_SUITE_P(Listes, PannesFichiers, testing::ValuesIn(cas_pannes),
                         [](const testing::TestParamInfo<cas_panne>& info) { return std::string(info.param.nom); });

// What the player picks in the chooser may change on disk before the click reaches the game.
struct cas_changement {
    const char* nom;
    // Runs between the opening of the chooser and the click, on the path of the list the player is
    // about to pick.
    std::function<void(const fs::path&)> changer;
    bool acceptee;
    std::u16string serie_affichee;
    std::vector<std::u16string> messages_tirage;
    // Empty when no round is expected to start; otherwise the one word that can be drawn.
    std::u16string mot_tire;
};

// A list removed in the meantime is still accepted: it is made anew, empty, so its label has a
// blank count and the draw finds it used up. A directory in its place is refused, and the next
// draw gives SAIN from the series kept. A rewritten list is taken as it stands at the click, with
// 1 word and not the 2 present when the chooser opened.
const std::vector<cas_changement> cas_changements = {
    {"Supprimee", [](const fs::path& c) { fs::remove(c); }, true, u"Série: autre :      mots", {epuise}, u""},
    {"RemplaceeParUnDossier",
     [](const fs::path& c) {
         // The file has to go first, since a directory cannot be created under a name already
         // taken.
         fs::remove(c);
         fs::create_directory(c);
     },
     false,
     serie_initiale,
     {},
     u"SAIN"},
    {"RemplaceeParUneAutreListe",
     [](const fs::path& c) { ecrire_liste(c, "1", {"NEUVE"}); },
     true,
     u"Série: autre : 1    mots",
     {},
     u"NEUVE"},
};

void PrintTo(const cas_changement& cas, std::ostream* sortie) { *sortie << cas.nom; }

class ChangementAvantLeChoix : public testing::TestWithParam<cas_changement> {};

TEST_P(ChangementAvantLeChoix, LaSerieSuitCeQueLeDisqueContientAuClic) {
    const cas_changement& cas = GetParam();
    dossier_temporaire dossier;
    ecrire_liste(dossier.chemin() / "general", "1", {"SAIN"});
    const fs::path autre = dossier.chemin() / "autre";
    ecrire_liste(autre, "2", {"VIEILLE", "ANCIENNE"});

    banc b;
    b.faire("demarrer", [&] { b.partie.demarrer(texte::depuis_utf8(dossier.chemin().string())); });
    b.faire("ouvrir_selecteur", [&] { b.partie.ouvrir_selecteur(); });
    // The place of this call matters: after the chooser has listed the series and before the
    // choice reaches the game.
    cas.changer(autre);
    b.faire("choisir_serie", [&] { b.partie.choisir_serie(texte::depuis_utf8(autre.string())); });

    // Read again after the draw below, so this relies on lire_etat giving a reference to the live
    // state and not a copy.
    const jeu::etat_jeu& e = b.partie.lire_etat();
    EXPECT_EQ(b.partie.lire_plateau().texte_serie, cas.serie_affichee);
    EXPECT_FALSE(b.partie.lire_plateau().selecteur.visible);
    EXPECT_EQ(e.serie, cas.acceptee ? u"autre" : u"general");
    EXPECT_EQ(e.fichier, cas.acceptee ? texte::depuis_utf8(autre.string())
                                      : texte::depuis_utf8((dossier.chemin() / "general").string()));
    // An accepted choice is silent; a refused one gives exactly one message, naming the path that
    // was picked and not the series kept.
    const std::vector<std::u16string> refus = cas.acceptee
                                                  ? std::vector<std::u16string>{}
                                                  : std::vector{message_illisible(texte::depuis_utf8(autre.string()))};
    EXPECT_EQ(b.dialogues.messages, refus);

    // Drops the refusal checked above, so that what follows belongs to the draw alone.
    b.dialogues.messages.clear();
    b.faire("nouvelle_manche", [&] { b.partie.nouvelle_manche(); });
    EXPECT_EQ(b.dialogues.messages, cas.messages_tirage);
    EXPECT_EQ(b.en_manche(), !cas.mot_tire.empty());
    if (!cas.mot_tire.empty()) {
        EXPECT_EQ(e.mot, cas.mot_tire);
    }
    // The values were checked by assertions here, so this text can only hold descriptors left open
    // by one of the operations.
    EXPECT_EQ(b.ecarts, "");
}

INSTANTIATE_TEST_SUITE_P(Listes, ChangementAvantLeChoix, testing::ValuesIn(cas_changements),
                         [](const testing::TestParamInfo<cas_changement>& info) {
                             return std::string(info.param.nom);
                         });

}  // namespace
}  // namespace tagrol::essais
