// Fuzz target: a words text and edits of its lines, as the editor makes them; the analysis kept up
// to date one edit at a time must be the whole text's analysis after each, to the byte.
#include <algorithm>
#include <string>
#include <vector>

#include "modele_edition.h"
#include "outils_fuzz.h"

namespace {

using namespace tagrol;
using namespace tagrol::fuzz;

std::string texte_de(const std::vector<std::string>& lignes) {
    std::string texte;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        texte += lignes[i];
        if (i + 1 < lignes.size()) {
            texte += '\n';
        }
    }
    return texte;
}

// A line of at most 15 bytes, none of them a line end.
std::string ligne(flux_octets& flux) {
    std::string l(flux.octets(flux.octet() % 16));
    std::replace(l.begin(), l.end(), '\n', ' ');
    return l;
}

// The analysis is the whole text's, and the marks said changed, applied to those before, are
// the marks now.
void verifier(const edition::modele_edition& modele, const std::vector<std::string>& lignes,
              const std::vector<std::string>& marques_avant) {
    const std::string texte = texte_de(lignes);
    EXIGER(modele.texte() == texte);
    EXIGER(modele.analyse() == edition::analyser(texte));
    const edition::analyse_suivie::marques_changees& c = modele.marques_changees();
    const std::vector<std::string>& maintenant = modele.analyse().apercu;
    EXIGER(c.debut + c.anciennes <= marques_avant.size() && c.debut + c.nouvelles <= maintenant.size());
    std::vector<std::string> marques = marques_avant;
    marques.erase(marques.begin() + static_cast<std::ptrdiff_t>(c.debut),
                  marques.begin() + static_cast<std::ptrdiff_t>(c.debut + c.anciennes));
    marques.insert(marques.begin() + static_cast<std::ptrdiff_t>(c.debut),
                   maintenant.begin() + static_cast<std::ptrdiff_t>(c.debut),
                   maintenant.begin() + static_cast<std::ptrdiff_t>(c.debut + c.nouvelles));
    for (const std::size_t i : c.autres) {
        EXIGER(i < marques.size() && (i < c.debut || i >= c.debut + c.nouvelles));
        marques[i] = maintenant[i];
    }
    EXIGER(marques == maintenant);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille) {
    flux_octets flux(donnees, taille);
    // The first byte: whether 200 different words come first, so that past them the analysis
    // looks only at some lines, and whether more lines with a problem than are shown follow; then
    // the text's own lines.
    const std::uint8_t debut_du_texte = flux.octet();
    std::vector<std::string> lignes;
    for (int i = 0; (debut_du_texte & 1) != 0 && i < 200; ++i) {
        lignes.push_back(std::string("mot") + static_cast<char>('a' + i / 26) + static_cast<char>('a' + i % 26));
    }
    for (long i = 0; (debut_du_texte & 2) != 0 && i <= edition::problemes_montres; ++i) {
        lignes.emplace_back("@");
    }
    for (std::size_t n = flux.octet(); n > 0; --n) {
        lignes.push_back(ligne(flux));
    }
    if (lignes.empty()) {
        lignes.emplace_back();
    }
    edition::modele_edition modele;
    modele.ouvrir({"essai", true, false, std::nullopt}, texte_de(lignes), edition::origine::fichier);
    EXIGER(modele.analyse() == edition::analyser(texte_de(lignes)));

    while (!flux.vide()) {
        const std::vector<std::string> marques_avant = modele.analyse().apercu;
        const std::uint8_t sorte = flux.octet();
        const std::size_t debut = flux.octet() % (lignes.size() + 1);
        const std::size_t anciennes = std::min<std::size_t>(sorte % 4, lignes.size() - debut);
        std::vector<std::string> nouvelles;
        for (std::size_t n = sorte / 4 % 4; n > 0; --n) {
            nouvelles.push_back(ligne(flux));
        }
        // A text always has a line, empty or not.
        if (lignes.size() - anciennes + nouvelles.size() == 0) {
            nouvelles.emplace_back();
        }
        lignes.erase(lignes.begin() + static_cast<std::ptrdiff_t>(debut),
                     lignes.begin() + static_cast<std::ptrdiff_t>(debut + anciennes));
        lignes.insert(lignes.begin() + static_cast<std::ptrdiff_t>(debut), nouvelles.begin(), nouvelles.end());
        // Now and then the whole text, as the window gives it when it cannot follow the lines.
        if (sorte >= 0xF0) {
            modele.changer_texte(texte_de(lignes));
        } else {
            modele.changer_lignes(debut, anciennes, nouvelles);
        }
        verifier(modele, lignes, marques_avant);
    }
    return 0;
}
