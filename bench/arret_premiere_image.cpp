// Preloaded into a Qt program by the benchmark: stops it once its first frame is on screen, or
// clicks "Changer de série" first and stops once the series list is painted, or in the editor
// chooses a series and stops once its words are painted, or then types, and says what it cost.
// TAGROL_BANC_CAPTURE names a PNG file for the first frame; TAGROL_BANC_DEBUT, the wall clock in
// seconds just before the program was started, lets it report the time from there;
// TAGROL_BANC_TITRE, a text the window's title holds once it shows its document, makes the first
// frame the first painted after that. Built for Qt 6 and, for KDE's programs, for Qt 5.
#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QWidget>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "noms_de_l_editeur.h"
#include "noms_des_elements.h"

namespace {

using horloge = std::chrono::steady_clock;

// TAGROL_BANC_MODE: "demarrage" (the default), "selecteur", "serie" (TAGROL_BANC_SERIE names the
// series; the first of the list unless told) or "frappe": in the editor once that series is shown,
// in its text; in another program in what has the focus once its document is shown,
// TAGROL_BANC_FRAPPES keys (100), a letter then its erasing, each timed from its event to the
// painting it causes on screen.
enum class mesure { demarrage, selecteur, serie, frappe };

mesure mesure_demandee() {
    const char* mode = std::getenv("TAGROL_BANC_MODE");
    for (const auto& [nom, valeur] : {std::pair{"selecteur", mesure::selecteur}, std::pair{"serie", mesure::serie},
                                      std::pair{"frappe", mesure::frappe}}) {
        if (mode != nullptr && std::strcmp(mode, nom) == 0) {
            return valeur;
        }
    }
    return mesure::demarrage;
}

std::size_t frappes_demandees() {
    const char* nombre = std::getenv("TAGROL_BANC_FRAPPES");
    return nombre != nullptr ? std::strtoul(nombre, nullptr, 10) : 100;
}

[[noreturn]] void abandonner(const char* raison) {
    std::fprintf(stderr, "banc: %s\n", raison);
    ::_exit(2);
}

// KWordQuiz paints an empty table, "Opening file...", before it reads the file it is given: its
// first frame is the one that shows the words.
bool montre_son_document(const QWidget& fenetre) {
    const char* titre = std::getenv("TAGROL_BANC_TITRE");
    return titre == nullptr || fenetre.windowTitle().contains(QString::fromUtf8(titre));
}

// Once the window system has the frame: no destructors, nothing after it is counted.
[[noreturn]] void finir(const char* mesure) {
    QGuiApplication::sync();
    // The program's own time: a shell's fork and wait around it would blur the ratios.
    char mur[32] = "";
    if (const char* debut = std::getenv("TAGROL_BANC_DEBUT")) {
        const std::chrono::duration<double> maintenant = std::chrono::system_clock::now().time_since_epoch();
        std::snprintf(mur, sizeof mur, " mur_ms=%.3f", (maintenant.count() - std::strtod(debut, nullptr)) * 1000);
    }
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    std::fprintf(stderr, "banc: %s%s rss_kio=%ld\n", mesure, mur, usage.ru_maxrss);
    std::fflush(stderr);
    ::_exit(0);
}

// Whether objet is the viewport of the scrolling widget named nom: where its content is painted.
bool vue_de(QObject* objet, const char* nom) {
    auto* w = qobject_cast<QWidget*>(objet);
    auto* zone = w != nullptr ? qobject_cast<QAbstractScrollArea*>(w->parentWidget()) : nullptr;
    return zone != nullptr && zone->viewport() == w && zone->objectName() == QLatin1String(nom);
}

// The row of the editor's series list that TAGROL_BANC_SERIE names, or its first.
QModelIndex serie_a_choisir(const QTreeView& liste) {
    const QAbstractItemModel& modele = *liste.model();
    const char* nom = std::getenv("TAGROL_BANC_SERIE");
    if (nom == nullptr) {
        return modele.index(0, 0);
    }
    return modele.match(modele.index(0, 0), Qt::DisplayRole, QString::fromUtf8(nom), 1, Qt::MatchExactly).value(0);
}

class guetteur final : public QObject {
public:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() != QEvent::Paint || en_attente_) {
            return false;
        }
        auto* w = qobject_cast<QWidget*>(objet);
        // Once the title changes, only the widgets the document fills may be painted again.
        if (!premiere_image_ && w != nullptr && (w->isWindow() || std::getenv("TAGROL_BANC_TITRE") != nullptr) &&
            montre_son_document(*w->window())) {
            premiere_image_ = true;
            fenetre_ = w->window();
            apres_l_image([this] { apres_premiere_image(*fenetre_); });
        } else if (clic_ && vue_de(objet, vue_attendue_)) {
            apres_l_image([this] { apres_vue(); });
        } else if (frappe_) {
            apres_l_image([this] { apres_frappe(); });
        }
        return false;
    }

