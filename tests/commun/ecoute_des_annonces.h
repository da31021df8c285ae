// The sentences a window tells a screen reader through its announcer, as a test hears them.
#pragma once

#include <gtest/gtest.h>

#include <QAccessible>
#include <QEvent>
#include <QString>
#include <QWidget>
#include <vector>

namespace tagrol::essais {

// As Orca speaks them: the name of a notification each time it shows, inside a status bar.
// Without a screen reader on the bus Qt sends no event to listen to: the notification's showing
// stands for it (the screen reader's own tests hear the real thing).
class ecoute_des_annonces : public QObject {
public:
    // nom: the announcer's status bar, among the window's children.
    void ecouter(QWidget& fenetre, const char* nom) {
        QWidget* barre = fenetre.findChild<QWidget*>(QString::fromLatin1(nom));
        ASSERT_NE(barre, nullptr);
        EXPECT_EQ(QAccessible::queryAccessibleInterface(barre)->role(), QAccessible::StatusBar);
        const QList<QWidget*> avis = barre->findChildren<QWidget*>();
        ASSERT_EQ(avis.size(), 1);
        avis_ = avis.front();
        avis_->installEventFilter(this);
    }

    std::vector<QString> entendues;

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override {
        if (objet == avis_ && evenement->type() == QEvent::Show) {
            QAccessibleInterface* interface = QAccessible::queryAccessibleInterface(avis_);
            EXPECT_EQ(interface->role(), QAccessible::Notification);
            entendues.push_back(interface->text(QAccessible::Name));
        }
        return QObject::eventFilter(objet, evenement);
    }

private:
    QWidget* avis_ = nullptr;
};

}  // namespace tagrol::essais
