// What a series' text becomes, kept up to date one change at a time: only the lines changed are read.
#include "analyse_suivie.h"

#include <algorithm>
#include <limits>
#include <optional>

#include "fabrication.h"
#include "fichier_liste.h"
#include "ligne_de_mots.h"
#include "regles_de_serie.h"
#include "texte.h"

namespace tagrol::edition {

// One line's reading, whatever lines stand around it.
struct analyse_suivie::ligne_lue {
    std::string contenu;
    // Decoded as the list tool decodes a UTF-8 text: the readings look into it.
    std::u16string texte;
    bool utf8 = true;
    std::string marque_seule;
    // As the text's first line, a byte order mark dropped as the list tool drops it there.
    listes::ligne_de_mots en_tete;
    // Only where it differs from en_tete: a line that starts with a byte order mark.
    std::optional<listes::ligne_de_mots> ailleurs;

    const listes::ligne_de_mots& a_la_place(std::size_t i) const { return i == 0 || !ailleurs ? en_tete : *ailleurs; }
};

namespace {

constexpr long tous_les_problemes = std::numeric_limits<long>::max();

std::vector<std::string> lignes_de(std::string_view texte) {
    std::vector<std::string> lignes;
    for (std::size_t debut = 0;;) {
        const std::size_t fin = texte.find('\n', debut);
        lignes.emplace_back(texte.substr(debut, fin == std::string_view::npos ? fin : fin - debut));
        if (fin == std::string_view::npos) {
            return lignes;
        }
        debut = fin + 1;
    }
}

// Each line is read alone: a byte that is not text is told at every line, but a text with such a
// byte is read whole, so no reading of a line is shown then.
listes::ligne_de_mots lire_seule(std::u16string_view ligne) {
    return listes::lecteur_de_lignes(listes::sans_accents_par_defaut).lire(ligne, tous_les_problemes);
}

// A mark that reads the mark of a problem and then raison.
bool marque_de(const std::string& marque, const std::string& raison) {
    return marque.size() == marque_probleme.size() + 1 + raison.size() && marque.starts_with(marque_probleme) &&
           marque[marque_probleme.size()] == ' ' && marque.ends_with(raison);
}

// Line numbers kept in order, after lines debut to debut + anciennes gave way to nouvelles.
void decaler(std::vector<std::size_t>& numeros, std::size_t debut, std::size_t anciennes, std::size_t nouvelles) {
    const auto premier = std::lower_bound(numeros.begin(), numeros.end(), debut);
    const auto apres = std::lower_bound(premier, numeros.end(), debut + anciennes);
    if (anciennes != nouvelles) {
        for (auto n = apres; n != numeros.end(); ++n) {
            *n = *n - anciennes + nouvelles;
        }
    }
    numeros.erase(premier, apres);
}

// Elements debut to debut + anciennes of v replaced by nouveaux; those that stay move only when
// more or fewer come than go: typing within a line moves nothing.
template <typename T>
void remplacer_dans(std::vector<T>& v, std::size_t debut, std::size_t anciennes, std::vector<T> nouveaux) {
    const std::size_t communs = std::min(anciennes, nouveaux.size());
    std::move(nouveaux.begin(), nouveaux.begin() + static_cast<std::ptrdiff_t>(communs),
              v.begin() + static_cast<std::ptrdiff_t>(debut));
    const auto apres = v.begin() + static_cast<std::ptrdiff_t>(debut + communs);
    if (anciennes > communs) {
        v.erase(apres, apres + static_cast<std::ptrdiff_t>(anciennes - communs));
    } else {
        v.insert(apres, std::make_move_iterator(nouveaux.begin() + static_cast<std::ptrdiff_t>(communs)),
                 std::make_move_iterator(nouveaux.end()));
    }
}

}  // namespace

void analyse_suivie::sommes::ajouter(const ligne_lue& l, long sens) {
    const listes::ligne_de_mots& r = l.a_la_place(1);
    mots += r.compte ? sens : 0;
    propres += sens * r.nombre_propres;
    a_corriger += r.compte && r.a_corriger() ? sens : 0;
}

analyse_suivie::analyse_suivie(std::string_view texte) { remplacer(0, 0, lignes_de(texte)); }

std::shared_ptr<const analyse_suivie::ligne_lue> analyse_suivie::lire(std::string contenu) {
    if (const auto trouvee = lues_.find(contenu); trouvee != lues_.end()) {
        return trouvee->second;
    }
    // Made in place and never moved: the readings look into its text.
    auto l = std::make_shared<ligne_lue>();
    l->contenu = std::move(contenu);
    l->texte = texte::depuis_utf8(l->contenu);
    l->utf8 = !texte::a_un_octet_brut(l->texte);
    l->marque_seule = marque_seule(l->contenu);
    const std::u16string_view texte = l->texte;
    if (texte.starts_with(u'\uFEFF')) {
        l->en_tete = lire_seule(texte.substr(1));
        l->ailleurs = lire_seule(texte);
    } else {
        l->en_tete = lire_seule(texte);
    }
    lues_.emplace(l->contenu, l);
    return l;
}

void analyse_suivie::remplacer(std::size_t debut, std::size_t anciennes, std::vector<std::string> nouvelles) {
    debut = std::min(debut, lignes_.size());
    anciennes = std::min(anciennes, lignes_.size() - debut);
    for (std::size_t i = debut; i < debut + anciennes; ++i) {
        sommes_.ajouter(*lignes_[i], -1);
        pas_utf8_ -= lignes_[i]->utf8 ? 0 : 1;
    }
    std::vector<std::shared_ptr<const ligne_lue>> lues;
    lues.reserve(nouvelles.size() + 1);
    for (std::string& contenu : nouvelles) {
        lues.push_back(lire(std::move(contenu)));
    }
    // A text always has a line, empty or not.
    if (lignes_.size() == anciennes && lues.empty()) {
        lues.push_back(lire({}));
    }
    const std::size_t nombre = lues.size();
    decaler(marquees_, debut, anciennes, nombre);
    decaler(a_problemes_, debut, anciennes, nombre);
    std::vector<std::size_t> a_problemes;
    for (std::size_t k = 0; k < nombre; ++k) {
        sommes_.ajouter(*lues[k], 1);
        pas_utf8_ += lues[k]->utf8 ? 0 : 1;
        if (lues[k]->a_la_place(1).nombre_propres > 0) {
            a_problemes.push_back(debut + k);
        }
    }
    a_problemes_.insert(std::lower_bound(a_problemes_.begin(), a_problemes_.end(), debut), a_problemes.begin(),
                        a_problemes.end());
    remplacer_dans(lignes_, debut, anciennes, std::move(lues));
    remplacer_dans(analyse_.apercu, debut, std::min(anciennes, analyse_.apercu.size() - debut),
                   std::vector<std::string>(nombre));
    changement_ = {debut, anciennes, nombre, {}};
    if (pas_utf8_ > 0) {
        tout_reprendre();
    } else {
        reprendre(debut, nombre);
    }

    // The readings of lines gone: kept while few, for a letter typed then erased.
    if (lues_.size() > 2 * lignes_.size() + 256) {
        std::erase_if(lues_, [](const auto& paire) { return paire.second.use_count() == 1; });
    }
}

std::size_t analyse_suivie::debut_de_ligne(std::size_t i) const {
    std::size_t octets = 0;
    for (std::size_t l = 0; l < i && l < lignes_.size(); ++l) {
        octets += lignes_[l]->contenu.size() + 1;
    }
    return i >= lignes_.size() && octets > 0 ? octets - 1 : octets;
}

void analyse_suivie::changer(std::string_view texte) {
    std::vector<std::string> nouvelles = lignes_de(texte);
    std::size_t debut = 0;
    while (debut < nouvelles.size() && debut < lignes_.size() && nouvelles[debut] == lignes_[debut]->contenu) {
        ++debut;
    }
    std::size_t fin = 0;
    while (fin < nouvelles.size() - debut && fin < lignes_.size() - debut &&
           nouvelles[nouvelles.size() - 1 - fin] == lignes_[lignes_.size() - 1 - fin]->contenu) {
        ++fin;
    }
    nouvelles.erase(nouvelles.end() - static_cast<std::ptrdiff_t>(fin), nouvelles.end());
    nouvelles.erase(nouvelles.begin(), nouvelles.begin() + static_cast<std::ptrdiff_t>(debut));
    remplacer(debut, lignes_.size() - debut - fin, std::move(nouvelles));
}

void analyse_suivie::reprendre(std::size_t debut, std::size_t nouvelles) {
    std::vector<montre>& montres = montres_;
    montres.clear();
    dits_.clear();
    const auto montrer = [&](std::size_t numero, const listes::probleme& p) {
        if (static_cast<long>(montres.size()) < problemes_montres) {
            montres.push_back({static_cast<int>(numero), p.colonne, &p.texte, &p.raison});
        }
    };
    // What lines say of one another is worded only when it is shown.
    long nombre = 0;
    const auto dire = [&](const auto& message) {
        ++nombre;
        if (static_cast<long>(montres.size()) < problemes_montres) {
            dits_.push_back(message());
            montrer(static_cast<std::size_t>(dits_.back().ligne), dits_.back());
        }
    };

    std::vector<std::string>& marques = analyse_.apercu;
    std::vector<std::size_t> marquees;
    // The line's mark: its first problem shown since avant, else its own reading's.
    const auto marquer = [&](std::size_t i, std::size_t avant) {
        bool changee = false;
        if (montres.size() > avant) {
            marquees.push_back(i);
            if (!marque_de(marques[i], *montres[avant].raison)) {
                marques[i] = std::string(marque_probleme) + ' ' + *montres[avant].raison;
                changee = true;
            }
        } else if (marques[i] != lignes_[i]->marque_seule) {
            marques[i] = lignes_[i]->marque_seule;
            changee = true;
        }
        if (changee && (i < debut || i >= debut + nouvelles)) {
            changement_.autres.push_back(i);
        }
    };

    // To the 201st word, each line as the list tool reads it after those before.
    listes::regles_de_serie regles;
    std::vector<const std::u16string*> dans_la_liste;
    long a_corriger = 0;
    // What the lines read so far add to the sums: past them, the sums tell the rest.
    sommes lues;
    std::size_t i = 0;
    for (; i < lignes_.size() && regles.nombre_mots() <= jeu::mots_par_liste; ++i) {
        lues.ajouter(*lignes_[i], 1);
        const listes::ligne_de_mots& r = lignes_[i]->a_la_place(i);
        const std::size_t avant = montres.size();
        if (r.compte) {
            const int numero = static_cast<int>(i + 1);
            const listes::regles_de_serie::avis avis = regles.prendre(numero, r);
            if (avis.au_dela) {
                dire([&] { return listes::regles_de_serie::au_dela(numero, r); });
            }
            for (const listes::probleme& p : r.propres) {
                montrer(i + 1, p);
            }
            nombre += r.nombre_propres;
            if (avis.deja_vu) {
                dire([&] { return listes::regles_de_serie::deja_vu(numero, r, *avis.deja_vu); });
            }
            a_corriger += r.a_corriger() || avis.deja_vu ? 1 : 0;
            if (avis.dans_la_liste) {
                dans_la_liste.push_back(&r.mot);
            }
        }
        marquer(i, avant);
    }
    long mots = regles.nombre_mots() + sommes_.mots - lues.mots;
    nombre += sommes_.propres - lues.propres;
    a_corriger += sommes_.a_corriger - lues.a_corriger;

    // Past it, a line has only its own problems, and its mark is its own reading's unless one of
    // them is shown: so only the lines changed, those marked before, and those with problems while
    // problems are still shown are looked at.
    const std::size_t tete = i;
    auto marquee = std::lower_bound(marquees_.begin(), marquees_.end(), tete);
    auto a_probleme = std::lower_bound(a_problemes_.begin(), a_problemes_.end(), tete);
    std::size_t changee = std::max(debut, tete);
    constexpr std::size_t aucune = std::numeric_limits<std::size_t>::max();
    for (;;) {
        const bool encore = static_cast<long>(montres.size()) < problemes_montres;
        const std::size_t suivante = std::min({marquee != marquees_.end() ? *marquee : aucune,
                                               encore && a_probleme != a_problemes_.end() ? *a_probleme : aucune,
                                               changee < debut + nouvelles ? changee : aucune});
        if (suivante == aucune) {
            break;
        }
        marquee += marquee != marquees_.end() && *marquee == suivante ? 1 : 0;
        a_probleme += a_probleme != a_problemes_.end() && *a_probleme == suivante ? 1 : 0;
        changee += changee == suivante ? 1 : 0;
        const std::size_t avant = montres.size();
        for (const listes::probleme& p : lignes_[suivante]->a_la_place(suivante).propres) {
            montrer(suivante + 1, p);
        }
        marquer(suivante, avant);
    }
    marquees_ = std::move(marquees);

    if (mots == 0) {
        dire(listes::sans_aucun_mot);
    }
    analyse_.nombre_mots = static_cast<int>(mots);
    analyse_.lignes_a_corriger = static_cast<int>(a_corriger);
    analyse_.mots_jouables = static_cast<int>(mots - a_corriger);
    analyse_.nombre_problemes = nombre;
    const bool memes = std::equal(montres.begin(), montres.end(), analyse_.problemes.begin(), analyse_.problemes.end(),
                                  [](const montre& m, const listes::probleme& p) {
                                      return m.ligne == p.ligne && m.colonne == p.colonne && *m.texte == p.texte &&
                                             *m.raison == p.raison;
                                  });
    if (!memes) {
        analyse_.problemes.clear();
        for (const montre& m : montres) {
            analyse_.problemes.push_back({m.ligne, m.colonne, *m.texte, *m.raison});
        }
    }
    analyse_.contenu.clear();
    if (nombre == 0) {
        analyse_.contenu = listes::enregistrement_du_nombre(static_cast<int>(mots));
        for (const std::u16string* mot : dans_la_liste) {
            listes::ajouter_enregistrement(analyse_.contenu, *mot);
        }
    }
}

void analyse_suivie::tout_reprendre() {
    std::string texte;
    for (std::size_t i = 0; i < lignes_.size(); ++i) {
        texte += lignes_[i]->contenu;
        if (i + 1 < lignes_.size()) {
            texte += '\n';
        }
    }
    analyse_du_texte nouvelle = analyser(texte);
    const marques_changees& c = changement_;
    for (std::size_t i = 0; i < nouvelle.apercu.size() && i < analyse_.apercu.size(); ++i) {
        if ((i < c.debut || i >= c.debut + c.nouvelles) && nouvelle.apercu[i] != analyse_.apercu[i]) {
            changement_.autres.push_back(i);
        }
    }
    analyse_ = std::move(nouvelle);
    // Once the text is UTF-8 again, the lines marked by a problem shown here are looked at again.
    marquees_.clear();
    const std::string marque_et_raison = std::string(marque_probleme) + ' ';
    for (std::size_t i = 0; i < analyse_.apercu.size(); ++i) {
        if (analyse_.apercu[i].starts_with(marque_et_raison)) {
            marquees_.push_back(i);
        }
    }
}

}  // namespace tagrol::edition
