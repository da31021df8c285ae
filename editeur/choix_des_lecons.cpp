// The dialog where the lessons of a vocabulary to import are chosen, with their word counts.
#include "choix_des_lecons.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "affichage_liste.h"
#include "fichier_liste.h"
#include "lecons_choisies.h"
#include "noms_de_l_editeur.h"

namespace tagrol::editeur {

namespace {

// Shows a vocabulary's lessons as a tree of check boxes and tells which ones are checked. The
// constructor builds the tree and stores in each row the lesson's index, or hors_des_lecons, which
// choisies reads back. When a row changes, compter passes that choice to mots_choisis and sets the
// total, the two radio buttons and the import button from the size of the result. The dialog
// imports nothing: its answers are choisies and une_serie_par_lecon.
QString mots(qsizetype n) { return QString::fromStdString(listes::compter(static_cast<long>(n), "mot", "mots")); }

}  // namespace

// The vocabulary is kept by reference and read again by compter at each change, so it must outlive
// the dialog.
choix_des_lecons::choix_des_lecons(const vocabulaire_kvtml& vocabulaire, qsizetype langue, QWidget* parent)
    : QDialog(parent), vocabulaire_(vocabulaire), langue_(langue) {
    setWindowTitle(QStringLiteral("Leçons"));
    auto* invite = new QLabel(QStringLiteral("Ce vocabulaire a des leçons. Cochez celles à importer :"));
    arbre_ = new QTreeWidget;
    arbre_->setObjectName(noms::lecons);
    arbre_->setAccessibleName(QStringLiteral("Leçons à importer"));
    arbre_->setHeaderLabels({QStringLiteral("Leçon"), QStringLiteral("Mots")});
    arbre_->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    arbre_->header()->setStretchLastSection(false);
    invite->setBuddy(arbre_);
    const QList<qsizetype> nombres = mots_par_lecon(vocabulaire, langue);
    QList<QTreeWidgetItem*> items;
    const auto ajouter = [&](QTreeWidgetItem* item, qsizetype lecon, const QString& titre, qsizetype nombre) {
        // Plain text, as the file gave it: a title is never markup.
        item->setText(0, titre);
        item->setText(1, QString::number(nombre));
        item->setData(0, Qt::UserRole, lecon);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(0, Qt::Checked);
    };
    // One item is appended per lesson, so items[i] is the row of lesson i and a parent index finds
    // its row directly. With parent 0, lesson 2 goes under items[0]; a negative parent, or one not
    // yet built, puts the lesson at the top level.
    for (qsizetype i = 0; i < vocabulaire.lecons.size(); ++i) {
        const lecon_kvtml& l = vocabulaire.lecons[i];
        // A parent always comes before its lessons.
        auto* item = l.parent >= 0 && l.parent < items.size() ? new QTreeWidgetItem(items[l.parent])
                                                              : new QTreeWidgetItem(arbre_);
        ajouter(item, i, l.titre.isEmpty() ? QStringLiteral("Leçon %1").arg(i + 1) : l.titre, nombres[i]);
        items.append(item);
    }
    if (const qsizetype sans = mots_sans_lecon(vocabulaire, langue); sans > 0) {
        ajouter(new QTreeWidgetItem(arbre_), hors_des_lecons, QStringLiteral("Mots hors des leçons"), sans);
    }
    arbre_->expandAll();
    total_ = new QLabel;
    total_->setObjectName(noms::mots_choisis);
    par_lecon_ = new QRadioButton(QStringLiteral("Une série par &leçon, du nom de la leçon"));
    par_lecon_->setObjectName(noms::une_serie_par_lecon);
    par_lecon_->setChecked(true);
    coupees_ = new QRadioButton(QStringLiteral("Des séries de %1 &mots, l'une après l'autre").arg(jeu::mots_par_liste));
    coupees_->setObjectName(noms::series_coupees);
    boutons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    boutons_->button(QDialogButtonBox::Ok)->setText(QStringLiteral("&Importer"));
    connect(boutons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(boutons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // Connected once the rows are filled and the widgets exist: filling a row emits itemChanged
    // too, and compter uses total_, the radio buttons and boutons_. The call at the end of the
    // constructor gives the first count.
    connect(arbre_, &QTreeWidget::itemChanged, this, [this] { compter(); });
    auto* disposition = new QVBoxLayout(this);
    disposition->addWidget(invite);
    disposition->addWidget(arbre_);
    disposition->addWidget(total_);
    disposition->addWidget(par_lecon_);
    disposition->addWidget(coupees_);
    disposition->addWidget(boutons_);
    resize(520, 460);
    compter();
}

QList<qsizetype> choix_des_lecons::choisies() const {
    QList<qsizetype> lecons;
    // The iterator goes down the whole tree, a parent before its children. Rows have no automatic
    // tristate, so checking a parent does not check its lessons: each row counts for itself.
    for (QTreeWidgetItemIterator it(arbre_); *it != nullptr; ++it) {
        if ((*it)->checkState(0) == Qt::Checked) {
            lecons.append((*it)->data(0, Qt::UserRole).value<qsizetype>());
        }
    }
    return lecons;
}

// True from the start, even while the radio buttons are disabled, so the answer matters only when
// the choice exceeds jeu::mots_par_liste.
bool choix_des_lecons::une_serie_par_lecon() const { return par_lecon_->isChecked(); }

void choix_des_lecons::compter() {
    const qsizetype n = mots_choisis(vocabulaire_, langue_, choisies()).size();
    // Strictly more: with a limit of 200, 200 words still make one series and 201 enable the
    // choice between the two ways to split.
    const bool trop = n > jeu::mots_par_liste;
    total_->setText(trop ? QStringLiteral("%1 choisis : plus qu'une série n'en tient (%2). Les importer en :")
                               .arg(mots(n))
                               .arg(jeu::mots_par_liste)
                         : QStringLiteral("%1 choisis, chacun une fois.").arg(mots(n)));
    par_lecon_->setEnabled(trop);
    coupees_->setEnabled(trop);
    boutons_->button(QDialogButtonBox::Ok)->setEnabled(n > 0);
}

}  // namespace tagrol::editeur
