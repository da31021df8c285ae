// A folder every account reads, walked from the root by descriptors: used only where root alone can change its path.
#include "chemin_de_root.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <vector>

#include "affichage_liste.h"
#include "cible_du_lien.h"

namespace tagrol::dossier {

namespace {

// As the kernel bounds a path's links.
constexpr int liens_au_plus = 40;

std::string nom_du_compte(uid_t compte) {
    if (const struct passwd* p = ::getpwuid(compte)) {
        return p->pw_name;
    }
    return "n° " + std::to_string(compte);
}

std::string nom_du_groupe(gid_t groupe) {
    if (const struct group* g = ::getgrgid(groupe)) {
        return g->gr_name;
    }
    return std::to_string(groupe);
}

void decouper(std::string_view chemin, std::deque<std::string>& parties, bool devant) {
    std::vector<std::string> trouvees;
    std::size_t debut = 0;
    while (debut <= chemin.size()) {
        std::size_t fin = chemin.find('/', debut);
        if (fin == std::string_view::npos) {
            fin = chemin.size();
        }
        const std::string_view partie = chemin.substr(debut, fin - debut);
        if (!partie.empty() && partie != ".") {
            trouvees.emplace_back(partie);
        }
        debut = fin + 1;
    }
    if (devant) {
        parties.insert(parties.begin(), trouvees.begin(), trouvees.end());
    } else {
        parties.insert(parties.end(), trouvees.begin(), trouvees.end());
    }
}

class marche {
public:
    explicit marche(const regle_de_root& regle) : regle_(regle) {}

