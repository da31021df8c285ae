// The editor's window: the folder's series on the left, the chosen one's words and what they become.
#include "fenetre_editeur.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFileSystemWatcher>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBlock>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "noms_de_l_editeur.h"
#include "noms_en_qt.h"
#include "texte.h"

namespace tagrol::editeur {

namespace {

enum colonne { colonne_nom, colonne_mots, colonne_etat };

// A name as the list shows it: what could break its line or reorder it made visible.
QString nom_montre(const QString& nom) { return QString::fromStdU16String(texte::nom_visible(nom.toStdU16String())); }

// A text area under the label that names it, Alt and the underlined letter leading to it.
QWidget* avec_etiquette(QWidget* zone, const QString& texte) {
    auto* colonne = new QWidget;
    auto* disposition = new QVBoxLayout(colonne);
    disposition->setContentsMargins(0, 0, 0, 0);
    auto* etiquette = new QLabel(texte);
    etiquette->setBuddy(zone);
    disposition->addWidget(etiquette);
    disposition->addWidget(zone);
    return colonne;
}

QAction* action(QWidget* parent, const char* nom, const QString& texte, const QString& aide) {
    auto* a = new QAction(texte, parent);
    a->setObjectName(nom);
    a->setToolTip(aide);
    a->setStatusTip(aide);
    return a;
}

}  // namespace

fenetre_editeur::fenetre_editeur(dossier_du_joueur dossier, QWidget* parent)
    : QMainWindow(parent), dossier_(std::move(dossier)) {
    setObjectName(noms::fenetre);
    setWindowTitle(QStringLiteral("Séries du Jeu du tagrol[*]"));
    construire_actions();
    construire();
    surveillance_ = new QFileSystemWatcher(this);
    surveillance_->addPath(QString::fromStdString(dossier_.chemin()));
    // Another program's change shows at once: a text saved from a text editor, a game's start.
    connect(surveillance_, &QFileSystemWatcher::directoryChanged, this, &fenetre_editeur::rafraichir);
    rafraichir();
    vider();
    resize(1040, 660);
}

void fenetre_editeur::construire_actions() {
    nouvelle_ = action(this, noms::nouvelle, QStringLiteral("Nouvelle série"),
                       QStringLiteral("Commencer une série vide, sous un nom à choisir"));
    nouvelle_->setShortcut(QKeySequence::New);
    enregistrer_ = action(this, noms::enregistrer, QStringLiteral("Enregistrer"),
                          QStringLiteral("Écrire le texte et la série, une fois que rien ne va de travers"));
    enregistrer_->setShortcut(QKeySequence::Save);
    renommer_ =
        action(this, noms::renommer, QStringLiteral("Renommer"), QStringLiteral("Donner un autre nom à la série"));
    copier_ = action(this, noms::copier, QStringLiteral("Copier une série livrée"),
                     QStringLiteral("Faire de la série livrée une série à vous, à modifier, sous un autre nom"));
    corriger_ = action(this, noms::corriger, QStringLiteral("Corriger le nom"),
                       QStringLiteral("Donner au fichier le nom qu'attend le jeu"));
    masquer_ = action(this, noms::masquer, QStringLiteral("Masquer"),
                      QStringLiteral("Retirer du jeu une série livrée, ou la remettre"));
    supprimer_ = action(this, noms::supprimer, QStringLiteral("Supprimer"),
                        QStringLiteral("Mettre la série et son texte à la corbeille"));
    importer_ = action(this, noms::importer, QStringLiteral("Importer"),
                       QStringLiteral("Faire une série d'un fichier texte ou d'un vocabulaire KDE (.kvtml)"));
    importer_->setShortcut(QKeySequence::Open);
    ouvrir_dossier_ = action(this, noms::ouvrir_dossier, QStringLiteral("Ouvrir le dossier"),
                             QStringLiteral("Montrer le dossier des séries dans le gestionnaire de fichiers"));
    aide_ = action(this, noms::aide, QStringLiteral("Aide"), QStringLiteral("Le guide du jeu et de ses séries"));
    aide_->setShortcut(QKeySequence::HelpContents);

    connect(nouvelle_, &QAction::triggered, this, &fenetre_editeur::nouvelle_serie);
    connect(enregistrer_, &QAction::triggered, this, [this] { enregistrer(); });
    connect(renommer_, &QAction::triggered, this, &fenetre_editeur::renommer);
    connect(copier_, &QAction::triggered, this, &fenetre_editeur::copier);
    connect(corriger_, &QAction::triggered, this, &fenetre_editeur::corriger_nom);
    connect(masquer_, &QAction::triggered, this, &fenetre_editeur::masquer_ou_remettre);
    connect(supprimer_, &QAction::triggered, this, &fenetre_editeur::supprimer);
    connect(importer_, &QAction::triggered, this, &fenetre_editeur::importer);
    connect(ouvrir_dossier_, &QAction::triggered, this, &fenetre_editeur::ouvrir_dossier);
    connect(aide_, &QAction::triggered, this, &fenetre_editeur::montrer_aide);

    auto* barre = addToolBar(QStringLiteral("Actions"));
    barre->setObjectName(QStringLiteral("actions"));
    barre->setMovable(false);
    barre->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barre->addActions({nouvelle_, enregistrer_, renommer_, copier_, masquer_, corriger_, supprimer_});
    barre->addSeparator();
    barre->addActions({importer_, ouvrir_dossier_, aide_});
}

void fenetre_editeur::construire() {
    liste_ = new QTreeWidget;
    liste_->setObjectName(noms::liste);
    liste_->setAccessibleName(QStringLiteral("Séries du dossier"));
    liste_->setHeaderLabels({QStringLiteral("Série"), QStringLiteral("Mots"), QStringLiteral("État")});
    liste_->setRootIsDecorated(false);
    liste_->setUniformRowHeights(true);
    liste_->header()->setStretchLastSection(true);
    liste_->header()->setSectionResizeMode(colonne_nom, QHeaderView::ResizeToContents);
    liste_->header()->setSectionResizeMode(colonne_mots, QHeaderView::ResizeToContents);
    connect(liste_, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) { choisir(item); });

