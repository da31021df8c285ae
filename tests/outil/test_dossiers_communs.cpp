// The common folders as root makes them and every account reads them: the rule about their path,
// what in them is played and what passed over, the first folder's series before the next one's,
// what is told to whom, and tagrol-liste commun and fabriquer there. Run as root, other accounts
// played by numeric ids; skipped otherwise.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

#include "aides_outil.h"
#include "chemin_de_root.h"
#include "lieu_de_root.h"
#include "series_communes.h"

namespace tagrol::dossier {
namespace {

namespace fs = std::filesystem;
using essais::lieu_de_root;
using essais::liste;

// Gives real directories and files chosen owners, groups and modes, then compares what the library
// and the commands say of them with exact texts. The tests climb from the rule on one path, to the
// reading of one folder, to the merging of several, to the commands themselves. The helpers
// dossier and fichier prepare the disk, and comme replays a check under another account in a child
// process whose answer comes back as text. The fixture skips its tests without root or without a
// place to build in, and each test works below its own lieu.
constexpr uid_t enseignant = 5001;
constexpr uid_t eleve = 5003;
// The expected messages print 4242, n° 5001 and n° 5003 as bare numbers, so these ids must have no
// name on the machine that runs the tests.
constexpr gid_t enseignants = 4242;
// Debian's nobody, whose primary group is nogroup: an account the group database knows.
constexpr uid_t personne = 65534;
// The commands are given this group by the name nogroup, so the group database must tie that name
// to this number.
constexpr gid_t sans_groupe = 65534;

// A directory with that owner, group and mode, whatever the umask.
void dossier(const fs::path& chemin, mode_t mode, uid_t proprietaire = 0, gid_t groupe = 0) {
    // Missing parents are created too, but only the last directory gets the owner, group and mode
    // asked for; a test that cares about a parent calls this for it first.
    fs::create_directories(chemin);
    // A failed ASSERT leaves this helper only: the calling test is marked as failed but goes on.
    ASSERT_EQ(::chown(chemin.c_str(), proprietaire, groupe), 0) << chemin;
    ASSERT_EQ(::chmod(chemin.c_str(), mode), 0) << chemin;
}
void fichier(const fs::path& chemin, const std::string& octets, mode_t mode, uid_t proprietaire = 0, gid_t groupe = 0) {
    essais::ecrire(chemin, octets);
    ASSERT_EQ(::chown(chemin.c_str(), proprietaire, groupe), 0) << chemin;
    // The mode comes after the owner because chown can clear set-id bits, and through chmod
    // because the umask does not touch it.
    ASSERT_EQ(::chmod(chemin.c_str(), mode), 0) << chemin;
}

// What f gives, run in a child process as that account, its groups only these.
std::string comme(uid_t uid, gid_t gid, const std::vector<gid_t>& groupes, const std::function<std::string()>& f) {
    // After the fork the two processes share no memory, so the answer of f has to travel through
    // this pipe as text.
    int tube[2];
    EXPECT_EQ(::pipe(tube), 0);
    // A child is needed because giving up the real, effective and saved ids cannot be undone, and
    // the test process must stay root for what follows.
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::close(tube[0]);
        // The order matters: groups first, then the group id, then the user id. Once the user id
        // is no longer root's, the process may not change its groups.
        if (::setgroups(groupes.size(), groupes.data()) != 0 || ::setresgid(gid, gid, gid) != 0 ||
            ::setresuid(uid, uid, uid) != 0) {
            ::_exit(3);
        }
        // A gtest failure recorded inside f would stay in the child, so f returns what it saw and
        // the parent compares it.
        const std::string dit = f();
        // A short write ends with status 4, a failed change of account with 3. Leaving by _exit
        // runs no destructors, so the child's copy of the fixture does not clean up the directory
        // the parent still uses.
        const ssize_t ecrit = ::write(tube[1], dit.data(), dit.size());
        ::_exit(ecrit == static_cast<ssize_t>(dit.size()) ? 0 : 4);
    }
    ::close(tube[1]);
    // The parent has closed its own write end, so once the child is gone no writer is left and
    // reading can reach the end of the pipe.
    const essais::fin_enfant fin = essais::attendre_enfant(tube[0], enfant);
    EXPECT_TRUE(WIFEXITED(fin.statut) && WEXITSTATUS(fin.statut) == 0) << fin.statut;
    return fin.sortie;
}

// Each line ends with a newline, and an empty list gives an empty string, which lets a test check
// that nothing was said.
std::string lignes(const std::vector<std::string>& toutes) {
    std::string texte;
    for (const std::string& ligne : toutes) {
        texte += ligne + "\n";
    }
    return texte;
}

class DossiersCommuns : public testing::Test {
protected:
    void SetUp() override {
        if (::geteuid() != 0) {
            GTEST_SKIP() << "il faut root pour donner des dossiers à root et jouer d'autres comptes";
        }
        // The rule applies to the whole path: below a directory such as /tmp each case would be
        // refused for that parent, and not for the fault it sets up.
        if (lieu.chemin().empty()) {
            GTEST_SKIP() << "ni " << TAGROL_ESSAIS_SURS << " ni /var/lib n'est un chemin que root seul peut changer";
        }
    }
    // DONNEES/jeu-du-tagrol/series, root:enseignants 2775, its parents root's 0755.
    fs::path commun_pret(const std::string& donnees, gid_t groupe = enseignants) const {
        const fs::path c = lieu.chemin() / donnees / "jeu-du-tagrol/series";
        // The levels are made from the top down, so each one is the last directory of its own call
        // and gets its exact mode.
        dossier(lieu.chemin() / donnees, 0755);
        dossier(c.parent_path(), 0755);
        // The 02000 bit makes new entries take the folder's group instead of their author's own.
        dossier(c, 02775, 0, groupe);
        return c;
    }

