// What the editor's actions do: make, save, rename, copy, delete and import series.
#include <QApplication>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QUrl>

#include "affichage_liste.h"
#include "dialogue_nom.h"
#include "disque.h"
#include "encodage.h"
#include "fenetre_editeur.h"
#include "guide.h"
#include "kvtml.h"

namespace tagrol::editeur {

namespace {

// A vocabulary of thousands of entries is a few megabytes; past this it is no word list.
constexpr qint64 taille_vocabulaire_maximale = 16 << 20;

QString guillemets(const QString& nom) { return QStringLiteral("« %1 »").arg(nom); }

// A change of the folder may wait a few seconds for its lock: the pointer says so meanwhile.
template <typename changement>
operation en_attendant(const changement& changer) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    operation faite = changer();
    QApplication::restoreOverrideCursor();
    return faite;
}

}  // namespace

void fenetre_editeur::nouvelle_serie() {
    if (!quitter_le_texte()) {
        return;
    }
    const std::optional<QString> nom =
        demander_nom(this, QStringLiteral("Nouvelle série"), QStringLiteral("&Nom de la série :"), {},
                     [this](const QString& n) { return dossier_.nom_refuse(n); });
    if (!nom) {
        return;
    }
    commencer({*nom, true, false, std::nullopt}, {}, false, QStringLiteral("Un mot ou une expression par ligne."));
    texte_->setFocus();
}

bool fenetre_editeur::enregistrer() {
    if (!en_cours_ || en_cours_->livree || analyse_.nombre_problemes > 0) {
        return false;
    }
    const QString texte = texte_->toPlainText();
    operation faite = en_attendant([&] {
        return dossier_.enregistrer(en_cours_->nom, texte, analyse_.contenu, en_cours_->attendu, en_cours_->nouvelle,
                                    false);
    });
    if (faite.resultat == issue::texte_change) {
        QMessageBox question(QMessageBox::Question, QStringLiteral("Texte changé"),
                             QStringLiteral("Le texte %1 a changé sur le disque depuis son ouverture : un autre "
                                            "programme l'a modifié.")
                                 .arg(guillemets(en_cours_->nom + QStringLiteral(".txt"))),
                             QMessageBox::NoButton, this);
        question.setTextFormat(Qt::PlainText);
        question.setInformativeText(QStringLiteral("Le remplacer par celui-ci ?"));
        question.setStandardButtons(QMessageBox::Save | QMessageBox::Cancel);
        question.setDefaultButton(QMessageBox::Cancel);
        if (question.exec() != QMessageBox::Save) {
            return false;
        }
        faite = en_attendant([&] {
            return dossier_.enregistrer(en_cours_->nom, texte, analyse_.contenu, en_cours_->attendu,
                                        en_cours_->nouvelle, true);
        });
    }
    if (faite.resultat == issue::echec) {
        dire_echec(QStringLiteral("Enregistrement impossible"), faite.message);
        // What is on disk now is what the next save compares with.
        en_cours_->attendu = dossier_.ouvrir(en_cours_->nom).octets;
        return false;
    }
    en_cours_->nouvelle = false;
    en_cours_->attendu = dossier_.ouvrir(en_cours_->nom).octets;
    texte_->document()->setModified(false);
    remarque_->clear();
    rafraichir();
    selectionner(en_cours_->nom);
    montrer_titre();
    mettre_a_jour_actions();
    statusBar()->showMessage(
        QStringLiteral("%1 enregistrée : %2. Un jeu déjà ouvert la prend après « Changer de série ».")
            .arg(guillemets(en_cours_->nom), compteur(analyse_.nombre_mots)));
    return true;
}

void fenetre_editeur::renommer() {
    if (!en_cours_ || en_cours_->nouvelle || en_cours_->livree || !quitter_le_texte()) {
        return;
    }
    const QString ancien = en_cours_->nom;
    const std::optional<QString> nom =
        demander_nom(this, QStringLiteral("Renommer"), QStringLiteral("&Nouveau nom de %1 :").arg(guillemets(ancien)),
                     ancien, [this](const QString& n) { return dossier_.nom_refuse(n); });
    if (!nom) {
        return;
    }
    const operation faite = en_attendant([&] { return dossier_.renommer(ancien, *nom); });
    if (faite.resultat == issue::echec) {
        dire_echec(QStringLiteral("Renommage impossible"), faite.message);
        return;
    }
    en_cours_->nom = *nom;
    rafraichir();
    selectionner(*nom);
    montrer_titre();
    statusBar()->showMessage(QStringLiteral("%1 s'appelle maintenant %2.").arg(guillemets(ancien), guillemets(*nom)));
}

