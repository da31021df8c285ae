// Words files of the series folder made into series: what the launcher asks for at each start.
#include "mise_a_jour.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <vector>

#include "affichage.h"
#include "disque.h"
#include "dossier_series.h"
#include "ecriture.h"
#include "fabrication.h"

namespace tagrol::outil {

namespace {

constexpr std::string_view fin_texte = ".txt";
constexpr std::string_view fin_problemes = ".problemes.txt";
// A text of a megabyte can hold half a million bad lines; the file shows enough to start with.
constexpr long problemes_ecrits = 1000;

bool plus_ancien(const timespec& a, const timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

// Why a name is no regular file; the text of a link, a FIFO or a directory is never opened.
std::string pas_ordinaire(const struct stat& etat) {
    if (S_ISLNK(etat.st_mode)) {
        return "c'est un lien symbolique, qui n'est pas suivi";
    }
    if (S_ISDIR(etat.st_mode)) {
        return raison(EISDIR);
    }
    return "ce n'est pas un fichier ordinaire";
}

class mise_a_jour {
public:
    mise_a_jour(const std::string& dossier, std::ostream& sortie, std::ostream& erreurs)
        : dossier_(dossier), sortie_(sortie), erreurs_(erreurs) {}

    void traiter(const std::string& nom_texte, const std::string& nom) {
        const std::string texte = chemin(nom_texte);
        const std::string serie = chemin(nom);
        struct stat etat_texte {};
        if (::lstat(texte.c_str(), &etat_texte) != 0) {
            return;
        }
        if (!S_ISREG(etat_texte.st_mode)) {
            signaler(nom_texte, nom, {nom_montre(nom_texte) + " : " + pas_ordinaire(etat_texte)});
            return;
        }
        if (static_cast<std::uint64_t>(etat_texte.st_size) > taille_texte_maximale) {
            signaler(nom_texte, nom, {nom_montre(nom_texte) + " : plus de 1 Mio, trop pour un fichier de mots"});
            return;
        }

        bool remplacer = false;
        struct stat etat_serie {};
        if (::lstat(serie.c_str(), &etat_serie) != 0) {
            if (errno != ENOENT) {
                signaler(nom_texte, nom, {nom_entre_guillemets(nom) + " : " + raison(errno)});
                return;
            }
        } else if (S_ISLNK(etat_serie.st_mode)) {
            const std::optional<std::string> cible = cible_du_lien(serie);
            if (!cible || !lien_du_lanceur(*cible, nom)) {
                signaler(nom_texte, nom,
                         {nom_entre_guillemets(nom) +
                          " est un lien qui n'est pas celui du lanceur : il n'est pas remplacé"});
                return;
            }
            remplacer = true;
        } else if (!S_ISREG(etat_serie.st_mode)) {
            signaler(
                nom_texte, nom,
                {nom_entre_guillemets(nom) + " : " + pas_ordinaire(etat_serie) + " : la série n'est pas remplacée"});
            return;
        } else if (plus_ancien(etat_serie.st_mtim, etat_texte.st_mtim)) {
            remplacer = true;
        } else {
            // Made since the text last changed: nothing to do.
            return;
        }
        faire(nom_texte, nom, remplacer);
    }

    bool tout_va_bien() const { return tout_va_bien_; }

private:
    std::string chemin(const std::string& nom) const { return dossier_ + "/" + nom; }
    static std::string nom_problemes(const std::string& nom) {
        // Appended rather than added: GCC 12 warns falsely (-Wrestrict) on the sum at -O2.
        std::string problemes = nom;
        problemes.append(fin_problemes);
        return problemes;
    }

    void faire(const std::string& nom_texte, const std::string& nom, bool remplacer) {
        // Opened without following a link, and without waiting on a FIFO put there meanwhile.
        const int descripteur =
            ::open(chemin(nom_texte).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
        if (descripteur < 0) {
            signaler(nom_texte, nom, {nom_montre(nom_texte) + " : " + raison(errno)});
            return;
        }
        struct stat etat {};
        texte_lu lu;
        if (::fstat(descripteur, &etat) != 0 || !S_ISREG(etat.st_mode)) {
            lu.echec = "ce n'est pas un fichier ordinaire";
        } else {
            lu = lire_texte(descripteur);
        }
        ::close(descripteur);
        if (!lu.echec.empty()) {
            signaler(nom_texte, nom, {nom_montre(nom_texte) + " : " + lu.echec});
            return;
        }

        const fabrication faite = fabriquer(lu.octets, true, problemes_ecrits);
        if (faite.nombre_problemes > 0) {
            std::vector<std::string> lignes;
            for (const probleme& p : faite.problemes) {
                lignes.push_back(situer(nom_montre(nom_texte), p));
            }
            if (faite.nombre_problemes > problemes_ecrits) {
                lignes.push_back(autres_problemes(faite.nombre_problemes - problemes_ecrits));
            }
            signaler(nom_texte, nom, lignes);
            return;
        }
        const ecriture ecrite =
            ecrire_liste(chemin(nom), faite.contenu, remplacer ? si_existante::remplacer : si_existante::refuser);
        if (ecrite.echec) {
            signaler(nom_texte, nom, {"impossible d'écrire " + nom_entre_guillemets(nom) + " : " + *ecrite.echec});
            return;
        }
        sortie_ << nom_entre_guillemets(nom) << " faite de " << nom_entre_guillemets(nom_texte) << " : "
                << compter(faite.nombre_mots, "mot", "mots") << "\n";
        // The problems are gone with the text's fix; a directory of that name is not ours to remove.
        const std::string problemes = chemin(nom_problemes(nom));
        struct stat etat_problemes {};
        if (::lstat(problemes.c_str(), &etat_problemes) == 0 && !S_ISDIR(etat_problemes.st_mode)) {
            ::unlink(problemes.c_str());
        }
    }

    // Writes the problem file whole, never through a link, and says the first problem.
    void signaler(const std::string& nom_texte, const std::string& nom, const std::vector<std::string>& lignes) {
        tout_va_bien_ = false;
        std::string contenu =
            nom_entre_guillemets(nom_texte) + " n'est pas devenu la série " + nom_entre_guillemets(nom) + " :\n";
        for (const std::string& ligne : lignes) {
            contenu += ligne + "\n";
        }
        contenu += "Une fois " + nom_entre_guillemets(nom_texte) +
                   " corrigé, la série sera faite au prochain démarrage du jeu.\n";
        const std::string problemes = nom_problemes(nom);
        erreurs_ << "tagrol-liste : la série " << nom_entre_guillemets(nom) << " n'est pas faite : " << lignes.front();
        if (const ecriture ecrite = ecrire_liste(chemin(problemes), contenu, si_existante::remplacer); ecrite.echec) {
            erreurs_ << " (et " << nom_entre_guillemets(problemes) << " ne peut pas être écrit : " << *ecrite.echec
                     << ")\n";
        } else {
            erreurs_ << " (tout est dans " << nom_entre_guillemets(problemes) << ")\n";
        }
    }

    const std::string& dossier_;
    std::ostream& sortie_;
    std::ostream& erreurs_;
    bool tout_va_bien_ = true;
};

}  // namespace

bool lien_du_lanceur(std::string_view cible, std::string_view nom) {
    const std::string fin = "/lib/games/jeu-du-tagrol/" + std::string(nom);
    return cible.ends_with(fin);
}

bool mettre_a_jour(const std::string& dossier, std::ostream& sortie, std::ostream& erreurs) {
    DIR* flux = ::opendir(dossier.c_str());
    if (flux == nullptr) {
        erreurs << "tagrol-liste : impossible de lire le dossier " << nom_entre_guillemets(dossier) << " : "
                << raison(errno) << "\n";
        return false;
    }
    // The names first, in order, so the reports read the same at every start.
    std::vector<std::string> textes;
    while (const dirent* entree = ::readdir(flux)) {
        const std::string_view nom(entree->d_name);
        if (nom.ends_with(fin_texte) && !nom.ends_with(fin_problemes)) {
            textes.emplace_back(nom);
        }
    }
    ::closedir(flux);
    std::sort(textes.begin(), textes.end());

    mise_a_jour m(dossier, sortie, erreurs);
    for (const std::string& nom_texte : textes) {
        // A name the chooser would not list is not a series to make.
        const nom_serie nom = nom_depuis_texte(nom_texte);
        if (nom.refus.empty()) {
            m.traiter(nom_texte, nom.nom);
        }
    }
    return m.tout_va_bien();
}

}  // namespace tagrol::outil
