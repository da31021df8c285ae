// What a name in the series folder is for: a words text, a problem file, a series, or a name
// that looks meant as a series but cannot become one.
#include "noms_du_dossier.h"

#include <algorithm>

#include "affichage_liste.h"
#include "encodage.h"
#include "fichier_liste.h"
#include "lecture.h"
#include "nom_de_serie.h"
#include "texte.h"

namespace tagrol::dossier {

namespace {

// Sorts folder names by their endings alone, and judges file contents from bytes the caller has
// read; nothing here opens a file. A name goes through classer, whose tests run from the most
// particular ending to the bare name, and a doubtful one then also gets the name a rename would
// mend it to. The content tests are separate: one looks at the start of a file for words written
// as text, the other checks a whole file against the record format. The suffix comparison here
// lowers only the name's letters, so the ending passed to it must be in lower case.
bool finit_par_sans_casse(std::string_view nom, std::string_view fin) {
    return nom.size() >= fin.size() &&
           std::equal(fin.begin(), fin.end(), nom.end() - static_cast<std::ptrdiff_t>(fin.size()),
                      [](char a, char b) { return a == (b >= 'A' && b <= 'Z' ? b - 'A' + 'a' : b); });
}

nom_du_dossier douteux(std::string serie, std::string conseil) {
    return {nom_du_dossier::sorte::douteux, std::move(serie), std::move(conseil), {}};
}

// What is wrong with a series name the chooser would not list, and what to do.
std::string conseil_pour(systeme::defaut_de_nom cache, std::string_view nom) {
    switch (cache) {
        case systeme::defaut_de_nom::vide:
            return "un texte a besoin d'un nom avant son .txt, celui de sa série : renommez-le, par exemple "
                   "« animaux.txt »";
        case systeme::defaut_de_nom::point:
            return systeme::defaut_dit(cache, systeme::porteur_du_defaut::serie_a_venir) +
                   ", et Changer de série ne la proposerait pas : renommez-le sans point avant le .txt final";
        case systeme::defaut_de_nom::pas_utf8:
            return systeme::defaut_dit(cache, systeme::porteur_du_defaut::ce_fichier) +
                   ", et Changer de série ne le proposerait pas : renommez-le " + systeme::nom_entre_guillemets(nom) +
                   " avec les mêmes lettres, enregistré depuis un logiciel récent";
        case systeme::defaut_de_nom::marque_d_ordre:
            return systeme::defaut_dit(cache, systeme::porteur_du_defaut::ce_fichier) +
                   ", et Changer de série ne le proposerait pas : renommez-le sans elle";
    }
    return {};
}

// Strips every final .txt and puts back a single lower-case one: "mots.txt.TXT" gives "mots.txt".
// Empty when there was no such ending, or when what remains is no series name.
std::string nom_de_texte_voulu(std::string_view nom) {
    const std::string_view base = sans_les_fins_texte(nom);
    if (base.size() == nom.size() || !systeme::est_un_nom_de_serie(base)) {
        return {};
    }
    return nom_du_texte(base);
}

nom_du_dossier classer(std::string_view nom) {
    // Tested before the hidden names, which would otherwise take it for its leading dot and give
    // the player no advice.
    if (nom == fin_texte) {
        return douteux({}, conseil_pour(systeme::defaut_de_nom::vide, nom));
    }
    // Hidden names are the player's business, or the tool's own.
    if (nom.starts_with('.')) {
        return {};
    }
    // Must come before the .txt test, since this ending also finishes in .txt:
    // "animaux.problemes.txt" belongs to the series "animaux" and is not the text of
    // "animaux.problemes".
    if (nom.ends_with(fin_problemes)) {
        return {
            nom_du_dossier::sorte::problemes, std::string(nom.substr(0, nom.size() - fin_problemes.size())), {}, {}};
    }
    if (finit_par_sans_casse(nom, fin_texte)) {
        const std::string_view base = nom.substr(0, nom.size() - fin_texte.size());
        const std::optional<systeme::defaut_de_nom> cache = systeme::defaut_du_nom(base);
        // Most names are good texts: what a doubtful one is shown as is made for it alone.
        if (nom.ends_with(fin_texte) && !cache) {
            return {nom_du_dossier::sorte::texte, std::string(base), {}, {}};
        }
        const std::string montree = systeme::nom_montre(base);
        if (!nom.ends_with(fin_texte)) {
            return douteux(montree, "son .txt final doit être en minuscules : renommez-le " +
                                        systeme::nom_entre_guillemets(nom_du_texte(base)));
        }
        // For "mots.txt.txt" the base is "mots.txt", already the name to advise.
        if (finit_par_sans_casse(base, fin_texte)) {
            return douteux(montree,
                           "son nom finit deux fois par .txt : renommez-le " + systeme::nom_entre_guillemets(base));
        }
        // The defect is present here: a lower-case .txt without one has returned as a good text
        // above.
        return douteux(montree, conseil_pour(*cache, base));
    }
    // Names ending in .txt are all settled by now, so a dot means another extension, as in
    // "photo.png".
    if (nom.find('.') != std::string_view::npos) {
        return {};
    }
    if (const std::optional<systeme::defaut_de_nom> cache = systeme::defaut_du_nom(nom)) {
        return douteux(systeme::nom_montre(nom), conseil_pour(*cache, nom));
    }
    return {nom_du_dossier::sorte::sans_extension, std::string(nom), {}, {}};
}

}  // namespace

nom_du_dossier classer_nom(std::string_view nom) {
    nom_du_dossier classe = classer(nom);
    if (classe.genre == nom_du_dossier::sorte::douteux) {
        classe.nom_voulu = nom_de_texte_voulu(nom);
    }
    return classe;
}

std::string nom_du_texte(std::string_view serie) {
    std::string nom(serie);
    nom.append(fin_texte);
    return nom;
}

// The result is a view into the caller's characters and lives no longer than they do. ".txt" alone
// gives an empty series, not nullopt.
std::optional<std::string_view> serie_du_texte(std::string_view nom) {
    if (!nom.ends_with(fin_texte)) {
        return std::nullopt;
    }
    nom.remove_suffix(fin_texte.size());
    return nom;
}

std::string_view sans_les_fins_texte(std::string_view nom) {
    while (finit_par_sans_casse(nom, fin_texte)) {
        nom.remove_suffix(fin_texte.size());
    }
    return nom;
}

std::string nom_des_problemes(std::string_view serie) {
    std::string nom(serie);
    nom.append(fin_problemes);
    return nom;
}

bool ressemble_a_un_texte(std::string_view debut, std::size_t taille) {
    // 200 words and the count make 201 records of 20 bytes, 4020 in all, so a full series fits in
    // the 4096 bytes examined and is recognised whole.
    static_assert(debut_qui_dit_un_texte > (jeu::mots_par_liste + 1) * jeu::longueur_enreg);
    debut = debut.substr(0, debut_qui_dit_un_texte);
    if (listes::pourquoi_pas_une_serie(taille, debut).empty()) {
        // A series, or the game's empty list.
        return false;
    }
    // A character cut by the end of what was read is no fault of the file.
    if (debut.size() < taille) {
        // A UTF-8 character has at most four bytes, so a cut one leaves at most three, all with
        // the high bit set. Complete accented letters may go too, which costs the judgement
        // nothing but a few characters.
        for (int i = 0; i < 3 && !debut.empty() && (static_cast<unsigned char>(debut.back()) & 0x80) != 0; ++i) {
            debut.remove_suffix(1);
        }
    }
    // Text means that every byte could be decoded and that no control character appears except
    // tab, line feed and carriage return.
    const listes::texte_decode decode = listes::decoder_texte(debut);
    return !texte::a_un_octet_brut(decode.texte) &&
           std::none_of(decode.texte.begin(), decode.texte.end(),
                        [](char16_t c) { return (c < 0x20 && c != u'\t' && c != u'\n' && c != u'\r') || c == 0x7F; });
}

bool est_une_serie(std::string_view octets) {
    constexpr std::size_t enreg = jeu::longueur_enreg;
    if (octets.empty()) {
        return true;
    }
    // A 45-byte file leaves 5 bytes after two records, so it is refused without looking at its
    // contents.
    if (octets.size() % enreg != 0) {
        return false;
    }
    const std::string_view nombre = octets.substr(0, enreg);
    if (std::none_of(nombre.begin(), nombre.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return false;
    }
    // As the tool's reading sees a character: a control character, there, is no list's.
    const auto de_controle = [](char octet) {
        const char16_t c = texte::depuis_windows_1252(static_cast<unsigned char>(octet));
        return c < 0x20 || (c >= 0x7F && c <= 0x9F);
    };
    if (std::any_of(nombre.begin(), nombre.end(),
                    [&](char c) { return c != '\t' && c != '\n' && c != '\r' && de_controle(c); })) {
        return false;
    }
    // Starts after the count: a 60-byte file has its words checked at 20 and 40. Only the word's
    // own length is looked at, so padding never disqualifies a file, and the size test above keeps
    // each record whole.
    for (std::size_t debut = enreg; debut < octets.size(); debut += enreg) {
        const std::string_view mot = octets.substr(debut, jeu::longueur_mot);
        if (std::any_of(mot.begin(), mot.end(), de_controle)) {
            return false;
        }
    }
    return true;
}

}  // namespace tagrol::dossier
