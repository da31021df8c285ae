// Ten thousand clicks anywhere in the window, every dialog answered: the window always shows the board.
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <random>

#include "aides_fenetre.h"

namespace tagrol::essais {
namespace {

// Opens the real game window on a small directory of lists and clicks in it ten thousand times at
// random. After each click, ecart compares the widgets with the board held by the game and names
// the first that differs. The same comparison runs from the responder's callback, where its result
// is stored and then asserted after the click. Replies and clicks come from one generator with a
// fixed seed, replies first, so drawing one reply more or less shifts every click that follows.
constexpr int clics = 10'000;

// Texts run from 0 to 22 characters, so they fall below, inside and above the 3 to 19 the game
// accepts. The alphabet mixes in characters it refuses, such as digits and the full stop.
std::vector<reponse> reponses_au_hasard(std::mt19937& generateur, int nombre) {
    const QString lettres = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcxyz '-09?.");
    // Enter is listed twice among five endings, so about 40% of the dialogs end that way and 20%
    // by each of the others.
    constexpr fin_saisie fins[] = {fin_saisie::entree, fin_saisie::entree, fin_saisie::bouton_ok, fin_saisie::annuler,
                                   fin_saisie::fermer};
    std::vector<reponse> reponses;
    for (int i = 0; i < nombre; ++i) {
        QString texte;
        const int longueur = static_cast<int>(generateur() % 23);
        for (int j = 0; j < longueur; ++j) {
            texte += lettres[static_cast<int>(generateur() % lettres.size())];
        }
        reponses.push_back({texte, fins[generateur() % std::size(fins)]});
    }
    return reponses;
}

class Tempete : public fenetre_test {
protected:
    // The lists must be on disk before the window is built, since it is given their directory.
    // Between them they hold a space, an apostrophe, a hyphen and a file with no bytes at all.
    void ouvrir_avec_graine() {
        ecrire(chemin("general"), liste({"ELAN", "ZOO", "PORTE-CLE", "L'AN NEUF", "ABC"}));
        ecrire(chemin("autre"), liste({"UN", "DEUX"}));
        ecrire(chemin("vide"), "");
        fenetre_ = std::make_unique<fenetre::fenetre_du_jeu>(graine_, dossier_.path());
        fenetre_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(fenetre_.get()));
    }

    // Every element as the board says it should be; the first difference, or nothing.
    std::string ecart() const {
        const jeu::plateau& p = fenetre_->partie().lire_plateau();
        const auto qs = [](const std::u16string& t) { return QString::fromStdU16String(t); };
        for (int i = jeu::premiere_tuile; i <= jeu::derniere_tuile; ++i) {
            // Returning the name rather than a bool lets the failed assertion say which widget
            // differs.
            if (texte(nom_de_tuile(i)) != qs(p.tuiles[i])) return noms::tuile(i);
        }
        for (int i = jeu::premiere_case; i <= jeu::derniere_case; ++i) {
            if (texte(nom_de_case(i)) != qs(p.cases[i])) return noms::case_mot(i);
        }
        for (int i = jeu::premiere_piece; i <= jeu::derniere_piece; ++i) {
            if (visible(nom_de_piece(i)) != p.pieces[i]) return noms::piece(i);
        }
        const std::pair<const char*, bool> boutons[] = {
            {noms::mot_ordinateur, p.boutons.mot_ordinateur}, {noms::proposer_mot, p.boutons.proposer_mot},
            {noms::changer_serie, p.boutons.changer_serie},   {noms::terminer, p.boutons.terminer},
            {noms::langue_au_chat, p.boutons.langue_au_chat}, {noms::selecteur, p.selecteur.visible}};
        for (const auto& [nom, attendu] : boutons) {
            if (visible(nom) != attendu) return nom;
        }
        // The chooser must be enabled exactly when it is visible. The suffix tells this failure
        // from a wrong visibility, which returns the bare name.
        if (element(noms::selecteur).isEnabled() != p.selecteur.visible) return std::string(noms::selecteur) + " actif";
        if (texte(noms::serie) != qs(p.texte_serie)) return noms::serie;
        if (texte(noms::score) != qs(p.score)) return noms::score;
        return {};
    }

