// The folder's services the editor takes from the list library: its preparation, its lock, how a
// text's bytes are read, and which names look meant as a series.
#include "raccord_dossier.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <chrono>
#include <ostream>
#include <thread>

#include "affichage.h"
#include "dossier_series.h"
#include "mise_a_jour.h"
#include "texte.h"

namespace tagrol::editeur {

namespace {

constexpr std::string_view fin_texte = ".txt";
constexpr std::string_view fin_problemes = ".problemes.txt";
constexpr std::string_view nom_du_verrou = ".verrou";

bool finit_par_texte(std::string_view nom) {
    if (nom.size() < fin_texte.size()) {
        return false;
    }
    const std::string_view fin = nom.substr(nom.size() - fin_texte.size());
    for (std::size_t i = 0; i < fin.size(); ++i) {
        if (static_cast<char>(fin[i] | 0x20) != fin_texte[i]) {
            return false;
        }
    }
    return true;
}

bool est_utf8(const std::u16string& texte) {
    for (const char16_t c : texte) {
        if (est_octet_brut(c)) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::string> preparer_dossier(const std::string& dossier) {
    std::string fait;
    for (std::size_t fin = dossier.find('/', 1);; fin = dossier.find('/', fin + 1)) {
        fait = dossier.substr(0, fin);
        if (::mkdir(fait.c_str(), 0700) != 0 && errno != EEXIST) {
            return "impossible de créer " + outil::nom_entre_guillemets(fait) + " : " + outil::raison(errno);
        }
        if (fin == std::string::npos) {
            break;
        }
    }
    // Its problems are the player's to see in the list; the launcher's messages are not needed here.
    std::ostream muet(nullptr);
    outil::mettre_a_jour(dossier, muet, muet);
    return std::nullopt;
}

std::optional<descripteur> prendre_verrou(const std::string& dossier) {
    const std::string chemin = dossier + "/" + std::string(nom_du_verrou);
    descripteur verrou(::open(chemin.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (!verrou.ouvert()) {
        return std::nullopt;
    }
    // Another save or a game's start holds it for a moment only.
    for (int essai = 0; essai < 50; ++essai) {
        if (::flock(verrou.numero(), LOCK_EX | LOCK_NB) == 0) {
            return verrou;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(40));
    }
    return std::nullopt;
}

texte_decode decoder_texte(const std::string& octets) {
    const std::u16string texte = depuis_utf8(octets);
    if (est_utf8(texte)) {
        return {octets, {}};
    }
    return {vers_utf8(depuis_windows_1252(octets)),
            "le fichier n'était pas en UTF-8 : il est lu comme du Windows-1252 (Latin-1) et sera enregistré en "
            "UTF-8"};
}

std::optional<std::string> nom_de_texte_voulu(std::string_view nom) {
    if (!finit_par_texte(nom) || nom.ends_with(fin_problemes)) {
        return std::nullopt;
    }
    std::string_view base = nom;
    while (finit_par_texte(base)) {
        base.remove_suffix(fin_texte.size());
    }
    if (outil::pourquoi_cache(base)) {
        return std::nullopt;
    }
    std::string voulu = std::string(base) + std::string(fin_texte);
    if (voulu == nom) {
        return std::nullopt;
    }
    return voulu;
}

}  // namespace tagrol::editeur