    chemin_de_root suivre(const std::string& chemin) {
        if (!chemin.starts_with('/')) {
            return refuser_et_rendre(systeme::nom_entre_guillemets(chemin) + " n'est pas un chemin absolu");
        }
        decouper(chemin, parties_, false);
        if (!partir_de_la_racine()) {
            return std::move(resultat_);
        }
        while (!parties_.empty()) {
            const std::string partie = parties_.front();
            parties_.pop_front();
            if (!avancer(partie)) {
                return std::move(resultat_);
            }
        }
        jeu::descripteur lu(::openat(courant_.numero(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!lu.ouvert()) {
            return refuser_et_rendre(errno == EACCES ? "on ne peut pas lire " + montre()
                                                     : montre() + " : " + systeme::raison(errno));
        }
        resultat_.resultat = chemin_de_root::issue::ouvert;
        resultat_.etat = etat_courant_;
        resultat_.dossier.emplace(dossier_ouvert::prendre(std::move(lu), chemin));
        return std::move(resultat_);
    }

private:
    bool partir_de_la_racine() {
        vus_.clear();
        courant_ = jeu::descripteur(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!courant_.ouvert() || ::fstat(courant_.numero(), &etat_courant_) != 0) {
            refuser("« / » : " + systeme::raison(errno));
            return false;
        }
        return verifier_dossier();
    }

    bool avancer(const std::string& partie) {
        jeu::descripteur suivant(::openat(courant_.numero(), partie.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
        if (!suivant.ouvert() && errno == ENOENT && regle_.creer) {
            if (::mkdirat(courant_.numero(), partie.c_str(), 0755) != 0 && errno != EEXIST) {
                return refuser_ici(partie, errno);
            }
            suivant = jeu::descripteur(
                ::openat(courant_.numero(), partie.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
            // root:root 0755, whatever the umask and a parent's setgid gave it.
            if (suivant.ouvert() && (::fchown(suivant.numero(), 0, 0) != 0 || ::fchmod(suivant.numero(), 0755) != 0)) {
                return refuser_ici(partie, errno);
            }
        }
        if (!suivant.ouvert()) {
            if (errno == ENOENT) {
                resultat_.resultat = chemin_de_root::issue::absent;
                return false;
            }
            return refuser_ici(partie, errno);
        }
        struct stat etat {};
        if (::fstat(suivant.numero(), &etat) != 0) {
            return refuser_ici(partie, errno);
        }
        if (S_ISLNK(etat.st_mode)) {
            return suivre_le_lien(suivant, etat, partie);
        }
        if (partie == "..") {
            if (!vus_.empty()) {
                vus_.pop_back();
            }
        } else {
            vus_.push_back(partie);
        }
        courant_ = std::move(suivant);
        etat_courant_ = etat;
        if (!S_ISDIR(etat.st_mode)) {
            return refuser(montre() + " n'est pas un dossier");
        }
        return verifier_dossier();
    }

    bool suivre_le_lien(const jeu::descripteur& lien, const struct stat& etat, const std::string& partie) {
        const std::string lui = montre_avec(partie);
        if (etat.st_uid != 0) {
            return refuser(lui + " est un lien qui n'est pas à root mais à « " + nom_du_compte(etat.st_uid) + " »");
        }
        if (++liens_ > liens_au_plus) {
            return refuser(lui + " : " + systeme::raison(ELOOP));
        }
        const std::optional<std::string> cible = systeme::cible_du_lien(lien.numero(), "");
        if (!cible || cible->empty()) {
            return refuser(lui + " : " + systeme::raison(cible ? ENOENT : errno));
        }
        decouper(*cible, parties_, true);
        return !cible->starts_with('/') || partir_de_la_racine();
    }

    // The directory just entered, as its descriptor shows it.
    bool verifier_dossier() {
        const struct stat& e = etat_courant_;
        const bool dernier = parties_.empty();
        // What root makes is root's to set once it is open.
        if (dernier && regle_.creer) {
            return true;
        }
        if (e.st_uid != 0) {
            return refuser(montre() + " n'est pas à root mais à « " + nom_du_compte(e.st_uid) + " »");
        }
        if ((e.st_mode & S_IWOTH) != 0) {
            return refuser(montre() + " est modifiable par tous les comptes");
        }
        if (!dernier && (e.st_mode & S_IWGRP) != 0 && e.st_gid != regle_.groupe_au_dessus) {
            return refuser(montre() + " est modifiable par le groupe « " + nom_du_groupe(e.st_gid) +
                           " » : seul le dossier des séries lui-même peut l'être");
        }
        return true;
    }

    std::string chemin_vu() const {
        std::string vu;
        for (const std::string& partie : vus_) {
            vu += "/" + partie;
        }
        return vu.empty() ? "/" : vu;
    }
    std::string montre() const { return systeme::nom_entre_guillemets(chemin_vu()); }
    std::string montre_avec(const std::string& partie) const {
        return systeme::nom_entre_guillemets(vus_.empty() ? "/" + partie : chemin_vu() + "/" + partie);
    }

    bool refuser_ici(const std::string& partie, int erreur) {
        if (erreur == EACCES || erreur == EPERM) {
            return refuser("on ne peut pas entrer dans " + montre_avec(partie));
        }
        if (erreur == ENOTDIR) {
            return refuser(montre() + " n'est pas un dossier");
        }
        return refuser(montre_avec(partie) + " : " + systeme::raison(erreur));
    }
    bool refuser(std::string pourquoi) {
        resultat_.resultat = chemin_de_root::issue::refuse;
        resultat_.refus = std::move(pourquoi);
        return false;
    }
    chemin_de_root refuser_et_rendre(std::string pourquoi) {
        refuser(std::move(pourquoi));
        return std::move(resultat_);
    }

    const regle_de_root& regle_;
    std::deque<std::string> parties_;
    std::vector<std::string> vus_;
    jeu::descripteur courant_;
    struct stat etat_courant_ {};
    int liens_ = 0;
    chemin_de_root resultat_;
};

}  // namespace

chemin_de_root ouvrir_chemin_de_root(const std::string& chemin, const regle_de_root& regle) {
    return marche(regle).suivre(chemin);
}

std::optional<gid_t> groupe_staff() {
    if (const struct group* g = ::getgrnam("staff")) {
        return g->gr_gid;
    }
    return std::nullopt;
}

}  // namespace tagrol::dossier
