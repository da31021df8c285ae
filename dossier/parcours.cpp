// A path walked down from / by descriptors, each directory and each link shown to a judge first.
#include "parcours.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <deque>
#include <vector>

#include "cible_du_lien.h"
#include "citation.h"
#include "raison_erreur.h"

namespace tagrol::dossier {

namespace {

// The parts still to walk, the next first; "." and empty parts are nothing to walk.
void mettre_devant(std::deque<std::string>& a_faire, std::string_view chemin) {
    std::vector<std::string> parties;
    std::size_t debut = 0;
    while (debut <= chemin.size()) {
        std::size_t fin = chemin.find('/', debut);
        if (fin == std::string_view::npos) {
            fin = chemin.size();
        }
        const std::string_view partie = chemin.substr(debut, fin - debut);
        if (!partie.empty() && partie != ".") {
            parties.emplace_back(partie);
        }
        debut = fin + 1;
    }
    a_faire.insert(a_faire.begin(), parties.begin(), parties.end());
}

struct niveau {
    jeu::descripteur d;
    std::string chemin;
};

std::string sous(const std::string& parent, const std::string& partie) {
    return (parent == "/" ? parent : parent + "/") + partie;
}

class marcheur {
public:
    marcheur(const juge_du_chemin& juge, si_manquant manquant) : juge_(juge), manquant_(manquant) {}

