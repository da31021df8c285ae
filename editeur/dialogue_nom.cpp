// The dialog that asks for a series' name, checked as it is typed.
#include "dialogue_nom.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "annonce.h"
#include "noms_de_l_editeur.h"

namespace tagrol::editeur {

namespace {

// The words of a label without the & before its key, which a screen reader would read out.
QString sans_la_touche(const QString& invite) {
    QString dite;
    for (qsizetype i = 0; i < invite.size(); ++i) {
        if (invite[i] == u'&' && i + 1 < invite.size()) {
            ++i;
        }
        dite += invite[i];
    }
    return dite;
}

}  // namespace

dialogue_nom::dialogue_nom(QWidget* parent, const QString& titre, const QString& invite, const QString& propose,
                           verification_nom verifier)
    : QDialog(parent),
      verifier_(std::move(verifier)),
      saisie_(new QLineEdit(propose)),
      verdict_(new QLabel),
      annonces_(new commun::annonceur(*this, QString::fromLatin1(noms::annonces))) {
    setWindowTitle(titre);
    setAccessibleDescription(sans_la_touche(invite));
    auto* etiquette = new QLabel(invite);
    etiquette->setBuddy(saisie_);
    saisie_->setObjectName(noms::nom);
    saisie_->setAccessibleName(sans_la_touche(invite));
    verdict_->setObjectName(noms::verdict);
    verdict_->setTextFormat(Qt::PlainText);
    verdict_->setWordWrap(true);
    // Room for a refusal on two lines, so the dialog does not jump as the name is typed.
    verdict_->setMinimumHeight(verdict_->fontMetrics().lineSpacing() * 2);
    verdict_->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    ok_ = boutons->button(QDialogButtonBox::Ok);
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(etiquette);
    disposition->addWidget(saisie_);
    disposition->addWidget(verdict_);
    disposition->addWidget(boutons);
    connect(boutons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(saisie_, &QLineEdit::textChanged, this, &dialogue_nom::verifier_nom);
    saisie_->selectAll();
    verifier_nom();
    setMinimumWidth(420);
}

// Spaces before or after a name cannot be seen in the game: they are not kept.
QString dialogue_nom::nom() const { return saisie_->text().trimmed(); }

void dialogue_nom::verifier_nom() {
    const QString refus = verifier_(nom());
    const QString avant = verdict_->text();
    verdict_->setText(refus);
    // Read with the field when it takes the focus: the label beside it is only seen.
    saisie_->setAccessibleDescription(refus);
    ok_->setEnabled(refus.isEmpty());
    // As the name is typed, a refusal that comes, changes or goes is said: a screen reader does
    // not speak a change of description. The first is read with the dialog as it comes up.
    if (premier_verdict_donne_ && refus != avant) {
        annonces_->annoncer(refus.isEmpty() ? QStringLiteral("Ce nom convient.") : refus);
    }
    premier_verdict_donne_ = true;
}

std::optional<QString> demander_nom(QWidget* parent, const QString& titre, const QString& invite,
                                    const QString& propose, verification_nom verifier) {
    dialogue_nom dialogue(parent, titre, invite, propose, std::move(verifier));
    if (dialogue.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    return dialogue.nom();
}

}  // namespace tagrol::editeur