    titre_ = new QLabel;
    titre_->setObjectName(noms::titre);
    titre_->setTextFormat(Qt::PlainText);
    QFont grand = titre_->font();
    grand.setPointSizeF(grand.pointSizeF() * 1.3);
    grand.setBold(true);
    titre_->setFont(grand);
    remarque_ = new QLabel;
    remarque_->setObjectName(noms::remarque);
    remarque_->setTextFormat(Qt::PlainText);
    remarque_->setWordWrap(true);
    remarque_->setAccessibleName(QStringLiteral("Remarque sur la série"));

    const QFont fixe = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    texte_ = new QPlainTextEdit;
    texte_->setObjectName(noms::texte);
    texte_->setAccessibleName(QStringLiteral("Mots de la série, un par ligne"));
    texte_->setLineWrapMode(QPlainTextEdit::NoWrap);
    texte_->setFont(fixe);
    texte_->setTabChangesFocus(true);
    connect(texte_, &QPlainTextEdit::textChanged, this, &fenetre_editeur::texte_change);
    connect(texte_->document(), &QTextDocument::modificationChanged, this, [this] {
        montrer_titre();
        mettre_a_jour_actions();
    });

    apercu_ = new QPlainTextEdit;
    apercu_->setObjectName(noms::apercu);
    apercu_->setAccessibleName(QStringLiteral("Ce que devient chaque ligne dans le jeu"));
    apercu_->setReadOnly(true);
    // Rewritten at each keystroke, it has nothing to undo.
    apercu_->setUndoRedoEnabled(false);
    apercu_->setLineWrapMode(QPlainTextEdit::NoWrap);
    apercu_->setFont(fixe);
    apercu_->setTabChangesFocus(true);
    // Line for line beside the text, whichever is scrolled.
    connect(texte_->verticalScrollBar(), &QScrollBar::valueChanged, apercu_->verticalScrollBar(),
            &QScrollBar::setValue);
    connect(apercu_->verticalScrollBar(), &QScrollBar::valueChanged, texte_->verticalScrollBar(),
            &QScrollBar::setValue);

    auto* colonnes = new QSplitter(Qt::Horizontal);
    colonnes->addWidget(avec_etiquette(texte_, QStringLiteral("&Mots, un par ligne :")));
    colonnes->addWidget(avec_etiquette(apercu_, QStringLiteral("Dans le &jeu :")));

