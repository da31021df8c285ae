// The analysis kept up to date a change at a time: always the whole text's analysis, to the byte.
#include <gtest/gtest.h>

#include <random>

#include "analyse_suivie.h"

namespace tagrol::essais {
namespace {

using edition::analyse_suivie;
using edition::analyser;

std::string texte_de(const std::vector<std::string>& lignes) {
    std::string texte;
    for (std::size_t i = 0; i < lignes.size(); ++i) {
        texte += lignes[i] + (i + 1 < lignes.size() ? "\n" : "");
    }
    return texte;
}

std::vector<std::string> lignes_de(const std::string& texte) {
    std::vector<std::string> lignes;
    std::size_t debut = 0;
    for (std::size_t fin; (fin = texte.find('\n', debut)) != std::string::npos; debut = fin + 1) {
        lignes.push_back(texte.substr(debut, fin - debut));
    }
    lignes.push_back(texte.substr(debut));
    return lignes;
}

// Many different words, to pass the 200 a series holds.
std::string mot_numero(int n) {
    return std::string("mot") + static_cast<char>('a' + n / 26 % 26) + static_cast<char>('a' + n % 26);
}

std::string deux_cents_mots() {
    std::string texte;
    for (int i = 0; i < 200; ++i) {
        texte += mot_numero(i) + "\n";
    }
    return texte;
}

// Lines of every kind the analysis tells apart: words, the same word written otherwise, lines the
// game skips, problems of a character, of a length, of nothing left, byte order marks.
const std::vector<std::string> sortes_de_lignes{"chat",
                                                "CHAT",
                                                " chat\t",
                                                "chien",
                                                "",
                                                "   ",
                                                "\r",
                                                "# une remarque",
                                                "2 tulipes",
                                                "hippopotamesauvageetgrand",
                                                "HIPPOPOTAMESAUVAGEETGRAND",
                                                "école",
                                                "ecole",
                                                "l’arbre",
                                                "arc–en–ciel",
                                                "œuf",
                                                "\xCC\x81",
                                                "\xEF\xBB\xBF"
                                                "chat",
                                                "\xEF\xBB\xBF",
                                                "@",
                                                "a@b#c"};

// Mostly words and lines of every kind, or, beaucoup_de_problemes, half of them lines with a
// problem: then more problems than the editor shows. Now and then, pas_utf8, a line that is not
// UTF-8, with which the whole text is read otherwise: as Windows-1252, or not as text at all.
std::string ligne_au_hasard(std::mt19937& hasard, bool beaucoup_de_problemes, bool pas_utf8) {
    if (pas_utf8 && hasard() % 40 == 0) {
        return hasard() % 2 == 0 ? "caf\xE9" : "\x81";
    }
    if (beaucoup_de_problemes && hasard() % 2 == 0) {
        const char* problemes[] = {"2 tulipes", "hippopotamesauvageetgrand", "@", "\xCC\x81", "a@b#c"};
        return problemes[hasard() % std::size(problemes)];
    }
    const auto n = static_cast<int>(hasard() % (sortes_de_lignes.size() + 300));
    return n < static_cast<int>(sortes_de_lignes.size()) ? sortes_de_lignes[static_cast<std::size_t>(n)]
                                                         : mot_numero(n - static_cast<int>(sortes_de_lignes.size()));
}

// What one line says of another, read whole, typed from the first line down, and from the last up.
TEST(AnalyseSuivie, CeQuUneLigneDitDUneAutre) {
    const std::string textes[] = {
        "",
        "# rien\n\n",
        "\xEF\xBB\xBF"
        "chat\nCHAT\n",
        "chat\n\xEF\xBB\xBF"
        "chat\nchat\n",
        "école\nchat\necole\nChat\n",
        "hippopotamesauvageetgrand\nchien\nHIPPOPOTAMESAUVAGEETGRAND\n",
        "\xCC\x81\nchat\n\n\xCC\x81\n",
        "caf\xE9\nchat\nchat\n",
        "\x81\nchat\n\x81\n",
        deux_cents_mots() + "motaa\nmotaa\n2 tulipes\n",
        "motaa\n" + deux_cents_mots() + "2 tulipes\n",
    };
    for (const std::string& texte : textes) {
        const edition::analyse_du_texte attendue = analyser(texte);
        EXPECT_EQ(analyse_suivie(texte).analyse(), attendue) << testing::PrintToString(texte);
        const std::vector<std::string> lignes = lignes_de(texte);
        analyse_suivie vers_le_bas;
        analyse_suivie vers_le_haut;
        for (std::size_t i = 0; i < lignes.size(); ++i) {
            vers_le_bas.remplacer(i, i == 0 ? 1 : 0, {lignes[i]});
            vers_le_haut.remplacer(0, i == 0 ? 1 : 0, {lignes[lignes.size() - 1 - i]});
        }
        EXPECT_EQ(vers_le_bas.analyse(), attendue) << testing::PrintToString(texte);
        EXPECT_EQ(vers_le_haut.analyse(), attendue) << testing::PrintToString(texte);
    }
}

// Random edits of random texts, around the 200 words a series holds, with more problems than are
// shown, and with lines that are not UTF-8; after each, the whole text's analysis, and the marks
// said changed are all that changed.
TEST(AnalyseSuivie, ChaqueChangementDonneLAnalyseDuTexteEntier) {
    for (const unsigned graine : {1U, 2U, 3U, 4U, 5U, 6U}) {
        std::mt19937 hasard(graine);
        const bool beaucoup_de_problemes = graine > 4;
        const bool pas_utf8 = graine == 3 || graine == 6;
        std::vector<std::string> lignes;
        // The 201st word early, and more problems past it than are shown.
        for (int i = 0; beaucoup_de_problemes && i < 210; ++i) {
            lignes.push_back(mot_numero(i));
        }
        const std::size_t depart = graine == 1 ? 0 : (beaucoup_de_problemes ? 500 : 150) + hasard() % 150;
        while (lignes.size() < depart) {
            lignes.push_back(ligne_au_hasard(hasard, beaucoup_de_problemes, pas_utf8));
        }
        analyse_suivie suivie(texte_de(lignes));
        if (lignes.empty()) {
            lignes.emplace_back();
        }
        ASSERT_EQ(suivie.analyse(), analyser(texte_de(lignes)));
        for (int pas = 0; pas < 150; ++pas) {
            const std::vector<std::string> marques_avant = suivie.analyse().apercu;
            const std::size_t debut = hasard() % (lignes.size() + 1);
            const std::size_t anciennes = std::min<std::size_t>(hasard() % 4, lignes.size() - debut);
            std::vector<std::string> nouvelles;
            for (std::size_t n = hasard() % 4; n > 0; --n) {
                nouvelles.push_back(ligne_au_hasard(hasard, beaucoup_de_problemes, pas_utf8));
            }
            // A text always has a line, empty or not.
            if (lignes.size() - anciennes + nouvelles.size() == 0) {
                nouvelles.emplace_back();
            }
            lignes.erase(lignes.begin() + static_cast<std::ptrdiff_t>(debut),
                         lignes.begin() + static_cast<std::ptrdiff_t>(debut + anciennes));
            lignes.insert(lignes.begin() + static_cast<std::ptrdiff_t>(debut), nouvelles.begin(), nouvelles.end());
            suivie.remplacer(debut, anciennes, nouvelles);
            const std::string texte = texte_de(lignes);
            ASSERT_EQ(suivie.analyse(), analyser(texte)) << "graine " << graine << ", pas " << pas;

            const analyse_suivie::marques_changees& c = suivie.changement();
            std::vector<std::string> marques = marques_avant;
            marques.erase(marques.begin() + static_cast<std::ptrdiff_t>(c.debut),
                          marques.begin() + static_cast<std::ptrdiff_t>(c.debut + c.anciennes));
            const auto& maintenant = suivie.analyse().apercu;
            marques.insert(marques.begin() + static_cast<std::ptrdiff_t>(c.debut),
                           maintenant.begin() + static_cast<std::ptrdiff_t>(c.debut),
                           maintenant.begin() + static_cast<std::ptrdiff_t>(c.debut + c.nouvelles));
            for (const std::size_t i : c.autres) {
                marques.at(i) = maintenant.at(i);
            }
            ASSERT_EQ(marques, maintenant) << "graine " << graine << ", pas " << pas;

            // The whole text given again changes nothing; a text given whole is read as it is.
            if (pas % 10 == 0) {
                analyse_suivie autre;
                autre.changer(texte);
                ASSERT_EQ(autre.analyse(), suivie.analyse());
                suivie.changer(texte);
                ASSERT_EQ(suivie.analyse(), analyser(texte));
                ASSERT_TRUE(suivie.changement().autres.empty());
            }
        }
    }
}

}  // namespace
}  // namespace tagrol::essais
