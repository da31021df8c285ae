// The common series folders: jeu-du-tagrol/series under each data directory of XDG_DATA_DIRS,
// what they hold, and how a teacher writes there.
#include "dossiers_communs.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <set>
#include <thread>

#include "affichage_liste.h"
#include "chemin_de_root.h"
#include "fichier_liste.h"
#include "installation.h"
#include "nom_de_serie.h"
#include "noms_du_dossier.h"

namespace tagrol::dossier {

namespace {

// Enough of a file that is no series to tell words written as text from anything else.
constexpr std::size_t debut_lu = 4096;

// A group the system's database does not know is shown by its number, so a message still names it.
std::string nom_du_groupe(gid_t groupe) {
    if (const struct group* g = ::getgrgid(groupe)) {
        return g->gr_name;
    }
    return std::to_string(groupe);
}

// Why a name the chooser would not list is no common series.
std::string pourquoi_pas_un_nom(std::string_view nom) {
    // Called for names classed neither as a text nor as a series. When defaut_du_nom finds nothing
    // wrong with such a name, the reason about the point is given.
    switch (systeme::defaut_du_nom(nom).value_or(systeme::defaut_de_nom::point)) {
        case systeme::defaut_de_nom::vide:
        case systeme::defaut_de_nom::point:
            return "ce n'est pas une série : un nom de série n'a pas de point";
        case systeme::defaut_de_nom::pas_utf8:
            return "ce n'est pas une série : son nom n'est pas de l'UTF-8";
        case systeme::defaut_de_nom::marque_d_ordre:
            return "ce n'est pas une série : son nom commence par une marque d'ordre des octets (U+FEFF)";
    }
    return {};
}

std::string nom_du_compte(uid_t compte) {
    if (const struct passwd* p = ::getpwuid(compte)) {
        return p->pw_name;
    }
    return "n° " + std::to_string(compte);
}

// Who may own a series of the folder: root, and the members of its group when the group may
// write there. Anyone else could change the file whatever the folder's rights.
class proprietaires_admis {
public:
    // Only the folder's group and its group write bit are kept here; no account or group is looked
    // up until a file's owner requires it.
    explicit proprietaires_admis(const struct stat& dossier)
        : groupe_(dossier.st_gid), ecrit_par_le_groupe_((dossier.st_mode & S_IWGRP) != 0) {}

