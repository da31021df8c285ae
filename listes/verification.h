// What the game will do with a list file, told to whoever wrote it.
#pragma once

#include <string>
#include <vector>

namespace tagrol::listes {

struct verification {
    // The count, the records and the words the game will use, then one line per problem,
    // then the verdict.
    std::vector<std::string> lignes;
    bool en_ordre = false;
};

verification verifier(const std::string& chemin);

}  // namespace tagrol::listes
