// What a notification of the folder's problems says, as the notification server must be given it.
#include "texte_de_notification.h"

#include "affichage_liste.h"
#include "texte.h"

namespace tagrol::dossier {

namespace {

// Builds the summary and body of three notices about the series folder, and separately turns a
// text into the escaped form a notification server can read as markup. The builders return plain
// text and do not call texte_de_notification, so the two steps stay apart. Escaping has to happen
// once only: a second pass would turn &lt; into &amp;lt;.
constexpr const char* resume_probleme = "Jeu du tagrol : une série n'est pas faite";

}  // namespace

std::string texte_de_notification(std::string_view texte) {
    std::string sur;
    std::string_view reste = texte;
    // Line by line: the body's own line ends stay, any other control character gets its stand-in.
    while (true) {
        const std::size_t fin = reste.find('\n');
        for (const char c : texte::vers_utf8(
                 texte::nom_visible(texte::octets_bruts_remplaces(texte::depuis_utf8(reste.substr(0, fin)))))) {
            switch (c) {
                case '&':
                    sur += "&amp;";
                    break;
                case '<':
                    sur += "&lt;";
                    break;
                case '>':
                    sur += "&gt;";
                    break;
                default:
                    sur += c;
            }
        }
        // The last line has no line end. Going on would add 1 to npos, which gives 0, and the loop
        // would never advance.
        if (fin == std::string_view::npos) {
            return sur;
        }
        sur += '\n';
        reste.remove_prefix(fin + 1);
    }
}

notification notification_de_probleme(const std::string& dossier, const std::string& premier, long autres) {
    std::string corps = premier;
    if (autres > 0) {
        // The cut counts bytes: the ellipsis takes three in UTF-8 and the space one, so four go.
        // It relies on autres_problemes starting with exactly these.
        corps += " (" + listes::autres_problemes(autres).substr(std::string_view("… ").size()) + ")";
    }
    corps += "\nDossier des séries : " + dossier;
    return {resume_probleme, corps};
}

notification notification_de_registre_abime(const std::string& dossier, const std::string& dommage) {
    return {"Jeu du tagrol : le registre du dossier des séries était abîmé",
            dommage + ".\nDossier des séries : " + dossier};
}

notification notification_de_dossier_pas_sur(const std::string& dossier, const std::string& pourquoi) {
    return {"Jeu du tagrol : le dossier des séries n'est pas sûr",
            pourquoi +
                ".\nLe jeu démarre sans vos séries et n'écrit rien dans ce dossier.\nDossier des séries : " + dossier};
}

}  // namespace tagrol::dossier
