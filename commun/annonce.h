// Says a sentence through the screen reader while the focus stays where it is.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QWidget>

namespace tagrol::commun {

// Qt 6.4 has no announcement for assistive technology, and sends a changed name or description
// as an object that Orca 43 cannot speak. What Orca speaks, wherever the focus is, is a
// notification that shows: the sentence is the name of one, shown anew each time, inside a
// status bar so that it is said bare, without "notification" before it, and in a dialog without
// the dialog's name before it either. None of it draws anything. The game, the editor and its
// dialogs speak through it alike.
class annonceur : public QObject {
public:
    // nom: the status bar's object name, by which tests find it.
    annonceur(QWidget& fenetre, const QString& nom);

    // Said at once while the window is active. Behind a message, the screen reader is in the
    // message: the sentence waits until the window is active again and its focus is back.
    void annoncer(const QString& texte);

    // What was said last, for the screen reader's review as for the tests.
    QString dernier() const { return avis_->accessibleName(); }

protected:
    bool eventFilter(QObject* objet, QEvent* evenement) override;

private:
    void dire();

    QWidget& fenetre_;
    QWidget* avis_;
    QStringList en_attente_;
};

}  // namespace tagrol::commun
