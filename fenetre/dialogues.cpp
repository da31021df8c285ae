// The game's two modal dialogs, a message and a typed text, owned by the window.
#include "dialogues.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace tagrol::fenetre {

dialogues::dialogues(QWidget& fenetre, std::function<void()> avant) : fenetre_(fenetre), avant_(std::move(avant)) {}

void dialogues::afficher_message(const std::u16string& texte) {
    avant_();
    QMessageBox boite(&fenetre_);
    // The window's title: a message says nothing of where it comes from, the title does.
    boite.setWindowTitle(fenetre_.windowTitle());
    boite.setIcon(QMessageBox::NoIcon);
    boite.setTextFormat(Qt::PlainText);
    boite.setText(QString::fromStdU16String(texte));
    // Buttons made from their text: a standard one would take the style's icon, loaded anew each time.
    boite.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole)->setObjectName(QStringLiteral("ok"));
    boite.exec();
}

std::u16string dialogues::demander_texte(const std::u16string& invite) {
    avant_();
    QDialog boite(&fenetre_);
    boite.setWindowTitle(fenetre_.windowTitle());

    auto* texte = new QLabel(&boite);
    texte->setObjectName(QStringLiteral("invite"));
    texte->setTextFormat(Qt::PlainText);
    texte->setText(QString::fromStdU16String(invite));
    auto* saisie = new QLineEdit(&boite);
    saisie->setObjectName(QStringLiteral("saisie"));
    // A screen reader reads an entry by its own name, not by the label above it.
    saisie->setAccessibleName(texte->text());
    auto* boutons = new QDialogButtonBox(&boite);
    boutons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("ok"));
    boutons->addButton(QStringLiteral("Annuler"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("annuler"));
    QObject::connect(boutons, &QDialogButtonBox::accepted, &boite, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &boite, &QDialog::reject);

    auto* colonne = new QVBoxLayout(&boite);
    colonne->addWidget(texte);
    colonne->addWidget(saisie);
    colonne->addWidget(boutons);
    saisie->setFocus();

    if (boite.exec() != QDialog::Accepted) {
        return {};
    }
    return saisie->text().toStdU16String();
}

}  // namespace tagrol::fenetre
