// Whose the series folder's path is: the rule on real folders owned by other numeric users, and
// the real launcher started as the player while another user owns a part of her path.
#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <map>

#include "aides_outil.h"
#include "chemin_du_joueur.h"
#include "preparation.h"

namespace tagrol::dossier {
namespace {

namespace fs = std::filesystem;

// Numeric ids no account of the machine is likely to have: nothing is added to /etc/passwd.
constexpr uid_t joueuse = 47001;
// The two user numbers also serve as group numbers: dossier_de and lien_de give a path to the
// group that has its owner's number.
constexpr uid_t intrus = 47002;
// A group the joueuse is a member of without its being her own: the fixture's table lists "eleve"
// and "prof" in it.
constexpr gid_t classe = 47003;

// A macro and not a function, because GTEST_SKIP returns from the function it stands in. Used in
// SetUp, it keeps the test's body from running.
#define IL_FAUT_ROOT()                                                                                            \
    if (::geteuid() != 0) {                                                                                       \
        GTEST_SKIP() << "il faut être root pour donner des dossiers à d'autres utilisateurs et agir en leur nom"; \
    }

// lchown gives away a link itself, but chmod would follow it and change its target, so a link's
// mode is left alone. A failed ASSERT returns from this helper only: the test is marked failed and
// its caller goes on.
void donner(const fs::path& chemin, uid_t uid, gid_t gid, mode_t mode) {
    ASSERT_EQ(::lchown(chemin.c_str(), uid, gid), 0) << chemin;
    if (!fs::is_symlink(fs::symlink_status(chemin))) {
        ASSERT_EQ(::chmod(chemin.c_str(), mode), 0) << chemin;
    }
}
// An existing directory is no error here: it just gets the owner and mode asked for. The mode is
// set by chmod after the creation, so the umask has no part in it. The parent must exist already.
void dossier_de(const fs::path& chemin, uid_t uid, mode_t mode = 0755) {
    fs::create_directory(chemin);
    donner(chemin, uid, uid, mode);
}
// The target is stored as written, so a relative one is resolved from the link's own directory.
// The mode 0 has no effect, since donner skips chmod for links.
void lien_de(const fs::path& cible, const fs::path& lien, uid_t uid) {
    fs::create_symlink(cible, lien);
    donner(lien, uid, uid, 0);
}

// An access ACL as setfacl writes it: the owner, a named user, the owning group, the mask, the others.
void donner_une_acl(const fs::path& dossier, uid_t autre) {
    // Builds the attribute's binary value by hand: a version on 4 bytes, then five entries of 8
    // bytes (tag, rights, id), 44 bytes in all.
    std::string valeur;
    const auto mot = [&](std::uint64_t v, int octets) {
        for (int i = 0; i < octets; ++i) {
            // Lowest byte first, whatever the machine's own order: mot(2, 4) appends 02 00 00 00.
            valeur += static_cast<char>((v >> (8 * i)) & 0xFF);
        }
    };
    mot(2, 4);
    // Rights 7 are rwx and 5 is r-x; 0xFFFFFFFF fills the id of an entry that names nobody. The
    // mask's 7 also shows up as the group bits of the directory's mode, so a 0755 directory reads
    // as 0775 afterwards.
    for (const auto& [tag, droits, id] :
         {std::tuple{0x01, 7, 0xFFFFFFFFU}, std::tuple{0x02, 7, autre}, std::tuple{0x04, 7, 0xFFFFFFFFU},
          std::tuple{0x10, 7, 0xFFFFFFFFU}, std::tuple{0x20, 5, 0xFFFFFFFFU}}) {
        mot(static_cast<std::uint64_t>(tag), 2);
        mot(static_cast<std::uint64_t>(droits), 2);
        mot(id, 4);
    }
    ASSERT_EQ(::setxattr(dossier.c_str(), "system.posix_acl_access", valeur.data(), valeur.size(), 0), 0) << dossier;
}

// Every name under a directory, its owner, mode, and bytes or target: what must not change.
std::vector<std::string> tout_sous(const fs::path& dossier) {
    // The walk lists links to directories without entering them. The whole st_mode is written in
    // decimal, type bits included: a 0700 directory gives 16832. Only regular files are read, as
    // opening a pipe could block. The directory given is not itself in the list, so a change of
    // its own mode or owner would not show.
    std::vector<std::string> tout;
    for (auto e = fs::recursive_directory_iterator(dossier); e != fs::recursive_directory_iterator(); ++e) {
        struct stat etat {};
        ::lstat(e->path().c_str(), &etat);
        std::string ligne = e->path().lexically_relative(dossier).string() + " " + std::to_string(etat.st_uid) + " " +
                            std::to_string(etat.st_mode);
        if (S_ISLNK(etat.st_mode)) {
            ligne += " -> " + fs::read_symlink(e->path()).string();
        } else if (S_ISREG(etat.st_mode)) {
            ligne += " = " + outil::contenu(e->path());
        }
        tout.push_back(ligne);
    }
    // The iteration order is unspecified; sorted, two calls can be compared with ==.
    std::sort(tout.begin(), tout.end());
    return tout;
}

// A scratch directory of the joueuse's directly under another directory (/tmp, /dev/shm).
class dossier_a_elle {
public:
    // mkdtemp writes the final name over the X's, hence the modifiable string. The directory
    // starts as root's, so it must be handed to the joueuse. A failure is recorded with
    // ADD_FAILURE because a constructor cannot use the ASSERT macros, which return.
    explicit dossier_a_elle(const fs::path& sous) {
        std::string modele = (sous / "tagrol_a_elle_XXXXXX").string();
        if (::mkdtemp(modele.data()) == nullptr) {
            ADD_FAILURE() << modele;
        }
        chemin_ = modele;
        donner(chemin_, joueuse, joueuse, 0700);
    }
    ~dossier_a_elle() {
        // The error_code overload reports a failure without throwing, as an exception leaving a
        // destructor would end the whole test program.
        std::error_code e;
        fs::remove_all(chemin_, e);
    }
    const fs::path& chemin() const { return chemin_; }

private:
    fs::path chemin_;
};

// The rule itself, on real folders, judged as the joueuse, with names given by the test.
class RegleDuChemin : public testing::Test {
protected:
    void SetUp() override { IL_FAUT_ROOT(); }

