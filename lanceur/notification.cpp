// Desktop notifications sent: notify-send in the background, bounded in time.
#include "notification.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "installation.h"
#include "texte_de_notification.h"

namespace tagrol::lanceur {

namespace {

// Whether a program is on PATH, without starting anything.
bool sur_le_chemin(std::string_view programme) {
    const char* chemin = std::getenv("PATH");
    std::string_view reste = chemin != nullptr ? chemin : "";
    while (true) {
        const std::size_t deux_points = reste.find(':');
        const std::string dossier(reste.substr(0, deux_points));
        const std::string fichier = (dossier.empty() ? "." : dossier) + "/" + std::string(programme);
        if (::access(fichier.c_str(), X_OK) == 0) {
            return true;
        }
        if (deux_points == std::string_view::npos) {
            return false;
        }
        reste.remove_prefix(deux_points + 1);
    }
}

}  // namespace

void notifier(const std::vector<dossier::notification>& notifications) {
    if (notifications.empty() || !sur_le_chemin("notify-send") || !sur_le_chemin("timeout")) {
        return;
    }
    const std::string icone = "--icon=" + std::string(systeme::installation::icone);
    const pid_t intermediaire = ::fork();
    if (intermediaire != 0) {
        // The intermediate ends at once: the notifications are nobody's children but init's.
        if (intermediaire > 0) {
            ::waitpid(intermediaire, nullptr, 0);
        }
        return;
    }
    const int nul = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    for (std::size_t i = 0; i < notifications.size() && i < notifications_par_demarrage; ++i) {
        const std::string resume = dossier::texte_de_notification(notifications[i].resume);
        const std::string corps = dossier::texte_de_notification(notifications[i].corps);
        if (::fork() == 0) {
            ::dup2(nul, 0);
            ::dup2(nul, 1);
            ::dup2(nul, 2);
            // All started at once, so 2 s bounds them all; a server that never answers is killed.
            const char* argv[] = {
                "timeout",     "-s", "KILL",         "2",           "notify-send", "--app-name=Jeu du tagrol",
                icone.c_str(), "--", resume.c_str(), corps.c_str(), nullptr};
            ::execvp("timeout", const_cast<char* const*>(argv));
            ::_exit(127);
        }
    }
    ::_exit(0);
}

}  // namespace tagrol::lanceur