    compteur_ = new QLabel;
    compteur_->setObjectName(noms::compteur);
    compteur_->setAccessibleName(QStringLiteral("Nombre de mots"));
    problemes_ = new QListWidget;
    problemes_->setObjectName(noms::problemes);
    problemes_->setAccessibleName(QStringLiteral("Problèmes du texte"));
    problemes_->setMaximumHeight(150);
    connect(problemes_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { aller_au_probleme(problemes_->row(item)); });
    connect(problemes_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { aller_au_probleme(problemes_->row(item)); });

    auto* edition = new QWidget;
    auto* disposition = new QVBoxLayout(edition);
    disposition->addWidget(titre_);
    disposition->addWidget(remarque_);
    disposition->addWidget(colonnes, 1);
    disposition->addWidget(compteur_);
    etiquette_problemes_ = new QLabel;
    etiquette_problemes_->setBuddy(problemes_);
    disposition->addWidget(etiquette_problemes_);
    disposition->addWidget(problemes_);

    auto* principal = new QSplitter(Qt::Horizontal);
    principal->addWidget(liste_);
    principal->addWidget(edition);
    principal->setStretchFactor(1, 1);
    principal->setSizes({340, 700});
    setCentralWidget(principal);
    statusBar();
}

void fenetre_editeur::rafraichir() {
    // Not under a dialog: the action that opened it may still hold an entry of the list.
    if (QApplication::activeModalWidget() != nullptr) {
        QTimer::singleShot(200, this, &fenetre_editeur::rafraichir);
        return;
    }
    series_ = dossier_.inventaire();
    const QString choisie = en_cours_ && !en_cours_->nouvelle ? en_cours_->nom : QString();
    remplissage_ = true;
    liste_->clear();
    for (const serie_du_dossier& serie : series_) {
        auto* item = new QTreeWidgetItem(liste_);
        item->setText(colonne_nom, nom_montre(serie.nom));
        item->setData(colonne_nom, Qt::UserRole, serie.nom);
        if ((serie.a_une_serie || serie.a_un_texte) && serie.etat != etat_serie::pas_une_serie) {
            item->setText(colonne_mots, QString::number(serie.nombre_mots));
        }
        item->setTextAlignment(colonne_mots, Qt::AlignRight | Qt::AlignVCenter);
        item->setText(colonne_etat, serie.etat_dit());
        item->setToolTip(colonne_etat, serie.conseil());
        if (serie.etat == etat_serie::livree) {
            QFont penche = item->font(colonne_nom);
            penche.setItalic(true);
            item->setFont(colonne_nom, penche);
        }
    }
    if (!choisie.isEmpty()) {
        selectionner(choisie);
    }
    remplissage_ = false;
    mettre_a_jour_actions();
    // A shipped series' state or the remark may have changed with the folder.
    if (const serie_du_dossier* serie = serie_choisie(); serie != nullptr && en_cours_) {
        if (!texte_->document()->isModified()) {
            remarque_->setText(serie->conseil());
        }
    }
}

void fenetre_editeur::selectionner(const QString& nom) {
    const bool avant = remplissage_;
    remplissage_ = true;
    for (int i = 0; i < liste_->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = liste_->topLevelItem(i);
        if (item->data(colonne_nom, Qt::UserRole).toString() == nom) {
            liste_->setCurrentItem(item);
            break;
        }
    }
    remplissage_ = avant;
}

const serie_du_dossier* fenetre_editeur::serie_choisie() const {
    const QTreeWidgetItem* item = liste_->currentItem();
    if (item == nullptr) {
        return nullptr;
    }
    const QString nom = item->data(colonne_nom, Qt::UserRole).toString();
    for (const serie_du_dossier& serie : series_) {
        if (serie.nom == nom) {
            return &serie;
        }
    }
    return nullptr;
}

void fenetre_editeur::choisir(QTreeWidgetItem* item) {
    if (remplissage_ || item == nullptr) {
        return;
    }
    const QString nom = item->data(colonne_nom, Qt::UserRole).toString();
    if (en_cours_ && !en_cours_->nouvelle && en_cours_->nom == nom) {
        return;
    }
    if (!quitter_le_texte()) {
        // Back on the series being edited, without asking again.
        if (en_cours_ && !en_cours_->nouvelle) {
            selectionner(en_cours_->nom);
        } else {
            remplissage_ = true;
            liste_->setCurrentItem(nullptr);
            remplissage_ = false;
        }
        return;
    }
    ouvrir_serie(nom);
}

