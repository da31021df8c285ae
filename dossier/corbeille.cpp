// The player's trash, laid out as the desktops lay theirs, taken only when it is hers alone and
// then held by descriptors.
#include "corbeille.h"

#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <ctime>

#include "affichage_liste.h"
#include "chemin_du_joueur.h"
#include "disque.h"
#include "flux_dossier.h"

namespace tagrol::dossier {

namespace {

// The suffix ties together the two halves of a trashed file: files/ holds the file under an entry
// name, and info/ holds a text under that name plus these ten bytes, which leaves 245 for the
// entry itself.
constexpr std::string_view fin_info = ".trashinfo";
constexpr std::string_view en_tete = "[Trash Info]";
// A name and ".trashinfo" must fit in a file name.
constexpr std::size_t entree_la_plus_longue = 255 - fin_info.size();
// A .trashinfo is a few hundred bytes; past this it is none of a desktop's.
constexpr std::size_t info_la_plus_longue = 1 << 16;

// Gives the value of one hexadecimal digit in either case, or -1, which chemin_de_la_corbeille
// takes as a malformed escape. 'C' gives 67 - 65 + 10 = 12.
int chiffre(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// The effective user, the same identity repertoire_a_soi compares owners with, so a directory
// named after this number is then checked against it.
std::string uid_ecrit() { return std::to_string(::geteuid()); }

// What a descriptor's directory is now, in this process's view of the mounts.
std::optional<std::string> chemin_reel(int descripteur) {
    // The kernel answers this link with the directory's present path, so a folder renamed since it
    // was opened is still named correctly. Without /proc there is no answer, and callers must do
    // without.
    const std::string lien = "/proc/self/fd/" + std::to_string(descripteur);
    std::string cible(4096, '\0');
    const ssize_t n = ::readlink(lien.c_str(), cible.data(), cible.size());
    // readlink neither ends the text with a null nor reports a cut, so a buffer filled to the brim
    // may hold half a path and is refused.
    if (n <= 0 || static_cast<std::size_t>(n) >= cible.size()) {
        return std::nullopt;
    }
    cible.resize(static_cast<std::size_t>(n));
    // The kernel adds " (deleted)" to the path of a removed directory. A living one whose own name
    // ends that way is refused as well, since the text alone cannot tell them apart.
    if (!cible.starts_with('/') || cible.ends_with(" (deleted)")) {
        return std::nullopt;
    }
    return cible;
}

// A path with no ".", ".." nor empty part, so that a Path= of it names the file once restored.
bool chemin_net(std::string_view chemin) {
    if (!chemin.starts_with('/')) {
        return false;
    }
    std::size_t debut = 1;
    // Each turn takes the part between two slashes. In "/a//b" the first part is "a"; the second
    // starts and ends at 3, before the size of 5, so it is an empty part and the path is refused.
    while (debut <= chemin.size()) {
        std::size_t fin = chemin.find('/', debut);
        if (fin == std::string_view::npos) {
            fin = chemin.size();
        }
        const std::string_view partie = chemin.substr(debut, fin - debut);
        if ((partie.empty() && fin != chemin.size()) || partie == "." || partie == "..") {
            return false;
        }
        debut = fin + 1;
    }
    return true;
}

// Answers two separate questions: the mount's number is the result, and the two flags say whether
// the directory is a mount's root and whether the kernel could tell. The flags can be set even
// when no number comes back; if statx fails they keep the caller's values, so callers start them
// at false.
std::optional<unsigned long long> montage(int descripteur, bool& racine, bool& racine_connue) {
    struct statx etat {};
    if (::statx(descripteur, "", AT_EMPTY_PATH | AT_SYMLINK_NOFOLLOW, STATX_BASIC_STATS | STATX_MNT_ID, &etat) != 0) {
        return std::nullopt;
    }
    // A clear attribute bit means "no" only when the mask says the attribute is supported;
    // otherwise it means nothing, hence the second flag.
    racine_connue = (etat.stx_attributes_mask & STATX_ATTR_MOUNT_ROOT) != 0;
    racine = (etat.stx_attributes & STATX_ATTR_MOUNT_ROOT) != 0;
    if ((etat.stx_mask & STATX_MNT_ID) == 0) {
        return std::nullopt;
    }
    return etat.stx_mnt_id;
}

// Whether a and b are on one mount, where a rename from one to the other can be.
bool meme_montage(int a, int b) {
    bool racine = false;
    bool connue = false;
    const std::optional<unsigned long long> ma = montage(a, racine, connue);
    const std::optional<unsigned long long> mb = montage(b, racine, connue);
    // Mount numbers are stricter than devices: two bind mounts of one file system share st_dev,
    // yet a rename between them fails.
    if (ma && mb) {
        return *ma == *mb;
    }
    // Kernels before 5.8 say no mount: the device is the next best, and a rename that still
    // cannot cross says EXDEV, which sends the file to the top's trash.
    struct stat ea {};
    struct stat eb {};
    return ::fstat(a, &ea) == 0 && ::fstat(b, &eb) == 0 && ea.st_dev == eb.st_dev;
}

// The top of the mount that holds d: the directory whose parent is on another mount.
std::optional<jeu::descripteur> sommet_du_montage(const dossier_ouvert& d) {
    // O_PATH is enough for fstat, statx and the next openat, and asks for no right to read the
    // directories climbed through.
    jeu::descripteur courant(::openat(d.numero(), ".", O_PATH | O_DIRECTORY | O_CLOEXEC));
    // The bound ends the climb even if directories are being moved about meanwhile; reaching it
    // counts as no top found.
    for (int i = 0; courant.ouvert() && i < 4096; ++i) {
        bool racine = false;
        bool connue = false;
        montage(courant.numero(), racine, connue);
        if (racine) {
            return courant;
        }
        jeu::descripteur parent(::openat(courant.numero(), "..", O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat ici {};
        struct stat au_dessus {};
        if (!parent.ouvert() || ::fstat(courant.numero(), &ici) != 0 || ::fstat(parent.numero(), &au_dessus) != 0) {
            return std::nullopt;
        }
        // The root directory is its own parent, so the climb cannot go higher. A change of device
        // is trusted only when the kernel cannot report mount roots, because some file systems
        // show several devices within one mount.
        if ((ici.st_dev == au_dessus.st_dev && ici.st_ino == au_dessus.st_ino) ||
            (!connue && ici.st_dev != au_dessus.st_dev)) {
            return courant;
        }
        courant = std::move(parent);
    }
    return std::nullopt;
}

// A directory of the trash, made 0700 where missing; taken only when it is a directory and no
// link, the player's, and nobody else may write in it; others' reading, if any, is taken away.
std::optional<jeu::descripteur> repertoire_a_soi(int parent, const std::string& nom, const std::string& montre,
                                                 std::string& echec) {
    // An existing name is the usual case after the first use. EEXIST does not say what stands
    // there, so everything else is checked on the opened descriptor, where a later swap of the
    // name changes nothing.
    if (::mkdirat(parent, nom.c_str(), 0700) != 0 && errno != EEXIST) {
        echec = systeme::nom_entre_guillemets(montre) + " ne peut pas être créé : " + systeme::raison(errno);
        return std::nullopt;
    }
    jeu::descripteur d(::openat(parent, nom.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!d.ouvert()) {
        echec = errno == ELOOP || errno == ENOTDIR
                    ? systeme::nom_entre_guillemets(montre) + " est un lien symbolique ou n'est pas un dossier"
                    : systeme::nom_entre_guillemets(montre) + " : " + systeme::raison(errno);
        return std::nullopt;
    }
    struct stat etat {};
    if (::fstat(d.numero(), &etat) != 0) {
        echec = systeme::nom_entre_guillemets(montre) + " : " + systeme::raison(errno);
        return std::nullopt;
    }
    if (etat.st_uid != ::geteuid()) {
        echec = systeme::nom_entre_guillemets(montre) + " n'est pas à vous";
        return std::nullopt;
    }
    // Another may have put there, or be able to take, what the trash receives.
    if ((etat.st_mode & 022) != 0) {
        echec = systeme::nom_entre_guillemets(montre) + " est ouvert à l'écriture d'autres utilisateurs";
        return std::nullopt;
    }
    // Write bits for others were refused above, so only reading and searching can be left to
    // remove: 0755 becomes 0700. This must stay after the owner check, as only the owner or root
    // may change the mode.
    if ((etat.st_mode & 077) != 0 && ::fchmod(d.numero(), 0700) != 0) {
        echec = systeme::nom_entre_guillemets(montre) + " : " + systeme::raison(errno);
        return std::nullopt;
    }
    return d;
}

// The entry's name for the n-th try: the name itself, then "nom.2", "nom.3"…, cut at a
// character's start so that the .trashinfo's name fits.
std::string entree_numero(std::string_view nom, int n) {
    std::string suffixe;
    if (n != 1) {
        suffixe.append(".").append(std::to_string(n));
    }
    std::size_t garde = nom.size();
    if (garde + suffixe.size() > entree_la_plus_longue) {
        // For a name of 250 bytes and n = 2, the suffix ".2" leaves 245 - 2 = 243 bytes. If byte
        // 243 continues a UTF-8 character, the cut moves back to where that character starts, so
        // none is split.
        garde = entree_la_plus_longue - suffixe.size();
        while (garde > 0 && (static_cast<unsigned char>(nom[garde]) & 0xC0) == 0x80) {
            --garde;
        }
    }
    return std::string(nom.substr(0, garde)) + suffixe;
}

// renameat2 that never takes an existing name; where the file system knows no such rename,
// a hard link refuses an existing name just as surely.
bool deplacer(int de, const std::string& nom, int vers, const std::string& nouveau) {
    if (::renameat2(de, nom.c_str(), vers, nouveau.c_str(), RENAME_NOREPLACE) == 0) {
        return true;
    }
    // Other failures go back with errno intact: jeter reads EEXIST as a reason to try the next
    // number. Only EINVAL, the answer to an unsupported flag, leads to the link.
    if (errno != EINVAL) {
        return false;
    }
    // The new name is made before the old one is removed, so the file has a name at every moment,
    // even if the process stops between the two calls.
    if (::linkat(de, nom.c_str(), vers, nouveau.c_str(), 0) != 0) {
        return false;
    }
    ::unlinkat(de, nom.c_str(), 0);
    return true;
}

}  // namespace

// Percent-encodes the bytes of a path for a Path= line, leaving slashes readable. A space becomes
// "%20", and "é" in UTF-8, bytes C3 A9, becomes "%C3%A9". A newline is encoded too, so a file name
// cannot add a line to the .trashinfo.
std::string chemin_pour_la_corbeille(std::string_view chemin) {
    constexpr std::string_view hexa = "0123456789ABCDEF";
    std::string ecrit;
    ecrit.reserve(chemin.size());
    for (const char c : chemin) {
        // char may be signed: without this conversion a byte above 127 would shift to a negative
        // index into hexa.
        const auto octet = static_cast<unsigned char>(c);
        if ((octet >= 'A' && octet <= 'Z') || (octet >= 'a' && octet <= 'z') || (octet >= '0' && octet <= '9') ||
            c == '-' || c == '.' || c == '_' || c == '~' || c == '/') {
            ecrit += c;
        } else {
            ecrit += '%';
            ecrit += hexa[octet >> 4];
            ecrit += hexa[octet & 0xF];
        }
    }
    return ecrit;
}

// The inverse of chemin_pour_la_corbeille, but more lenient: unescaped bytes are kept as they are,
// and lower-case digits are accepted. A single bad escape refuses the whole path, rather than
// naming another file.
std::optional<std::string> chemin_de_la_corbeille(std::string_view ecrit) {
    std::string chemin;
    chemin.reserve(ecrit.size());
    for (std::size_t i = 0; i < ecrit.size(); ++i) {
        if (ecrit[i] != '%') {
            chemin += ecrit[i];
            continue;
        }
        // Two characters must follow the percent sign: "%41" has size 3 and passes with i = 0,
        // while "%4" has size 2 and is refused.
        if (i + 2 >= ecrit.size()) {
            return std::nullopt;
        }
        const int fort = chiffre(ecrit[i + 1]);
        const int faible = chiffre(ecrit[i + 2]);
        if (fort < 0 || faible < 0) {
            return std::nullopt;
        }
        chemin += static_cast<char>(fort * 16 + faible);
        i += 2;
    }
    return chemin;
}

// Local time without a zone, 19 characters long; date_de_la_corbeille reads it back in the zone of
// the process at that moment.
std::string date_pour_la_corbeille(std::time_t t) {
    std::tm local{};
    ::localtime_r(&t, &local);
    char ecrit[32];
    const std::size_t n = std::strftime(ecrit, sizeof ecrit, "%Y-%m-%dT%H:%M:%S", &local);
    return std::string(ecrit, n);
}

std::optional<std::time_t> date_de_la_corbeille(const std::string& date) {
    std::tm local{};
    const char* fin = ::strptime(date.c_str(), "%Y-%m-%dT%H:%M:%S", &local);
    if (fin == nullptr || *fin != '\0') {
        return std::nullopt;
    }
    // Lets mktime work out whether summer time applied on that date. The zero left by the
    // initialisation would claim it did not, and shift summer dates by an hour.
    local.tm_isdst = -1;
    return std::mktime(&local);
}

// A relative or empty XDG_DATA_HOME is treated as unset and gives way to HOME, so the result never
// depends on the current directory.
std::optional<std::string> dossier_des_donnees(const char* xdg_data_home, const char* home) {
    if (xdg_data_home != nullptr && xdg_data_home[0] == '/') {
        return std::string(xdg_data_home);
    }
    if (home != nullptr && home[0] == '/') {
        return std::string(home) + "/.local/share";
    }
    return std::nullopt;
}

// Opens the trash from the outside in: files and info are looked up through the checked root's
// descriptor, not by path. The first failure stops the rest and leaves its reason in echec;
// directories already made stay. montre serves the messages, while parent and nom do the opening.
corbeille::ouverture corbeille::dans(int parent, const std::string& nom, const std::string& montre, bool sommet,
                                     std::vector<std::string> prefixes) {
    ouverture o;
    const std::optional<jeu::descripteur> racine = repertoire_a_soi(parent, nom, montre, o.echec);
    if (!racine) {
        return o;
    }
    std::optional<jeu::descripteur> fichiers = repertoire_a_soi(racine->numero(), "files", montre + "/files", o.echec);
    if (!fichiers) {
        return o;
    }
    std::optional<jeu::descripteur> infos = repertoire_a_soi(racine->numero(), "info", montre + "/info", o.echec);
    if (!infos) {
        return o;
    }
    o.ouverte = corbeille(std::move(*fichiers), std::move(*infos), montre, sommet, std::move(prefixes));
    return o;
}

corbeille::ouverture corbeille::pour(const dossier_ouvert& d) {
    const std::optional<std::string> donnees = dossier_des_donnees(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (!donnees) {
        return {std::nullopt, "ni XDG_DATA_HOME ni HOME n'est un chemin absolu : pas de corbeille"};
    }
    return pour(d, *donnees);
}

corbeille::ouverture corbeille::pour(const dossier_ouvert& d, const std::string& donnees) {
    // Walked to by the player's rule, as the series folder is: a link or another's directory on
    // the way must not send her deleted words where someone else can reach them. The data folder
    // is only on the way to Trash, which is taken only when hers and no link.
    const juge_du_chemin regle = regle_du_joueur(joueur_de_ce_processus());
    const juge_du_chemin en_chemin = [&regle](const pas_du_chemin& pas) {
        pas_du_chemin avant = pas;
        // In the player's rule, a last part that others may write to is judged more strictly than
        // one on the way, where a sticky bit is enough. Clearing dernier gives the data folder the
        // milder judgement.
        avant.dernier = false;
        return regle(avant);
    };
    const chemin_parcouru maison = parcourir(donnees, en_chemin, si_manquant::refuser);
    if (!maison.dossier.ouvert()) {
        return {std::nullopt, maison.echec};
    }
    // A file can be renamed only within its mount, so a series folder on another disk uses a trash
    // on that disk.
    if (!meme_montage(maison.dossier.numero(), d.numero())) {
        return au_sommet(d);
    }
    // The first prefix is what jeter writes in Path=; nom_dans_la accepts every one when reading.
    // A folder reached through a link thus also recognises files trashed under its real path, and
    // the order of the two matters.
    std::vector<std::string> prefixes;
    if (chemin_net(d.chemin())) {
        prefixes.push_back(d.chemin() + "/");
    }
    if (const std::optional<std::string> reel = chemin_reel(d.numero())) {
        if (prefixes.empty() || prefixes.front() != *reel + "/") {
            prefixes.push_back(*reel + "/");
        }
    }
    if (prefixes.empty()) {
        return {std::nullopt, "le chemin du dossier des séries est introuvable : pas de corbeille"};
    }
    return dans(maison.dossier.numero(), "Trash", donnees + "/Trash", false, std::move(prefixes));
}

corbeille::ouverture corbeille::au_sommet(const dossier_ouvert& d) {
    const std::optional<jeu::descripteur> sommet = sommet_du_montage(d);
    const std::optional<std::string> reel = chemin_reel(d.numero());
    const std::optional<std::string> reel_du_sommet = sommet ? chemin_reel(sommet->numero()) : std::nullopt;
    if (!sommet || !reel || !reel_du_sommet) {
        return {std::nullopt, "le haut du disque du dossier des séries est introuvable : pas de corbeille"};
    }
    // Relative to the top, so that the disk's trash still says where each file was once the
    // disk is mounted elsewhere.
    std::string prefixe;
    // With the top at /media/cle and the folder at /media/cle/jeux/series, the prefix is
    // "jeux/series/". When the folder is the top itself it stays empty, and Path= holds the bare
    // file name.
    if (*reel != *reel_du_sommet) {
        // The closing slash keeps /media/cle2 from passing as a directory under /media/cle.
        const std::string haut = *reel_du_sommet == "/" ? "/" : *reel_du_sommet + "/";
        if (!reel->starts_with(haut)) {
            return {std::nullopt, "le haut du disque du dossier des séries est introuvable : pas de corbeille"};
        }
        prefixe = reel->substr(haut.size()) + "/";
    }
    const std::string haut = *reel_du_sommet == "/" ? "" : *reel_du_sommet;
    // An administrator's .Trash is shared: only root may own it, and only its sticky bit keeps
    // each user's own directory in it from the others.
    const jeu::descripteur partagee(
        ::openat(sommet->numero(), ".Trash", O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    struct stat etat {};
    if (partagee.ouvert() && ::fstat(partagee.numero(), &etat) == 0 && etat.st_uid == 0 &&
        (etat.st_mode & S_ISVTX) != 0) {
        // If the user's directory in the shared trash is refused, its reason is dropped and the
        // private .Trash-uid below is tried; only that one's failure is reported.
        ouverture o = dans(partagee.numero(), uid_ecrit(), haut + "/.Trash/" + uid_ecrit(), true, {prefixe});
        if (o.ouverte) {
            return o;
        }
    }
    return dans(sommet->numero(), ".Trash-" + uid_ecrit(), haut + "/.Trash-" + uid_ecrit(), true, {prefixe});
}

// Writes the .trashinfo first, then moves the file, and returns the entry name that sortir,
// rentrer and oublier take. On failure errno tells why. The Path= and date are computed once, as
// they do not depend on the number tried.
std::optional<std::string> corbeille::jeter(const dossier_ouvert& d, std::string_view nom) const {
    const std::string origine(nom);
    const std::string info = std::string(en_tete) + "\nPath=" + chemin_pour_la_corbeille(prefixes_.front() + origine) +
                             "\nDeletionDate=" + date_pour_la_corbeille(std::time(nullptr)) + "\n";
    for (int n = 1; n <= 1000; ++n) {
        const std::string entree = entree_numero(nom, n);
        const std::string nom_info = entree + std::string(fin_info);
        // O_EXCL makes creating the info the reservation of the entry name: two programs trashing
        // the same name at once cannot both get it.
        const int fichier =
            ::openat(infos_.numero(), nom_info.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fichier < 0) {
            if (errno == EEXIST) {
                continue;
            }
            return std::nullopt;
        }
        // The info must be on disk before the file moves; after a power cut, a file in files/
        // without it would have no record of where it came from.
        const bool ecrite = systeme::ecrire_tout(fichier, info) && ::fsync(fichier) == 0;
        // Saved before close, which may overwrite errno.
        int erreur = errno;
        ::close(fichier);
        const auto renoncer = [&](int pourquoi) {
            ::unlinkat(infos_.numero(), nom_info.c_str(), 0);
            errno = pourquoi;
        };
        if (!ecrite) {
            renoncer(erreur);
            return std::nullopt;
        }
        ::fsync(infos_.numero());
        // The receiving directory is synchronised before the one the file left, so that a crash is
        // less likely to lose both names.
        if (deplacer(d.numero(), origine, fichiers_.numero(), entree)) {
            ::fsync(fichiers_.numero());
            d.synchroniser();
            return entree;
        }
        // A refused move takes back the info just written, so that no record is left pointing at a
        // file that was not trashed or at another program's.
        erreur = errno;
        renoncer(erreur);
        ::fsync(infos_.numero());
        // A file another program left in files/ without its info: the next number.
        if (erreur != EEXIST) {
            return std::nullopt;
        }
    }
    // A thousand taken numbers end the search, reported like any other name conflict.
    errno = EEXIST;
    return std::nullopt;
}

// Puts the file back under nom, failing if that name is taken in the folder. The .trashinfo stays,
// so rentrer can undo this; once the restoration is to last, oublier removes it.
bool corbeille::sortir(const dossier_ouvert& d, const std::string& entree, std::string_view nom) const {
    if (!deplacer(fichiers_.numero(), entree, d.numero(), std::string(nom))) {
        return false;
    }
    d.synchroniser();
    ::fsync(fichiers_.numero());
    return true;
}

// Undoes sortir under the same entry name, whose .trashinfo must still be there. It writes no
// info, unlike jeter.
bool corbeille::rentrer(const dossier_ouvert& d, std::string_view nom, const std::string& entree) const {
    if (!deplacer(d.numero(), std::string(nom), fichiers_.numero(), entree)) {
        return false;
    }
    ::fsync(fichiers_.numero());
    d.synchroniser();
    return true;
}

void corbeille::oublier(const std::string& entree) const {
    const std::string nom_info = entree + std::string(fin_info);
    ::unlinkat(infos_.numero(), nom_info.c_str(), 0);
    ::fsync(infos_.numero());
}

std::vector<corbeille::info_lue> corbeille::infos() const {
    std::vector<info_lue> lues;
    // A fresh opening, since the stream takes over its descriptor and moves its reading position;
    // a duplicate of infos_ would share that position, and the next listing would start at the
    // end.
    const int autre = ::openat(infos_.numero(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (autre < 0) {
        return lues;
    }
    const systeme::flux_dossier flux(::fdopendir(autre));
    if (!flux) {
        ::close(autre);
        return lues;
    }
    while (const dirent* e = ::readdir(flux.get())) {
        const std::string_view nom(e->d_name);
        if (!nom.ends_with(fin_info) || nom.size() == fin_info.size()) {
            continue;
        }
        // Other programs write here too. O_NONBLOCK keeps a named pipe from hanging the opening,
        // and the S_ISREG test then discards it.
        const jeu::descripteur fichier(
            ::openat(infos_.numero(), e->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        struct stat etat {};
        if (!fichier.ouvert() || ::fstat(fichier.numero(), &etat) != 0 || !S_ISREG(etat.st_mode) ||
            static_cast<std::size_t>(etat.st_size) > info_la_plus_longue) {
            continue;
        }
        const systeme::texte_lu lu = systeme::lire_texte(fichier.numero());
        if (!lu.echec.empty() || !lu.octets.starts_with(std::string(en_tete) + "\n")) {
            continue;
        }
        // The time of last writing, in nanoseconds since the epoch, orders entries more finely
        // than DeletionDate, which stops at the second.
        info_lue info{std::string(nom.substr(0, nom.size() - fin_info.size())),
                      {},
                      {},
                      static_cast<long long>(etat.st_mtim.tv_sec) * 1000000000LL + etat.st_mtim.tv_nsec};
        std::size_t debut = 0;
        bool chemin_vu = false;
        while (debut < lu.octets.size()) {
            std::size_t fin = lu.octets.find('\n', debut);
            if (fin == std::string::npos) {
                fin = lu.octets.size();
            }
            const std::string_view ligne = std::string_view(lu.octets).substr(debut, fin - debut);
            // The first Path= that decodes is kept and later ones are ignored; one with a bad
            // escape is passed over. Without a usable path the entry is left out of the list.
            if (ligne.starts_with("Path=") && !chemin_vu) {
                if (std::optional<std::string> origine = chemin_de_la_corbeille(ligne.substr(5))) {
                    info.origine = std::move(*origine);
                    chemin_vu = true;
                }
            } else if (ligne.starts_with("DeletionDate=")) {
                info.date = std::string(ligne.substr(13));
            }
            debut = fin + 1;
        }
        if (chemin_vu) {
            lues.push_back(std::move(info));
        }
    }
    return lues;
}

// A symbolic link counts as present even when its target is gone, because the link itself is what
// was trashed.
bool corbeille::a_un_fichier(const std::string& entree) const {
    struct stat etat {};
    return ::fstatat(fichiers_.numero(), entree.c_str(), &etat, AT_SYMLINK_NOFOLLOW) == 0;
}

// Gives the bare name when origine lies directly in the series folder. With the prefix
// "/home/x/series/", "/home/x/series/a.txt" gives "a.txt", while "/home/x/series/b/a.txt" gives
// nothing because of the further slash.
std::optional<std::string> corbeille::nom_dans_la(const std::string& origine) const {
    for (const std::string& prefixe : prefixes_) {
        if (origine.size() > prefixe.size() && origine.starts_with(prefixe) &&
            origine.find('/', prefixe.size()) == std::string::npos) {
            return origine.substr(prefixe.size());
        }
    }
    return std::nullopt;
}

std::vector<corbeille::element> corbeille::venus_de_la() const {
    std::vector<element> elements;
    for (info_lue& info : infos()) {
        // An info whose file is gone has nothing to restore, and one from another folder is not
        // ours to offer.
        if (std::optional<std::string> nom = nom_dans_la(info.origine); nom && a_un_fichier(info.entree)) {
            elements.push_back({std::move(*nom), std::move(info.entree), std::move(info.date), info.ecrit_le});
        }
    }
    return elements;
}

bool corbeille::vient_de(const std::string& entree, std::string_view nom) const {
    if (!a_un_fichier(entree)) {
        return false;
    }
    for (const info_lue& info : infos()) {
        if (info.entree == entree) {
            // An origin outside the folder gives an empty optional, which is unequal to any name,
            // so the answer is then false.
            return nom_dans_la(info.origine) == nom;
        }
    }
    return false;
}

void corbeille::retirer_les_infos_seules(std::string_view nom) const {
    // infos() has read the whole directory before the loop starts, so removing entries here does
    // not disturb the listing. Infos that still have their file are kept.
    for (const info_lue& info : infos()) {
        if (nom_dans_la(info.origine) == nom && !a_un_fichier(info.entree)) {
            oublier(info.entree);
        }
    }
}

}  // namespace tagrol::dossier
