// The window finds the list beside the program whatever bytes name the program's directory.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <sys/auxv.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "fichiers.h"

namespace tagrol::essais {
namespace {

// The dynamic loader this very test runs under, as its file is named.
fs::path chargeur() {
    Dl_info objet{};
    if (::dladdr(reinterpret_cast<void*>(::getauxval(AT_BASE)), &objet) == 0 || objet.dli_fname == nullptr) {
        return {};
    }
    return objet.dli_fname;
}

// Runs the program from another current directory, through the loader if one is given; its
// standard output, or why it failed.
std::string lancer(const fs::path& programme, const fs::path& ici, const fs::path& par = {}) {
    int tube[2];
    if (::pipe(tube) != 0) {
        return "pipe impossible";
    }
    const pid_t enfant = ::fork();
    if (enfant == 0) {
        ::dup2(tube[1], STDOUT_FILENO);
        ::close(tube[0]);
        ::close(tube[1]);
        if (::chdir(ici.c_str()) == 0) {
            if (par.empty()) {
                ::execl(programme.c_str(), programme.c_str(), static_cast<char*>(nullptr));
            } else {
                ::execl(par.c_str(), par.c_str(), programme.c_str(), static_cast<char*>(nullptr));
            }
        }
        ::_exit(127);
    }
    ::close(tube[1]);
    fin_enfant fin = attendre_enfant(tube[0], enfant);
    if (!WIFEXITED(fin.statut) || WEXITSTATUS(fin.statut) != 0) {
        fin.sortie += "statut " + std::to_string(fin.statut);
    }
    return fin.sortie;
}

struct nom_de_dossier {
    const char* cas;
    const char* octets;
};

void PrintTo(const nom_de_dossier& nom, std::ostream* sortie) { *sortie << nom.cas; }

// A directory named by the case's bytes, holding a copy of the program and its list.
class DossierDuProgramme : public testing::TestWithParam<nom_de_dossier> {
protected:
    void SetUp() override {
        fs::create_directory(dossier);
        fs::copy_file(TAGROL_FENETRE_DEPLACEE, dossier / "fenetre_deplacee");
        ecrire(dossier / "general", liste({"ELAN"}));
    }

    dossier_temporaire base;
    const fs::path dossier = base.chemin() / GetParam().octets;
};

TEST_P(DossierDuProgramme, LaListeVoisineEstLueEtRienNEstCree) {
    EXPECT_EQ(lancer(dossier / "fenetre_deplacee", base.chemin()),
              (dossier / "general").string() + "\nséries :\nSérie: general : 1    mots\nELAN\n");
    EXPECT_EQ(noms_dans(dossier), (std::vector<std::string>{"fenetre_deplacee", "general"}));
    EXPECT_EQ(noms_dans(base.chemin()), std::vector<std::string>{GetParam().octets});
}

// As some debuggers and wrappers start it, by a name relative to where they stand: the kernel
// then runs the loader, whose directory is not the game's.
TEST_P(DossierDuProgramme, ParLeChargeurCEstEncoreLaListeVoisine) {
    const fs::path ld = chargeur();
    ASSERT_FALSE(ld.empty());
    const fs::path dossier_du_chargeur = fs::canonical(ld).parent_path();
    const bool general_chez_le_chargeur = fs::exists(dossier_du_chargeur / "general");

    EXPECT_EQ(lancer(fs::path(GetParam().octets) / "fenetre_deplacee", base.chemin(), ld),
              (dossier / "general").string() + "\nséries :\nSérie: general : 1    mots\nELAN\n");
    EXPECT_EQ(noms_dans(dossier), (std::vector<std::string>{"fenetre_deplacee", "general"}));
    EXPECT_EQ(noms_dans(base.chemin()), std::vector<std::string>{GetParam().octets});
    EXPECT_EQ(fs::exists(dossier_du_chargeur / "general"), general_chez_le_chargeur);
}

// Started beside its lists through the loader, the chooser still knows the game's own file.
TEST_P(DossierDuProgramme, ParLeChargeurLeProgrammeNEstPasUneSerie) {
    const fs::path ld = chargeur();
    ASSERT_FALSE(ld.empty());

    EXPECT_EQ(lancer("./fenetre_deplacee", dossier, ld),
              (dossier / "general").string() + "\nséries : general\nSérie: general : 1    mots\nELAN\n");
}

INSTANTIATE_TEST_SUITE_P(
    Noms, DossierDuProgramme,
    testing::Values(nom_de_dossier{"Latin1", "inv\xE9lide"}, nom_de_dossier{"Utf8Tronque", "coup\xC3\xE9"},
                    nom_de_dossier{"OctetsFFFE", "\xFF\xFE"}, nom_de_dossier{"Utf8", "d\xC3\xA9j\xC3\xA0"}),
    [](const testing::TestParamInfo<nom_de_dossier>& info) { return std::string(info.param.cas); });

}  // namespace
}  // namespace tagrol::essais
