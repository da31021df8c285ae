// The series folder's record: what each series was made from, and which shipped and common series were linked.
#include "registre.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <system_error>
#include <vector>

#include "citation.h"
#include "ecriture.h"

namespace tagrol::dossier {

namespace {

// The first line: a record of another version is read as none. Version 1 had no checksum.
constexpr std::string_view en_tete = "tagrol-registre 2\n";
constexpr std::string_view en_tete_sans_somme = "tagrol-registre 1\n";
// The last line: the digest of every byte before it, so a record cut or changed is told apart.
constexpr std::string_view debut_somme = "somme ";
constexpr std::size_t chiffres_somme = 16;
constexpr std::string_view ligne_livrees_perdues = "livrees-perdues";

// A name as one word of a line: spaces, controls and % written as %XX.
std::string coder(std::string_view nom) {
    std::string code;
    for (const char c : nom) {
        const auto octet = static_cast<unsigned char>(c);
        if (octet <= 0x20 || octet == '%' || octet == 0x7F) {
            char echappe[4];
            std::snprintf(echappe, sizeof echappe, "%%%02X", octet);
            code += echappe;
        } else {
            code += c;
        }
    }
    return code;
}

std::optional<std::string> decoder(std::string_view code) {
    std::string nom;
    nom.reserve(code.size());
    // What lies between two escapes goes in whole.
    for (std::size_t pour_cent = code.find('%'); pour_cent != std::string_view::npos; pour_cent = code.find('%')) {
        nom.append(code.substr(0, pour_cent));
        unsigned octet = 0;
        const char* chiffres = code.data() + pour_cent + 1;
        if (pour_cent + 2 >= code.size() || std::from_chars(chiffres, chiffres + 2, octet, 16).ptr != chiffres + 2) {
            return std::nullopt;
        }
        nom += static_cast<char>(octet);
        code.remove_prefix(pour_cent + 3);
    }
    nom.append(code);
    return nom;
}

// A line's words; a line of more than a record line holds is cut, and then refused by its size.
struct mots_de_ligne {
    std::array<std::string_view, 17> mots;
    std::size_t nombre = 0;