private:
    // Queued, so it runs once the whole frame is painted and flushed; paintings until then are
    // that frame's.
    void apres_l_image(std::function<void()> suite) {
        en_attente_ = true;
        QMetaObject::invokeMethod(
            this,
            [this, suite = std::move(suite)] {
                en_attente_ = false;
                suite();
            },
            Qt::QueuedConnection);
    }

    void apres_premiere_image(QWidget& fenetre) {
        if (const char* capture = std::getenv("TAGROL_BANC_CAPTURE")) {
            fenetre.grab().save(QString::fromLocal8Bit(capture));
        }
        switch (mesure_demandee()) {
            case mesure::demarrage:
                finir("demarrage");
            case mesure::selecteur: {
                auto* changer =
                    fenetre.findChild<QPushButton*>(QString::fromLatin1(tagrol::fenetre::noms::changer_serie));
                if (changer == nullptr) {
                    abandonner("pas de bouton Changer");
                }
                vue_attendue_ = tagrol::fenetre::noms::selecteur;
                QGuiApplication::sync();
                clic_ = horloge::now();
                changer->click();
                return;
            }
            case mesure::serie:
            case mesure::frappe: {
                auto* liste = fenetre.findChild<QTreeView*>(QString::fromLatin1(tagrol::editeur::noms::liste));
                if (liste == nullptr && mesure_demandee() == mesure::frappe) {
                    // Not the editor: its document is shown.
                    frapper();
                    return;
                }
                const QModelIndex serie = liste != nullptr ? serie_a_choisir(*liste) : QModelIndex();
                if (!serie.isValid()) {
                    abandonner("pas de liste des séries, ou pas cette série");
                }
                vue_attendue_ = tagrol::editeur::noms::texte;
                QGuiApplication::sync();
                clic_ = horloge::now();
                // What a click on its row does.
                liste->setCurrentIndex(serie);
                return;
            }
        }
    }

    void apres_vue() {
        QGuiApplication::sync();
        const std::chrono::duration<double, std::milli> duree = horloge::now() - *clic_;
        clic_.reset();
        if (mesure_demandee() == mesure::frappe) {
            if (QWidget* texte = fenetre_->findChild<QWidget*>(QString::fromLatin1(tagrol::editeur::noms::texte))) {
                texte->setFocus();
            }
            frapper();
            return;
        }
        char mesure[64];
        std::snprintf(mesure, sizeof mesure, "clic_ms=%.3f", duree.count());
        finir(mesure);
    }

    // The key a keyboard would send: to the widget with the focus, once the window is active,
    // which with no window manager it is only when asked.
    void frapper() {
        if (QApplication::activeWindow() != fenetre_) {
            fenetre_->activateWindow();
            QTimer::singleShot(10, this, [this] { frapper(); });
            return;
        }
        QWidget* cible = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : fenetre_;
        const bool lettre = durees_.size() % 2 == 0;
        const Qt::Key touche = lettre ? Qt::Key_E : Qt::Key_Backspace;
        const QString texte = lettre ? QStringLiteral("e") : QString();
        QKeyEvent appui(QEvent::KeyPress, touche, Qt::NoModifier, texte);
        QKeyEvent relache(QEvent::KeyRelease, touche, Qt::NoModifier, texte);
        frappe_ = horloge::now();
        QCoreApplication::sendEvent(cible, &appui);
        QCoreApplication::sendEvent(cible, &relache);
    }

    void apres_frappe() {
        QGuiApplication::sync();
        durees_.push_back(std::chrono::duration<double, std::milli>(horloge::now() - *frappe_).count());
        frappe_.reset();
        if (durees_.size() < frappes_demandees()) {
            // A moment between two keys, as a typist leaves the program: its timers run then.
            QTimer::singleShot(10, this, [this] { frapper(); });
            return;
        }
        std::sort(durees_.begin(), durees_.end());
        const auto rang = [this](double part) {
            return durees_[static_cast<std::size_t>(part * static_cast<double>(durees_.size() - 1))];
        };
        char mesure[96];
        std::snprintf(mesure, sizeof mesure, "frappe_ms=%.3f frappe_p10_ms=%.3f frappe_p90_ms=%.3f", rang(0.5),
                      rang(0.1), rang(0.9));
        finir(mesure);
    }

    bool premiere_image_ = false;
    // A frame painted, what follows it queued.
    bool en_attente_ = false;
    QWidget* fenetre_ = nullptr;
    std::optional<horloge::time_point> clic_;
    std::optional<horloge::time_point> frappe_;
    std::vector<double> durees_;
    // The scrolling widget whose content, once painted after the click, ends the measure.
    const char* vue_attendue_ = nullptr;
};

void installer() { QCoreApplication::instance()->installEventFilter(new guetteur); }

__attribute__((constructor)) void au_chargement() {
    // A program that never shows its frame must not hold the benchmark up.
    ::alarm(120);
    qAddPreRoutine(installer);
}

}  // namespace
