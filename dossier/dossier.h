// A directory held by one descriptor: every operation in it is made relative to that descriptor.
#pragma once

#include <dirent.h>
#include <sys/stat.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "descripteur.h"
#include "disque.h"

namespace tagrol::dossier {

// Once opened, replacing the directory or any part of its path by a link redirects no read,
// write, removal or mode change: the path is looked at once, when it is opened.
class dossier_ouvert {
public:
    // An existing directory, the links on its path followed as they stand now; errno on failure.
    static std::optional<dossier_ouvert> ouvrir(const std::string& chemin);
    // The directory that holds a file's path ("." for a bare name); errno on failure.
    static std::optional<dossier_ouvert> ouvrir_parent(const std::string& chemin_fichier);

    struct ouverture;
    // The series folder at an absolute path, made first with its missing parents, each 0700:
    // walked from / by descriptors, and used only when the path is this process's user's or
    // root's alone (ouvrir_chemin_du_joueur in chemin_du_joueur.h).
    static ouverture ouvrir_ou_creer(const std::string& chemin);
    // A directory the caller opened for reading by a walk of its own; chemin names it in messages.
    static dossier_ouvert prendre(jeu::descripteur d, std::string chemin) {
        return dossier_ouvert(std::move(d), std::move(chemin));
    }

    int numero() const { return descripteur_.numero(); }
    // As given, for messages: nothing is ever opened through it again.
    const std::string& chemin() const { return chemin_; }

    struct entree {
        std::string nom;
        // DT_* as the directory gave it; DT_UNKNOWN on file systems that give none.
        unsigned char type;
        // d_ino: the entry's own, a link's for a link.
        ino_t inode = 0;
    };
    // Every name but . and .., in the directory's own order; nothing when it cannot be read.
    std::optional<std::vector<entree>> entrees() const;

    // lstat of a name in the directory; errno when nothing.
    std::optional<struct stat> etat(std::string_view nom) const;
    // A regular file's bytes, within taille_texte_maximale, never through a link nor waiting on
    // a FIFO; the file's state when it was opened, so a change while reading shows next time.
    struct fichier_lu {
        systeme::texte_lu lu;
        struct stat etat {};
    };
    fichier_lu lire(std::string_view nom) const;
    // At most n first bytes of a regular file, the same way.
    fichier_lu lire_debut(std::string_view nom, std::size_t n) const;
    // At most n first bytes of a regular file as the game reads a series: a link followed, as the
    // shipped series are, and still never waiting on a FIFO.
    fichier_lu lire_debut_en_suivant(std::string_view nom, std::size_t n) const;
    // A regular file of the tool's own, whole, within another bound, the same way.
    fichier_lu lire_au_plus(std::string_view nom, std::size_t maximum) const;
    // What a link in the directory holds; nothing when it is none.
    std::optional<std::string> cible_du_lien(std::string_view nom) const;
    // Whether the name, followed, leads anywhere now.
    bool mene_quelque_part(std::string_view nom) const;

    // unlinkat, symlinkat, linkat, and renameat2 that never takes an existing name: false with
    // errno set.
    bool retirer(std::string_view nom) const;
    bool lier(std::string_view cible, std::string_view nom) const;
    bool lier_en_dur(std::string_view de, std::string_view vers) const;
    bool renommer_sans_remplacer(std::string_view de, std::string_view vers) const;

    // Hurries the directory's new names to the disk.
    void synchroniser() const;

private:
    dossier_ouvert(jeu::descripteur d, std::string chemin) : descripteur_(std::move(d)), chemin_(std::move(chemin)) {}
    // n first bytes, the whole file within maximum when n is at least that; suivi: O_NOFOLLOW, or 0
    // to follow a link.
    fichier_lu lire_par(int suivi, std::string_view nom, std::size_t n, std::size_t maximum) const;

    jeu::descripteur descripteur_;
    std::string chemin_;
};

struct dossier_ouvert::ouverture {
    std::optional<dossier_ouvert> ouvert;
    // Why it could not be made or opened, in French, naming the part of the path at fault.
    std::string echec;
    // Refused because someone else could change what the path leads to: nothing was touched.
    bool pas_sur = false;
};

// What the player is told when the series folder at chemin was not opened: unsafe or unusable.
std::string dossier_des_series_refuse(const std::string& chemin, const dossier_ouvert::ouverture& ouverture);

}  // namespace tagrol::dossier