void fenetre_editeur::ouvrir_serie(const QString& nom) {
    const serie_du_dossier* serie = serie_choisie();
    if (serie == nullptr || serie->etat == etat_serie::nom_a_corriger || serie->etat == etat_serie::pas_une_serie ||
        serie->etat == etat_serie::livree_masquee) {
        vider();
        titre_->setText(nom_montre(nom));
        remarque_->setText(serie != nullptr ? serie->conseil() : QString());
        mettre_a_jour_actions();
        return;
    }
    const texte_ouvert ouvert = dossier_.ouvrir(nom);
    if (!ouvert.echec.isEmpty()) {
        vider();
        titre_->setText(nom_montre(nom));
        remarque_->setText(ouvert.echec);
        mettre_a_jour_actions();
        return;
    }
    QString remarque = ouvert.remarque;
    if (const QString conseil = serie->conseil(); !conseil.isEmpty()) {
        remarque = remarque.isEmpty() ? conseil : remarque + u' ' + conseil;
    }
    // Converted from another encoding, the text is offered to be saved again, in UTF-8.
    commencer({nom, false, ouvert.livree, ouvert.octets}, ouvert.texte, ouvert.converti, remarque);
}

void fenetre_editeur::commencer(en_cours serie, const QString& texte, bool modifiee, const QString& remarque) {
    en_cours_ = std::move(serie);
    texte_->setEnabled(true);
    apercu_->setEnabled(true);
    texte_->setReadOnly(en_cours_->livree);
    texte_->setPlainText(texte);
    texte_->document()->setModified(modifiee);
    remarque_->setText(remarque);
    montrer_titre();
    mettre_a_jour_actions();
}

void fenetre_editeur::vider() {
    en_cours_.reset();
    {
        const QSignalBlocker silence(texte_);
        texte_->clear();
    }
    texte_->document()->setModified(false);
    texte_->setEnabled(false);
    texte_->setPlaceholderText(QStringLiteral("Choisissez une série à gauche, ou « Nouvelle série »."));
    apercu_->clear();
    apercu_->setEnabled(false);
    problemes_->clear();
    problemes_montres_.clear();
    etiquette_problemes_->setText(QStringLiteral("&Problèmes :"));
    compteur_->clear();
    titre_->clear();
    remarque_->clear();
    analyse_ = {};
    mettre_a_jour_actions();
}

void fenetre_editeur::texte_change() {
    if (!en_cours_) {
        return;
    }
    const QStringList apercu_avant = std::move(analyse_.apercu);
    analyse_ = analyser(texte_->toPlainText());
    montrer_apercu(apercu_avant);
    compteur_->setText(compteur(analyse_.nombre_mots));

    QStringList problemes;
    const QString nom_texte = nom_du_texte(en_cours_->nom);
    for (const listes::probleme& p : analyse_.problemes) {
        problemes.append(probleme_situe(nom_texte, p));
    }
    if (analyse_.nombre_problemes > static_cast<long>(analyse_.problemes.size())) {
        problemes.append(QString::fromStdString(
            listes::autres_problemes(analyse_.nombre_problemes - static_cast<long>(analyse_.problemes.size()))));
    }
    // Most keystrokes change no problem: the list keeps its place and its selection.
    if (problemes != problemes_montres_) {
        problemes_->clear();
        problemes_->addItems(problemes);
        problemes_montres_ = std::move(problemes);
    }
    etiquette_problemes_->setText(analyse_.nombre_problemes == 0
                                      ? QStringLiteral("&Problèmes : aucun, la série peut être enregistrée")
                                      : QStringLiteral("&Problèmes (%1) : tant qu'il en reste, la série ne peut pas "
                                                       "être enregistrée")
                                            .arg(analyse_.nombre_problemes));
    mettre_a_jour_actions();
}

void fenetre_editeur::montrer_apercu(const QStringList& avant) {
    const QStringList& apres = analyse_.apercu;
    if (avant.size() != apres.size() || apercu_->document()->blockCount() != apres.size()) {
        const int defilement = texte_->verticalScrollBar()->value();
        apercu_->setPlainText(apres.join(u'\n'));
        apercu_->verticalScrollBar()->setValue(defilement);
        return;
    }
    // A keystroke changes one line: the others stay laid out as they are.
    for (qsizetype i = 0; i < apres.size(); ++i) {
        if (avant[i] != apres[i]) {
            QTextCursor curseur(apercu_->document()->findBlockByNumber(static_cast<int>(i)));
            curseur.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
            curseur.insertText(apres[i]);
        }
    }
}