    lieu_de_root lieu;
};

TEST_F(DossiersCommuns, SeulUnCheminQueRootSeulPeutChangerEstUtilise) {
    // The name of a case is also its directory below lieu, so the cases do not disturb one
    // another.
    struct cas {
        const char* nom;
        // Builds base/NOM/..., and gives the path to check under base/NOM.
        std::function<std::string(const fs::path&)> preparer;
        chemin_de_root::issue resultat;
        // The refusal, base/NOM written @.
        std::string refus;
        // The one group allowed to write to directories above the last one; left empty, no group
        // is.
        std::optional<gid_t> groupe_au_dessus = std::nullopt;
    };
    // The accepted layout: only the last directory is writable by its group. The link cases build
    // on it, so that the link is the only thing that varies.
    const auto bon = [](const fs::path& b) {
        dossier(b / "jeu", 0755);
        dossier(b / "jeu/series", 02775, 0, enseignants);
        return "jeu/series";
    };
    const cas table[] = {
        {"bon", bon, chemin_de_root::issue::ouvert, ""},
        {"collant",
         [](const fs::path& b) {
             // The sticky bit limits who may remove or rename entries, but anyone can still add
             // one, so 01777 is refused just as 0777 is.
             dossier(b / "jeu/series", 01777);
             return "jeu/series";
         },
         chemin_de_root::issue::refuse, "« @/jeu/series » est modifiable par tous les comptes"},
        {"ouvert_a_tous",
         [](const fs::path& b) {
             dossier(b / "jeu/series", 0777);
             return "jeu/series";
         },
         chemin_de_root::issue::refuse, "« @/jeu/series » est modifiable par tous les comptes"},
        {"groupe_au_dessus",
         [](const fs::path& b) {
             // The series folder itself is 0755 here, so the refusal comes from its parent alone.
             dossier(b / "jeu", 0775, 0, enseignants);
             dossier(b / "jeu/series", 0755);
             return "jeu/series";
         },
         chemin_de_root::issue::refuse,
         "« @/jeu » est modifiable par le groupe « 4242 » : seul le dossier des séries lui-même peut l'être"},
        // Debian's older /usr/local, 2775 root:staff.
        {"staff_au_dessus",
         [](const fs::path& b) {
             // The same group may write to the parent as in the case before; what changes the
             // outcome is that this case passes the group as groupe_au_dessus.
             dossier(b / "jeu", 02775, 0, enseignants);
             dossier(b / "jeu/series", 0755);
             return "jeu/series";
         },
         chemin_de_root::issue::ouvert, "", enseignants},
        {"pas_a_root_au_dessus",
         [](const fs::path& b) {
             // Mode 0755 does not help here: an owner can write to the directory and change its
             // mode at will.
             dossier(b / "jeu", 0755, enseignant);
             dossier(b / "jeu/series", 0755);
             return "jeu/series";
         },
         chemin_de_root::issue::refuse, "« @/jeu » n'est pas à root mais à « n° 5001 »"},
        {"pas_a_root",
         [](const fs::path& b) {
             dossier(b / "jeu/series", 0755, enseignant);
             return "jeu/series";
         },
         chemin_de_root::issue::refuse, "« @/jeu/series » n'est pas à root mais à « n° 5001 »"},
        {"lien_de_root",
         [&](const fs::path& b) {
             bon(b);
             fs::create_symlink("jeu", b / "lien");
             return "lien/series";
         },
         chemin_de_root::issue::ouvert, ""},
        // The folder, group-writable, at the end of a link: the last directory all the same.
        {"lien_au_bout",
         [&](const fs::path& b) {
             // What counts as last is decided after the links are resolved: the path has one
             // component below the base, yet it ends at jeu/series, which its group may write to.
             bon(b);
             fs::create_symlink("jeu/series", b / "lien");
             return "lien";
         },
         chemin_de_root::issue::ouvert, ""},
        {"lien_par_les_parents",
         [&](const fs::path& b) {
             // A relative target starts from the link's own directory: from autre, ../jeu/series
             // leads to jeu/series under the base.
             bon(b);
             fs::create_directory(b / "autre");
             fs::create_symlink("../jeu/series", b / "autre/lien");
             return "autre/lien";
         },
         chemin_de_root::issue::ouvert, ""},
        {"lien_d_un_autre",
         [&](const fs::path& b) {
             bon(b);
             fs::create_symlink("jeu", b / "lien");
             ::lchown((b / "lien").c_str(), enseignant, enseignant);
             // lchown changes the link itself, where chown would follow it and give jeu away. The
             // target still passes, so the link's owner is the only cause of refusal.
             return "lien/series";
         },
         chemin_de_root::issue::refuse, "« @/lien » est un lien qui n'est pas à root mais à « n° 5001 »"},
        // The target is walked by the same rule.
        {"lien_vers_tmp",
         [](const fs::path& b) {
             // This refusal names the target and not the link, so its expected text has no @ to
             // replace.
             fs::create_symlink("/tmp", b / "lien");
             return "lien";
         },
         chemin_de_root::issue::refuse, "« /tmp » est modifiable par tous les comptes"},
        {"boucle",
         [](const fs::path& b) {
             // The links are met in the order a, b, a, and so on, with a at the odd places. The
             // 41st, the first beyond the limit of 40, is therefore a, the one named in the
             // refusal.
             fs::create_symlink("b", b / "a");
             fs::create_symlink("a", b / "b");
             return "a/series";
         },
         chemin_de_root::issue::refuse, "« @/a » : trop de liens symboliques (plus de 40 à la suite)"},
        {"absent", [](const fs::path&) { return "rien/jeu/series"; }, chemin_de_root::issue::absent, ""},
        {"fichier",
         [](const fs::path& b) {
             // A regular file in the middle of a path is refused, whereas a missing component
             // gives absent with no message.
             fichier(b / "fichier", "x", 0644);
             return "fichier/series";
         },
         chemin_de_root::issue::refuse, "« @/fichier » n'est pas un dossier"},
    };
    for (const cas& c : table) {
        const fs::path base = lieu.chemin() / c.nom;
        // The base must exist before preparer runs, since several cases create a link directly in
        // it.
        dossier(base, 0755);
        const std::string chemin = (base / c.preparer(base)).string();
        // The second option asks for missing directories to be created; false here, so that the
        // absent case stays absent.
        const chemin_de_root ouvert = ouvrir_chemin_de_root(chemin, {c.groupe_au_dessus, false});
        EXPECT_EQ(ouvert.resultat, c.resultat) << c.nom << " : " << ouvert.refus;
        std::string refus = c.refus;
        // One @ at most is replaced, which is enough for this table; texts without one are
        // compared as they stand.
        if (const std::size_t arobase = refus.find('@'); arobase != std::string::npos) {
            refus.replace(arobase, 1, base.string());
        }
        EXPECT_EQ(ouvert.refus, refus) << c.nom;
        // The opened directory is held exactly when the result is ouvert, never beside a refusal
        // or an absence.
        EXPECT_EQ(ouvert.dossier.has_value(), c.resultat == chemin_de_root::issue::ouvert) << c.nom;
    }
}

TEST_F(DossiersCommuns, CreerFaitLesParentsARootEt0755QuelQueSoitLUmask) {
    // On Linux, directories made below this one inherit its group and its setgid bit, so root's
    // group and a plain 0755 have to be set explicitly.
    dossier(lieu.chemin() / "setgid", 02775, 0, enseignants);
    const fs::path chemin = lieu.chemin() / "setgid/neuf/jeu-du-tagrol/series";
    // With this umask a directory asked for as 0755 would come out as 0700. The old value is put
    // back before the first ASSERT, so a failure does not pass it on to later tests.
    const mode_t avant = ::umask(077);
    // enseignants has to be passed as the group allowed above, because the existing setgid
    // directory is writable by it.
    const chemin_de_root fait = ouvrir_chemin_de_root(chemin.string(), {enseignants, true});
    ::umask(avant);
    ASSERT_EQ(fait.resultat, chemin_de_root::issue::ouvert) << fait.refus;
    for (const fs::path& p : {chemin.parent_path().parent_path(), chemin.parent_path(), chemin}) {
        struct stat etat {};
        ASSERT_EQ(::stat(p.c_str(), &etat), 0);
        // The mask 07777 keeps the special bits: an inherited setgid bit would show as 02755 and
        // fail.
        EXPECT_EQ(etat.st_mode & 07777, 0755U) << p;
        EXPECT_EQ(etat.st_gid, 0U) << p;
    }
}

TEST_F(DossiersCommuns, SeulesLesSeriesJouablesQueSonGroupeSeulPeutChangerSontLues) {
    // Seventeen entries follow: two are playable, twelve are set aside with a reason, and three
    // are passed over in silence: bonne.txt, .cache and .tagrol-verrou.
    const fs::path c = commun_pret("donnees", sans_groupe);
    const std::string serie = liste({"CHAT"});
    fichier(c / "bonne", serie, 0644);
    // The series bonne stands beside this words file, so nothing is said of it; seul.txt has no
    // such series and gets advice on making one.
    fichier(c / "bonne.txt", "chat\n", 0644);
    // nobody's primary group is the folder's: a member.
    fichier(c / "du_groupe", serie, 0664, personne, sans_groupe);
    fichier(c / "texte", "chat\nchien\n", 0644);
    // 41 is two records of 20 bytes and one byte over, so the size alone rules it out.
    fichier(c / "cassee", std::string(41, '\x01'), 0644);
    fichier(c / "vide", "", 0644);
    fichier(c / "ouverte", serie, 0666);
    // Root owns it, but a group other than the folder's could change its words.
    fichier(c / "autre_groupe", serie, 0664, 0, enseignants);
    fichier(c / "privee", serie, 0660, 0, sans_groupe);
    // Group and others cannot write, but the owner can, and is not in the folder's group.
    fichier(c / "a_un_eleve", serie, 0644, eleve, eleve);
    fichier(c / "notes.odt", "x", 0644);
    fichier(c / "seul.txt", "chat\n", 0644);
    fichier(c / ".cache", "x", 0644);
    fichier(c / ".tagrol-verrou", "", 0660, 0, sans_groupe);
    // The target is a playable series in the same folder, so only its being a link sets it aside.
    fs::create_symlink(c / "bonne", c / "lien");
    // A plain blocking open of a FIFO for reading waits for a writer, so a reader that did not
    // check the type first could hang here.
    ASSERT_EQ(::mkfifo((c / "tube").c_str(), 0644), 0);
    fs::create_directory(c / "dossier");

    const dossier_commun d = ouvrir_dossier_commun(c.string());
    ASSERT_EQ(d.e, dossier_commun::etat::utilise) << d.refus;
    EXPECT_TRUE(d.modifiable);
    const contenu_commun contenu = lire_dossier_commun(d);
    std::vector<std::string> noms;
    for (const serie_commune& s : contenu.series) {
        noms.push_back(s.nom);
        EXPECT_EQ(s.cible, (c / s.nom).string());
    }
    EXPECT_EQ(noms, (std::vector<std::string>{"bonne", "du_groupe"}));
    // The messages are compared as one text, so their order by name is checked along with their
    // wording.
    EXPECT_EQ(lignes(contenu.ecartes),
              "« a_un_eleve » est écarté : il est à « n° 5003 », qui n'écrit pas dans le dossier et pourrait le "
              "changer\n"
              "« autre_groupe » est écarté : il est modifiable par le groupe « 4242 », qui n'est pas celui du dossier\n"
              "« cassee » est écarté : ce n'est pas une série : sa taille, 41 octets, n'est pas un multiple de 20\n"
              "« dossier » est écarté : c'est un dossier\n"
              "« lien » est écarté : c'est un lien symbolique, qui n'est pas suivi\n"
              "« notes.odt » est écarté : ce n'est pas une série : un nom de série n'a pas de point\n"
              "« ouverte » est écarté : il est modifiable par tous les comptes (chmod o-w le corrige)\n"
              "« privee » est écarté : les autres comptes ne peuvent pas le lire (chmod o+r le corrige)\n"
              "« seul.txt » est écarté : ce sont des mots en texte, que le jeu ne lit pas : tagrol-liste fabriquer "
              "seul.txt " +
                  (c / "seul").string() +
                  " en fait la série\n"
                  "« texte » est écarté : ce sont des mots écrits en texte, que le jeu ne lit pas : tagrol-liste "
                  "fabriquer en fait une série\n"
                  "« tube » est écarté : ce n'est pas un fichier ordinaire\n"
                  "« vide » est écarté : c'est une série vide : aucun mot à jouer\n");
}

TEST_F(DossiersCommuns, LePremierDossierPasseAvantLeSuivantEtSeulQuiPeutEcrireEntendCeQuiVaMal) {
    const fs::path un = commun_pret("un");
    const fs::path deux = commun_pret("deux");
    const fs::path ouvert = commun_pret("ouvert");
    ASSERT_EQ(::chmod(ouvert.c_str(), 0777), 0);
    // zoo exists in un and in deux with different words; the path kept for it shows which folder
    // won.
    fichier(un / "zoo", liste({"ZEBRE"}), 0664);
    fichier(un / "vide", "", 0664);
    fichier(deux / "zoo", liste({"LION"}), 0664);
    fichier(deux / "mer", liste({"VAGUE"}), 0664);
    fichier(ouvert / "piege", liste({"PIEGE"}), 0664);
    // The first folder again, by another path: read once.
    fs::create_directory_symlink(un.parent_path().parent_path(), lieu.chemin() / "alias");
    // The missing folder in third place adds neither a series nor a message, even for root.
    const std::vector<std::string> chemins = {un.string(), ouvert.string(), (lieu.chemin() / "rien/series").string(),
                                              (lieu.chemin() / "alias/jeu-du-tagrol/series").string(), deux.string()};
    // The search is redone at each call, so it sees the modes of that moment and the account of
    // the process running it.
    const auto decrire = [&] {
        const series_communes c = trouver_series_communes(chemins);
        std::string texte;
        for (const serie_commune& s : c.series) {
            texte += s.nom + " -> " + s.cible + "\n";
        }
        return texte + "--\n" + lignes(c.a_dire);
    };
    // The series are sorted by name across the folders: mer from deux comes before zoo from un,
    // though un is listed first.
    const std::string series = "mer -> " + (deux / "mer").string() + "\nzoo -> " + (un / "zoo").string() + "\n--\n";
    const std::string dit = "dans le dossier commun « " + un.string() +
                            " », « vide » est écarté : c'est une série vide : aucun mot à jouer\n"
                            "le dossier commun « " +
                            ouvert.string() + " » n'est pas utilisé : « " + ouvert.string() +
                            " » est modifiable par tous les comptes\n";
    EXPECT_EQ(decrire(), series + dit);
    // A teacher of the group hears of the group's folders; the world-writable one is everyone's.
    EXPECT_EQ(comme(enseignant, enseignant, {enseignants}, decrire), series + dit);
    // With its mode restored the folder is used, and piege appears. The pupil can write to none of
    // the folders now, so nothing follows the dashes although vide is still set aside.
    ASSERT_EQ(::chmod(ouvert.c_str(), 02775), 0);
    EXPECT_EQ(comme(eleve, eleve, {}, decrire), "mer -> " + (deux / "mer").string() + "\npiege -> " +
                                                    (ouvert / "piege").string() + "\nzoo -> " + (un / "zoo").string() +
                                                    "\n--\n");
}

// tagrol-liste commun creer, commun, and fabriquer into the folder, as root, a teacher and a pupil.
TEST_F(DossiersCommuns, CommunCreerPuisFabriquerSousLeVerrou) {
    const fs::path donnees = lieu.chemin() / "donnees";
    const fs::path c = donnees / "jeu-du-tagrol/series";
    // The guard is built before the variable is changed, and the folder made below becomes the
    // only one that commun lists.
    outil::variable_gardee xdg("XDG_DATA_DIRS");
    ::setenv("XDG_DATA_DIRS", donnees.c_str(), 1);

    const outil::resultat inconnu = outil::lancer({"commun", "creer", "--groupe", "groupe-qui-n-existe-pas"});
    EXPECT_EQ(inconnu.statut, 1);
    EXPECT_EQ(outil::premiere_ligne(inconnu),
              "tagrol-liste : le groupe « groupe-qui-n-existe-pas » n'existe pas : créez-le (addgroup "
              "groupe-qui-n-existe-pas), mettez-y les comptes qui partageront des séries (adduser NOM "
              "groupe-qui-n-existe-pas), puis relancez tagrol-liste commun creer --groupe groupe-qui-n-existe-pas");
    // nogroup exists, so the account is the only obstacle left.
    EXPECT_EQ(comme(eleve, eleve, {},
                    [&] {
                        return outil::premiere_ligne(outil::lancer({"commun", "creer", "--groupe", "nogroup"}));
                    }),
              "tagrol-liste : seul root peut créer le dossier commun ; lancez en root : sudo tagrol-liste commun creer "
              "--groupe nogroup");
    // Both refusals came before anything was created under donnees.
    EXPECT_FALSE(fs::exists(donnees));

    // The second round finds the folder already made and must succeed with the same message, so
    // creer can be repeated.
    for (int fois = 0; fois < 2; ++fois) {
        const outil::resultat cree = outil::lancer({"commun", "creer", "--groupe", "nogroup", donnees.string()});
        EXPECT_EQ(cree.statut, 0) << cree.erreurs;
        EXPECT_EQ(outil::premiere_ligne(cree), "« " + c.string() +
                                                   " » est prêt : à root et au groupe « nogroup », 2775 ; ce qui y est "
                                                   "écrit est du groupe « nogroup ».");
    }
    struct stat etat {};
    ASSERT_EQ(::stat(c.c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 07777, 02775U);
    EXPECT_EQ(etat.st_uid, 0U);
    EXPECT_EQ(etat.st_gid, sans_groupe);
    // lstat describes the entry itself, so a link in the lock file's place would not pass for it.
    ASSERT_EQ(::lstat((c / ".tagrol-verrou").c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 07777, 0660U);
    EXPECT_EQ(etat.st_gid, sans_groupe);

    const fs::path mots = lieu.chemin() / "mots.txt";
    fichier(mots, "chat\nchien\n", 0644);
    // nobody is of nogroup: a teacher of this folder.
    const std::string ecrit = comme(personne, sans_groupe, {}, [&] {
        ::umask(077);
        // The umask of 077 set just before belongs to the child alone; the mode checked afterwards
        // must be 0664 in spite of it, so that the group can rewrite the series.
        const outil::resultat r = outil::lancer({"fabriquer", mots.string(), (c / "animaux").string()});
        return std::to_string(r.statut) + " " + r.sortie + r.erreurs;
    });
    EXPECT_EQ(ecrit, "0 « " + (c / "animaux").string() + " » écrite : 2 mots\n");
    ASSERT_EQ(::lstat((c / "animaux").c_str(), &etat), 0);
    EXPECT_EQ(etat.st_mode & 07777, 0664U);
    EXPECT_EQ(etat.st_gid, sans_groupe);

    // --remplacer removes the objection that the series exists, so the refusal is about the right
    // to write to the folder.
    const std::string refuse = comme(eleve, eleve, {}, [&] {
        const outil::resultat r = outil::lancer({"fabriquer", "--remplacer", mots.string(), (c / "animaux").string()});
        return std::to_string(r.statut) + " " + r.erreurs;
    });
    EXPECT_EQ(refuse, "1 tagrol-liste : impossible d'écrire « " + (c / "animaux").string() + " » : « " + c.string() +
                          " » est un dossier commun où vous ne pouvez pas écrire ; root et le groupe « nogroup » le "
                          "peuvent\n");

    // Another teacher writing: this one waits, then says so.
    const int verrou = ::open((c / ".tagrol-verrou").c_str(), O_RDWR);
    // flock locks belong to the open file, not to the process, so the command is held off by this
    // one even if it opens the lock file from the same process.
    ASSERT_EQ(::flock(verrou, LOCK_EX), 0);
    // The command gives up only after its 3 s wait, so this step makes the test last at least as
    // long.
    const outil::resultat attend = outil::lancer({"fabriquer", "--remplacer", mots.string(), (c / "animaux").string()});
    ::close(verrou);
    EXPECT_EQ(attend.erreurs, "tagrol-liste : impossible d'écrire « " + (c / "animaux").string() +
                                  " » : un autre compte écrit dans le dossier commun « " + c.string() +
                                  " » depuis plus de 3 s ; réessayez dans un moment\n");

    const outil::resultat montre = outil::lancer({"commun"});
    EXPECT_EQ(montre.statut, 0);
    // The count is 1 because the lock file is not a series. The group shows no named member
    // because nobody belongs to it as a primary group, which the group's member list does not
    // record.
    EXPECT_EQ(montre.sortie,
              "Dossiers communs des séries, dans l'ordre de XDG_DATA_DIRS :\n" + c.string() +
                  " : utilisé, 1 série\n  modifiable par root et le groupe « nogroup » (sans membre nommé "
                  "dans la base des groupes) ; vous pouvez y écrire\n");
    EXPECT_EQ(comme(eleve, eleve, {}, [] { return outil::lancer({"commun"}).sortie; }),
              "Dossiers communs des séries, dans l'ordre de XDG_DATA_DIRS :\n" + c.string() +
                  " : utilisé, 1 série\n  modifiable par root et le groupe « nogroup » (sans membre nommé dans la base "
                  "des groupes) ; vous ne pouvez pas y écrire\n");
    // This comes last because the folder stays open to everyone afterwards. A refused folder also
    // turns the status of commun from 0 to 1.
    ASSERT_EQ(::chmod(c.c_str(), 0777), 0);
    const outil::resultat refuse_montre = outil::lancer({"commun"});
    EXPECT_EQ(refuse_montre.statut, 1);
    EXPECT_EQ(refuse_montre.sortie, "Dossiers communs des séries, dans l'ordre de XDG_DATA_DIRS :\n" + c.string() +
                                        " : refusé, le jeu ne le lit pas : « " + c.string() +
                                        " » est modifiable par tous les comptes\n");
}

}  // namespace
}  // namespace tagrol::dossier
