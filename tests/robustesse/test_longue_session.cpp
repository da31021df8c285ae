// A hundred thousand rounds in one run: the score stops whole at its cap and memory stays flat.
#include <gtest/gtest.h>

#include <optional>
#include <random>

#include "doublures.h"
#include "fichier_liste.h"
#include "fichiers.h"
#include "jeu.h"
#include "memoire.h"
#include "texte.h"

namespace tagrol::essais {
namespace {

constexpr int manches = 100'000;

std::string mot_au_hasard(std::mt19937& generateur, bool permis) {
    const std::string lettres = permis ? "ABCDEFGHIJKLMNOPQRSTUVWXYZ '-" : "abcdeXYZ019é?";
    std::string mot(3 + generateur() % 17, ' ');
    for (char& c : mot) {
        c = lettres[generateur() % lettres.size()];
    }
    return mot;
}

class LongueSession : public testing::Test {
protected:
    void SetUp() override {
        std::mt19937 generateur(7);
        std::vector<std::string> mots;
        for (int i = 0; i < jeu::mots_par_liste; ++i) {
            mots.push_back(mot_au_hasard(generateur, true));
        }
        ecrire(dossier.chemin() / "general", liste("200", mots));
        partie.demarrer(texte::depuis_utf8(dossier.chemin().string()));
    }

    // Plays one round to its end: by the answer, at random, or giving up.
    void jouer(std::mt19937& generateur) {
        const int strategie = static_cast<int>(generateur() % 10);
        for (int clic = 0; partie.lire_plateau().boutons.langue_au_chat; ++clic) {
            const std::u16string& mot = partie.lire_etat().mot;
            if (strategie == 9 || mot.empty() || clic > 60) {
                partie.abandonner();
            } else if (strategie < 6) {
                partie.jouer_tuile(jeu::tuile_de(mot[clic % mot.size()]).value());
            } else {
                partie.jouer_tuile(static_cast<int>(generateur() % 29));
            }
        }
    }

    void une_manche(std::mt19937& generateur) {
        dialogues.messages.clear();
        if (generateur() % 10 == 0) {
            dialogues.reponses.push_back(texte::depuis_utf8(mot_au_hasard(generateur, generateur() % 2 == 0)));
            partie.proposer_mot();
        } else {
            partie.nouvelle_manche();
            if (!partie.lire_plateau().boutons.langue_au_chat) {
                // Used up: choosing the series again makes every word drawable.
                partie.ouvrir_selecteur();
                partie.choisir_serie(texte::depuis_utf8((dossier.chemin() / "general").string()));
                partie.nouvelle_manche();
            }
        }
        jouer(generateur);
        dialogues.messages.clear();
        dialogues.invites.clear();
    }

    dossier_temporaire dossier;
    hote_scripte dialogues;
    hasard_graine source{2024};
    jeu::jeu partie{dialogues, source};
};

TEST_F(LongueSession, LesCompteursPlafonnentEtLaMemoireNeGranditPas) {
    std::mt19937 generateur(11);
    const int descripteurs = nombre_descripteurs();
    std::size_t apres_rodage = 0;
    std::optional<std::u16string> au_plafond;
    for (int manche = 1; manche <= manches; ++manche) {
        une_manche(generateur);

        const jeu::etat_jeu& e = partie.lire_etat();
        const jeu::plateau& p = partie.lire_plateau();
        ASSERT_EQ(p.boutons, jeu::boutons_au_repos) << "manche " << manche;
        ASSERT_LE(e.gagnees, e.parties);
        ASSERT_EQ(p.score, texte::en_decimal(e.gagnees) + u"/" + texte::en_decimal(e.parties)) << "manche " << manche;
        if (!au_plafond && e.parties == jeu::compteur_maximal) {
            au_plafond = p.score;
        }
        // From the round that fills the count on, not even a win moves the score.
        if (au_plafond) {
            ASSERT_EQ(p.score, *au_plafond) << "manche " << manche;
        }
        if (manche == 1'000) {
            apres_rodage = octets_alloues();
        }
    }

    const jeu::etat_jeu& e = partie.lire_etat();
    EXPECT_EQ(e.parties, jeu::compteur_maximal);
    // Some rounds are lost or given up: a full score of wins would be counted past the rounds.
    EXPECT_LT(e.gagnees, jeu::compteur_maximal);
    EXPECT_GT(e.gagnees, 0);
    EXPECT_EQ(nombre_descripteurs(), descripteurs);
    // Strings may settle on other capacities; a leak per round would add megabytes.
    EXPECT_LT(octets_alloues(), apres_rodage + 64 * 1024);
}

}  // namespace
}  // namespace tagrol::essais