    chemin_parcouru parcourir(std::string_view chemin) {
        if (!chemin.starts_with('/')) {
            return echouer(systeme::nom_entre_guillemets(chemin) + " n'est pas un chemin absolu");
        }
        jeu::descripteur racine(::open("/", O_PATH | O_DIRECTORY | O_CLOEXEC));
        if (!racine.ouvert()) {
            return echouer_systeme("« / »", errno);
        }
        mettre_devant(a_faire_, chemin);
        if (!entrer(std::move(racine), "/")) {
            return std::move(resultat_);
        }
        while (!a_faire_.empty()) {
            std::string partie = std::move(a_faire_.front());
            a_faire_.pop_front();
            if (partie == "..") {
                // Above the root is the root, as for the kernel.
                if (pile_.size() > 1) {
                    pile_.pop_back();
                }
                au_bout_ = false;
                continue;
            }
            if (!avancer(partie)) {
                return std::move(resultat_);
            }
        }
        const niveau& fin = pile_.back();
        // "/tmp/x/.." ends in a directory judged on the way, as not the last.
        if (!au_bout_ && !juger(pas_du_chemin::sorte::dossier, fin.d.numero(), fin.chemin, true)) {
            return std::move(resultat_);
        }
        resultat_.dossier = jeu::descripteur(::openat(fin.d.numero(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!resultat_.dossier.ouvert()) {
            if (errno == EACCES) {
                return echouer("on ne peut pas lire le dossier " + systeme::nom_entre_guillemets(fin.chemin), errno);
            }
            return echouer_systeme(systeme::nom_entre_guillemets(fin.chemin), errno);
        }
        return std::move(resultat_);
    }

private:
    // O_PATH and O_NOFOLLOW: a link is opened itself, so its owner and its target are one link's.
    static constexpr int comme_un_lien = O_PATH | O_NOFOLLOW | O_CLOEXEC;

    // One part under the directory on top: entered, or its link's target put ahead.
    bool avancer(const std::string& partie) {
        const niveau& ici = pile_.back();
        const std::string ou = sous(ici.chemin, partie);
        jeu::descripteur suivant(::openat(ici.d.numero(), partie.c_str(), comme_un_lien));
        if (!suivant.ouvert() && errno == ENOENT && manquant_ != si_manquant::refuser &&
            !creer(ici, partie, ou, suivant)) {
            return false;
        }
        if (!suivant.ouvert()) {
            if (errno == EACCES || errno == EPERM) {
                return echouer_bool("on ne peut pas entrer dans " + systeme::nom_entre_guillemets(ici.chemin), errno);
            }
            return echouer_systeme_bool(systeme::nom_entre_guillemets(ou), errno);
        }
        struct stat etat {};
        if (::fstat(suivant.numero(), &etat) != 0) {
            return echouer_systeme_bool(systeme::nom_entre_guillemets(ou), errno);
        }
        if (S_ISLNK(etat.st_mode)) {
            return suivre(suivant, ou);
        }
        if (!S_ISDIR(etat.st_mode)) {
            return echouer_bool(systeme::nom_entre_guillemets(ou) + " n'est pas un dossier", ENOTDIR);
        }
        return entrer(std::move(suivant), ou);
    }

    // The directory judged, then stood in: the last one when nothing is left to walk.
    bool entrer(jeu::descripteur d, const std::string& ou) {
        const bool dernier = a_faire_.empty();
        if (!juger(pas_du_chemin::sorte::dossier, d.numero(), ou, dernier)) {
            return false;
        }
        pile_.push_back({std::move(d), ou});
        au_bout_ = dernier;
        return true;
    }

    // The part made; suivant then holds what stands there, unfollowed, or nothing with errno set.
    bool creer(const niveau& ici, const std::string& partie, const std::string& ou, jeu::descripteur& suivant) {
        const bool pour_tous = manquant_ == si_manquant::creer_pour_tous;
        // 0700 whatever the umask allows more: a folder others may write into could be swapped.
        const mode_t mode = pour_tous ? 0755 : 0700;
        const bool fait = ::mkdirat(ici.d.numero(), partie.c_str(), mode) == 0;
        if (!fait && errno != EEXIST) {
            if (errno == EACCES || errno == EPERM || errno == EROFS) {
                return echouer_bool("on ne peut pas écrire dans " + systeme::nom_entre_guillemets(ici.chemin), errno);
            }
            return echouer_systeme_bool(systeme::nom_entre_guillemets(ou), errno);
        }
        if (!fait || !pour_tous) {
            // Whatever stands there now, made by this call or put there meanwhile, is judged below.
            suivant = jeu::descripteur(::openat(ici.d.numero(), partie.c_str(), comme_un_lien));
            return true;
        }
        // Set through the descriptor the walk then goes on with: what is set is what is judged.
        suivant =
            jeu::descripteur(::openat(ici.d.numero(), partie.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (suivant.ouvert() && (::fchown(suivant.numero(), 0, 0) != 0 || ::fchmod(suivant.numero(), mode) != 0)) {
            return echouer_systeme_bool(systeme::nom_entre_guillemets(ou), errno);
        }
        return true;
    }

    bool suivre(const jeu::descripteur& lien, const std::string& ou) {
        if (!juger(pas_du_chemin::sorte::lien, lien.numero(), ou, false)) {
            return false;
        }
        if (++liens_ > liens_au_plus) {
            return echouer_bool(systeme::nom_entre_guillemets(ou) + " : " + systeme::raison(ELOOP) + " (plus de " +
                                    std::to_string(liens_au_plus) + " à la suite)",
                                ELOOP);
        }
        // The link's own descriptor: read as it was judged.
        const std::optional<std::string> cible = systeme::cible_du_lien(lien.numero(), "");
        if (!cible) {
            return echouer_systeme_bool(systeme::nom_entre_guillemets(ou), errno);
        }
        if (cible->empty()) {
            return echouer_bool(systeme::nom_entre_guillemets(ou) + " : un lien vide ne mène nulle part", 0);
        }
        if (cible->starts_with('/')) {
            pile_.resize(1);
        }
        mettre_devant(a_faire_, *cible);
        return true;
    }

    bool juger(pas_du_chemin::sorte genre, int descripteur, const std::string& chemin, bool dernier) {
        pas_du_chemin pas{genre, descripteur, {}, chemin, dernier};
        if (::fstat(descripteur, &pas.etat) != 0) {
            return echouer_systeme_bool(systeme::nom_entre_guillemets(chemin), errno);
        }
        if (std::optional<std::string> refus = juge_(pas)) {
            resultat_.refuse = true;
            return echouer_bool(std::move(*refus), 0);
        }
        return true;
    }

    chemin_parcouru echouer(std::string pourquoi, int erreur = 0) {
        echouer_bool(std::move(pourquoi), erreur);
        return std::move(resultat_);
    }
    chemin_parcouru echouer_systeme(const std::string& quoi, int erreur) {
        echouer_systeme_bool(quoi, erreur);
        return std::move(resultat_);
    }
    bool echouer_systeme_bool(const std::string& quoi, int erreur) {
        return echouer_bool(quoi + " : " + systeme::raison(erreur), erreur);
    }
    bool echouer_bool(std::string pourquoi, int erreur) {
        resultat_.dossier = jeu::descripteur();
        resultat_.echec = std::move(pourquoi);
        resultat_.erreur = erreur;
        return false;
    }

    const juge_du_chemin& juge_;
    si_manquant manquant_;
    // The directories from the root down to the one the walk stands in.
    std::vector<niveau> pile_;
    std::deque<std::string> a_faire_;
    int liens_ = 0;
    // The directory on top was judged as the last.
    bool au_bout_ = false;
    chemin_parcouru resultat_;
};

}  // namespace

chemin_parcouru parcourir(std::string_view chemin, const juge_du_chemin& juge, si_manquant manquant) {
    return marcheur(juge, manquant).parcourir(chemin);
}

}  // namespace tagrol::dossier
