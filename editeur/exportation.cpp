// Exporter: the open series' words written as a KDE vocabulary, for KWordQuiz, Parley and KHangMan.
#include <QFileDialog>
#include <QSaveFile>
#include <QStatusBar>

#include "affichage_liste.h"
#include "analyse_du_texte.h"
#include "boites.h"
#include "fenetre_editeur.h"
#include "noms_en_qt.h"
#include "vocabulaire_exporte.h"
#include "zone_des_mots.h"

namespace tagrol::editeur {

void fenetre_editeur::exporter() {
    if (!modele_.serie()) {
        dire_echec(QStringLiteral("Exporter"), QStringLiteral("Choisissez d'abord la série à exporter."));
        return;
    }
    QFileDialog dialogue(this, QStringLiteral("Exporter la série"));
    dialogue.setAcceptMode(QFileDialog::AcceptSave);
    dialogue.setFileMode(QFileDialog::AnyFile);
    dialogue.setDefaultSuffix(QStringLiteral("kvtml"));
    dialogue.setNameFilters({QStringLiteral("Vocabulaires KDE (*.kvtml)")});
    dialogue.selectFile(QString::fromStdString(modele_.serie()->nom) + QStringLiteral(".kvtml"));
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) {
        return;
    }
    exporter_vers(dialogue.selectedFiles().front());
}

void fenetre_editeur::exporter_vers(const QString& chemin) {
    if (!modele_.serie()) {
        return;
    }
    // Made afresh from the words on screen: what is exported is what she sees, whenever the
    // analysis shown last ran.
    const QByteArray texte = texte_->toPlainText().toUtf8();
    const edition::analyse_du_texte analyse =
        edition::analyser(std::string_view(texte.constData(), static_cast<std::size_t>(texte.size())));
    // The words exported are the ones the game would play: a line still to mend is none of them.
    if (analyse.nombre_problemes > 0) {
        dire_echec(QStringLiteral("Export impossible"),
                   QStringLiteral("Il reste %1 : seuls des mots que le jeu prend s'exportent.")
                       .arg(QString::fromStdString(
                           listes::compter(analyse.lignes_a_corriger, "ligne à corriger", "lignes à corriger"))));
        return;
    }
    std::vector<std::string> mots;
    for (const std::string& ligne : analyse.apercu) {
        if (!ligne.empty()) {
            mots.push_back(ligne);
        }
    }
    if (mots.empty()) {
        dire_echec(QStringLiteral("Export impossible"), QStringLiteral("Cette série n'a encore aucun mot."));
        return;
    }
    const std::optional<std::string> xml = listes::vocabulaire_exporte(modele_.serie()->nom, mots);
    QSaveFile fichier(chemin);
    // The file is replaced whole or not at all: an export that fails leaves what was there.
    if (!xml || !fichier.open(QIODevice::WriteOnly) ||
        fichier.write(xml->data(), static_cast<qint64>(xml->size())) != static_cast<qint64>(xml->size()) ||
        !fichier.commit()) {
        dire_echec(QStringLiteral("Export impossible"),
                   QStringLiteral("Impossible d'écrire %1 : %2.")
                       .arg(guillemets(chemin), xml ? fichier.errorString() : QStringLiteral("un mot est illisible")));
        return;
    }
    statusBar()->showMessage(
        QStringLiteral("%1 exportée vers %2 : %3.")
            .arg(guillemets(QString::fromStdString(modele_.serie()->nom)), guillemets(chemin),
                 QString::fromStdString(listes::compter(static_cast<long>(mots.size()), "mot", "mots"))));
}

}  // namespace tagrol::editeur
