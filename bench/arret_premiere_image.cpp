// Preloaded into a Qt program by the benchmark: stops it once its first frame is on screen, or
// clicks "Changer de série" first and stops once the series list is painted, or in the editor
// chooses a series and stops once its words are painted, and says what it cost.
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
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "noms_de_l_editeur.h"
#include "noms_des_elements.h"

namespace {

using horloge = std::chrono::steady_clock;

// TAGROL_BANC_MODE: "demarrage" (the default), "selecteur" or "serie" (TAGROL_BANC_SERIE names
// the series; the first of the list unless told).
enum class mesure { demarrage, selecteur, serie };

mesure mesure_demandee() {
    const char* mode = std::getenv("TAGROL_BANC_MODE");
    if (mode != nullptr && std::strcmp(mode, "selecteur") == 0) {
        return mesure::selecteur;
    }
    if (mode != nullptr && std::strcmp(mode, "serie") == 0) {
        return mesure::serie;
    }
    return mesure::demarrage;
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
QTreeWidgetItem* serie_a_choisir(QTreeWidget& liste) {
    const char* nom = std::getenv("TAGROL_BANC_SERIE");
    if (nom == nullptr) {
        return liste.topLevelItem(0);
    }
    return liste.findItems(QString::fromUtf8(nom), Qt::MatchExactly, 0).value(0);
}

class guetteur final : public QObject {
public:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() != QEvent::Paint || fini_) {
            return false;
        }
        auto* w = qobject_cast<QWidget*>(objet);
        // Once the title changes, only the widgets the document fills may be painted again.
        if (!premiere_image_ && w != nullptr && (w->isWindow() || std::getenv("TAGROL_BANC_TITRE") != nullptr) &&
            montre_son_document(*w->window())) {
            premiere_image_ = true;
            QWidget* fenetre = w->window();
            // Queued, so it runs once the whole frame is painted and flushed.
            QMetaObject::invokeMethod(
                this, [this, fenetre] { apres_premiere_image(*fenetre); }, Qt::QueuedConnection);
        } else if (clic_ && vue_de(objet, vue_attendue_)) {
            fini_ = true;
            QMetaObject::invokeMethod(
                this, [this] { apres_vue(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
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
            case mesure::serie: {
                auto* liste = fenetre.findChild<QTreeWidget*>(QString::fromLatin1(tagrol::editeur::noms::liste));
                QTreeWidgetItem* serie = liste != nullptr ? serie_a_choisir(*liste) : nullptr;
                if (serie == nullptr) {
                    abandonner("pas de liste des séries, ou pas cette série");
                }
                vue_attendue_ = tagrol::editeur::noms::texte;
                QGuiApplication::sync();
                clic_ = horloge::now();
                // What a click on its row does.
                liste->setCurrentItem(serie);
                return;
            }
        }
    }

    void apres_vue() {
        QGuiApplication::sync();
        const std::chrono::duration<double, std::milli> duree = horloge::now() - *clic_;
        char mesure[64];
        std::snprintf(mesure, sizeof mesure, "clic_ms=%.3f", duree.count());
        finir(mesure);
    }

    bool premiere_image_ = false;
    bool fini_ = false;
    std::optional<horloge::time_point> clic_;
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
