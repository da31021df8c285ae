// The game's push button: a QPushButton that a screen reader presses as a mouse would click it.
#include "bouton.h"

#include "pression.h"

namespace tagrol::fenetre {

namespace {

// "&&" stands for one ampersand; a single one marks the next letter as the shortcut.
QString sans_raccourci(const QString& texte) {
    QString nu;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        if (texte[i] == u'&' && i + 1 < texte.size()) {
            ++i;
        }
        nu += texte[i];
    }
    return nu;
}

class interface_bouton : public interface_pressable {
public:
    explicit interface_bouton(bouton* b) : interface_pressable(b, [b] { b->click(); }), bouton_(b) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && bouton_->accessibleName().isEmpty()) {
            return sans_raccourci(bouton_->text());
        }
        return interface_pressable::text(t);
    }

    QAccessible::State state() const override {
        QAccessible::State etat = interface_pressable::state();
        etat.pressed = bouton_->isDown();
        return etat;
    }

private:
    bouton* bouton_;
};

// Keyed on this class's own name, which Qt asks for before QPushButton's: one keyed on
// QPushButton would lose to Qt's own factory.
QAccessibleInterface* fabrique(const QString& classe, QObject* objet) {
    auto* b = qobject_cast<bouton*>(objet);
    if (b == nullptr || classe != QLatin1String(bouton::staticMetaObject.className())) {
        return nullptr;
    }
    return new interface_bouton(b);
}

}  // namespace

bouton::bouton(const QString& texte, QWidget* parent) : QPushButton(texte, parent) {
    static const bool installee = [] {
        QAccessible::installFactory(fabrique);
        return true;
    }();
    static_cast<void>(installee);
    setAutoDefault(false);
}

}  // namespace tagrol::fenetre
