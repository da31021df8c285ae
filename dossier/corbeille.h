// The player's trash, laid out as the desktops lay theirs, taken only when it is hers alone and
// then held by descriptors.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "descripteur.h"
#include "dossier.h"

namespace tagrol::dossier {

// A Path= of a .trashinfo: each byte but A-Z, a-z, 0-9, "-._~" and "/" as %XX, as in a file URI.
std::string chemin_pour_la_corbeille(std::string_view chemin);
// Back again; nothing for an escape that is no pair of hexadecimal digits.
std::optional<std::string> chemin_de_la_corbeille(std::string_view ecrit);
// The local time of t as a .trashinfo's DeletionDate: 2027-01-04T20:47:23.
std::string date_pour_la_corbeille(std::time_t t);
// And back; nothing for a date not written so.
std::optional<std::time_t> date_de_la_corbeille(const std::string& date);

// XDG_DATA_HOME when it is an absolute path, else HOME/.local/share; either may be null.
std::optional<std::string> dossier_des_donnees(const char* xdg_data_home, const char* home);

class corbeille {
public:
    struct ouverture;
    // The trash that takes the files of d. On the mount of donnees, its Trash; else, at the top
    // of d's own mount, .Trash/UID under a .Trash that root owns and that is sticky, or
    // .Trash-UID. Every directory of it is made 0700 where missing, and taken only when it is
    // no link, the player's, and open to nobody else's writing; others' reading is taken away.
    static ouverture pour(const dossier_ouvert& d, const std::string& donnees);
    // donnees from this process's environment.
    static ouverture pour(const dossier_ouvert& d);
    // The one at the top of d's mount, for a folder the home trash turned out not to reach.
    static ouverture au_sommet(const dossier_ouvert& d);

    // For messages only.
    const std::string& chemin() const { return chemin_; }
    bool au_sommet() const { return au_sommet_; }

    // nom of d into files/, once its .trashinfo is on disk (made with O_EXCL, so no other
    // trashing can take the same entry): the entry's name, or nothing with errno set, and
    // then no .trashinfo is left behind.
    std::optional<std::string> jeter(const dossier_ouvert& d, std::string_view nom) const;
    // The entry back as nom in d, never over a name d holds; its .trashinfo stays until
    // oublier. false with errno set.
    bool sortir(const dossier_ouvert& d, const std::string& entree, std::string_view nom) const;
    // The other way, into the same entry, for a putting back that must be undone.
    bool rentrer(const dossier_ouvert& d, std::string_view nom, const std::string& entree) const;
    // The entry's .trashinfo goes.
    void oublier(const std::string& entree) const;

    struct element {
        // The name it had in d.
        std::string nom;
        std::string entree;
        // DeletionDate as written.
        std::string date;
        // When its .trashinfo was written, in nanoseconds: orders deletes within one second.
        long long ecrit_le = 0;
    };
    // What the trash holds that came from d itself, with its .trashinfo.
    std::vector<element> venus_de_la() const;
    // Whether the entry came from nom in d.
    bool vient_de(const std::string& entree, std::string_view nom) const;
    // The .trashinfo files that say they came from nom in d and have no file: what a trashing
    // cut short leaves.
    void retirer_les_infos_seules(std::string_view nom) const;

private:
    corbeille(jeu::descripteur fichiers, jeu::descripteur infos, std::string chemin, bool sommet,
              std::vector<std::string> prefixes)
        : fichiers_(std::move(fichiers)),
          infos_(std::move(infos)),
          chemin_(std::move(chemin)),
          au_sommet_(sommet),
          prefixes_(std::move(prefixes)) {}
    static ouverture dans(int parent, const std::string& nom, const std::string& montre, bool sommet,
                          std::vector<std::string> prefixes);

    struct info_lue {
        std::string entree;
        std::string origine;
        std::string date;
        long long ecrit_le = 0;
    };
    std::vector<info_lue> infos() const;
    bool a_un_fichier(const std::string& entree) const;
    // The name in d an origin stands for; nothing when it is not directly in d.
    std::optional<std::string> nom_dans_la(const std::string& origine) const;

    jeu::descripteur fichiers_;
    jeu::descripteur infos_;
    std::string chemin_;
    bool au_sommet_ = false;
    // What a Path= of a file of d starts with: the first is the one written.
    std::vector<std::string> prefixes_;
};

struct corbeille::ouverture {
    std::optional<corbeille> ouverte;
    // Why no trash is safe, in French, naming the directory at fault.
    std::string echec;
};

}  // namespace tagrol::dossier
