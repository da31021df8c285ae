// What the player waits for: the game starting up, one round, and a long session's memory.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "doublures.h"
#include "jeu.h"

namespace {

using namespace tagrol;

namespace fs = std::filesystem;
using essais::hote_muet;

// The shipped default list, alone in a scratch directory as beside the program.
class dossier_general {
public:
    dossier_general() {
        std::string modele = (fs::temp_directory_path() / "tagrol_bench_XXXXXX").string();
        if (::mkdtemp(modele.data()) == nullptr) {
            std::abort();
        }
        chemin = modele;
        fs::copy_file(fs::path(TAGROL_LISTES_FAITES) / "general", chemin / "general");
    }
    ~dossier_general() { fs::remove_all(chemin); }

    std::u16string nom() const {
        const std::string texte = chemin.string();
        return {texte.begin(), texte.end()};
    }
    std::u16string liste() const { return nom() + u"/general"; }

    fs::path chemin;
};

// What every benchmark plays with: the shipped list, dialogs that answer nothing, a real random source.
struct materiel {
    const dossier_general dossier;
    hote_muet dialogues;
    jeu::hasard_horloge source;
};

// Wins a round by clicking the word's own letters; a used-up list is chosen again first.
void manche_gagnee(jeu::jeu& partie, const dossier_general& dossier) {
    partie.nouvelle_manche();
    if (!partie.lire_plateau().boutons.langue_au_chat) {
        partie.choisir_serie(dossier.liste());
        partie.nouvelle_manche();
    }
    const std::u16string mot = partie.lire_etat().mot;
    for (const char16_t c : mot) {
        if (!partie.lire_plateau().boutons.langue_au_chat) {
            break;
        }
        if (!partie.lire_plateau().tuiles[jeu::tuile_de(c).value()].empty()) {
            partie.jouer_tuile(jeu::tuile_de(c).value());
        }
    }
}

long rss_kio() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long residentes = 0;
    statm >> pages >> residentes;
    return residentes * (::sysconf(_SC_PAGESIZE) / 1024);
}

void demarrage(benchmark::State& etat) {
    materiel m;
    for (auto _ : etat) {
        jeu::jeu partie(m.dialogues, m.source);
        partie.demarrer(m.dossier.nom());
        partie.nouvelle_manche();
        benchmark::DoNotOptimize(partie.lire_etat().mot);
    }
}
BENCHMARK(demarrage);

void manche_complete(benchmark::State& etat) {
    materiel m;
    jeu::jeu partie(m.dialogues, m.source);
    partie.demarrer(m.dossier.nom());
    for (auto _ : etat) {
        manche_gagnee(partie, m.dossier);
    }
    etat.SetItemsProcessed(etat.iterations());
}
BENCHMARK(manche_complete);

// Memory after 100,000 rounds against after the first thousand: it should not move.
void session_de_100000_manches(benchmark::State& etat) {
    materiel m;
    long croissance = 0;
    for (auto _ : etat) {
        jeu::jeu partie(m.dialogues, m.source);
        partie.demarrer(m.dossier.nom());
        long apres_rodage = 0;
        for (int manche = 1; manche <= 100'000; ++manche) {
            manche_gagnee(partie, m.dossier);
            if (manche == 1'000) {
                apres_rodage = rss_kio();
            }
        }
        croissance = rss_kio() - apres_rodage;
    }
    etat.counters["croissance_rss_kio"] = static_cast<double>(croissance);
}
BENCHMARK(session_de_100000_manches)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
