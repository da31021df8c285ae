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
            return echouer("« / » : " + systeme::raison(errno));
        }
        if (!juger(pas_du_chemin::sorte::dossier, racine.numero(), "/", false)) {
            return std::move(resultat_);
        }
        pile_.push_back({std::move(racine), "/"});
        mettre_devant(a_faire_, chemin);
        while (!a_faire_.empty()) {
            std::string partie = std::move(a_faire_.front());
            a_faire_.pop_front();
            if (partie == "..") {
                // Above the root is the root, as for the kernel.
                if (pile_.size() > 1) {
                    pile_.pop_back();
                }
                continue;
            }
            if (!avancer(partie)) {
                return std::move(resultat_);
            }
        }
        const niveau& fin = pile_.back();
        // Judged again as the end: "/tmp/x/.." ends in a directory first judged on the way.
        if (!juger(pas_du_chemin::sorte::dossier, fin.d.numero(), fin.chemin, true)) {
            return std::move(resultat_);
        }
        resultat_.dossier = jeu::descripteur(::openat(fin.d.numero(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC));
        if (!resultat_.dossier.ouvert()) {
            return echouer(errno == EACCES
                               ? "on ne peut pas lire le dossier " + systeme::nom_entre_guillemets(fin.chemin)
                               : systeme::nom_entre_guillemets(fin.chemin) + " : " + systeme::raison(errno));
        }
        return std::move(resultat_);
    }

private:
    // One part under the directory on top: entered, or its link's target put ahead.
    bool avancer(const std::string& partie) {
        const niveau& ici = pile_.back();
        const std::string ou = sous(ici.chemin, partie);
        // O_PATH and O_NOFOLLOW: a link is opened itself, so its owner and its target are one link's.
        constexpr int comme_un_lien = O_PATH | O_NOFOLLOW | O_CLOEXEC;
        jeu::descripteur suivant(::openat(ici.d.numero(), partie.c_str(), comme_un_lien));
        if (!suivant.ouvert() && errno == ENOENT && manquant_ == si_manquant::creer) {
            // 0700 whatever the umask allows more: a folder others may write into could be swapped.
            if (::mkdirat(ici.d.numero(), partie.c_str(), 0700) != 0 && errno != EEXIST) {
                return echouer_bool(errno == EACCES || errno == EPERM || errno == EROFS
                                        ? "on ne peut pas écrire dans " + systeme::nom_entre_guillemets(ici.chemin)
                                        : systeme::nom_entre_guillemets(ou) + " : " + systeme::raison(errno));
            }
            // Whatever stands there now, made by this call or put there meanwhile, is judged below.
            suivant = jeu::descripteur(::openat(ici.d.numero(), partie.c_str(), comme_un_lien));
        }
        if (!suivant.ouvert()) {
            if (errno == EACCES || errno == EPERM) {
                return echouer_bool("on ne peut pas entrer dans " + systeme::nom_entre_guillemets(ici.chemin));
            }
            return echouer_bool(systeme::nom_entre_guillemets(ou) + " : " + systeme::raison(errno));
        }
        struct stat etat {};
        if (::fstat(suivant.numero(), &etat) != 0) {
            return echouer_bool(systeme::nom_entre_guillemets(ou) + " : " + systeme::raison(errno));
        }
        if (S_ISLNK(etat.st_mode)) {
            return suivre(suivant, ou);
        }
        if (!S_ISDIR(etat.st_mode)) {
            return echouer_bool(systeme::nom_entre_guillemets(ou) + " n'est pas un dossier");
        }
        if (!juger(pas_du_chemin::sorte::dossier, suivant.numero(), ou, false)) {
            return false;
        }
        pile_.push_back({std::move(suivant), ou});
        return true;
    }

    bool suivre(const jeu::descripteur& lien, const std::string& ou) {
        if (!juger(pas_du_chemin::sorte::lien, lien.numero(), ou, false)) {
            return false;
        }
        if (++liens_ > liens_au_plus) {
            return echouer_bool(systeme::nom_entre_guillemets(ou) + " : " + systeme::raison(ELOOP) + " (plus de " +
                                std::to_string(liens_au_plus) + " à la suite)");
        }
        // The link's own descriptor: read as it was judged.
        const std::optional<std::string> cible = systeme::cible_du_lien(lien.numero(), "");
        if (!cible || cible->empty()) {
            return echouer_bool(systeme::nom_entre_guillemets(ou) + " : " +
                                (cible ? "un lien vide ne mène nulle part" : systeme::raison(errno)));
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
            return echouer_bool(systeme::nom_entre_guillemets(chemin) + " : " + systeme::raison(errno));
        }
        if (std::optional<std::string> refus = juge_(pas)) {
            resultat_.refuse = true;
            return echouer_bool(std::move(*refus));
        }
        return true;
    }

    chemin_parcouru echouer(std::string pourquoi) {
        echouer_bool(std::move(pourquoi));
        return std::move(resultat_);
    }
    bool echouer_bool(std::string pourquoi) {
        resultat_.dossier = jeu::descripteur();
        resultat_.echec = std::move(pourquoi);
        return false;
    }

    const juge_du_chemin& juge_;
    si_manquant manquant_;
    // The directories from the root down to the one the walk stands in.
    std::vector<niveau> pile_;
    std::deque<std::string> a_faire_;
    int liens_ = 0;
    chemin_parcouru resultat_;
};

}  // namespace

chemin_parcouru parcourir(std::string_view chemin, const juge_du_chemin& juge, si_manquant manquant) {
    return marcheur(juge, manquant).parcourir(chemin);
}

}  // namespace tagrol::dossier
