// A scratch directory that root alone can change all the way up, for the common folders' tests.
#pragma once

#include <stdlib.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "chemin_de_root.h"

namespace tagrol::essais {

// Under the build tree when its path is such (TAGROL_ESSAIS_SURS), else under /var/lib; never
// /tmp, which every account may write and the common folders' rule refuses. Empty when neither.
class lieu_de_root {
public:
    lieu_de_root() {
        for (const std::string& parent : {std::string(TAGROL_ESSAIS_SURS), std::string("/var/lib")}) {
            if (dossier::ouvrir_chemin_de_root(parent, {}).resultat != dossier::chemin_de_root::issue::ouvert) {
                continue;
            }
            std::string modele = parent + "/tagrol_commun_XXXXXX";
            if (::mkdtemp(modele.data()) != nullptr) {
                chemin_ = modele;
                ::chmod(modele.c_str(), 0755);
                return;
            }
        }
    }
    ~lieu_de_root() {
        if (!chemin_.empty()) {
            std::error_code erreur;
            std::filesystem::remove_all(chemin_, erreur);
        }
    }
    lieu_de_root(const lieu_de_root&) = delete;
    lieu_de_root& operator=(const lieu_de_root&) = delete;

    const std::filesystem::path& chemin() const { return chemin_; }

private:
    std::filesystem::path chemin_;
};

}  // namespace tagrol::essais
