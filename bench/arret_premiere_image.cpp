// Preloaded into a Qt program by the benchmark: stops it once its first frame is on screen, or
// clicks "Changer de série" first and stops once the series list is painted, and says what it cost.
// TAGROL_BANC_CAPTURE names a PNG file for the first frame; TAGROL_BANC_DEBUT, the wall clock in
// seconds just before the program was started, lets it report the time from there.
#include <sys/resource.h>
#include <unistd.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "noms_des_elements.h"

namespace {

using horloge = std::chrono::steady_clock;

// "demarrage" (the default) or "selecteur".
bool mesure_du_selecteur() {
    const char* mode = std::getenv("TAGROL_BANC_MODE");
    return mode != nullptr && std::strcmp(mode, "selecteur") == 0;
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

bool vue_de_la_liste(QObject* objet) {
    auto* w = qobject_cast<QWidget*>(objet);
    auto* liste = w != nullptr ? qobject_cast<QAbstractScrollArea*>(w->parentWidget()) : nullptr;
    return liste != nullptr && liste->viewport() == w &&
           liste->objectName() == QLatin1String(tagrol::fenetre::noms::selecteur);
}

class guetteur final : public QObject {
public:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (evenement->type() != QEvent::Paint || fini_) {
            return false;
        }
        auto* w = qobject_cast<QWidget*>(objet);
        if (!premiere_image_ && w != nullptr && w->isWindow()) {
            premiere_image_ = true;
            // Queued, so it runs once the whole frame is painted and flushed.
            QMetaObject::invokeMethod(
                this, [this, w] { apres_premiere_image(*w); }, Qt::QueuedConnection);
        } else if (clic_ && vue_de_la_liste(objet)) {
            fini_ = true;
            QMetaObject::invokeMethod(
                this, [this] { apres_liste(); }, Qt::QueuedConnection);
        }
        return false;
    }

private:
    void apres_premiere_image(QWidget& fenetre) {
        if (const char* capture = std::getenv("TAGROL_BANC_CAPTURE")) {
            fenetre.grab().save(QString::fromLocal8Bit(capture));
        }
        if (!mesure_du_selecteur()) {
            finir("demarrage");
        }
        auto* changer = fenetre.findChild<QPushButton*>(QString::fromLatin1(tagrol::fenetre::noms::changer_serie));
        if (changer == nullptr) {
            std::fprintf(stderr, "banc: pas de bouton Changer\n");
            ::_exit(2);
        }
        QGuiApplication::sync();
        clic_ = horloge::now();
        changer->click();
    }

    void apres_liste() {
        QGuiApplication::sync();
        const std::chrono::duration<double, std::milli> duree = horloge::now() - *clic_;
        char mesure[64];
        std::snprintf(mesure, sizeof mesure, "clic_ms=%.3f", duree.count());
        finir(mesure);
    }

    bool premiere_image_ = false;
    bool fini_ = false;
    std::optional<horloge::time_point> clic_;
};

void installer() { QCoreApplication::instance()->installEventFilter(new guetteur); }

__attribute__((constructor)) void au_chargement() {
    // A program that never shows its frame must not hold the benchmark up.
    ::alarm(120);
    qAddPreRoutine(installer);
}

}  // namespace
