// A draft: the words of a series not saved yet, and what they were typed over, as a file holds them.
#include "format_brouillon.h"

#include <charconv>

namespace tagrol::edition {

namespace {

// The first line: what the file is, for whoever opens it, and the format's version.
constexpr std::string_view entete = "brouillon du Jeu du tagrol, version 1\n";

// A field of any bytes: its length on a line, then the bytes and a newline.
void ajouter_octets(std::string& sortie, std::string_view cle, std::string_view octets) {
    sortie.append(cle).append(" ").append(std::to_string(octets.size())).append("\n");
    sortie.append(octets).append("\n");
}

// Reads the fields in the order they are written; any mismatch makes the whole draft unreadable.
class lecteur {
public:
    explicit lecteur(std::string_view octets) : reste_(octets) {}

    bool prendre(std::string_view attendu) {
        if (!reste_.starts_with(attendu)) {
            return false;
        }
        reste_.remove_prefix(attendu.size());
        return true;
    }
    // "cle N\n": N.
    template <typename entier>
    std::optional<entier> nombre(std::string_view cle) {
        if (!prendre(cle) || !prendre(" ")) {
            return std::nullopt;
        }
        entier valeur{};
        const auto [fin, erreur] = std::from_chars(reste_.data(), reste_.data() + reste_.size(), valeur);
        if (erreur != std::errc() || fin == reste_.data()) {
            return std::nullopt;
        }
        reste_.remove_prefix(static_cast<std::size_t>(fin - reste_.data()));
        if (!prendre("\n")) {
            return std::nullopt;
        }
        return valeur;
    }
    std::optional<std::string> octets(std::string_view cle) {
        const std::optional<std::size_t> taille = nombre<std::size_t>(cle);
        if (!taille || *taille >= reste_.size() || reste_[*taille] != '\n') {
            return std::nullopt;
        }
        std::string valeur(reste_.substr(0, *taille));
        reste_.remove_prefix(*taille + 1);
        return valeur;
    }
    bool fini() const { return reste_.empty(); }
    bool commence_par(std::string_view debut) const { return reste_.starts_with(debut); }

private:
    std::string_view reste_;
};

}  // namespace

std::string ecrire_brouillon(const brouillon& b) {
    std::string sortie(entete);
    ajouter_octets(sortie, "serie", b.nom);
    sortie.append("nouvelle ").append(b.nouvelle ? "1" : "0").append("\n");
    sortie.append("base ").append(b.base ? "1 " + std::to_string(*b.base) : std::string("0")).append("\n");
    sortie.append("quand ").append(std::to_string(b.quand)).append("\n");
    if (!b.commun.empty()) {
        ajouter_octets(sortie, "commun", b.commun);
    }
    ajouter_octets(sortie, "texte", b.texte);
    return sortie;
}

std::optional<brouillon> lire_brouillon(std::string_view octets) {
    lecteur l(octets);
    brouillon b;
    if (!l.prendre(entete)) {
        return std::nullopt;
    }
    std::optional<std::string> nom = l.octets("serie");
    const std::optional<int> nouvelle = l.nombre<int>("nouvelle");
    if (!nom || !nouvelle || (*nouvelle != 0 && *nouvelle != 1) || !l.prendre("base ")) {
        return std::nullopt;
    }
    b.nom = std::move(*nom);
    b.nouvelle = *nouvelle == 1;
    if (l.prendre("1")) {
        const std::optional<std::uint64_t> base = l.nombre<std::uint64_t>("");
        if (!base) {
            return std::nullopt;
        }
        b.base = *base;
    } else if (!l.prendre("0\n")) {
        return std::nullopt;
    }
    const std::optional<std::int64_t> quand = l.nombre<std::int64_t>("quand");
    if (l.commence_par("commun ")) {
        std::optional<std::string> commun = l.octets("commun");
        if (!commun || commun->empty()) {
            return std::nullopt;
        }
        b.commun = std::move(*commun);
    }
    std::optional<std::string> texte = l.octets("texte");
    if (!quand || !texte || !l.fini()) {
        return std::nullopt;
    }
    b.quand = *quand;
    b.texte = std::move(*texte);
    return b;
}

}  // namespace tagrol::edition