void fenetre_editeur::copier() {
    if (!en_cours_ || !en_cours_->livree) {
        return;
    }
    const QString livree = en_cours_->nom;
    const std::optional<QString> nom =
        demander_nom(this, QStringLiteral("Copier une série livrée"), QStringLiteral("&Nom de votre série :"),
                     livree + QStringLiteral("-perso"), [this](const QString& n) { return dossier_.nom_refuse(n); });
    if (!nom) {
        return;
    }
    const QString texte = texte_->toPlainText();
    commencer({*nom, true, false, std::nullopt}, texte, true,
              QStringLiteral("Copie de la série livrée %1 : enregistrez-la pour la jouer.").arg(guillemets(livree)));
    texte_->setFocus();
}

void fenetre_editeur::corriger_nom() {
    const serie_du_dossier* serie = serie_choisie();
    if (serie == nullptr || serie->nom_corrige.isEmpty()) {
        return;
    }
    const operation faite = en_attendant([&] { return dossier_.corriger_nom(*serie); });
    if (faite.resultat == issue::echec) {
        dire_echec(QStringLiteral("Renommage impossible"), faite.message);
        return;
    }
    QString nom = serie->nom_corrige;
    nom.chop(4);
    rafraichir();
    selectionner(nom);
    ouvrir_serie(nom);
    statusBar()->showMessage(faite.message);
}

void fenetre_editeur::masquer_ou_remettre() {
    const serie_du_dossier* serie = serie_choisie();
    if (serie == nullptr || (serie->etat != etat_serie::livree && serie->etat != etat_serie::livree_masquee)) {
        return;
    }
    const QString nom = serie->nom;
    const bool masquer = serie->etat == etat_serie::livree;
    const operation faite = en_attendant([&] { return masquer ? dossier_.masquer(nom) : dossier_.remettre(nom); });
    if (faite.resultat == issue::echec) {
        dire_echec(masquer ? QStringLiteral("Masquer") : QStringLiteral("Remettre"), faite.message);
        return;
    }
    vider();
    rafraichir();
    selectionner(nom);
    ouvrir_serie(nom);
    statusBar()->showMessage(faite.message);
}

void fenetre_editeur::supprimer() {
    const serie_du_dossier* serie = serie_choisie();
    if (serie == nullptr || serie->etat == etat_serie::livree) {
        return;
    }
    const QString nom = serie->nom;
    QMessageBox question(QMessageBox::Question, QStringLiteral("Supprimer"),
                         QStringLiteral("Mettre la série %1 et son texte à la corbeille ?").arg(guillemets(nom)),
                         QMessageBox::Yes | QMessageBox::Cancel, this);
    question.setTextFormat(Qt::PlainText);
    question.setInformativeText(QStringLiteral("Le jeu ne la proposera plus ; la corbeille du bureau la garde."));
    question.setDefaultButton(QMessageBox::Cancel);
    if (question.exec() != QMessageBox::Yes) {
        return;
    }
    const operation faite = en_attendant([&] { return dossier_.supprimer(nom); });
    if (faite.resultat == issue::echec) {
        dire_echec(QStringLiteral("Suppression impossible"), faite.message);
        return;
    }
    vider();
    rafraichir();
    statusBar()->showMessage(faite.message);
}

void fenetre_editeur::importer() {
    if (!quitter_le_texte()) {
        return;
    }
    QFileDialog dialogue(this, QStringLiteral("Importer une série"));
    dialogue.setFileMode(QFileDialog::ExistingFile);
    dialogue.setNameFilters(
        {QStringLiteral("Textes et vocabulaires (*.txt *.TXT *.kvtml)"), QStringLiteral("Tous les fichiers (*)")});
    if (dialogue.exec() != QDialog::Accepted || dialogue.selectedFiles().isEmpty()) {
        return;
    }
    importer_fichier(dialogue.selectedFiles().front());
}