    std::size_t size() const { return nombre; }
    std::string_view operator[](std::size_t i) const { return mots.at(i); }
};

mots_de_ligne mots(std::string_view ligne) {
    mots_de_ligne tous;
    while (!ligne.empty() && tous.nombre < tous.mots.size()) {
        const std::size_t espace = ligne.find(' ');
        tous.mots[tous.nombre++] = ligne.substr(0, espace);
        if (espace == std::string_view::npos) {
            break;
        }
        ligne.remove_prefix(espace + 1);
    }
    return tous;
}

template <typename nombre>
bool lire_nombre(std::string_view mot, nombre& valeur, int base = 10) {
    const auto fin = mot.data() + mot.size();
    // Too large for its field is no number the tool wrote: from_chars then leaves it unchanged.
    const std::from_chars_result lu = std::from_chars(mot.data(), fin, valeur, base);
    return !mot.empty() && lu.ec == std::errc() && lu.ptr == fin;
}

template <typename nombre>
void ajouter_nombre(std::string& texte, nombre valeur, int base = 10) {
    char chiffres[24];
    texte.append(chiffres, std::to_chars(chiffres, chiffres + sizeof chiffres, valeur, base).ptr);
}

void ajouter_etat(std::string& texte, const etat_connu& i) {
    for (const std::uint64_t valeur : {i.appareil, i.inode}) {
        texte += ' ';
        ajouter_nombre(texte, valeur);
    }
    for (const std::int64_t valeur : {i.taille, i.changement_s, i.changement_ns}) {
        texte += ' ';
        ajouter_nombre(texte, valeur);
    }
}

bool lire_etat(const mots_de_ligne& m, std::size_t debut, etat_connu& i) {
    return m.size() >= debut + 5 && lire_nombre(m[debut], i.appareil) && lire_nombre(m[debut + 1], i.inode) &&
           lire_nombre(m[debut + 2], i.taille) && lire_nombre(m[debut + 3], i.changement_s) &&
           lire_nombre(m[debut + 4], i.changement_ns);
}

constexpr char lettre_d_issue(suivi::issue i) {
    switch (i) {
        case suivi::issue::serie:
            return 'S';
        case suivi::issue::problemes:
            return 'P';
        case suivi::issue::serie_a_soi:
            return 'A';
    }
    return 'S';
}

}  // namespace

etat_connu etat_connu::de(const struct stat& etat) {
    return {static_cast<std::uint64_t>(etat.st_dev), static_cast<std::uint64_t>(etat.st_ino),
            static_cast<std::int64_t>(etat.st_size), static_cast<std::int64_t>(etat.st_ctim.tv_sec),
            static_cast<std::int64_t>(etat.st_ctim.tv_nsec)};
}

timespec debut_de_course() {
    // The kernel stamps files from its coarse clock: a file changed after this moment is never
    // stamped before it, which the fine clock, ahead by up to a tick, would not promise.
    timespec maintenant{};
    ::clock_gettime(CLOCK_REALTIME_COARSE, &maintenant);
    return maintenant;
}

std::uint64_t empreinte(std::string_view texte) {
    std::uint64_t h = 14695981039346656037ULL;
    for (const char c : texte) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

std::optional<registre> registre::depuis_texte(std::string_view texte) {
    registre r;
    if (texte.starts_with(en_tete)) {
        const std::size_t fin_avant = texte.size() >= 2 ? texte.rfind('\n', texte.size() - 2) : std::string_view::npos;
        if (!texte.ends_with('\n') || fin_avant == std::string_view::npos || fin_avant + 1 < en_tete.size()) {
            return std::nullopt;
        }
        const std::string_view somme = texte.substr(fin_avant + 1, texte.size() - fin_avant - 2);
        std::uint64_t attendue = 0;
        if (!somme.starts_with(debut_somme) || somme.size() != debut_somme.size() + chiffres_somme ||
            !lire_nombre(somme.substr(debut_somme.size()), attendue, 16) ||
            attendue != empreinte(texte.substr(0, fin_avant + 1))) {
            return std::nullopt;
        }
        texte = texte.substr(en_tete.size(), fin_avant + 1 - en_tete.size());
    } else if (texte.starts_with(en_tete_sans_somme)) {
        texte.remove_prefix(en_tete_sans_somme.size());
    } else {
        return std::nullopt;
    }
    // A line of a text's runs to a hundred bytes or so: room enough, made once.
    r.suivis_.reserve(texte.size() / 64);
    while (!texte.empty()) {
        const std::size_t fin = texte.find('\n');
        if (fin == std::string_view::npos) {
            // Cut short: not written whole by this tool.
            return std::nullopt;
        }
        const std::string_view ligne = texte.substr(0, fin);
        const mots_de_ligne m = mots(ligne);
        texte.remove_prefix(fin + 1);
        if (ligne == ligne_livrees_perdues) {
            r.livrees_perdues_ = true;
            continue;
        }
        // No file has an empty name: a line that gives one is not the tool's.
        const std::optional<std::string> nom = m.size() >= 2 && !m[1].empty() ? decoder(m[1]) : std::nullopt;
        if (nom && m.size() == 2 && m[0] == "l") {
            r.livrees_.insert(*nom);
            continue;
        }
        if (nom && m.size() == 2 && m[0] == "c") {
            r.communes_.insert(*nom);
            continue;
        }
        if (m.size() == 2 && m[0] == "n" && lire_nombre(m[1], r.communs_notifies_, 16)) {
            continue;
        }
        // s NAME, the source's identity, the issue, trusted, whether an output, its identity, the digest.
        suivi s;
        etat_connu sortie;
        if (!nom || m.size() != 16 || m[0] != "s" || !lire_etat(m, 2, s.source) || m[7].size() != 1 ||
            (m[8] != "0" && m[8] != "1") || (m[9] != "0" && m[9] != "1") || !lire_etat(m, 10, sortie) ||
            !lire_nombre(m[15], s.empreinte, 16)) {
            return std::nullopt;
        }
        switch (m[7][0]) {
            case 'S':
                s.resultat = suivi::issue::serie;
                break;
            case 'P':
                s.resultat = suivi::issue::problemes;
                break;
            case 'A':
                s.resultat = suivi::issue::serie_a_soi;
                break;
            default:
                return std::nullopt;
        }
        s.fiable = m[8] == "1";
        if (m[9] == "1") {
            s.sortie = sortie;
        }
        r.suivis_.emplace(std::move(*nom), entree{s, false});
    }
    return r;
}

std::string registre::en_texte() const {
    std::string texte(en_tete);
    // First: what a cut record should lose last.
    for (const std::string& nom : livrees_) {
        texte += "l " + coder(nom) + "\n";
    }
    for (const std::string& nom : communes_) {
        texte += "c " + coder(nom) + "\n";
    }
    if (communs_notifies_ != 0) {
        texte += "n ";
        ajouter_nombre(texte, communs_notifies_, 16);
        texte += '\n';
    }
    if (livrees_perdues_) {
        texte += std::string(ligne_livrees_perdues) + "\n";
    }
    std::vector<const std::pair<const std::string, entree>*> par_nom;
    par_nom.reserve(suivis_.size());
    for (const auto& paire : suivis_) {
        par_nom.push_back(&paire);
    }
    std::sort(par_nom.begin(), par_nom.end(), [](const auto* a, const auto* b) { return a->first < b->first; });
    for (const auto* paire : par_nom) {
        const suivi& s = paire->second.s;
        texte += "s ";
        texte += coder(paire->first);
        ajouter_etat(texte, s.source);
        texte += ' ';
        texte += lettre_d_issue(s.resultat);
        texte += s.fiable ? " 1" : " 0";
        texte += s.sortie ? " 1" : " 0";
        ajouter_etat(texte, s.sortie.value_or(etat_connu{}));
        texte += ' ';
        ajouter_nombre(texte, s.empreinte, 16);
        texte += '\n';
    }
    char somme[chiffres_somme + 1];
    std::snprintf(somme, sizeof somme, "%016llx", static_cast<unsigned long long>(empreinte(texte)));
    texte += std::string(debut_somme) + somme + "\n";
    return texte;
}

registre registre::charger(const dossier_ouvert& d) {
    const bool present = d.etat(nom_du_registre).has_value();
    const dossier_ouvert::fichier_lu lu =
        present ? d.lire_au_plus(nom_du_registre, taille_du_registre_maximale) : dossier_ouvert::fichier_lu{};
    if (present && lu.lu.echec.empty()) {
        if (std::optional<registre> courant = depuis_texte(lu.lu.octets)) {
            courant->sain_sur_le_disque_ = true;
            return std::move(*courant);
        }
    }
    const dossier_ouvert::fichier_lu avant = d.lire_au_plus(nom_du_registre_precedent, taille_du_registre_maximale);
    std::optional<registre> precedent = avant.lu.echec.empty() ? depuis_texte(avant.lu.octets) : std::nullopt;
    registre r = precedent ? std::move(*precedent) : registre();
    if (!present) {
        // A new folder, or a record removed on purpose: nothing to tell.
        r.change_ = precedent.has_value();
        return r;
    }
    // The shipped and common series' lines come first: those a damaged record still holds whole
    // are kept, in case the previous version predates them.
    for (std::string_view reste = lu.lu.octets; !reste.empty();) {
        const std::size_t fin = reste.find('\n');
        if (fin == std::string_view::npos) {
            break;
        }
        const mots_de_ligne m = mots(reste.substr(0, fin));
        if (m.size() == 2 && (m[0] == "l" || m[0] == "c")) {
            if (const std::optional<std::string> nom = decoder(m[1])) {
                (m[0] == "l" ? r.livrees_ : r.communes_).insert(*nom);
            }
        }
        reste.remove_prefix(fin + 1);
    }
    const std::string montre =
        "le registre du dossier des séries (" + systeme::nom_entre_guillemets(nom_du_registre) + ") était abîmé";
    if (precedent) {
        r.dommage_ = montre + " : sa version précédente le remplace";
    } else {
        r.livrees_perdues_ = true;
        r.dommage_ = montre +
                     ", sans version précédente saine : aucune série livrée absente n'est remise, puisque vous "
                     "pouvez l'avoir retirée (tagrol-liste remettre NOM en remet une)";
    }
    // Written again at once, so the damage is told once.
    r.change_ = true;
    r.livrees_changees_ = true;
    return r;
}

bool registre::enregistrer(const dossier_ouvert& d) {
    if (!change_) {
        return true;
    }
    if (sain_sur_le_disque_) {
        // The sound record this one replaces is kept, for a damage to fall back on; under its own
        // name, shared rather than copied.
        d.retirer(nom_du_registre_precedent);
        d.lier_en_dur(nom_du_registre, nom_du_registre_precedent);
    }
    // What the texts made is worth no sync, since losing it costs a reading; which shipped series
    // the player removed is worth one.
    const ecriture ecrite = ecrire_liste(d, nom_du_registre, en_texte(), si_existante::remplacer,
                                         livrees_changees_ ? synchronisation::apres_chaque : synchronisation::aucune);
    if (ecrite.echec) {
        return false;
    }
    change_ = false;
    livrees_changees_ = false;
    sain_sur_le_disque_ = true;
    return true;
}

const suivi* registre::trouver(std::string_view nom) const {
    const auto trouve = suivis_.find(nom);
    return trouve == suivis_.end() ? nullptr : &trouve->second.s;
}

const suivi* registre::a_jour(std::string_view nom, const etat_connu& source) const {
    const suivi* s = trouver(nom);
    return s != nullptr && s->fiable && s->source == source ? s : nullptr;
}

void registre::noter(const std::string& nom, suivi s) {
    const auto [place, nouveau] = suivis_.try_emplace(nom, entree{s, true});
    if (!nouveau && !(place->second.s == s)) {
        place->second.s = s;
        change_ = true;
    }
    place->second.notee = true;
    change_ = change_ || nouveau;
}

void registre::garder_seulement_les_noms_notes() {
    if (std::erase_if(suivis_, [](const auto& paire) { return !paire.second.notee; }) > 0) {
        change_ = true;
    }
}

bool registre::livree_connue(std::string_view nom) const { return livrees_perdues_ || livrees_.contains(nom); }

void registre::connaitre_livree(const std::string& nom) {
    if (livrees_.insert(nom).second) {
        change_ = true;
        livrees_changees_ = true;
    }
}

void registre::livrees_retrouvees() {
    if (livrees_perdues_) {
        livrees_perdues_ = false;
        change_ = true;
        livrees_changees_ = true;
    }
}

bool registre::commune_connue(std::string_view nom) const { return communes_.contains(nom); }

void registre::connaitre_commune(const std::string& nom) { change_ = communes_.insert(nom).second || change_; }

void registre::oublier_commune(std::string_view nom) {
    if (const auto trouve = communes_.find(nom); trouve != communes_.end()) {
        communes_.erase(trouve);
        change_ = true;
    }
}

void registre::noter_communs_notifies(std::uint64_t empreinte) {
    change_ = change_ || empreinte != communs_notifies_;
    communs_notifies_ = empreinte;
}

}  // namespace tagrol::dossier
