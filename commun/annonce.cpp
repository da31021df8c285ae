// Says a sentence through the screen reader while the focus stays where it is.
#include "annonce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QMetaObject>

namespace tagrol::commun {

namespace {

// A widget that only holds a role for assistive technology: nothing drawn, no click taken.
class porteur : public QWidget {
    Q_OBJECT

public:
    porteur(QWidget* parent, QAccessible::Role role) : QWidget(parent), role_(role) {
        static const bool installee = [] {
            QAccessible::installFactory(fabrique);
            return true;
        }();
        static_cast<void>(installee);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        // One pixel in the window's corner, left unpainted: a widget without room is not shown
        // to assistive technology.
        setGeometry(0, 0, 1, 1);
    }

    QAccessible::Role role() const { return role_; }

private:
    static QAccessibleInterface* fabrique(const QString& classe, QObject* objet) {
        auto* p = qobject_cast<porteur*>(objet);
        if (p == nullptr || classe != QLatin1String(staticMetaObject.className())) {
            return nullptr;
        }
        return new QAccessibleWidget(p, p->role());
    }

    QAccessible::Role role_;
};

}  // namespace

annonceur::annonceur(QWidget& fenetre, const QString& nom) : QObject(&fenetre), fenetre_(fenetre) {
    // In a dialog, Orca says before a notification the dialog's name and labels, climbing its
    // parents up to the first menu bar: a holder with that role, and no name, stops it there.
    auto* arret = new porteur(&fenetre, QAccessible::MenuBar);
    auto* barre = new porteur(arret, QAccessible::StatusBar);
    barre->setObjectName(nom);
    avis_ = new porteur(barre, QAccessible::Notification);
    avis_->hide();
    fenetre_.installEventFilter(this);
}

void annonceur::annoncer(const QString& texte) {
    if (texte.isEmpty()) {
        return;
    }
    en_attente_.append(texte);
    dire();
}

bool annonceur::eventFilter(QObject* objet, QEvent* evenement) {
    if (objet == &fenetre_ && evenement->type() == QEvent::WindowActivate && !en_attente_.isEmpty()) {
        // Qt gives the window its focus back after this event: the sentence goes after the focus.
        QMetaObject::invokeMethod(this, &annonceur::dire, Qt::QueuedConnection);
    }
    return QObject::eventFilter(objet, evenement);
}

void annonceur::dire() {
    if (en_attente_.isEmpty() || !fenetre_.isActiveWindow()) {
        return;
    }
    avis_->hide();
    avis_->setAccessibleName(en_attente_.join(QStringLiteral(". ")));
    en_attente_.clear();
    avis_->show();
}

}  // namespace tagrol::commun

#include "annonce.moc"