    // Anything but Terminer, which ends the program: a named element, an entry of the
    // chooser, or any point of the window.
    void cliquer_au_hasard(std::mt19937& generateur, const std::vector<QWidget*>& elements) {
        const auto& liste_series = element<QListView>(noms::selecteur);
        const int nombre = liste_series.model()->rowCount();
        // Of 20 outcomes, 0 clicks an entry of the chooser, 1 any point, and the other 18 the
        // centre of a named element. A 0 drawn while the chooser is hidden or empty falls through
        // to the element case, which also keeps the modulo by nombre from dividing by zero.
        const unsigned tirage = generateur() % 20;
        if (tirage == 0 && liste_series.isVisible() && nombre > 0) {
            const QModelIndex entree = liste_series.model()->index(static_cast<int>(generateur() % nombre), 0);
            // An item view takes its mouse events on its viewport, and visualRect is in viewport
            // coordinates.
            QTest::mouseClick(liste_series.viewport(), Qt::LeftButton, {}, liste_series.visualRect(entree).center());
            return;
        }
        const QPoint point = tirage == 1 ? QPoint(static_cast<int>(generateur() % fenetre_->width()),
                                                  static_cast<int>(generateur() % fenetre_->height()))
                                         : centre(*elements[generateur() % elements.size()]);
        // childAt returns only visible widgets. The centre of a hidden element therefore hits
        // whatever lies there, or nothing.
        QWidget* cible = fenetre_->childAt(point);
        // Leaving Terminer out of the pool is not enough, as a random point can still land on it
        // or on a child of it.
        for (QWidget* w = cible; w != nullptr; w = w->parentWidget()) {
            if (w->objectName() == QLatin1String(noms::terminer)) return;
        }
        if (cible != nullptr) {
            QTest::mouseClick(cible, Qt::LeftButton, {}, cible->mapFrom(fenetre_.get(), point));
        }
    }

    hasard_graine graine_{20240101};
};

TEST_F(Tempete, DixMilleClicsLaFenetreSuitLePlateau) {
    ouvrir_avec_graine();
    std::mt19937 generateur(42);
    repondeur r(reponses_au_hasard(generateur, clics));
    std::string pendant_dialogue;
    r.pendant = [&] {
        // Keeps the first difference only, so a later dialog cannot overwrite it.
        if (pendant_dialogue.empty()) pendant_dialogue = ecart();
    };

    std::vector<QWidget*> elements;
    for (QWidget* w : fenetre_->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (!w->objectName().isEmpty() && w->objectName() != QLatin1String(noms::terminer)) {
            elements.push_back(w);
        }
    }
    // The pool size is a divisor in cliquer_au_hasard, and a small pool would leave much of the
    // window untried.
    ASSERT_GT(elements.size(), 70U);

    for (int clic = 1; clic <= clics; ++clic) {
        cliquer_au_hasard(generateur, elements);
        ASSERT_EQ(ecart(), "") << "après le clic " << clic;
        ASSERT_EQ(pendant_dialogue, "") << "pendant un dialogue, avant le clic " << clic;
        ASSERT_EQ(QApplication::activeModalWidget(), nullptr) << "un dialogue est resté ouvert";
    }
    const jeu::etat_jeu& e = fenetre_->partie().lire_etat();
    EXPECT_LE(e.gagnees, e.parties);
    // Shows that dialogs did open during the run, without which the check made inside them would
    // prove nothing.
    EXPECT_GT(r.messages.size(), 100U);
    EXPECT_TRUE(fenetre_->isVisible());
}

}  // namespace
}  // namespace tagrol::essais