void fenetre_editeur::importer_fichier(const QString& chemin) {
    const QFileInfo fichier(chemin);
    QString texte;
    QString remarque;
    if (fichier.suffix().compare(QLatin1String("kvtml"), Qt::CaseInsensitive) == 0) {
        QFile vocabulaire(chemin);
        if (!vocabulaire.open(QIODevice::ReadOnly)) {
            dire_echec(
                QStringLiteral("Import impossible"),
                QStringLiteral("Impossible de lire %1 : %2.").arg(guillemets(chemin), vocabulaire.errorString()));
            return;
        }
        const QByteArray xml = vocabulaire.read(taille_vocabulaire_maximale + 1);
        if (xml.size() > taille_vocabulaire_maximale) {
            dire_echec(
                QStringLiteral("Import impossible"),
                QStringLiteral("%1 est trop grand pour un vocabulaire (plus de 16 Mio).").arg(guillemets(chemin)));
            return;
        }
        // One reading gives the languages and every word.
        const vocabulaire_kvtml lu = lire_vocabulaire(xml);
        if (!lu.echec.isEmpty()) {
            dire_echec(QStringLiteral("Import impossible"),
                       QStringLiteral("%1 : %2.").arg(guillemets(chemin), lu.echec));
            return;
        }
        qsizetype langue = 0;
        if (lu.langues.size() > 1) {
            QStringList choix;
            for (const langue_kvtml& l : lu.langues) {
                choix.append(l.affiche);
            }
            bool choisie = false;
            const QString nom_langue = QInputDialog::getItem(
                this, QStringLiteral("Langue"),
                QStringLiteral("Ce vocabulaire a plusieurs langues. Laquelle importer ?"), choix, 0, false, &choisie);
            if (!choisie) {
                return;
            }
            // No two languages show the same text, whatever their names: the text chosen is one language.
            langue = choix.indexOf(nom_langue);
            if (langue < 0) {
                return;
            }
        }
        texte = mots_de_la_langue(lu, langue);
        remarque = QStringLiteral("Importée de %1, langue %2.")
                       .arg(guillemets(fichier.fileName()), guillemets(lu.langues[langue].affiche));
    } else {
        const systeme::texte_lu lu = systeme::lire_texte(chemin.toStdString());
        if (!lu.echec.empty()) {
            dire_echec(QStringLiteral("Import impossible"),
                       QStringLiteral("Impossible de lire %1 : %2.")
                           .arg(guillemets(chemin), QString::fromStdString(lu.echec)));
            return;
        }
        const listes::texte_decode decode = listes::decoder_texte(lu.octets);
        texte = QString::fromStdU16String(decode.texte);
        if (texte.startsWith(QChar(0xFEFF))) {
            texte.remove(0, 1);
        }
        texte.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        remarque = QStringLiteral("Importée de %1.").arg(guillemets(fichier.fileName()));
        if (decode.windows_1252) {
            remarque +=
                u' ' + QString::fromStdString(listes::note_windows_1252(fichier.fileName().toStdString())) + u'.';
        }
    }
    QString propose = fichier.completeBaseName();
    while (propose.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
        propose.chop(4);
    }
    const std::optional<QString> nom =
        demander_nom(this, QStringLiteral("Importer une série"), QStringLiteral("&Nom de la série :"), propose,
                     [this](const QString& n) { return dossier_.nom_refuse(n); });
    if (!nom) {
        return;
    }
    commencer({*nom, true, false, std::nullopt}, texte, true, remarque);
}

void fenetre_editeur::ouvrir_dossier() {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(dossier_.chemin())))) {
        QMessageBox boite(
            QMessageBox::Information, QStringLiteral("Dossier des séries"),
            QStringLiteral("Aucun gestionnaire de fichiers n'a pu l'ouvrir. Le dossier des séries est :\n%1")
                .arg(dossier_.chemin_affiche()),
            QMessageBox::Ok, this);
        boite.setTextFormat(Qt::PlainText);
        boite.setTextInteractionFlags(Qt::TextSelectableByMouse);
        boite.exec();
    }
}

void fenetre_editeur::montrer_aide() { montrer_guide(this); }

}  // namespace tagrol::editeur
