// Replays inputs through a fuzz target without libFuzzer, so every build checks the corpus and past crashes.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Gathers the files named on the command line, and those directly inside the directories named
// there, sorts them and hands the bytes of each to the fuzz target linked in. A target that finds
// a broken rule aborts the process, so getting to the end means that every input passed.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* donnees, std::size_t taille);

namespace fs = std::filesystem;

int main(int argc, char** argv) {
    // Absolute first: a target may change the current directory.
    std::vector<fs::path> entrees;
    for (int i = 1; i < argc; ++i) {
        const fs::path chemin = fs::absolute(argv[i]);
        if (fs::is_directory(chemin)) {
            for (const auto& entree : fs::directory_iterator(chemin)) {
                // Hidden files are skipped and subdirectories are not entered.
                if (entree.is_regular_file() && entree.path().filename().string().front() != '.') {
                    entrees.push_back(entree.path());
                }
            }
        } else {
            entrees.push_back(chemin);
        }
    }
    // A directory is listed in no fixed order; sorting makes each run replay the same sequence.
    std::sort(entrees.begin(), entrees.end());
    for (const fs::path& chemin : entrees) {
        std::ifstream fichier(chemin, std::ios::binary);
        if (!fichier) {
            std::fprintf(stderr, "illisible : %s\n", chemin.c_str());
            return 1;
        }
        const std::vector<char> octets{std::istreambuf_iterator<char>(fichier), std::istreambuf_iterator<char>()};
        // Printed before the call: if the target aborts, the last path shown is the input to
        // blame.
        std::fprintf(stderr, "%s\n", chemin.c_str());
        LLVMFuzzerTestOneInput(reinterpret_cast<const std::uint8_t*>(octets.data()), octets.size());
    }
    std::fprintf(stderr, "%zu entrées rejouées\n", entrees.size());
    // A run that found no input fails, so an empty corpus cannot pass for a success.
    return entrees.empty() ? 1 : 0;
}
