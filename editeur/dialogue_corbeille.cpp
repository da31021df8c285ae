// The dialog that lists the series the trash holds from the folder, to put one back.
#include "dialogue_corbeille.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "liste_lue.h"
#include "noms_de_l_editeur.h"
#include "noms_en_qt.h"

namespace tagrol::editeur {

// Shows the trashed series in a modal dialog and returns the rank of the chosen one in the vector
// received. Rows are added in the vector's order and not sorted, so the current row is that rank.
// The button, a double click or Enter on a row accept the dialog; closing it gives none. Nothing
// is restored here: that is left to the caller.
std::optional<std::size_t> choisir_dans_la_corbeille(QWidget* parent, const std::vector<serie_a_la_corbeille>& series) {
    QDialog dialogue(parent);
    dialogue.setObjectName(noms::corbeille);
    dialogue.setWindowTitle(QStringLiteral("Corbeille"));
    const QString explication = QStringLiteral(
        "Les séries de ce dossier qui sont dans la corbeille, les dernières supprimées en premier. "
        "« Remettre dans le dossier » en remet une, avec son texte, sous son nom.");
    // Said as the dialog comes up: the label, tied to the list, is read only as the list's.
    dialogue.setAccessibleDescription(explication);
    auto* etiquette = new QLabel(explication);
    etiquette->setWordWrap(true);
    etiquette->setTextFormat(Qt::PlainText);
    auto* liste = new liste_lue<QListWidget>;
    liste->setObjectName(noms::liste_corbeille);
    liste->setAccessibleName(QStringLiteral("Séries dans la corbeille"));
    liste->setAccessibleDescription(explication);
    for (const serie_a_la_corbeille& serie : series) {
        liste->addItem(QStringLiteral("%1, supprimée le %2").arg(guillemets(serie.nom), serie.quand));
    }
    // The first row is selected at once, so the default button has a series to act on. On an empty
    // list the current row stays at -1.
    liste->setCurrentRow(0);
    etiquette->setBuddy(liste);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close);
    QPushButton* remettre =
        boutons->addButton(QStringLiteral("&Remettre dans le dossier"), QDialogButtonBox::AcceptRole);
    remettre->setObjectName(noms::remettre_de_la_corbeille);
    remettre->setDefault(true);
    QObject::connect(boutons, &QDialogButtonBox::accepted, &dialogue, &QDialog::accept);
    QObject::connect(boutons, &QDialogButtonBox::rejected, &dialogue, &QDialog::reject);
    QObject::connect(liste, &QListWidget::itemActivated, &dialogue, &QDialog::accept);
    auto* disposition = new QVBoxLayout(&dialogue);
    disposition->addWidget(etiquette);
    disposition->addWidget(liste);
    disposition->addWidget(boutons);
    dialogue.resize(520, 320);
    // The row is tested as well as the answer: with an empty list the dialog can still be
    // accepted, and -1 cast to std::size_t would be a huge rank.
    if (dialogue.exec() != QDialog::Accepted || liste->currentRow() < 0) {
        return std::nullopt;
    }
    return static_cast<std::size_t>(liste->currentRow());
}

}  // namespace tagrol::editeur