    // The names come from the test and not from the machine's accounts. The second function holds
    // the fixture's this and reads groupes when it is called, so a case may change the table
    // beforehand, but the result must not outlive the fixture. Any other number, root's included,
    // has no name.
    annuaire noms() const {
        return {[](uid_t uid) -> std::optional<std::string> {
                    if (uid == joueuse) {
                        return "eleve";
                    }
                    return uid == intrus ? std::optional<std::string>("intrus") : std::nullopt;
                },
                [this](gid_t gid) -> std::optional<groupe_connu> {
                    const auto g = groupes.find(gid);
                    return g == groupes.end() ? std::nullopt : std::optional<groupe_connu>(g->second);
                }};
    }
    // The joueuse's ids are passed as values; the call itself is made from the test's process,
    // which runs as root.
    dossier_ouvert::ouverture ouvrir(const fs::path& chemin) const {
        return ouvrir_chemin_du_joueur(chemin.string(), {joueuse, joueuse}, si_manquant::creer, noms());
    }

    essais::dossier_temporaire racine;
    // Her own group starts with an empty member list, as is usual for an account's primary group.
    std::map<gid_t, groupe_connu> groupes{{joueuse, {"eleve", {}}}, {classe, {"classe", {"eleve", "prof"}}}};
};

// One table of cases, each run from emptied places. A case with an empty refus must end with the
// folder made; the others must give that exact text and leave the tree under racine as it was.
TEST_F(RegleDuChemin, LesDossiersDUneJoueuseSontPrisEtRienDAutreNEstTouche) {
    const fs::path r = racine.chemin();
    const fs::path m = r / "maison";
    const std::string a_elle = r.string() + "/maison";
    const dossier_a_elle dans_tmp("/tmp");
    const dossier_a_elle autre_disque("/dev/shm");
    // Makes her home with a given mode and, if asked, a group other than her own. The inner
    // dossier_de sets 0755 first, and donner then puts the real mode.
    const auto maison = [&](mode_t mode, gid_t groupe = joueuse) {
        dossier_de(m, joueuse);
        donner(m, joueuse, groupe, mode);
    };
    // The intrus's directory is 0755, so it is refused for its owner and not for its mode.
    const auto partage = [&] { dossier_de(r / "partage", intrus); };
    struct cas {
        std::string nom;
        std::function<void()> preparer;
        fs::path chemin;
        // Empty when the folder is taken.
        std::string refus;
        // Where the folder is, when not at chemin.
        fs::path vrai = {};
        // Refused by the system rather than by the rule.
        bool par_le_systeme = false;
    };
    // In the cases about the home's mode, none of the four parts below it exists, so a folder that
    // is taken has also been made, from .local down to series.
    const fs::path series = m / ".local/share/jeu-du-tagrol/series";
    // The cases with 1777 come in pairs of a kind: the same home is taken when it is on the way to
    // series and refused when it is the last part of the path. The lambdas capture by reference
    // and run later, in the loop, so the locals they use must stay alive until then.
    const cas table[] = {
        {"0700", [&] { maison(0700); }, series, ""},
        {"0755", [&] { maison(0755); }, series, ""},
        {"0711", [&] { maison(0711); }, series, ""},
        {"0775, son groupe privé", [&] { maison(0775); }, series, ""},
        {"0775, son groupe privé où elle est nommée",
         [&] {
             // Being listed by name in her own group changes nothing: she is still its one member.
             groupes[joueuse].membres = {"eleve"};
             maison(0775);
         },
         series, ""},
        {"1777 sur le chemin", [&] { maison(01777); }, series, ""},
        {".local/share vers ../donnees",
         [&] {
             // The link sits in .local, so "../donnees" leads to maison/donnees, and vrai says
             // where series must turn up.
             maison(0755);
             dossier_de(m / ".local", joueuse, 0700);
             dossier_de(m / "donnees", joueuse, 0700);
             lien_de("../donnees", m / ".local/share", joueuse);
         },
         series, "", m / "donnees/jeu-du-tagrol/series"},
        {".local/share sur un autre disque",
         [&] {
             maison(0700);
             dossier_de(m / ".local", joueuse, 0700);
             lien_de(autre_disque.chemin(), m / ".local/share", joueuse);
         },
         series, "", autre_disque.chemin() / "jeu-du-tagrol/series"},
        {"un dossier à elle dans /tmp", [] {}, dans_tmp.chemin() / "series", ""},
        {"un lien de root",
         [&] {
             // Pairs with the intrus's link further down: a link owned by root is followed, and
             // series is made in her home behind it.
             maison(0700);
             lien_de(m, r / "par_root", 0);
         },
         r / "par_root/series", "", m / "series"},

        {"un dossier de l'intrus en chemin", partage, r / "partage/jeu-du-tagrol/series",
         "« " + r.string() + "/partage » est à l'utilisateur « intrus » (n° 47002), ni à vous ni à root"},
        {"un lien de l'intrus",
         [&] {
             // Documents is not created here, so the link leads nowhere: the refusal is expected
             // to name the link and its owner, not a missing target.
             maison(0755);
             dossier_de(m / "jeu", joueuse, 0700);
             lien_de(m / "Documents", m / "jeu/series", intrus);
         },
         m / "jeu/series",
         "« " + a_elle +
             "/jeu/series » est un lien symbolique de l'utilisateur « intrus » (n° 47002), ni à vous ni "
             "à root"},
        {"un lien à elle qui passe chez l'intrus",
         [&] {
             // Her own link is accepted, but the directories its target passes through are judged
             // as well: the refusal names partage, and donnees, which does not exist, is not
             // reported.
             maison(0700);
             partage();
             dossier_de(m / ".local", joueuse, 0700);
             lien_de(r / "partage/donnees", m / ".local/share", joueuse);
         },
         series, "« " + r.string() + "/partage » est à l'utilisateur « intrus » (n° 47002), ni à vous ni à root"},
        {"0777", [&] { maison(0777); }, series, "« " + a_elle + " » est modifiable par tous"},
        {"1777 au bout", [&] { maison(01777); }, m, "« " + a_elle + " » est modifiable par tous"},
        {"/tmp au bout", [] {}, dans_tmp.chemin() / "..", "« /tmp » est modifiable par tous"},
        {"0775, le groupe d'une classe", [&] { maison(0775, classe); }, series,
         "« " + a_elle + " » est modifiable par le groupe « classe », qui n'est pas votre groupe"},
        {"0775, son groupe sous un autre nom",
         [&] {
             // Same number and no other member, but the group's name is no longer "eleve", which
             // is enough for a refusal.
             groupes[joueuse].nom = "eleves";
             maison(0775);
         },
         series,
         "« " + a_elle +
             " » est modifiable par le groupe « eleves », qui ne porte pas votre nom : d'autres "
             "peuvent en être"},
        {"0775, son groupe avec un autre membre",
         [&] {
             // The message must pick out "prof" and pass over "eleve", who is the joueuse herself.
             groupes[joueuse].membres = {"eleve", "prof"};
             maison(0775);
         },
         series, "« " + a_elle + " » est modifiable par le groupe « eleve », dont « prof » est aussi membre"},
        {"0775, son groupe et une ACL",
         [&] {
             // Without the ACL this home would be taken, as in the case of 0775 with her private
             // group.
             maison(0775);
             donner_une_acl(m, intrus);
         },
         series, "« " + a_elle + " » a des droits d'accès étendus (ACL), qui peuvent permettre à d'autres d'y écrire"},
        {"0775 par une ACL qui nomme l'intrus, un autre groupe",
         [&] {
             // The home is set to 0755, and the ACL's mask makes it read as 0775 with the group
             // classe. The text expected is about the ACL and not about the group, so the ACL has
             // to be told first.
             maison(0755, classe);
             donner_une_acl(m, intrus);
         },
         series, "« " + a_elle + " » a des droits d'accès étendus (ACL), qui peuvent permettre à d'autres d'y écrire"},
        {"une boucle de liens",
         [&] {
             // a leads to b and b back to a, so the walk ends at its limit of 40 links. That is a
             // failure with a message but no judgement on the path: par_le_systeme makes the loop
             // expect pas_sur to be false.
             maison(0700);
             lien_de("b", m / "a", joueuse);
             lien_de("a", m / "b", joueuse);
         },
         m / "a/series",
         "« " + a_elle + "/a » : trop de liens symboliques (plus de 40 à la suite)",
         {},
         true},
    };
    for (const cas& c : table) {
        // Empties the three places but keeps the directories themselves, whose owner and mode the
        // cases rely on.
        for (const fs::path& place : {r, dans_tmp.chemin(), autre_disque.chemin()}) {
            for (const auto& e : fs::directory_iterator(place)) {
                fs::remove_all(e.path());
            }
        }
        // Cases change this entry's name or members, so it is put back before each one. The entry
        // for classe is not changed by any case.
        groupes[joueuse] = {"eleve", {}};
        c.preparer();
        // Taken after the case's set-up and before the call, so that a refused case can show that
        // the call added or changed nothing under r.
        const std::vector<std::string> avant = tout_sous(r);
        const dossier_ouvert::ouverture o = ouvrir(c.chemin);
        EXPECT_EQ(o.echec, c.refus) << c.nom;
        EXPECT_EQ(o.ouvert.has_value(), c.refus.empty()) << c.nom;
        // True for a refusal by the rule alone: the loop of links has a message too, but leaves
        // pas_sur false.
        EXPECT_EQ(o.pas_sur, !c.refus.empty() && !c.par_le_systeme) << c.nom;
        if (c.refus.empty()) {
            const fs::path vrai = c.vrai.empty() ? c.chemin : c.vrai;
            // symlink_status does not follow a last link, so series must be a real directory; its
            // mode must be exactly 0700, whatever the mode of the home above it.
            EXPECT_TRUE(fs::is_directory(fs::symlink_status(vrai))) << c.nom;
            EXPECT_EQ(fs::status(vrai).permissions(), fs::perms::owner_all) << c.nom;
        } else {
            EXPECT_EQ(tout_sous(r), avant) << c.nom;
        }
    }
}

// A part made by the walk is entered without following a link: one put there in its place is
// judged as a link, never gone through unseen.
TEST_F(RegleDuChemin, SansRienCreerUnCheminAbsentEstDit) {
    // Two parts are missing, absent and series. With si_manquant::refuser the message names the
    // first one missing, pas_sur stays false since absence is not a matter of ownership, and
    // neither part is made.
    const fs::path absent = racine.chemin() / "absent/series";
    const dossier_ouvert::ouverture o =
        ouvrir_chemin_du_joueur(absent.string(), {joueuse, joueuse}, si_manquant::refuser, noms());
    EXPECT_FALSE(o.ouvert);
    EXPECT_FALSE(o.pas_sur);
    EXPECT_EQ(o.echec, "« " + racine.chemin().string() + "/absent » : fichier ou dossier absent");
    EXPECT_FALSE(fs::exists(racine.chemin() / "absent"));
}

// A start's work refused as a whole: told on standard error and by a notification, nothing made.
TEST_F(RegleDuChemin, UnDemarrageLaisseUnDossierPasSurEtDitPourquoi) {
    // preparer_dossier is not given noms(), so the text expected has the bare number 47002 where
    // the table above reads « intrus ».
    const fs::path partage = racine.chemin() / "partage";
    dossier_de(partage, intrus);
    const fs::path series = partage / "jeu-du-tagrol/series";
    const preparation p = preparer_dossier(series.string(), {racine.chemin().string(), {"general"}});
    const std::string pourquoi = "« " + partage.string() + " » est à l'utilisateur n° 47002, ni à vous ni à root";
    EXPECT_FALSE(p.ouvert);
    // The same reason must appear in both places: in one line after the folder's path here, and at
    // the head of the notification's body below.
    EXPECT_EQ(p.sans_travail, "le dossier des séries « " + series.string() + " » n'est pas sûr : " + pourquoi);
    ASSERT_EQ(p.a_notifier.size(), 1U);
    EXPECT_EQ(p.a_notifier[0].resume, "Jeu du tagrol : le dossier des séries n'est pas sûr");
    EXPECT_EQ(p.a_notifier[0].corps, pourquoi +
                                         ".\nLe jeu démarre sans vos séries et n'écrit rien dans ce dossier.\n"
                                         "Dossier des séries : " +
                                         series.string());
    // The walk could have made jeu-du-tagrol inside partage before refusing; the directory must
    // still be empty.
    EXPECT_TRUE(essais::noms_dans(partage).empty());
}

// The real launcher, installed in a scratch tree, started as the joueuse through setpriv while
// the intrus, another numeric user, does what he can in the directories that are his.
class CheminDuJoueur : public testing::Test {
protected:
    void SetUp() override {
        IL_FAUT_ROOT();
        if (!fs::exists("/usr/bin/setpriv")) {
            GTEST_SKIP() << "setpriv (util-linux) manque";
        }
        // Neither the arguments nor the environment in demarrer name this tree, yet the tests
        // expect the game to start in it, so lib/games and games must keep their places relative
        // to each other.
        const fs::path jeu = r() / "lib/games/jeu-du-tagrol";
        fs::create_directories(jeu);
        fs::create_directories(r() / "games");
        fs::copy_file(TAGROL_OUTIL, r() / "games/tagrol-liste");
        essais::ecrire(jeu / "general", essais::liste({"MOT"}));
        // The game is a script that writes the directory it was started in to the file named by
        // TAGROL_TRACE, where demarrer reads it back.
        essais::ecrire(jeu / "jeu_du_tagrol", "#!/bin/sh\npwd >\"$TAGROL_TRACE\"\n");
        // Mode 0705: the file is root's and the joueuse has no other group, so the rights of the
        // others apply to her. The shell needs to read the script as well as to have it
        // executable.
        fs::permissions(jeu / "jeu_du_tagrol", fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
        // The script runs as the joueuse, so the directory that takes its trace must be hers.
        dossier_de(r() / "traces", joueuse, 0700);
        dossier_de(maison(), joueuse, 0700);
        dossier_de(maison() / "Documents", joueuse, 0700);
        essais::ecrire(maison() / "Documents/rapport.txt", "Le rapport, en mots.\n");
        std::string binaire;
        // Fixed bytes from 0 to 250 that are not text: 0, 37, 74 and so on, wrapping at i = 7,
        // where 259 gives 8. tout_sous compares contents, so one altered byte shows.
        for (int i = 0; i < 2048; ++i) {
            binaire += static_cast<char>((i * 37) % 251);
        }
        essais::ecrire(maison() / "Documents/rapport", binaire);
        dossier_de(maison() / ".ssh", joueuse, 0700);
        essais::ecrire(maison() / ".ssh/authorized_keys", "ssh-ed25519 AAAA joueuse\n");
        for (const fs::path& f :
             {maison() / "Documents/rapport.txt", maison() / "Documents/rapport", maison() / ".ssh/authorized_keys"}) {
            // The files were written by root. Handed over to her, they can be written by a
            // launcher running as her, so their staying unchanged proves something.
            donner(f, joueuse, joueuse, 0600);
        }
    }
    fs::path r() const { return racine.chemin(); }
    fs::path maison() const { return r() / "maison"; }
    std::string dossier_du_jeu() const { return (r() / "lib/games/jeu-du-tagrol").string(); }

    struct depart {
        int statut;
        std::string dit;
        // Where the game started.
        std::string ici;
    };
    // The launcher, as the joueuse would start it from the menu; environnement adds to HOME and PATH.
    depart demarrer(const std::vector<std::string>& environnement = {}) {
        // The last start's trace is removed first: if the game did not start this time, ici would
        // otherwise show the old directory.
        const fs::path trace = r() / "traces/pwd";
        fs::remove(trace);
        int tube[2];
        EXPECT_EQ(::pipe(tube), 0);
        const pid_t pid = ::fork();
        if (pid == 0) {
            std::vector<std::string> env = {"HOME=" + maison().string(), "PATH=/usr/bin:/bin",
                                            "TAGROL_TRACE=" + trace.string(), "QT_QPA_PLATFORM=offscreen",
                                            "ASAN_OPTIONS=verify_asan_link_order=0"};
            // A variable given replaces the fixture's: getenv reads the first of a name.
            for (const std::string& ajout : environnement) {
                // The name keeps its '=', so that replacing "HOME=" cannot remove another variable
                // whose name merely begins with HOME.
                const std::string nom = ajout.substr(0, ajout.find('=') + 1);
                std::erase_if(env, [&](const std::string& e) { return e.starts_with(nom); });
                env.push_back(ajout);
            }
            std::vector<char*> envp;
            // The pointers are taken once env is complete: a later push_back could move the
            // strings and leave them dangling.
            for (std::string& e : env) {
                envp.push_back(e.data());
            }
            envp.push_back(nullptr);
            // setpriv is started as root, takes her uid and gid, drops the supplementary groups,
            // then runs the tool with the single argument "preparer".
            std::vector<std::string> args = {"setpriv",
                                             "--reuid=" + std::to_string(joueuse),
                                             "--regid=" + std::to_string(joueuse),
                                             "--clear-groups",
                                             "--",
                                             (r() / "games/tagrol-liste").string(),
                                             "preparer"};
            std::vector<char*> argv;
            for (std::string& a : args) {
                argv.push_back(a.data());
            }
            argv.push_back(nullptr);
            ::dup2(tube[1], 1);
            ::dup2(tube[1], 2);
            ::close(tube[0]);
            ::execve("/usr/bin/setpriv", argv.data(), envp.data());
            ::_exit(127);
        }
        ::close(tube[1]);
        // The parent closed its own writing end just above; had it stayed open, the reading end
        // would not see the end of the output. Both outputs share the pipe, so sortie holds them
        // together.
        const essais::fin_enfant fin = essais::attendre_enfant(tube[0], pid);
        std::string ici = outil::contenu(trace);
        // Drops the newline pwd ends with. With no trace, contenu gives an empty string and ici
        // stays empty, which tells a game that did not start.
        if (!ici.empty()) {
            ici.pop_back();
        }
        return {fin.statut, fin.sortie, ici};
    }

    // What the intrus does, in a process of his own: his uid and group, no other group.
    static void en_intrus(const std::function<void()>& faire) {
        const pid_t pid = ::fork();
        if (pid == 0) {
            // The groups go first and the uid last: once the process is no longer root, it may not
            // change its groups any more.
            if (::setgroups(0, nullptr) != 0 || ::setresgid(intrus, intrus, intrus) != 0 ||
                ::setresuid(intrus, intrus, intrus) != 0) {
                ::_exit(126);
            }
            // Runs in the child, so what it does to files lasts, but changes to the test's
            // variables are lost.
            faire();
            ::_exit(0);
        }
        int statut = 0;
        ::waitpid(pid, &statut, 0);
        // Fails if the ids could not be changed (126) or if the child was killed by a signal.
        ASSERT_TRUE(WIFEXITED(statut) && WEXITSTATUS(statut) == 0) << statut;
    }

    // The whole of what the launcher must print when it refuses the folder, newline included:
    // compared with ==, it leaves no room for another message.
    std::string refus(const fs::path& series, const std::string& pourquoi) const {
        return "jeu-du-tagrol : le dossier des séries « " + series.string() + " » n'est pas sûr : " + pourquoi +
               " ; le jeu démarre dans « " + dossier_du_jeu() + " »\n";
    }

    essais::dossier_temporaire racine;
};

// A link planted on the way, once: the joueuse's files stay as they were, and she is told where.
TEST_F(CheminDuJoueur, UnLienPlanteParUnAutreNeMeneNullePart) {
    const fs::path documents = maison() / "Documents";
    const fs::path ssh = maison() / ".ssh";
    struct cas {
        std::string nom;
        // Made by root: what the machine's administrator set up.
        std::function<void()> installer;
        // Run through en_intrus, so what it creates belongs to him, and it works only where
        // installer left him the right to write.
        std::function<void()> planter;
        fs::path donnees;
        std::string pourquoi;
    };
    const fs::path partage = r() / "partage";
    const fs::path commun = r() / "commun";
    const fs::path collant = r() / "collant";
    // Three ways for the intrus to get a hand on the path: the directory is his, his group may
    // write in it, or it is open to all with the sticky bit. The links lead to Documents or .ssh,
    // where a followed link would leave something.
    const cas table[] = {
        {"un XDG_DATA_HOME de l'intrus, series vers Documents", [&] { dossier_de(partage, intrus); },
         [&] {
             fs::create_directory(partage / "jeu-du-tagrol");
             fs::create_symlink(documents, partage / "jeu-du-tagrol/series");
         },
         partage, "« " + partage.string() + " » est à l'utilisateur n° 47002, ni à vous ni à root"},
        {"un XDG_DATA_HOME de l'intrus, jeu-du-tagrol vers .ssh", [&] { dossier_de(partage, intrus); },
         [&] { fs::create_symlink(ssh, partage / "jeu-du-tagrol"); }, partage,
         "« " + partage.string() + " » est à l'utilisateur n° 47002, ni à vous ni à root"},
        {"un dossier de root que le groupe de l'intrus modifie",
         [&] {
             // The directory is root's, but 0775 with the intrus's group lets him add names to it,
             // so root as owner is not enough.
             fs::create_directory(commun);
             donner(commun, 0, intrus, 0775);
         },
         [&] {
             fs::create_directory(commun / "jeu-du-tagrol");
             fs::create_symlink(documents, commun / "jeu-du-tagrol/series");
         },
         commun, "« " + commun.string() + " » est modifiable par le groupe n° 47002, qui n'est pas votre groupe"},
        {"un dossier collant, jeu-du-tagrol fait par l'intrus",
         [&] {
             // Mode 1777, as /tmp has: the intrus can add his own entry. The sticky directory
             // itself is passed, and the refusal must name the jeu-du-tagrol he put in it.
             fs::create_directory(collant);
             donner(collant, 0, 0, 01777);
         },
         [&] {
             fs::create_directory(collant / "jeu-du-tagrol");
             fs::create_symlink(documents, collant / "jeu-du-tagrol/series");
         },
         collant, "« " + collant.string() + "/jeu-du-tagrol » est à l'utilisateur n° 47002, ni à vous ni à root"},
        {"un dossier collant, jeu-du-tagrol un lien de l'intrus",
         [&] {
             fs::create_directory(collant);
             donner(collant, 0, 0, 01777);
         },
         [&] { fs::create_symlink(ssh, collant / "jeu-du-tagrol"); }, collant,
         "« " + collant.string() +
             "/jeu-du-tagrol » est un lien symbolique de l'utilisateur n° 47002, ni à vous ni à root"},
    };
    // One snapshot serves all cases, since their set-up works outside her home.
    const std::vector<std::string> avant = tout_sous(maison());
    for (const cas& c : table) {
        for (const fs::path& p : {partage, commun, collant}) {
            fs::remove_all(p);
        }
        // The order matters: root lays out the place, the intrus plants his link in it, and the
        // joueuse starts the game after that.
        c.installer();
        en_intrus(c.planter);
        const depart d = demarrer({"XDG_DATA_HOME=" + c.donnees.string()});
        // A refused folder does not stop the game: the launcher still ends with 0, and the game
        // starts in its own directory.
        EXPECT_EQ(d.statut, 0) << c.nom;
        EXPECT_EQ(d.dit, refus(c.donnees / "jeu-du-tagrol/series", c.pourquoi)) << c.nom;
        EXPECT_EQ(d.ici, dossier_du_jeu()) << c.nom;
        EXPECT_EQ(tout_sous(maison()), avant) << c.nom;
    }
}

// The intrus swaps a directory of his on the way for a link to her home, again and again, while
// she starts the game 20 times: not one start writes there.
TEST_F(CheminDuJoueur, UnParentEchangeSansCesseContreUnLienNeMeneNullePart) {
    const fs::path partage = r() / "partage";
    dossier_de(partage, intrus);
    en_intrus([&] {
        // Made by the intrus and opened to all: the joueuse could write in it, so plain
        // permissions would not hide a folder wrongly taken.
        fs::create_directory(partage / "jeu-du-tagrol");
        fs::permissions(partage / "jeu-du-tagrol", fs::perms::all);
    });
    const pid_t echangeur = ::fork();
    if (echangeur == 0) {
        if (::setgroups(0, nullptr) != 0 || ::setresgid(intrus, intrus, intrus) != 0 ||
            ::setresuid(intrus, intrus, intrus) != 0) {
            ::_exit(126);
        }
        // One round of the loop moves the real directory aside, puts a link to her home in its
        // place, removes the link and moves the directory back, so each start may meet the
        // directory, the link or nothing at all.
        const std::string vrai = (partage / "jeu-du-tagrol").string();
        const std::string cache = (partage / "cache").string();
        // Bounded: killed at the end, and ends alone if the test is gone.
        for (int i = 0; i < 10'000'000 && ::getppid() != 1; ++i) {
            ::rename(vrai.c_str(), cache.c_str());
            ::symlink(maison().c_str(), vrai.c_str());
            ::unlink(vrai.c_str());
            ::rename(cache.c_str(), vrai.c_str());
        }
        ::_exit(0);
    }
    // Taken while the swapping goes on, which is harmless here: the swaps take place in partage,
    // outside her home.
    const std::vector<std::string> avant = tout_sous(maison());
    int detournes = 0;
    for (int i = 0; i < 20; ++i) {
        const depart d = demarrer({"XDG_DATA_HOME=" + partage.string()});
        // EXPECT and not ASSERT: an early return would leave the swapping process running and not
        // waited for.
        EXPECT_EQ(d.ici, dossier_du_jeu()) << d.dit;
        // avant is not taken again, so a change that stays is counted at every later start: one
        // made at i = 4 would count 16 times.
        if (tout_sous(maison()) != avant) {
            ++detournes;
        }
    }
    ::kill(echangeur, SIGKILL);
    ::waitpid(echangeur, nullptr, 0);
    // Checked after the child has been killed and reaped.
    EXPECT_EQ(detournes, 0);
}

// The set-ups a school or a family makes: each folder is made and the game starts in it.
TEST_F(CheminDuJoueur, LesMaisonsOrdinairesSontPrises) {
    const dossier_a_elle dans_tmp("/tmp");
    const dossier_a_elle autre_disque("/dev/shm");
    struct cas {
        std::string nom;
        std::function<void()> preparer;
        std::vector<std::string> environnement;
        fs::path series;
    };
    const fs::path m = maison();
    // The folder used when XDG_DATA_HOME is not set, as demarrer does not set it by itself.
    const fs::path par_defaut = m / ".local/share/jeu-du-tagrol/series";
    const cas table[] = {
        {"0700", [&] { donner(m, joueuse, joueuse, 0700); }, {}, par_defaut},
        {"0755", [&] { donner(m, joueuse, joueuse, 0755); }, {}, par_defaut},
        {"0711", [&] { donner(m, joueuse, joueuse, 0711); }, {}, par_defaut},
        {".local/share vers ../donnees",
         [&] {
             dossier_de(m / ".local", joueuse, 0700);
             dossier_de(m / "donnees", joueuse, 0700);
             lien_de("../donnees", m / ".local/share", joueuse);
         },
         {},
         m / "donnees/jeu-du-tagrol/series"},
        {".local/share sur un autre disque",
         [&] {
             dossier_de(m / ".local", joueuse, 0700);
             lien_de(autre_disque.chemin(), m / ".local/share", joueuse);
         },
         {},
         autre_disque.chemin() / "jeu-du-tagrol/series"},
        {"XDG_DATA_HOME dans /tmp",
         [] {},
         {"XDG_DATA_HOME=" + dans_tmp.chemin().string()},
         dans_tmp.chemin() / "jeu-du-tagrol/series"},
        {"HOME par un lien de root",
         [&] { lien_de(m, r() / "maison_de_root", 0); },
         {"HOME=" + (r() / "maison_de_root").string()},
         par_defaut},
    };
    for (const cas& c : table) {
        // The home's mode is not put back: the cases after "0711" run with 0711.
        for (const fs::path& p : {m / ".local", m / "donnees", r() / "maison_de_root"}) {
            fs::remove_all(p);
        }
        for (const fs::path& place : {dans_tmp.chemin(), autre_disque.chemin()}) {
            for (const auto& e : fs::directory_iterator(place)) {
                fs::remove_all(e.path());
            }
        }
        c.preparer();
        const depart d = demarrer(c.environnement);
        EXPECT_EQ(d.statut, 0) << c.nom << d.dit;
        // canonical resolves the links on the way, as the case with ../donnees needs, and throws
        // if the folder was not made.
        EXPECT_EQ(d.ici, fs::canonical(c.series).string()) << c.nom << d.dit;
        EXPECT_TRUE(fs::is_symlink(c.series / "general")) << c.nom;
        // The launcher ran as the joueuse, so the folder must be hers, and closed to everybody
        // else.
        struct stat etat {};
        ::stat(c.series.c_str(), &etat);
        EXPECT_EQ(etat.st_uid, joueuse) << c.nom;
        EXPECT_EQ(etat.st_mode & 07777, 0700U) << c.nom;
    }
}

// A home 0775 with the group Debian makes for each account, named through nss_wrapper as a
// directory service would: taken while the group is hers alone, refused once it has another member.
TEST_F(CheminDuJoueur, UneMaisonDuGroupePriveEstPriseTantQuIlEstASonSeulNom) {
    // The macro is also glued to "LD_PRELOAD=" below, so the build must define it as a string
    // literal, empty when the library was not found.
    if (std::string(TAGROL_NSS_WRAPPER).empty()) {
        GTEST_SKIP() << "nss_wrapper (paquet libnss-wrapper) manque : la règle du groupe est essayée sans noms "
                        "réels (RegleDuChemin)";
    }
    // The uid and gid are those of joueuse, so the launcher sees her under the name "eleve".
    const fs::path passwd = racine.ecrire("passwd", "eleve:x:47001:47001:Élève:" + maison().string() + ":/bin/sh\n");
    // An empty list and a list with "eleve" alone both mean that the group is hers; adding "prof"
    // turns the same home into a refused one.
    for (const auto& [groupe, pris] : {std::pair{"eleve:x:47001:\n", true}, std::pair{"eleve:x:47001:eleve\n", true},
                                       std::pair{"eleve:x:47001:eleve,prof\n", false}}) {
        const fs::path fichier = racine.ecrire("group", groupe);
        donner(maison(), joueuse, joueuse, 0775);
        // A folder left by a round that was taken would make the last round's check that .local
        // does not exist fail.
        fs::remove_all(maison() / ".local");
        const depart d = demarrer({"LD_PRELOAD=" TAGROL_NSS_WRAPPER, "NSS_WRAPPER_PASSWD=" + passwd.string(),
                                   "NSS_WRAPPER_GROUP=" + fichier.string()});
        const fs::path series = maison() / ".local/share/jeu-du-tagrol/series";
        if (pris) {
            EXPECT_EQ(d.ici, fs::canonical(series).string()) << groupe << d.dit;
        } else {
            // The group and its other member are given by name here, since they are looked up in
            // the two files above.
            EXPECT_EQ(d.dit, refus(series, "« " + maison().string() +
                                               " » est modifiable par le groupe « eleve », dont « prof » est aussi "
                                               "membre"));
            EXPECT_EQ(d.ici, dossier_du_jeu());
            EXPECT_FALSE(fs::exists(maison() / ".local"));
        }
    }
}

}  // namespace
}  // namespace tagrol::dossier
