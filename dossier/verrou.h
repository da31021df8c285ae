// The series folder's lock: one program at a time does the folder's work.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "descripteur.h"
#include "dossier.h"

namespace tagrol::dossier {

// A dot-file rather than the directory itself, since NFS cannot lock a directory; a dot keeps
// it out of the chooser.
inline constexpr std::string_view nom_du_verrou = ".tagrol-verrou";
// How long a start waits for another one's work before starting the game without its own.
inline constexpr std::chrono::milliseconds attente_du_verrou{3000};

// Held until destroyed; a program it is handed to by exec does not keep it.
class verrou {
public:
    explicit verrou(jeu::descripteur d) : descripteur_(std::move(d)) {}

private:
    jeu::descripteur descripteur_;
};

struct verrouillage {
    std::optional<verrou> tenu;
    // Why not, in French: held by another all that time, or the lock file cannot be made.
    std::string echec;
};
// Takes the folder's lock, waiting for it at most attente.
verrouillage verrouiller(const dossier_ouvert& d, std::chrono::milliseconds attente = attente_du_verrou);
// The same, calling entre_deux between two tries instead of sleeping: a program with a window
// keeps it alive there. It should return within a few hundredths of a second.
verrouillage verrouiller(const dossier_ouvert& d, std::chrono::milliseconds attente,
                         const std::function<void()>& entre_deux);

}  // namespace tagrol::dossier
