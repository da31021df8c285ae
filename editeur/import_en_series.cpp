// A vocabulary's lessons imported as several series at once, none of them lost on the way.
#include <QDateTime>
#include <QMessageBox>
#include <QStatusBar>

#include "analyse_du_texte.h"
#include "boites.h"
#include "dialogue_nom.h"
#include "fenetre_editeur.h"
#include "lecons_choisies.h"
#include "noms_en_qt.h"
#include "ordre_series.h"

namespace tagrol::editeur {

void fenetre_editeur::importer_en_plusieurs(const QList<serie_a_faire>& series, const QString& remarque) {
    // Names given in this import that the folder does not hold yet: the drafts'.
    QStringList pris;
    const auto refus = [&](const QString& nom) {
        if (QString r = nom_refuse(nom); !r.isEmpty()) {
            return r;
        }
        for (const QString& autre : pris) {
            if (commun::noms_confondus(nom, autre)) {
                return QStringLiteral("%1 est déjà le nom d'une autre série de cet import.").arg(guillemets(autre));
            }
        }
        return QString();
    };
    QStringList enregistrees;
    QStringList en_brouillon;
    QStringList laissees;
    // Why a series that plays whole could not be saved: it waits in a draft too, and she is told.
    QStringList echecs;
    for (const serie_a_faire& serie : series) {
        QString nom = serie.nom.simplified();
        for (int n = 2; !refus(nom).isEmpty() && n < 1000; ++n) {
            nom = QStringLiteral("%1 %2").arg(serie.nom.simplified()).arg(n);
        }
        // A title no number mends (a dot, a slash) is hers to change, checked as she types.
        if (!refus(nom).isEmpty()) {
            const std::optional<QString> donne = demander_nom(
                this, QStringLiteral("Importer une série"),
                QStringLiteral("&Nom de la série de la leçon %1 :").arg(guillemets(serie.nom)), serie.nom, refus);
            if (!donne) {
                laissees.append(serie.nom);
                continue;
            }
            nom = *donne;
        }
        const QString texte = serie.mots.join(u'\n');
        const QByteArray utf8 = texte.toUtf8();
        const edition::analyse_du_texte analyse =
            edition::analyser(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
        if (!analyse.contenu.empty()) {
            const operation faite = en_attendant(
                [&] { return dossier_.enregistrer(nom, texte, analyse.contenu, std::nullopt, true, false); });
            if (faite.resultat == issue::faite) {
                enregistrees.append(nom);
                rafraichir();
                continue;
            }
            if (!faite.message.isEmpty()) {
                echecs.append(faite.message);
            }
        }
        // Lines to mend, or a save that failed: the words wait in a draft, never dropped.
        std::string echec;
        if (brouillons_ && brouillons_->garder_a_part({nom.toUtf8().toStdString(), true, std::nullopt,
                                                       QDateTime::currentSecsSinceEpoch(), utf8.toStdString()},
                                                      echec)) {
            en_brouillon.append(nom);
            pris.append(nom);
        } else {
            laissees.append(nom);
        }
    }
    rafraichir();
    QStringList lignes{remarque};
    const auto dire = [&](const QStringList& noms, const QString& quoi) {
        if (!noms.isEmpty()) {
            QStringList cites;
            for (const QString& n : noms) {
                cites.append(guillemets(n));
            }
            lignes.append(quoi.arg(cites.join(QStringLiteral(", "))));
        }
    };
    dire(enregistrees, QStringLiteral("Enregistrées : %1."));
    dire(en_brouillon, QStringLiteral("Gardées en brouillon, à corriger ou à enregistrer : %1. « Fichier, Reprendre un "
                                      "brouillon » les ouvre une à une."));
    dire(laissees, QStringLiteral("Pas importées (importez de nouveau ces leçons pour les avoir) : %1."));
    lignes.append(echecs);
    avertir(this, QStringLiteral("Importer"), lignes.join(u'\n'),
            laissees.isEmpty() && echecs.isEmpty() ? QMessageBox::Information : QMessageBox::Warning);
    statusBar()->showMessage(lignes.join(u' '));
}

}  // namespace tagrol::editeur