void fenetre_editeur::aller_au_probleme(int rang) {
    if (rang < 0 || rang >= static_cast<int>(analyse_.problemes.size())) {
        return;
    }
    const int ligne = analyse_.problemes[static_cast<std::size_t>(rang)].ligne;
    if (ligne <= 0) {
        return;
    }
    QTextCursor curseur(texte_->document()->findBlockByNumber(ligne - 1));
    curseur.movePosition(QTextCursor::EndOfBlock);
    texte_->setTextCursor(curseur);
    texte_->setFocus();
}

void fenetre_editeur::montrer_titre() {
    if (!en_cours_) {
        return;
    }
    QString titre = nom_montre(en_cours_->nom);
    if (en_cours_->livree) {
        titre += QStringLiteral(" (livrée, en lecture seule)");
    } else if (en_cours_->nouvelle) {
        titre += QStringLiteral(" (nouvelle, pas encore enregistrée)");
    } else if (texte_->document()->isModified()) {
        titre += QStringLiteral(" (modifiée)");
    }
    titre_->setText(titre);
    setWindowModified(texte_->document()->isModified());
}

void fenetre_editeur::mettre_a_jour_actions() {
    const serie_du_dossier* serie = serie_choisie();
    const bool propre = en_cours_ && !en_cours_->livree;
    const bool enregistree = propre && !en_cours_->nouvelle;
    enregistrer_->setEnabled(propre && analyse_.nombre_problemes == 0 &&
                             (texte_->document()->isModified() || en_cours_->nouvelle ||
                              (serie != nullptr && serie->etat == etat_serie::texte_a_faire)));
    renommer_->setEnabled(enregistree);
    supprimer_->setEnabled(enregistree || (serie != nullptr && serie->etat == etat_serie::pas_une_serie));
    copier_->setEnabled(en_cours_ && en_cours_->livree);
    corriger_->setEnabled(serie != nullptr && !serie->nom_corrige.isEmpty());
    const bool masquee = serie != nullptr && serie->etat == etat_serie::livree_masquee;
    masquer_->setEnabled(serie != nullptr && (serie->etat == etat_serie::livree || masquee));
    masquer_->setText(masquee ? QStringLiteral("Remettre") : QStringLiteral("Masquer"));
}

bool fenetre_editeur::quitter_le_texte() {
    if (!en_cours_ || (!texte_->document()->isModified() && !en_cours_->nouvelle) || en_cours_->livree) {
        return true;
    }
    QMessageBox question(
        QMessageBox::Question, QStringLiteral("Modifications non enregistrées"),
        QStringLiteral("La série %1 a des modifications qui ne sont pas enregistrées.").arg(guillemets(en_cours_->nom)),
        QMessageBox::NoButton, this);
    question.setTextFormat(Qt::PlainText);
    if (analyse_.nombre_problemes == 0) {
        question.setInformativeText(QStringLiteral("Les enregistrer ?"));
        question.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    } else {
        question.setInformativeText(
            QStringLiteral("Elles ne peuvent pas être enregistrées tant qu'il reste %1. Les abandonner ?")
                .arg(QString::fromStdString(listes::compter(analyse_.nombre_problemes, "problème", "problèmes"))));
        question.setStandardButtons(QMessageBox::Discard | QMessageBox::Cancel);
    }
    question.setDefaultButton(QMessageBox::Cancel);
    switch (question.exec()) {
        case QMessageBox::Save:
            return enregistrer();
        case QMessageBox::Discard:
            return true;
        default:
            return false;
    }
}

void fenetre_editeur::closeEvent(QCloseEvent* evenement) {
    if (quitter_le_texte()) {
        evenement->accept();
    } else {
        evenement->ignore();
    }
}

void fenetre_editeur::dire_echec(const QString& titre, const QString& message) {
    QMessageBox boite(QMessageBox::Warning, titre, message, QMessageBox::Ok, this);
    boite.setTextFormat(Qt::PlainText);
    boite.exec();
}

}  // namespace tagrol::editeur
