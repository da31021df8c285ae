// The editor as a teacher or a pupil drives it, for the tests run as other accounts: one action on
// one series, every question answered yes, then what the window shows, one "key: value" a line.
// pilote_partage lister [NOM] | partager NOM | ajouter NOM MOT | ne-plus-partager NOM
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTimer>
#include <QTreeView>
#include <cstdio>

#include "application_de_test.h"
#include "dossier_du_joueur.h"
#include "fenetre_editeur.h"
#include "noms_de_l_editeur.h"
#include "traduction.h"

namespace {

namespace noms = tagrol::editeur::noms;

// Flushing after each line hands it to a reader on a pipe at once, where stdout would otherwise
// hold it in its buffer until the process ends. What was said before a hang or a kill is then
// still readable.
void dire(const char* cle, const QString& valeur) {
    std::printf("%s: %s\n", cle, qPrintable(valeur));
    std::fflush(stdout);
}

// The entry of that name, the common folder's first: that is what these accounts share.
QModelIndex entree(const QAbstractItemModel& liste, const QString& nom) {
    // Looks through the first column for exact matches, with no limit on their number. The first
    // row whose UserRole + 1 data is not empty wins; failing that, the last match is kept. With
    // two rows "zoo", the first without that data and the second with it, the second is returned.
    // No match gives an invalid index, which the caller has to test.
    QModelIndex sienne;
    for (const QModelIndex& trouvee : liste.match(liste.index(0, 0), Qt::DisplayRole, nom, -1, Qt::MatchExactly)) {
        if (!trouvee.data(Qt::UserRole + 1).toByteArray().isEmpty()) {
            return trouvee;
        }
        sienne = trouvee;
    }
    return sienne;
}

}  // namespace

// Checks the command, opens the window on the folder, selects the series, triggers the action,
// then prints the state of the window. It exits with 2 for a bad command line, and with 1 when the
// folder can't be prepared or the series is absent.
int main(int argc, char* argv[]) {
    tagrol::essais::preparer_application_de_test();
    QApplication application(argc, argv);
    tagrol::commun::traduire_qt_en_francais();
    const QStringList arguments = QApplication::arguments();
    // value() gives an empty string past the end of the list, so a missing argument is caught by
    // the test below instead of reading out of range.
    const QString commande = arguments.value(1);
    const QString nom = arguments.value(2);
    // Only "lister" may go without a name. "ajouter" needs exactly four arguments, the program's
    // own name being the first: "ajouter zoo tigre" makes four.
    const bool connue =
        commande == QLatin1String("lister") ||
        (!nom.isEmpty() && (commande == QLatin1String("partager") || commande == QLatin1String("ne-plus-partager") ||
                            (commande == QLatin1String("ajouter") && arguments.size() == 4)));
    if (!connue) {
        std::fprintf(stderr,
                     "usage : pilote_partage lister [NOM] | partager NOM | ajouter NOM MOT | ne-plus-partager "
                     "NOM\n");
        return 2;
    }
    QString echec;
    std::optional<tagrol::editeur::dossier_du_joueur> dossier = tagrol::editeur::dossier_du_joueur::preparer(echec);
    if (!dossier) {
        std::fprintf(stderr, "pilote_partage : %s\n", qPrintable(echec));
        return 1;
    }
    tagrol::editeur::fenetre_editeur fenetre(std::move(*dossier));
    fenetre.show();

    // Yes to every question, OK to every note; each said as it comes.
    QTimer repondre;
    // A modal dialog runs its own event loop inside trigger(), which doesn't return until the
    // dialog closes. Only a timer started beforehand can answer it from there.
    QObject::connect(&repondre, &QTimer::timeout, [] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (boite == nullptr) {
            return;
        }
        dire("message", boite->text());
        for (QAbstractButton* bouton : boite->buttons()) {
            // Clicking lets the box record which button was chosen. A box with no button of this
            // role is accepted as a whole, below.
            if (boite->buttonRole(bouton) == QMessageBox::AcceptRole) {
                bouton->click();
                return;
            }
        }
        boite->accept();
    });
    repondre.start(10);

    auto* liste = fenetre.findChild<QTreeView*>(QString::fromLatin1(noms::liste));
    const QAbstractItemModel& rangees = *liste->model();
    const auto action = [&fenetre](const char* quoi) { return fenetre.findChild<QAction*>(QString::fromLatin1(quoi)); };
    if (!nom.isEmpty()) {
        const QModelIndex choisie = entree(rangees, nom);
        // Stops before any action is triggered, since without a selection it would not apply to
        // the series asked for.
        if (!choisie.isValid()) {
            dire("absente", nom);
            return 1;
        }
        liste->setCurrentIndex(choisie);
    }
    if (commande == QLatin1String("partager")) {
        action(noms::partager)->trigger();
    } else if (commande == QLatin1String("ne-plus-partager")) {
        // The same action as for "partager": the command's word is not passed on, so the direction
        // is up to the window.
        action(noms::partager)->trigger();
    } else if (commande == QLatin1String("ajouter")) {
        auto* zone = fenetre.findChild<QPlainTextEdit*>(QString::fromLatin1(noms::texte));
        // The word goes after the existing text, with a line break of its own: "tigre" added to
        // "lion\n" gives "lion\ntigre\n".
        zone->moveCursor(QTextCursor::End);
        zone->insertPlainText(arguments.value(3) + u'\n');
        action(noms::enregistrer)->trigger();
    }
    // There is no exec() here, so events still queued by the action are handled now, before the
    // report reads the window.
    QApplication::processEvents();

    dire("statut", fenetre.statusBar()->currentMessage());
    dire("partager", action(noms::partager)->isVisible() ? QStringLiteral("offert") : QStringLiteral("absent"));
    if (!nom.isEmpty()) {
        dire("titre", fenetre.findChild<QLabel*>(QString::fromLatin1(noms::titre))->text());
        dire("lecture seule", fenetre.findChild<QPlainTextEdit*>(QString::fromLatin1(noms::texte))->isReadOnly()
                                  ? QStringLiteral("oui")
                                  : QStringLiteral("non"));
    }
    // The list is printed whole whatever the command, one row a line, its first three columns
    // joined by "|".
    for (int i = 0; i < rangees.rowCount(); ++i) {
        const auto texte = [&](int colonne) { return rangees.index(i, colonne).data().toString(); };
        dire("liste", texte(0) + u'|' + texte(1) + u'|' + texte(2));
    }
    return 0;
}
