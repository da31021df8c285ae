// What a screen reader gets from the board: spoken names, the gallows' progress, tiles it can press.
#include "accessibilite.h"

#include <QAccessibleWidget>
#include <QApplication>

#include "elements.h"
#include "noms.h"
#include "plateau.h"

namespace tagrol::fenetre {

namespace {

// A bare punctuation mark is easily missed.
QString nom_caractere(const QString& caractere) {
    if (caractere == u" ") {
        return QStringLiteral("espace");
    }
    if (caractere == u"'") {
        return QStringLiteral("apostrophe");
    }
    if (caractere == u"-") {
        return QStringLiteral("trait d'union");
    }
    return caractere;
}

// A tile as a button that assistive technology can press; like the mouse, it is kept out of the
// keyboard focus.
class interface_tuile : public QAccessibleWidget {
public:
    explicit interface_tuile(etiquette_cliquable* tuile) : QAccessibleWidget(tuile, QAccessible::Button) {}

    QStringList actionNames() const override { return QAccessibleWidget::actionNames() << pressAction(); }

    void doAction(const QString& action) override {
        if (action != pressAction()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // What a click does: nothing while a dialog holds the window, or while the tile cannot be reached.
        if (QApplication::activeModalWidget() != nullptr || !widget()->isVisible() || !widget()->isEnabled()) {
            return;
        }
        emit static_cast<etiquette_cliquable*>(widget())->clique();
    }
};

QAccessibleInterface* fabrique(const QString&, QObject* objet) {
    auto* tuile = qobject_cast<etiquette_cliquable*>(objet);
    if (tuile == nullptr || !tuile->objectName().startsWith(QLatin1String(noms::debut_tuile))) {
        return nullptr;
    }
    return new interface_tuile(tuile);
}

}  // namespace

void activer_accessibilite() {
    static const bool installee = [] {
        QAccessible::installFactory(fabrique);
        return true;
    }();
    static_cast<void>(installee);
}

QString nom_tuile(const QString& lettre) {
    return lettre.isEmpty() ? QStringLiteral("lettre déjà proposée") : nom_caractere(lettre);
}

QString nom_case(int i, const QString& texte) {
    if (texte.isEmpty()) {
        return {};
    }
    const QString contenu = texte == u"*" ? QStringLiteral("lettre cachée") : nom_caractere(texte);
    return QStringLiteral("case %1 : %2").arg(i).arg(contenu);
}

QString description_potence(int erreurs) {
    // The piece before the ground bar shows the miss that loses.
    return QStringLiteral("potence : %1 %2 sur %3")
        .arg(erreurs)
        .arg(erreurs > 1 ? QStringLiteral("erreurs") : QStringLiteral("erreur"))
        .arg(piece_sol - premiere_piece);
}

}  // namespace tagrol::fenetre
