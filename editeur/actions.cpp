// What the editor's actions do: make, save, rename, copy, delete and import series.
#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

#include "affichage_liste.h"
#include "boites.h"
#include "choix_des_lecons.h"
#include "dialogue_corbeille.h"
#include "dialogue_nom.h"
#include "disque.h"
#include "encodage.h"
#include "fenetre_editeur.h"
#include "fichier_liste.h"
#include "guide.h"
#include "kvtml.h"
#include "lecons_choisies.h"
#include "noms_de_l_editeur.h"
#include "noms_en_qt.h"
#include "zone_des_mots.h"

namespace tagrol::editeur {

namespace {

// A vocabulary of thousands of entries is a few megabytes; past this it is no word list.
constexpr qint64 taille_vocabulaire_maximale = 16 << 20;

// The length is passed along, so a zero byte inside the string does not end the text early.
QString depuis_utf8(const std::string& octets) {
    return QString::fromUtf8(octets.data(), static_cast<qsizetype>(octets.size()));
}
std::string en_utf8(const QString& texte) { return texte.toUtf8().toStdString(); }

}  // namespace

// Settles the text now in the window before asking for a name: if quitter_le_texte returns false,
// nothing has changed yet. The name dialog is handed nom_refuse as its test, as in the other
// actions that start a series under a chosen name.
void fenetre_editeur::nouvelle_serie() {
    if (!quitter_le_texte()) {
        return;
    }
    const std::optional<QString> nom =
        demander_nom(this, QStringLiteral("Nouvelle série"), QStringLiteral("&Nom de la série :"), {},
                     [this](const QString& n) { return nom_refuse(n); });
    if (!nom) {
        return;
    }
    // The selection is cleared because the list has no entry yet for a series that exists only in
    // the window.
    selectionner({});
    commencer({en_utf8(*nom), true, false, std::nullopt}, {}, edition::origine::fichier,
              QStringLiteral("Un mot ou une expression par ligne."));
    texte_->setFocus();
}

// Returns true only once the folder has taken the text. False covers a save that is not allowed, a
// replacement she declined and a write that failed; in the last two cases her words go to the
// draft.
bool fenetre_editeur::enregistrer() {
    if (!modele_.permises().enregistrer) {
        dire_pourquoi_pas_enregistrer();
        return false;
    }
    // A copy, since the model is updated further down while the name and shared folder are still
    // needed. Text, content and expected text are also taken once, so each retry writes the same
    // words as the first try.
    const edition::serie_ouverte serie = *modele_.serie();
    const QString nom = depuis_utf8(serie.nom);
    const QString texte = texte_->toPlainText();
    const std::string contenu = modele_.analyse().contenu;
    std::optional<std::string> attendu = serie.attendu;
    // What other programs wrote meanwhile, taken out by the save: each is kept, none is lost.
    std::vector<std::string> autres_versions;
    operation faite;
    // Each turn saves against the text expected on disk. Say the series was opened with text A and
    // another program wrote B: the first try reports texte_change with B in sur_disque, and if she
    // agrees the second try expects B. Should C have arrived meanwhile, she is asked again.
    for (;;) {
        faite = en_attendant(
            [&] { return dossier_.enregistrer(nom, texte, contenu, attendu, serie.nouvelle, false, serie.commun); });
        // Collected before the result is looked at, so a version taken out by a try that ends in
        // failure is kept too.
        if (faite.autre_version) {
            autres_versions.push_back(std::move(*faite.autre_version));
        }
        if (faite.resultat != issue::texte_change) {
            break;
        }
        boite question(this, QMessageBox::Question, QStringLiteral("Texte changé"),
                       QStringLiteral("Le texte %1 a changé sur le disque depuis son ouverture : un autre "
                                      "programme l'a modifié.")
                           .arg(guillemets(nom_du_texte(nom))),
                       QStringLiteral("Le remplacer par celui-ci ?"), QMessageBox::Save | QMessageBox::Cancel);
        question.setDefaultButton(QMessageBox::Cancel);
        // Anything but Save counts as a refusal, closing the box included.
        if (question.exec() != QMessageBox::Save) {
            // A refusal becomes a failure with an empty message: no error box appears below, yet
            // the draft is still written.
            faite = {issue::echec, {}};
            break;
        }
        // What she agreed to replace is what the disk holds now, and nothing written after.
        attendu = faite.sur_disque;
    }
    // Called last on both ways out, because garder_l_autre_version may put another text in the
    // window. Run earlier, it would change the model and the editor while this save is still being
    // recorded or drafted.
    const auto garder_les_autres = [&] {
        for (const std::string& autre : autres_versions) {
            garder_l_autre_version(nom, autre);
        }
    };
    if (faite.resultat == issue::echec) {
        if (!faite.message.isEmpty()) {
            dire_echec(QStringLiteral("Enregistrement impossible"), faite.message);
        }
        // The words stay in their draft until they are saved.
        ecrire_le_brouillon();
        // Comes after the draft is written, so opening the other version cannot cost her the words
        // that failed to save.
        garder_les_autres();
        return false;
    }
    // The text is read back from the folder, so the model records the bytes now on disk and not
    // those it meant to write.
    modele_.enregistree(dossier_.ouvrir(nom, serie.commun).octets);
    // Saved: the draft has done its work.
    minuterie_brouillon_->stop();
    // The timer is stopped before the draft is removed; a tick still pending could otherwise write
    // it again.
    if (brouillons_) {
        brouillons_->retirer();
    }
    remarque_->clear();
    rafraichir();
    // The second argument tells the shared folder's series from her own of the same name; it is
    // empty for her own folder.
    selectionner(nom, serie.commun);
    montrer_analyse();
    dire(QStringLiteral("%1 enregistrée%2 : %3. Un jeu déjà ouvert la prend après « Changer de série ».")
             .arg(guillemets(nom), serie.commun.empty() ? QString() : QStringLiteral(" pour tous les comptes"),
                  depuis_utf8(edition::compteur(modele_.analyse()))));
    garder_les_autres();
    return true;
}

// Keeps a text another program had written and the save displaced. It tries to set it aside as a
// draft and offers to open that at once; when drafts are not available or the draft cannot be
// kept, it opens the text directly as a new series.
void fenetre_editeur::garder_l_autre_version(const QString& nom, const std::string& octets) {
    // The bytes go through the same decoding as an imported text file, since another program may
    // not have written UTF-8.
    const QString texte = QString::fromStdU16String(listes::texte_a_modifier(octets).texte);
    const QString message = QStringLiteral(
                                "Pendant l'enregistrement, un autre programme avait changé le texte %1 : "
                                "sa version n'est pas perdue.")
                                .arg(guillemets(nom_du_texte(nom)));
    std::string echec;
    if (brouillons_) {
        const edition::brouillon b{en_utf8(nom), true, std::nullopt, QDateTime::currentSecsSinceEpoch(),
                                   en_utf8(texte)};
        // An empty result means the draft was not kept, and control falls through to opening the
        // text in the window.
        if (const std::optional<edition::brouillons::trouve> gardee = brouillons_->garder_a_part(b, echec)) {
            boite question(this, QMessageBox::Information, QStringLiteral("Autre version"), message,
                           QStringLiteral("Elle est gardée en brouillon. L'ouvrir maintenant, à côté de la vôtre, "
                                          "comme nouvelle série ? Sinon, « Fichier, Reprendre un brouillon » "
                                          "la propose."));
            QPushButton* ouvrir = question.addButton(QStringLiteral("&Ouvrir à côté"), QMessageBox::AcceptRole);
            ouvrir->setObjectName(noms::ouvrir_a_cote);
            QPushButton* plus_tard = question.addButton(QStringLiteral("&Plus tard"), QMessageBox::RejectRole);
            plus_tard->setObjectName(noms::plus_tard);
            question.setDefaultButton(ouvrir);
            question.setEscapeButton(plus_tard);
            question.exec();
            // quitter_le_texte is asked only after she chose to open. If she then stays with her
            // own text, the other version is still in its draft.
            if (question.clickedButton() == ouvrir && quitter_le_texte()) {
                reprendre(*gardee);
            }
            return;
        }
    }
    // No draft can keep it: it opens beside hers at once, as a new series not saved yet.
    if (!quitter_le_texte()) {
        return;
    }
    // For a series called animaux, the name asked for is "animaux (autre version)", so that her
    // own series keeps its name.
    const QString a_cote = nom_libre(nom + QStringLiteral(" (autre version)"));
    avertir(this, QStringLiteral("Autre version"),
            message + u' ' +
                QStringLiteral("Elle est ouverte à côté, comme nouvelle série %1 : enregistrez-la pour la garder.")
                    .arg(guillemets(a_cote)),
            QMessageBox::Information);
    selectionner({});
    commencer({en_utf8(a_cote), true, false, std::nullopt}, texte, edition::origine::hors_du_dossier,
              QStringLiteral("Version de %1 écrite par un autre programme : enregistrez-la pour la garder.")
                  .arg(guillemets(nom_du_texte(nom))));
}

// Renames a series without reopening it: the text stays in the window while the folder, the model,
// the list and the title take the new name in turn. The permission is tested first, so a forbidden
// rename asks nothing about unsaved changes.
void fenetre_editeur::renommer() {
    if (!modele_.permises().renommer || !quitter_le_texte()) {
        return;
    }
    const QString ancien = depuis_utf8(modele_.serie()->nom);
    // The old name serves twice: as the starting text of the field, and as a second argument to
    // nom_refuse, which can then tell this series' own name from that of another.
    const std::optional<QString> nom =
        demander_nom(this, QStringLiteral("Renommer"), QStringLiteral("&Nouveau nom de %1 :").arg(guillemets(ancien)),
                     ancien, [this, ancien](const QString& n) { return nom_refuse(n, ancien); });
    if (!nom) {
        return;
    }
    const operation faite = en_attendant([&] { return dossier_.renommer(ancien, *nom); });
    if (faite.resultat == issue::echec) {
        dire_echec(QStringLiteral("Renommage impossible"), faite.message);
        return;
    }
    // The model changes only after the folder accepted the rename, so a failure leaves both on the
    // old name.
    modele_.renommee(en_utf8(*nom));
    rafraichir();
    selectionner(*nom);
    montrer_titre();
    mettre_a_jour_actions();
    dire(QStringLiteral("%1 s'appelle maintenant %2.").arg(guillemets(ancien), guillemets(*nom)));
}

// Starts a new series from the delivered one shown in the window. The delivered series itself is
// not touched, and the name offered is its own with an ending: animaux gives animaux-perso.
void fenetre_editeur::copier() {
    if (!modele_.permises().copier) {
        return;
    }
    const QString livree = depuis_utf8(modele_.serie()->nom);
    const std::optional<QString> nom =
        demander_nom(this, QStringLiteral("Copier une série livrée"), QStringLiteral("&Nom de votre série :"),
                     livree + QStringLiteral("-perso"), [this](const QString& n) { return nom_refuse(n); });
    if (!nom) {
        return;
    }
    // The words are taken from the editor after the name is settled and before commencer replaces
    // them.
    const QString texte = texte_->toPlainText();
    selectionner({});
    commencer({en_utf8(*nom), true, false, std::nullopt}, texte, edition::origine::hors_du_dossier,
              QStringLiteral("Copie de la série livrée %1 : enregistrez-la pour la jouer.").arg(guillemets(livree)));
    texte_->setFocus();
}

// Handles two kinds of bad name. One listed in noms_confondus_ is renamed to the replacement
// stored there; otherwise the folder corrects the name of the series' text. Both end with the
// series selected and opened under its new name.
void fenetre_editeur::corriger_nom() {
    const serie_du_dossier* serie = serie_choisie();
    if (serie == nullptr || !modele_.permises().corriger_nom) {
        return;
    }
    if (const auto confondu = noms_confondus_.constFind(serie->nom); confondu != noms_confondus_.cend()) {
        // The player asked for it: the one rename the editor makes of its own choosing.
        const QString ancien = serie->nom;
        // Both names are copied before quitter_le_texte: a save made there refreshes the list,
        // after which serie and confondu may no longer be valid.
        const QString nouveau = confondu->nouveau;
        if (!quitter_le_texte()) {
            return;
        }
        const operation faite = en_attendant([&] { return dossier_.renommer(ancien, nouveau); });
        if (faite.resultat == issue::echec) {
            dire_echec(QStringLiteral("Renommage impossible"), faite.message);
            return;
        }
        // The window is emptied before the refresh, since what it shows still goes by the old
        // name.
        vider();
        rafraichir();
        selectionner(nouveau);
        ouvrir_serie(nouveau);
        dire(QStringLiteral("%1 s'appelle maintenant %2.").arg(guillemets(ancien), guillemets(nouveau)));
        return;
    }
    const operation faite = en_attendant([&] { return dossier_.corriger_nom(*serie); });
    if (faite.resultat == issue::echec) {
        dire_echec(QStringLiteral("Renommage impossible"), faite.message);
        return;
    }
    // nom_corrige names a text file, so the series name is derived from it. It must be read before
    // rafraichir, which may replace the list that serie points into.
    const QString nom = serie_du_texte(serie->nom_corrige);
    rafraichir();
    selectionner(nom);
    ouvrir_serie(nom);
    dire(faite.message);
}

// One action works both ways: the model says whether the selected series can be hidden or put
// back, and the shared folder's name decides whether the personal or the common operation runs.
// That makes four calls, of which one is made.
void fenetre_editeur::masquer_ou_remettre() {
    const serie_du_dossier* serie = serie_choisie();
    const edition::masquage masquage = modele_.permises().masquer;
    if (serie == nullptr || masquage == edition::masquage::aucun) {
        return;
    }
    // Name and shared folder are copied because they are needed after rafraichir, when serie may
    // no longer be valid.
    const QString nom = serie->nom;
    const std::string commun = serie->commun;
    const bool masquer = masquage == edition::masquage::masquer;
    const operation faite = en_attendant([&] {
        if (!commun.empty()) {
            return masquer ? dossier_.masquer_commune(nom) : dossier_.remettre_commune(nom);
        }
        return masquer ? dossier_.masquer(nom) : dossier_.remettre(nom);
    });
    if (faite.resultat == issue::echec) {
        dire_echec(masquer ? QStringLiteral("Masquer") : QStringLiteral("Remettre"), faite.message);
        return;
    }
    vider();
    rafraichir();
    selectionner(nom, commun);
    ouvrir_serie(nom);
    statusBar()->showMessage(faite.message);
}

// Copies a series of her own to the shared folder once she has confirmed and settled unsaved
// changes. It needs a selected series, a shared folder she can write to and the model's
// permission; without one of them nothing is shown.
void fenetre_editeur::partager() {
    const serie_du_dossier* serie = serie_choisie();
    const dossier_commun_vu* commun = commun_ecrivable();
    if (serie == nullptr || commun == nullptr || !modele_.permises().partager) {
        return;
    }
    const QString nom = serie->nom;
    // Copied for the same reason as the name: the box, a save and the refresh all come before its
    // last use.
    const dossier_commun_vu ou = *commun;
    boite question(this, QMessageBox::Question, QStringLiteral("Partager avec tous les comptes"),
                   QStringLiteral("Partager %1 avec tous les comptes ?").arg(guillemets(nom)),
                   QStringLiteral("La série et son texte seront copiés dans le dossier commun %1 : chaque compte de "
                                  "l'ordinateur la trouvera au prochain démarrage du jeu, et %2 pourront la modifier. "
                                  "Ce que vous y changerez ensuite, tous l'auront.")
                       .arg(guillemets(ou.chemin_affiche), ou.ecrivains));
    QPushButton* oui = question.addButton(QStringLiteral("&Partager"), QMessageBox::AcceptRole);
    question.addButton(QMessageBox::Cancel);
    question.setDefaultButton(oui);
    question.exec();
    // What is shared is what is saved: changes not yet saved are asked about first.
    if (question.clickedButton() != oui || !quitter_le_texte()) {
        return;
    }
    const operation faite = en_attendant([&] { return dossier_.partager(nom, ou.chemin); });
    // The window and list are renewed before the result is examined, so both outcomes start from
    // what the folder now holds. A failure goes back to her own series, a success to the shared
    // one.
    vider();
    rafraichir();
    if (faite.resultat == issue::echec) {
        selectionner(nom);
        ouvrir_serie(nom);
        dire_echec(QStringLiteral("Partage impossible"), faite.message);
        return;
    }
    selectionner(nom, ou.chemin);
    ouvrir_serie(nom);
    statusBar()->showMessage(faite.message);
}

// The reverse of partager, with the selection reversed as well: a failure returns to the shared
// series, which is still there, and a success to the one in her own folder.
void fenetre_editeur::ne_plus_partager() {
    const serie_du_dossier* serie = serie_choisie();
    if (serie == nullptr || serie->commun.empty() || !modele_.permises().ne_plus_partager) {
        return;
    }
    const QString nom = serie->nom;
    // The shared folder is kept aside, since both the operation and the failure path need it after
    // the list may have changed.
    const std::string commun = serie->commun;
    boite question(this, QMessageBox::Question, QStringLiteral("Ne plus partager"),
                   QStringLiteral("Ne plus partager %1 ?").arg(guillemets(nom)),
                   QStringLiteral("Elle quitte le dossier commun : les autres comptes ne l'auront plus à leur prochain "
                                  "démarrage du jeu. Elle reste dans votre dossier, comme série à vous."));
    QPushButton* oui = question.addButton(QStringLiteral("&Ne plus partager"), QMessageBox::AcceptRole);
    question.addButton(QMessageBox::Cancel);
    question.setDefaultButton(oui);
    question.exec();
    // Dismissing the box leaves another button, or none, as the clicked one, so only a press on
    // the sharing button's counterpart goes on.
    if (question.clickedButton() != oui || !quitter_le_texte()) {
        return;
    }
    const operation faite = en_attendant([&] { return dossier_.ne_plus_partager(nom, commun); });
    vider();
    rafraichir();
    if (faite.resultat == issue::echec) {
        selectionner(nom, commun);
        ouvrir_serie(nom);
        dire_echec(QStringLiteral("Ne plus partager"), faite.message);
        return;
    }
    selectionner(nom);
    ouvrir_serie(nom);
    dire(faite.message);
}

// Moves a series and its text to the trash and arms the undo action with what was moved. Delivered
// and shared series are turned away here; for those the editor has hiding and, for shared ones,
// the end of sharing.
void fenetre_editeur::supprimer() {
    const serie_du_dossier* serie = serie_choisie();
    if (serie == nullptr || serie->etat == etat_serie::livree || !serie->commun.empty()) {
        return;
    }
    const QString nom = serie->nom;
    boite question(this, QMessageBox::Question, QStringLiteral("Supprimer"),
                   QStringLiteral("Mettre la série %1 et son texte à la corbeille ?").arg(guillemets(nom)),
                   QStringLiteral("Le jeu ne la proposera plus. « Annuler », juste après, ou « Fichier, "
                                  "Corbeille » la remettent."),
                   QMessageBox::Yes | QMessageBox::Cancel);
    // Cancel is the default, so pressing Enter by habit deletes nothing.
    question.setDefaultButton(QMessageBox::Cancel);
    if (question.exec() != QMessageBox::Yes) {
        return;
    }
    const operation faite = en_attendant([&] { return dossier_.supprimer(nom); });
    if (faite.resultat == issue::echec) {
        dire_echec(QStringLiteral("Suppression impossible"), faite.message);
        return;
    }
    // Nothing left to keep a draft of: the series is in the trash, words and all.
    if (brouillons_) {
        brouillons_->retirer();
    }
    // Only the latest delete is remembered: a second one replaces the first, which can then be put
    // back through the trash list. The trash entries are stored with the name because the name
    // alone would not tell two deletes apart.
    derniere_suppression_ = suppression_faite{nom, faite.jetes};
    annuler_suppression_->setText(QStringLiteral("&Annuler la suppression de %1").arg(guillemets(nom)));
    annuler_suppression_->setIconText(QStringLiteral("Annuler"));
    annuler_suppression_->setEnabled(true);
    vider();
    rafraichir();
    dire(faite.message);
}

void fenetre_editeur::annuler_la_suppression() {
    if (derniere_suppression_) {
        // A copy is needed: remettre_de_la_corbeille takes references and resets
        // derniere_suppression_ on success, then still uses the name to select and open the
        // series.
        const suppression_faite faite = *derniere_suppression_;
        remettre_de_la_corbeille(faite.nom, faite.jetes);
    }
}

// Lists this folder's series in the trash and puts back the one chosen. An unreadable trash and an
// empty one get different messages, so that a failure is not taken for an absence.
void fenetre_editeur::montrer_la_corbeille() {
    QString echec;
    const std::vector<serie_a_la_corbeille> series = dossier_.corbeille(echec);
    if (!echec.isEmpty()) {
        dire_echec(QStringLiteral("Corbeille"), echec);
        return;
    }
    if (series.empty()) {
        avertir(this, QStringLiteral("Corbeille"), QStringLiteral("La corbeille n'a aucune série de ce dossier."),
                QMessageBox::Information);
        return;
    }
    // The choice is an index into series, and it is empty when nothing was chosen.
    if (const std::optional<std::size_t> choix = choisir_dans_la_corbeille(this, series)) {
        remettre_de_la_corbeille(series[*choix].nom, series[*choix].elements);
    }
}

// Shared by the undo action and the trash list. A failure changes nothing in the window, and the
// undo action stays available for another try.
void fenetre_editeur::remettre_de_la_corbeille(const QString& nom, const std::vector<dossier::element_jete>& jetes) {
    const operation faite = en_attendant([&] { return dossier_.remettre_de_la_corbeille(nom, jetes); });
    if (faite.resultat == issue::echec) {
        dire_echec(QStringLiteral("Remise impossible"), faite.message);
        return;
    }
    // The file lists are compared, not the names. If animaux was deleted twice and the older one
    // is put back from the list, the undo still stands for the newer; when they match, it is
    // switched off so that the same files are not put back twice.
    if (derniere_suppression_ && derniere_suppression_->jetes == jetes) {
        derniere_suppression_.reset();
        annuler_suppression_->setText(QStringLiteral("&Annuler la suppression"));
        annuler_suppression_->setEnabled(false);
    }
    rafraichir();
    // The restored series opens only when no other is open, so that a text in progress is not
    // replaced.
    if (!modele_.serie()) {
        selectionner(nom);
        ouvrir_serie(nom);
    }
    dire(faite.message);
}

// Asks about the current text before showing the file chooser, because importer_fichier does not
// ask and goes on to replace what is in the window.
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

// Two readers, one for kvtml vocabularies and one for plain text, each fill texte and remarque;
// the end is common and asks for a name, then starts a new series. Each failure or cancelled
// dialog returns before the window is touched. A selection too large for one series leaves early
// through importer_en_plusieurs.
void fenetre_editeur::importer_fichier(const QString& chemin) {
    const QFileInfo fichier(chemin);
    QString texte;
    QString remarque;
    // The suffix alone picks the reader, in upper or lower case; a vocabulary under another ending
    // is read as plain text.
    if (fichier.suffix().compare(QLatin1String("kvtml"), Qt::CaseInsensitive) == 0) {
        QFile vocabulaire(chemin);
        if (!vocabulaire.open(QIODevice::ReadOnly)) {
            dire_echec(
                QStringLiteral("Import impossible"),
                QStringLiteral("Impossible de lire %1 : %2.").arg(guillemets(chemin), vocabulaire.errorString()));
            return;
        }
        // One byte more than the limit is asked for, which is enough to tell: a file of exactly
        // 16777216 bytes passes, and one of 16777217 or more is refused without being read whole.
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
        // With a single language no question is asked and index 0 stands.
        qsizetype langue = 0;
        if (lu.langues.size() > 1) {
            QStringList choix;
            for (const langue_kvtml& l : lu.langues) {
                choix.append(l.affiche);
            }
            QInputDialog choix_langue(this);
            const QString question = QStringLiteral("Ce vocabulaire a plusieurs langues. Laquelle importer ?");
            choix_langue.setWindowTitle(QStringLiteral("Langue"));
            choix_langue.setLabelText(question);
            choix_langue.setAccessibleDescription(question);
            choix_langue.setComboBoxItems(choix);
            // Without free typing, the text that comes back is one of the entries, which the
            // search below depends on.
            choix_langue.setComboBoxEditable(false);
            if (choix_langue.exec() != QDialog::Accepted) {
                return;
            }
            // No two languages show the same text, whatever their names: the text chosen is one language.
            langue = choix.indexOf(choix_langue.textValue());
            if (langue < 0) {
                return;
            }
        }
        // Starts with all the words of the language; a choice of lessons further down replaces
        // them.
        texte = mots_de_la_langue(lu, langue);
        remarque = QStringLiteral("Importée de %1, langue %2.")
                       .arg(guillemets(fichier.fileName()), guillemets(lu.langues[langue].affiche));
        // Lessons to choose from, or too many words for one series: she says which, and how.
        if (!lu.lecons.isEmpty() && (lu.lecons.size() > 1 || mots_sans_lecon(lu, langue) > 0 ||
                                     mots_par_lecon(lu, langue).front() > jeu::mots_par_liste)) {
            // A vocabulary whose only lesson holds every word and fits in one series skips this
            // dialog, since there would be nothing to choose.
            choix_des_lecons choix(lu, langue, this);
            if (choix.exec() != QDialog::Accepted) {
                return;
            }
            const QStringList mots = mots_choisis(lu, langue, choix.choisies());
            // A selection of exactly mots_par_liste words still makes one series. One word more
            // and it is divided, by lesson or by cutting the word list, as she chose.
            if (mots.size() > jeu::mots_par_liste) {
                const QString base = sans_les_fins_texte(fichier.completeBaseName());
                importer_en_plusieurs(choix.une_serie_par_lecon() ? series_par_lecon(lu, langue, choix.choisies(), base)
                                                                  : series_coupees(mots, base),
                                      remarque);
                return;
            }
            // One entry per line, the form the editor's text takes.
            texte = mots.join(u'\n');
        }
    } else {
        const systeme::texte_lu lu = systeme::lire_texte(chemin.toStdString());
        if (!lu.echec.empty()) {
            dire_echec(QStringLiteral("Import impossible"),
                       QStringLiteral("Impossible de lire %1 : %2.")
                           .arg(guillemets(chemin), QString::fromStdString(lu.echec)));
            return;
        }
        // Text that is not UTF-8 may be read as Windows-1252; the flag then adds a note to the
        // remark, so that she can check the accents.
        const listes::texte_decode decode = listes::texte_a_modifier(lu.octets);
        texte = QString::fromStdU16String(decode.texte);
        remarque = QStringLiteral("Importée de %1.").arg(guillemets(fichier.fileName()));
        if (decode.windows_1252) {
            remarque +=
                u' ' + QString::fromStdString(listes::note_windows_1252(fichier.fileName().toStdString())) + u'.';
        }
    }
    // completeBaseName drops only the last suffix: mots.txt.kvtml leaves mots.txt, hence the
    // second step for text endings.
    const QString propose = sans_les_fins_texte(fichier.completeBaseName());
    const std::optional<QString> nom =
        demander_nom(this, QStringLiteral("Importer une série"), QStringLiteral("&Nom de la série :"), propose,
                     [this](const QString& n) { return nom_refuse(n); });
    if (!nom) {
        return;
    }
    selectionner({});
    // Marked as coming from outside the folder, like a copy of a delivered series, whereas
    // nouvelle_serie starts from an empty text with the origin fichier.
    commencer({en_utf8(*nom), true, false, std::nullopt}, texte, edition::origine::hors_du_dossier, remarque);
}

// When the desktop cannot open the folder, its path is shown instead, selectable with the mouse so
// that it can be copied into another program.
void fenetre_editeur::ouvrir_dossier() {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(dossier_.chemin())))) {
        boite note(this, QMessageBox::Information, QStringLiteral("Dossier des séries"),
                   QStringLiteral("Aucun gestionnaire de fichiers n'a pu l'ouvrir. Le dossier des séries est :\n%1")
                       .arg(dossier_.chemin_affiche()),
                   {}, QMessageBox::Ok);
        note.setTextInteractionFlags(Qt::TextSelectableByMouse);
        note.exec();
    }
}

void fenetre_editeur::montrer_aide() { montrer_guide(this); }

}  // namespace tagrol::editeur