    // Cheapest answers first: root always passes, and a folder its group cannot write admits
    // nobody else. After that each account is looked up once and its answer kept in vus_, so a
    // folder full of one teacher's files costs a single account lookup.
    bool admis(uid_t compte) {
        if (compte == 0) {
            return true;
        }
        if (!ecrit_par_le_groupe_) {
            return false;
        }
        if (const auto vu = vus_.find(compte); vu != vus_.end()) {
            return vu->second;
        }
        if (!membres_) {
            const std::vector<std::string> tous = membres_du_groupe(groupe_);
            membres_.emplace(tous.begin(), tous.end());
        }
        // A group's member list usually leaves out the accounts that have it as their primary
        // group, hence the test of pw_gid beside the names. An owner with no account entry, such
        // as a deleted user's number, is not admitted.
        const struct passwd* p = ::getpwuid(compte);
        const bool membre = p != nullptr && (p->pw_gid == groupe_ || membres_->contains(p->pw_name));
        vus_.emplace(compte, membre);
        return membre;
    }

private:
    gid_t groupe_;
    bool ecrit_par_le_groupe_;
    std::optional<std::set<std::string, std::less<>>> membres_;
    std::map<uid_t, bool> vus_;
};

// Why the file, as opened, may not be handed to every account.
std::optional<std::string> pourquoi_pas_sur(const struct stat& fichier, const struct stat& dossier,
                                            proprietaires_admis& admis) {
    // The owner is judged before the mode: an owner can change the mode at will, so the bits
    // tested below mean something only once the owner is admitted.
    if (!admis.admis(fichier.st_uid)) {
        return "il est à « " + nom_du_compte(fichier.st_uid) +
               " », qui n'écrit pas dans le dossier et pourrait le changer";
    }
    if ((fichier.st_mode & S_IWOTH) != 0) {
        return "il est modifiable par tous les comptes (chmod o-w le corrige)";
    }
    // Group write is accepted for the folder's own group, whose members may write there anyway,
    // and for group 0. A file with mode 0664 and another group is refused, even when its owner is
    // admitted.
    if ((fichier.st_mode & S_IWGRP) != 0 && fichier.st_gid != dossier.st_gid && fichier.st_gid != 0) {
        return "il est modifiable par le groupe « " + nom_du_groupe(fichier.st_gid) +
               " », qui n'est pas celui du dossier";
    }
    // Tested on the mode and not by trying to read: the file may open for this account, as a 0640
    // one does for the group, and still be closed to the pupils.
    if ((fichier.st_mode & S_IROTH) == 0) {
        return "les autres comptes ne peuvent pas le lire (chmod o+r le corrige)";
    }
    return std::nullopt;
}

// Root, the folder's owner or a member of its group: those a pupil tells of a folder that every
// account may write are its keepers, not the pupils.
bool des_siens(const struct stat& dossier) {
    // The effective ids are used, to agree with the AT_EACCESS checks this answer is combined
    // with.
    const uid_t moi = ::geteuid();
    if (moi == 0 || moi == dossier.st_uid || ::getegid() == dossier.st_gid) {
        return true;
    }
    // The first call only asks how many supplementary groups there are, to size the array; a
    // failure (-1) counts as none.
    std::vector<gid_t> groupes(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    const int n = ::getgroups(static_cast<int>(groupes.size()), groupes.data());
    // Only the n entries really filled are searched, and a failed second call gives an empty
    // range, hence false.
    return std::find(groupes.begin(), groupes.begin() + std::max(n, 0), dossier.st_gid) !=
           groupes.begin() + std::max(n, 0);
}

}  // namespace

// Final slashes go so that one directory has one spelling, which the text comparisons in
// chemins_communs and lien_commun rely on: "/usr/share//" and "/usr/share" give the same path. A
// lone "/" becomes empty, or the result would start with "//".
std::string commun_de(std::string_view donnees) {
    std::string chemin(donnees);
    while (chemin.size() > 1 && chemin.ends_with('/')) {
        chemin.pop_back();
    }
    if (chemin == "/") {
        chemin.clear();
    }
    return chemin + "/" + std::string(systeme::installation::commande) + "/series";
}

// The paths keep the order of the entries, and a null or empty variable stands for
// donnees_par_defaut. Nothing is looked up on disk here.
std::vector<std::string> chemins_communs(const char* xdg_data_dirs) {
    const std::string_view donnees =
        xdg_data_dirs != nullptr && xdg_data_dirs[0] != '\0' ? std::string_view(xdg_data_dirs) : donnees_par_defaut;
    std::vector<std::string> chemins;
    std::size_t debut = 0;
    // With "/a:/b", debut goes 0, 3, then 6, past the size of 5, which ends the loop. The "<="
    // also lets an empty last entry through, as after a final ":"; it is dropped like any entry
    // that does not start with "/".
    while (debut <= donnees.size()) {
        std::size_t fin = donnees.find(':', debut);
        if (fin == std::string_view::npos) {
            fin = donnees.size();
        }
        const std::string_view entree = donnees.substr(debut, fin - debut);
        debut = fin + 1;
        // A relative entry would mean a folder that moves with the current directory.
        if (!entree.starts_with('/')) {
            continue;
        }
        std::string chemin = commun_de(entree);
        // Compared after commun_de, so "/a" and "/a/" count as one entry; the first keeps its
        // place. Two different paths to one folder are only caught once opened, in
        // ouvrir_dossiers_communs.
        if (std::find(chemins.begin(), chemins.end(), chemin) == chemins.end()) {
            chemins.push_back(std::move(chemin));
        }
    }
    return chemins;
}

std::vector<std::string> chemins_communs() { return chemins_communs(std::getenv("XDG_DATA_DIRS")); }

dossier_commun ouvrir_dossier_commun(const std::string& chemin) {
    dossier_commun c;
    c.chemin = chemin;
    chemin_de_root ouvert = ouvrir_chemin_de_root(chemin, {groupe_staff(), false});
    switch (ouvert.resultat) {
        case chemin_de_root::issue::absent:
            c.e = dossier_commun::etat::absent;
            return c;
        case chemin_de_root::issue::refuse:
            c.e = dossier_commun::etat::refuse;
            c.refus = std::move(ouvert.refus);
            // Only to tell: what the folder holds is not used either way.
            if (struct stat etat{}; ::stat(chemin.c_str(), &etat) == 0) {
                // Without a descriptor the check has to go by the path. It changes only
                // modifiable: e stays refuse and ouvert stays empty, so lire_dossier_commun
                // returns nothing for this folder.
                c.modifiable = ::faccessat(AT_FDCWD, chemin.c_str(), W_OK, AT_EACCESS) == 0 && des_siens(etat);
            }
            return c;
        case chemin_de_root::issue::ouvert:
            break;
    }
    c.e = dossier_commun::etat::utilise;
    c.proprietes = ouvert.etat;
    c.ouvert = std::move(ouvert.dossier);
    // "." is taken from the descriptor, so the answer is about the folder that was opened, even if
    // the path leads elsewhere by now. des_siens narrows it: in a folder every account may write,
    // a pupil passes faccessat but is not told it is modifiable.
    c.modifiable = ::faccessat(c.ouvert->numero(), ".", W_OK, AT_EACCESS) == 0 && des_siens(c.proprietes);
    return c;
}

std::vector<dossier_commun> ouvrir_dossiers_communs(const std::vector<std::string>& chemins) {
    std::vector<dossier_commun> tous;
    for (const std::string& chemin : chemins) {
        dossier_commun c = ouvrir_dossier_commun(chemin);
        // Device and inode tell that two paths, through a symbolic link for instance, reach one
        // folder; the first path wins. An absent or refused folder has no descriptor to compare
        // and is kept, so its state can still be told.
        const bool deja = c.ouvert && std::any_of(tous.begin(), tous.end(), [&](const dossier_commun& avant) {
                              return avant.ouvert && avant.proprietes.st_dev == c.proprietes.st_dev &&
                                     avant.proprietes.st_ino == c.proprietes.st_ino;
                          });
        if (!deja) {
            tous.push_back(std::move(c));
        }
    }
    return tous;
}

// Goes by the folder's identity, not its path, so d may have been opened under another spelling.
// The folders are opened anew by their own rule: one that is now refused gives nothing, even if d
// is still open on it.
std::optional<dossier_commun> dossier_commun_de(const dossier_ouvert& d) {
    struct stat ici {};
    if (::fstat(d.numero(), &ici) != 0) {
        return std::nullopt;
    }
    for (dossier_commun& c : ouvrir_dossiers_communs(chemins_communs())) {
        if (c.ouvert && c.proprietes.st_dev == ici.st_dev && c.proprietes.st_ino == ici.st_ino) {
            // The vector lives only for this loop, so the match is moved out, with its own
            // descriptor apart from d's.
            return std::move(c);
        }
    }
    return std::nullopt;
}

std::string qui_peut_ecrire(const struct stat& dossier) {
    if ((dossier.st_mode & S_IWGRP) == 0) {
        return "root seul";
    }
    return "root et le groupe « " + nom_du_groupe(dossier.st_gid) + " »";
}

// Gives the members the group's entry lists, not the accounts that have it as primary group;
// proprietaires_admis tests those itself. An unknown group gives an empty list. The names are
// copied because the next getgrgid may overwrite its storage.
std::vector<std::string> membres_du_groupe(gid_t groupe) {
    std::vector<std::string> membres;
    if (const struct group* g = ::getgrgid(groupe)) {
        for (char* const* membre = g->gr_mem; membre != nullptr && *membre != nullptr; ++membre) {
            membres.emplace_back(*membre);
        }
    }
    return membres;
}

// debut is the start of the file and taille the size of the whole, so one record is enough to
// accept a series. To explain a refusal a longer start helps, as ressemble_a_un_texte judges by
// what it is given.
std::optional<std::string> pourquoi_pas_jouable(std::string_view debut, std::int64_t taille) {
    constexpr std::int64_t enreg = jeu::longueur_enreg;
    if (taille == 0) {
        return "c'est une série vide : aucun mot à jouer";
    }
    // The size test comes first because the search runs over a whole record: a shorter start would
    // be read past its end. Too short a start therefore counts as having no digit.
    const bool un_chiffre = debut.size() >= enreg && std::any_of(debut.begin(), debut.begin() + enreg,
                                                                 [](char c) { return c >= '0' && c <= '9'; });
    if (taille % enreg != 0 || !un_chiffre) {
        // Asked before the size is blamed, so that words typed as text get the advice on making a
        // series of them, whatever their size.
        if (ressemble_a_un_texte(debut, static_cast<std::size_t>(taille))) {
            return "ce sont des mots écrits en texte, que le jeu ne lit pas : tagrol-liste fabriquer en fait une série";
        }
        if (taille % enreg != 0) {
            return "ce n'est pas une série : sa taille, " +
                   listes::compter(static_cast<long>(taille), "octet", "octets") + ", n'est pas un multiple de " +
                   std::to_string(enreg);
        }
        return "ce n'est pas une série : son premier enregistrement ne tient aucun chiffre";
    }
    // The first record announces the number of words and the others hold them, so the smaller of
    // the two counts is what can be played. A file of 5 records announcing 10 has min(10, 4) = 4
    // words and passes; a single record gives min(10, 0) = 0 and is refused. A negative
    // announcement is brought to 0.
    const int annonce = std::clamp(jeu::lire_nombre(debut.substr(0, enreg)).arrondi, 0, jeu::mots_par_liste);
    if (std::min<std::int64_t>(annonce, taille / enreg - 1) <= 0) {
        return "aucun mot à jouer";
    }
    return std::nullopt;
}

// Sorts each visible name into series or ecartes, the latter with a reason to show. A file must
// pass the tests on its name, its opening, its owner and rights, then its content, and the first
// one it fails gives the reason. A folder that was not opened gives empty lists.
contenu_commun lire_dossier_commun(const dossier_commun& c) {
    contenu_commun contenu;
    if (!c.ouvert) {
        return contenu;
    }
    const dossier_ouvert& d = *c.ouvert;
    const std::optional<std::vector<dossier_ouvert::entree>> entrees = d.entrees();
    if (!entrees) {
        contenu.ecartes.push_back("le dossier ne peut pas être lu : " + systeme::raison(errno));
        return contenu;
    }
    proprietaires_admis admis(c.proprietes);
    // The names are views into entrees, which must stay unchanged while the set is used. The set
    // is filled before the main loop, so a text finds its series whichever of the two the folder
    // lists first.
    std::set<std::string_view> noms;
    for (const dossier_ouvert::entree& e : *entrees) {
        noms.insert(e.nom);
    }
    const auto ecarter = [&](const std::string& nom, const std::string& pourquoi) {
        contenu.ecartes.push_back(systeme::nom_entre_guillemets(nom) + " est écarté : " + pourquoi);
    };
    for (const dossier_ouvert::entree& e : *entrees) {
        // The lock, a writer's temporary names, anything hidden: no one's series.
        if (e.nom.starts_with('.')) {
            continue;
        }
        const nom_du_dossier n = classer_nom(e.nom);
        // Only the series' name has to be present: if that series is itself set aside, its own
        // line tells why, and the text adds none.
        if (n.genre == nom_du_dossier::sorte::texte && noms.contains(n.serie)) {
            // The words a series was made from, kept beside it.
            continue;
        }
        if (n.genre == nom_du_dossier::sorte::texte) {
            ecarter(e.nom, "ce sont des mots en texte, que le jeu ne lit pas : tagrol-liste fabriquer " +
                               systeme::nom_montre(e.nom) + " " + systeme::nom_montre(c.chemin + "/" + n.serie) +
                               " en fait la série");
            continue;
        }
        if (n.genre != nom_du_dossier::sorte::sans_extension) {
            ecarter(e.nom, pourquoi_pas_un_nom(e.nom));
            continue;
        }
        // One record is enough to accept a good series, so a folder full of them costs one short
        // read each.
        dossier_ouvert::fichier_lu lu = d.lire_debut(e.nom, jeu::longueur_enreg);
        if (!lu.lu.echec.empty()) {
            ecarter(e.nom, lu.lu.echec);
            continue;
        }
        // Judged on the state that came with the read, and before the content: a file that others
        // could change is set aside however playable it looks now.
        if (const std::optional<std::string> pas_sur = pourquoi_pas_sur(lu.etat, c.proprietes, admis)) {
            ecarter(e.nom, *pas_sur);
            continue;
        }
        std::optional<std::string> pas_jouable = pourquoi_pas_jouable(lu.lu.octets, lu.etat.st_size);
        // A file no longer than one record has been read whole already, so a second read would
        // tell nothing more. If the second read fails, its failure becomes the reason shown.
        if (pas_jouable && lu.etat.st_size > jeu::longueur_enreg) {
            // What it is instead takes more than its first record to tell.
            lu = d.lire_debut(e.nom, debut_lu);
            pas_jouable = lu.lu.echec.empty() ? pourquoi_pas_jouable(lu.lu.octets, lu.etat.st_size) : lu.lu.echec;
        }
        if (pas_jouable) {
            ecarter(e.nom, *pas_jouable);
            continue;
        }
        contenu.series.push_back({e.nom, c.chemin + "/" + e.nom});
    }
    // A folder lists its names in no useful order; sorting both lists makes them the same from one
    // call to the next.
    std::sort(contenu.series.begin(), contenu.series.end(),
              [](const serie_commune& a, const serie_commune& b) { return a.nom < b.nom; });
    std::sort(contenu.ecartes.begin(), contenu.ecartes.end());
    return contenu;
}

// Tells from its text alone whether a link's target is the file nom directly inside a common
// folder. The disk is not consulted, so a link whose file is gone is still recognised.
bool lien_commun(std::string_view cible, std::string_view nom, const std::vector<std::string>& chemins) {
    const auto mene_ici = [&](const std::string& chemin) {
        // The exact length keeps the three parts from overlapping and the index within the target.
        // For "/a/series" and "eau", the target must have 9 + 1 + 3 = 13 characters, as
        // "/a/series/eau" has.
        return cible.size() == chemin.size() + 1 + nom.size() && cible.starts_with(chemin) &&
               cible[chemin.size()] == '/' && cible.ends_with(nom);
    };
    if (std::any_of(chemins.begin(), chemins.end(), mene_ici)) {
        return true;
    }
    // The default folders count even when XDG_DATA_DIRS no longer names them, so a link made under
    // another environment is still known as a common one.
    const std::vector<std::string> par_defaut = chemins_communs(nullptr);
    return std::any_of(par_defaut.begin(), par_defaut.end(), mene_ici);
}

bool lien_commun(std::string_view cible, std::string_view nom) { return lien_commun(cible, nom, chemins_communs()); }

// O_EXCL tells whether this call made the file: only then does it set the mode, since another
// account's file would refuse the change. An existing lock is opened without following a link, and
// O_NONBLOCK keeps a named pipe of that name from blocking the open before S_ISREG can turn it
// away.
verrouillage verrouiller_dossier_commun(const dossier_ouvert& d) {
    verrouillage resultat;
    const std::string nom(nom_du_verrou);
    const std::string montre = systeme::nom_entre_guillemets(d.chemin() + "/" + nom);
    jeu::descripteur fichier(
        ::openat(d.numero(), nom.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0660));
    if (fichier.ouvert()) {
        // The other teachers must open it too, whatever this one's umask.
        ::fchmod(fichier.numero(), 0660);
    } else if (errno == EEXIST) {
        fichier = jeu::descripteur(::openat(d.numero(), nom.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    }
    struct stat etat {};
    if (!fichier.ouvert() || ::fstat(fichier.numero(), &etat) != 0) {
        resultat.echec = "le verrou " + montre + " ne peut pas être pris : " + systeme::raison(errno);
        return resultat;
    }
    if (!S_ISREG(etat.st_mode)) {
        resultat.echec = "le verrou " + montre + " n'est pas un fichier ordinaire";
        return resultat;
    }
    // A steady clock, so that setting the system's time neither shortens nor prolongs the wait.
    const auto fin = std::chrono::steady_clock::now() + attente_du_verrou;
    // LOCK_NB with a short sleep, rather than a blocking flock, is what lets the wait end at fin.
    // The time is looked at only after a failed try, so a free lock is taken at once. An
    // interrupted call is simply tried again.
    while (::flock(fichier.numero(), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK && errno != EINTR) {
            resultat.echec = "le verrou " + montre + " ne peut pas être pris : " + systeme::raison(errno);
            return resultat;
        }
        if (std::chrono::steady_clock::now() >= fin) {
            resultat.echec =
                "un autre compte écrit dans le dossier commun " + systeme::nom_entre_guillemets(d.chemin()) +
                " depuis plus de " +
                std::to_string(std::chrono::duration_cast<std::chrono::seconds>(attente_du_verrou).count()) +
                " s ; réessayez dans un moment";
            return resultat;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // The lock lasts as long as this descriptor stays open, so the caller must keep tenu until its
    // last change is done. The file itself stays in the folder for the next writer.
    resultat.tenu.emplace(std::move(fichier));
    return resultat;
}

bool rendre_partageable(const dossier_ouvert& d, std::string_view nom) {
    const jeu::descripteur fichier(
        ::openat(d.numero(), std::string(nom).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    struct stat etat {};
    // Only the file's owner goes on: apart from root, no other account may change its mode. A
    // link, a missing file or anything but a regular file gives false too, and nothing is changed.
    if (!fichier.ouvert() || ::fstat(fichier.numero(), &etat) != 0 || !S_ISREG(etat.st_mode) ||
        etat.st_uid != ::geteuid()) {
        return false;
    }
    // The folder's group, as its setgid bit gives it: in one made without that bit, a file of the
    // writer's own group would be passed over by every start.
    if (struct stat dossier{}; ::fstat(d.numero(), &dossier) == 0 && etat.st_gid != dossier.st_gid) {
        ::fchown(fichier.numero(), static_cast<uid_t>(-1), dossier.st_gid);
    }
    // Set on the descriptor, so the writer's umask has no say. 0664 fits what pourquoi_pas_sur
    // asks: readable by every account, writable by the group and not by the others.
    return ::fchmod(fichier.numero(), 0664) == 0;
}

}  // namespace tagrol::dossier
