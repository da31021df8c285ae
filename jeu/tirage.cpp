// Drawing words without repetition, changing series, and reading a list for the viewer.
#include "jeu.h"
#include "messages.h"
#include "texte.h"

namespace tagrol::jeu {

namespace {

// Far beyond what a working random source needs while even one word is left in 200.
constexpr int tirages_avant_repli = 100000;

// Never outside 1..n, whatever the source returns: a float distribution can give 1.0.
int indice_tire(float valeur, int n) {
    const double position = static_cast<double>(valeur) * n;
    if (!(position >= 0.0)) {
        return 1;
    }
    if (position >= n) {
        return n;
    }
    return static_cast<int>(position) + 1;
}

// The name is shown, not used: it may hold anything a path can.
std::u16string message_illisible(const std::u16string& fichier) {
    return std::u16string(messages::illisible) + texte::nom_visible(fichier);
}

}  // namespace

std::optional<fichier_liste> jeu::ouvrir_liste() const { return fichier_liste::ouvrir(etat_.fichier); }

void jeu::ecrire_serie(const std::u16string& texte_nombre) {
    // The name and the count's text are the file's: neither may break the label or reorder it.
    plateau_.texte_serie =
        u"Série: " + texte::nom_visible(etat_.serie) + u" : " + texte::nom_visible(texte_nombre) + u" mots";
}

bool jeu::tirer_mot() {
    std::optional<fichier_liste> liste = ouvrir_liste();
    if (!liste) {
        hote_.afficher_message(message_illisible(etat_.fichier));
        plateau_.boutons = boutons_au_repos;
        return false;
    }
    const int n = liste->nombre_utilisable();
    ecrire_serie(liste->texte_nombre());

    bool reste = false;
    for (int k = 1; k <= n; ++k) {
        reste = reste || !etat_.deja_tire[k];
    }
    if (!reste) {
        liste.reset();
        hote_.afficher_message(std::u16string(messages::liste_epuisee));
        plateau_.boutons = boutons_au_repos;
        return false;
    }

    int k = indice_tire(hasard_.tirer(), n);
    for (int essais = 1; etat_.deja_tire[k] && essais < tirages_avant_repli; ++essais) {
        k = indice_tire(hasard_.tirer(), n);
    }
    // A source stuck on drawn words must not freeze the game: the next word still in.
    while (etat_.deja_tire[k]) {
        k = k % n + 1;
    }
    etat_.deja_tire[k] = true;
    etat_.mot = liste->mot(k);
    liste.reset();
    cacher_mot(etat_.mot.size());
    return true;
}

void jeu::ouvrir_selecteur() { plateau_.selecteur.visible = true; }

void jeu::choisir_serie(const std::u16string& nom) {
    plateau_.selecteur.visible = false;

    // Opened before anything changes, so a list that cannot be read leaves the series as it was.
    const std::optional<fichier_liste> liste = fichier_liste::ouvrir(nom);
    if (!liste) {
        hote_.afficher_message(message_illisible(nom));
        return;
    }
    const std::u16string texte_nombre = liste->texte_nombre();

    etat_.fichier = nom;
    const std::size_t separateur = nom.find_last_of(u"\\/");
    etat_.serie = separateur == std::u16string::npos ? nom : nom.substr(separateur + 1);
    ecrire_serie(texte_nombre);
    etat_.deja_tire.remplir(false);
}

std::vector<std::u16string> jeu::contenu_liste() const {
    const std::optional<fichier_liste> liste = ouvrir_liste();
    if (!liste) {
        return {message_illisible(etat_.fichier)};
    }
    std::vector<std::u16string> messages{texte::nom_visible(liste->nombre().texte)};
    const int n = liste->nombre_a_montrer();
    for (int k = 2; k <= n + 1; ++k) {
        messages.push_back(texte::nom_visible(texte::depuis_windows_1252(liste->lire_enreg(k))));
    }
    return messages;
}

}  // namespace tagrol::jeu
