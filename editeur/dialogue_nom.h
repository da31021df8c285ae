// The dialog that asks for a series' name, checked as it is typed.
#pragma once

#include <QDialog>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tagrol::commun {
class annonceur;
}

namespace tagrol::editeur {

// Gives why a name is refused, in French; empty when it is taken.
using verification_nom = std::function<QString(const QString&)>;

class dialogue_nom final : public QDialog {
    Q_OBJECT

public:
    dialogue_nom(QWidget* parent, const QString& titre, const QString& invite, const QString& propose,
                 verification_nom verifier);

    QString nom() const;

private:
    void verifier_nom();

    verification_nom verifier_;
    QLineEdit* saisie_;
    QLabel* verdict_;
    QPushButton* ok_;
    commun::annonceur* annonces_;
    // Once the first verdict is given, with the dialog coming up.
    bool premier_verdict_donne_ = false;
};

// The name given, or none when the dialog was cancelled.
std::optional<QString> demander_nom(QWidget* parent, const QString& titre, const QString& invite,
                                    const QString& propose, verification_nom verifier);

}  // namespace tagrol::editeur
