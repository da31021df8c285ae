// The drafts of this editor and of those before it, in the player's state folder.
#include "brouillons.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <set>

#include "affichage_liste.h"
#include "ecriture.h"
#include "installation.h"
#include "nom_temporaire.h"

namespace tagrol::edition {

namespace {

constexpr std::string_view fin_brouillon = ".brouillon";
constexpr std::string_view fin_verrou = ".verrou";

// The session a draft's file name belongs to; nothing for a name that is no draft.
std::optional<std::string> session_du_brouillon(std::string_view nom) {
    // A name starting with a dot is refused here, and the sweep of locks passes such names over
    // too.
    if (!nom.ends_with(fin_brouillon) || nom.starts_with('.')) {
        return std::nullopt;
    }
    nom.remove_suffix(fin_brouillon.size());
    // The last dash is the one that counts, since a session holds a dash of its own:
    // "4312-k3f9-2.brouillon" gives "4312-k3f9". "-2.brouillon" and "4312-.brouillon" give
    // nothing, and neither does a number with anything but digits in it. The number is never
    // converted, so its length does not matter.
    const std::size_t tiret = nom.find_last_of('-');
    if (tiret == std::string_view::npos || tiret == 0 || tiret + 1 == nom.size() ||
        nom.find_first_not_of("0123456789", tiret + 1) != std::string_view::npos) {
        return std::nullopt;
    }
    return std::string(nom.substr(0, tiret));
}

}  // namespace

std::optional<std::string> dossier_des_brouillons(const char* xdg_state_home, const char* home) {
    // An empty or relative value counts as unset, just like null, so a relative XDG_STATE_HOME
    // falls through to HOME.
    const auto absolu = [](const char* chemin) { return chemin != nullptr && chemin[0] == '/'; };
    std::string fin = "/";
    fin.append(systeme::installation::commande).append("/brouillons");
    if (absolu(xdg_state_home)) {
        return std::string(xdg_state_home) + fin;
    }
    if (absolu(home)) {
        return std::string(home) + "/.local/state" + fin;
    }
    return std::nullopt;
}

std::optional<std::string> dossier_des_brouillons() {
    return dossier_des_brouillons(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

dossier::dossier_ouvert::ouverture ouvrir_dossier_des_brouillons(const std::string& chemin) {
    // The walk refuses a path another user could change; what is left is that no one else reads her words.
    dossier::dossier_ouvert::ouverture ouverte = dossier::dossier_ouvert::ouvrir_ou_creer(chemin);
    struct stat etat {};
    // The mode is read and changed through the descriptor already held, so both concern the folder
    // that was opened, whatever its path names by now. A folder at 0750 leaves 050 under the mask
    // and becomes 0700; one at 0700 leaves 0 and is not touched.
    if (ouverte.ouvert && ::fstat(ouverte.ouvert->numero(), &etat) == 0 && etat.st_uid == ::geteuid() &&
        (etat.st_mode & 077) != 0) {
        ::fchmod(ouverte.ouvert->numero(), 0700);
    }
    return ouverte;
}

brouillons::ouverture brouillons::ouvrir() {
    const std::optional<std::string> chemin = dossier_des_brouillons();
    if (!chemin) {
        return {std::nullopt, "ni XDG_STATE_HOME ni HOME n'est un chemin absolu : pas de dossier des brouillons"};
    }
    return ouvrir(*chemin);
}

brouillons::ouverture brouillons::ouvrir(const std::string& chemin) {
    dossier::dossier_ouvert::ouverture ouverte = ouvrir_dossier_des_brouillons(chemin);
    if (!ouverte.ouvert) {
        return {std::nullopt, std::move(ouverte.echec)};
    }
    // The process number alone would not do: the system gives it out again, and drafts of an ended
    // editor may still bear it.
    const std::string session = std::to_string(::getpid()) + "-" + dossier::suffixe_au_hasard(8);
    const std::string nom_verrou = session + std::string(fin_verrou);
    // O_EXCL makes the open fail on a name already there rather than share its lock. O_CLOEXEC
    // matters because a flock lives as long as any copy of its descriptor: a program started from
    // here would otherwise keep the session looking alive.
    jeu::descripteur verrou(::openat(ouverte.ouvert->numero(), nom_verrou.c_str(),
                                     O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!verrou.ouvert() || ::flock(verrou.numero(), LOCK_EX | LOCK_NB) != 0) {
        return {std::nullopt, "le verrou " + systeme::nom_entre_guillemets(nom_verrou) +
                                  " ne peut pas être pris : " + systeme::raison(errno)};
    }
    brouillons faits(std::move(*ouverte.ouvert), std::move(verrou), session);
    // The sweep comes once the object holds the lock and knows its session, which session_vivante
    // needs to spare this editor's own lock file.
    faits.oublier_les_sessions_finies();
    return {std::move(faits), {}};
}

std::string brouillons::nom_courant() const {
    return session_ + "-" + std::to_string(numero_) + std::string(fin_brouillon);
}

std::optional<std::string> brouillons::ecrire(const brouillon& b) {
    const dossier::ecriture ecrite =
        dossier::ecrire_liste(dossier_, nom_courant(), ecrire_brouillon(b), dossier::si_existante::remplacer);
    if (ecrite.echec) {
        return ecrite.echec;
    }
    // Set only after a success. When a later write fails it stays true, so retirer still removes
    // the draft written before.
    ecrit_ = true;
    return std::nullopt;
}

std::optional<brouillons::trouve> brouillons::garder_a_part(const brouillon& b, std::string& echec) {
    // A number of its own: the draft of what is being edited keeps its own.
    const std::string nom = session_ + "-" + std::to_string(prochain_++) + std::string(fin_brouillon);
    const dossier::ecriture ecrite =
        dossier::ecrire_liste(dossier_, nom, ecrire_brouillon(b), dossier::si_existante::refuser);
    if (ecrite.echec) {
        echec = *ecrite.echec;
        return std::nullopt;
    }
    return trouve{nom, b};
}

void brouillons::retirer() {
    if (ecrit_ && dossier_.retirer(nom_courant())) {
        dossier_.synchroniser();
    }
    ecrit_ = false;
}

void brouillons::laisser() {
    // A number no draft was written under is still free and is kept. Once number 1 is written,
    // numero_ becomes 2 and prochain_ 3.
    if (ecrit_) {
        numero_ = prochain_++;
    }
    ecrit_ = false;
}

bool brouillons::session_vivante(const std::string& session) const {
    if (session == session_) {
        return true;
    }
    const std::string nom = session + std::string(fin_verrou);
    // The lock asked for is shared, so two editors probing the same ended session do not take each
    // other for its owner, while the owner's exclusive lock still refuses it. Only that refusal
    // means alive; a lock file that cannot be opened counts as an ended session.
    const jeu::descripteur verrou(::openat(dossier_.numero(), nom.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!verrou.ouvert()) {
        return false;
    }
    // Let go at once, as the descriptor closes.
    return ::flock(verrou.numero(), LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK;
}

void brouillons::oublier_les_sessions_finies() const {
    // A folder that cannot be listed gives an empty list, and nothing is removed.
    const std::vector<dossier::dossier_ouvert::entree> entrees =
        dossier_.entrees().value_or(std::vector<dossier::dossier_ouvert::entree>());
    std::set<std::string> avec_brouillon;
    for (const dossier::dossier_ouvert::entree& e : entrees) {
        if (const std::optional<std::string> session = session_du_brouillon(e.nom)) {
            avec_brouillon.insert(*session);
        }
    }
    for (const dossier::dossier_ouvert::entree& e : entrees) {
        if (!e.nom.ends_with(fin_verrou) || e.nom.starts_with('.')) {
            continue;
        }
        // The session is never empty here: a file named just ".verrou" starts with a dot and was
        // passed over above.
        const std::string session = e.nom.substr(0, e.nom.size() - fin_verrou.size());
        if (!avec_brouillon.contains(session) && !session_vivante(session)) {
            dossier_.retirer(e.nom);
        }
    }
}

std::vector<brouillons::trouve> brouillons::a_reprendre() const {
    std::vector<trouve> trouves;
    const std::string courant = nom_courant();
    for (const dossier::dossier_ouvert::entree& e :
         dossier_.entrees().value_or(std::vector<dossier::dossier_ouvert::entree>())) {
        const std::optional<std::string> session = session_du_brouillon(e.nom);
        // This editor's own session counts as alive, so it is let through explicitly: otherwise
        // the drafts set aside by laisser or garder_a_part would not be offered. Only the current
        // name is held back.
        if (!session || e.nom == courant || (*session != session_ && session_vivante(*session))) {
            continue;
        }
        const dossier::dossier_ouvert::fichier_lu lu = dossier_.lire(e.nom);
        if (!lu.lu.echec.empty()) {
            continue;
        }
        if (std::optional<brouillon> b = lire_brouillon(lu.lu.octets)) {
            trouves.push_back({e.nom, std::move(*b)});
        }
    }
    // Drafts of the same second are ordered by file name, byte by byte, so number 10 comes before
    // number 2 of the same session.
    std::sort(trouves.begin(), trouves.end(), [](const trouve& a, const trouve& b) {
        return a.contenu.quand != b.contenu.quand ? a.contenu.quand < b.contenu.quand : a.fichier < b.fichier;
    });
    return trouves;
}

bool brouillons::reprendre(const trouve& t) {
    // Must come before the renaming: if the current draft was written, its name is taken and the
    // renaming would be refused. It also clears ecrit_, so after a failure retirer does not look
    // for a file that never came.
    laisser();
    if (!dossier_.renommer_sans_remplacer(t.fichier, nom_courant())) {
        return false;
    }
    dossier_.synchroniser();
    ecrit_ = true;
    return true;
}

// Neither ecrit_ nor numero_ changes, so this is for drafts listed by a_reprendre, which leaves
// out the current one; that one goes through retirer.
bool brouillons::jeter(const trouve& t) {
    if (!dossier_.retirer(t.fichier)) {
        return false;
    }
    dossier_.synchroniser();
    return true;
}

}  // namespace tagrol::edition
