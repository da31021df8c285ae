// The editor's window: the folder's series on the left, the chosen one's words and what they become.
#include "fenetre_editeur.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDateTime>
#include <QEventLoop>
#include <QFileSystemWatcher>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QLocale>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QVBoxLayout>

#include "annonce.h"
#include "boites.h"
#include "largeur_des_colonnes.h"
#include "lignes_dites.h"
#include "liste_des_series.h"
#include "liste_lue.h"
#include "noms_de_l_editeur.h"
#include "noms_en_qt.h"
#include "ordre_series.h"
#include "registre.h"
#include "texte.h"
#include "zone_des_mots.h"

namespace tagrol::editeur {

namespace {

// Keeps one open series in step across the list on the left, the text area with its marks, the
// list of problems and the actions. A click in the list goes through choisir, which settles
// unsaved words with quitter_le_texte, then through ouvrir_serie to commencer, which hands the
// text to modele_. An edit goes from texte_change to modele_ and comes back as marks, counts and
// permitted actions, while a timer writes the draft. rafraichir lists the folder again and
// replaces series_, so pointers into it do not outlive that call. The flags remplissage_,
// texte_en_place_ and en_attente_ keep the window's own changes from being taken for the player's.
constexpr int colonne_nom = liste_des_series::colonne_nom;
// Beside the name: a common series' folder, empty for the player's own; the entry's key with the name.
constexpr int role_du_nom = liste_des_series::role_du_nom;
constexpr int role_du_commun = liste_des_series::role_du_commun;

// The length is passed along, so a zero byte does not cut the text short. Bytes that are not UTF-8
// become replacement characters: for such input, en_utf8 does not give the same bytes back.
QString depuis_utf8(const std::string& octets) {
    return QString::fromUtf8(octets.data(), static_cast<qsizetype>(octets.size()));
}
std::string en_utf8(const QString& texte) { return texte.toUtf8().toStdString(); }

// A line of the text area as the document's plain text has it, in UTF-8; none when it holds a
// line separator, which the plain text makes two lines of.
std::optional<std::string> ligne_du_bloc(const QTextBlock& bloc) {
    QString ligne = bloc.text();
    if (ligne.contains(QChar::LineSeparator)) {
        return std::nullopt;
    }
    // The document's plain text turns a no-break space into an ordinary one. Without the same
    // change here, a line followed on its own and the same line inside the whole text would reach
    // modele_ as different bytes.
    ligne.replace(QChar::Nbsp, u' ');
    return en_utf8(ligne);
}

// menu: the entry's text, its underlined letter after &; bouton: the tool bar's.
QAction* action(QWidget* parent, const char* nom, const QString& menu, const QString& bouton, const QString& aide) {
    // The parent owns the action. The icon text is set apart from the menu's text because a tool
    // bar showing text only takes it for its buttons, so the two can differ in length.
    auto* a = new QAction(menu, parent);
    a->setObjectName(nom);
    a->setIconText(bouton);
    a->setToolTip(aide);
    a->setStatusTip(aide);
    return a;
}

// Sorts a list entry into the kinds modele_ reasons about. For a common series, the folder and the
// rights on it decide, and etat is not looked at; being masked comes first, so a masked series its
// user could modify is still commune_masquee. No entry at all gives aucun.
edition::choix choix_de(const serie_du_dossier* serie) {
    if (serie == nullptr) {
        return edition::choix::aucun;
    }
    if (!serie->commun.empty()) {
        return serie->jeu == dossier::place_commune::en_jeu::masquee ? edition::choix::commune_masquee
               : serie->commune_modifiable                           ? edition::choix::commune
                                                                     : edition::choix::commune_en_lecture_seule;
    }
    switch (serie->etat) {
        case etat_serie::jouable:
        case etat_serie::problemes:
            return edition::choix::a_soi;
        case etat_serie::texte_a_faire:
            return edition::choix::texte_a_faire;
        case etat_serie::livree:
            return edition::choix::livree;
        case etat_serie::livree_masquee:
            return edition::choix::livree_masquee;
        case etat_serie::pas_une_serie:
            return edition::choix::pas_une_serie;
        case etat_serie::nom_a_corriger:
            return edition::choix::nom_a_corriger;
    }
    // Reached only by a value that is none of the enumerators. With no default in the switch, a
    // compiler that warns about unhandled enumerators can point here when a state is added.
    return edition::choix::aucun;
}

// A masked shipped series still counts as shipped: it is not renamed, and no draft is resumed over
// it.
bool est_livree(const serie_du_dossier& serie) {
    return serie.etat == etat_serie::livree || serie.etat == etat_serie::livree_masquee;
}

// Local time, with French day and month names whatever the system's language. The quotes in the
// format keep « à » as a letter to print and not as a pattern to fill.
QString date_dite(qint64 secondes) {
    return QLocale(QLocale::French)
        .toString(QDateTime::fromSecsSinceEpoch(secondes), QStringLiteral("dddd d MMMM yyyy 'à' HH:mm"));
}

}  // namespace

// Opens the drafts, then hands over the outcome, failure included: the other constructor can so be
// given an opening made elsewhere.
fenetre_editeur::fenetre_editeur(dossier_du_joueur dossier, QWidget* parent)
    : fenetre_editeur(std::move(dossier), edition::brouillons::ouvrir(), parent) {}

// The order matters. The menus and the central widget use the actions, the text area is connected
// to annonces_, and rafraichir needs the list, partager_ and the model. Only brouillons.ouverts is
// moved from, so brouillons.echec can still be read at the end.
fenetre_editeur::fenetre_editeur(dossier_du_joueur dossier, edition::brouillons::ouverture brouillons, QWidget* parent)
    : QMainWindow(parent), dossier_(std::move(dossier)), brouillons_(std::move(brouillons.ouverts)) {
    setObjectName(noms::fenetre);
    setWindowTitle(QStringLiteral("Séries du Jeu du tagrol[*]"));
    annonces_ = new commun::annonceur(*this, QString::fromLatin1(noms::annonces));
    construire_actions();
    construire_menus();
    construire();
    minuterie_brouillon_ = new QTimer(this);
    minuterie_brouillon_->setSingleShot(true);
    // Started by the first change not in a draft yet, and not pushed back by the next ones: the
    // words typed at any moment are on disk a second later, however fast the typing goes on.
    minuterie_brouillon_->setInterval(delai_du_brouillon_ms);
    connect(minuterie_brouillon_, &QTimer::timeout, this, &fenetre_editeur::ecrire_le_brouillon);
    // The callback holds this window and is kept inside dossier_, which is a member of it, so it
    // does not outlive what it calls.
    dossier_.patienter(attente_du_verrou_de_l_editeur, [this] { patienter(); });
    surveillance_ = new QFileSystemWatcher(this);
    surveillance_->addPath(QString::fromStdString(dossier_.chemin()));
    // Another program's change shows at once: a text saved from a text editor, a game's start.
    connect(surveillance_, &QFileSystemWatcher::directoryChanged, this, &fenetre_editeur::rafraichir);
    surveiller_les_communs();
    rafraichir();
    vider();
    // With no drafts the editor still works: the other methods test brouillons_ before using it.
    // The reason is said last, after the window has been filled and emptied.
    if (!brouillons_) {
        echec_du_brouillon_ = QStringLiteral(
                                  "Les mots tapés ne peuvent pas être gardés en brouillon (%1) : "
                                  "enregistrez souvent.")
                                  .arg(depuis_utf8(brouillons.echec));
        dire(echec_du_brouillon_);
    }
    resize(1040, 660);
}

void fenetre_editeur::construire_actions() {
    nouvelle_ = action(this, noms::nouvelle, QStringLiteral("&Nouvelle série…"), QStringLiteral("Nouvelle série"),
                       QStringLiteral("Commencer une série vide, sous un nom à choisir"));
    nouvelle_->setShortcut(QKeySequence::New);
    enregistrer_ = action(this, noms::enregistrer, QStringLiteral("&Enregistrer"), QStringLiteral("Enregistrer"),
                          QStringLiteral("Écrire le texte et la série, une fois que rien ne va de travers"));
    enregistrer_->setShortcut(QKeySequence::Save);
    // Ctrl+S while Enregistrer cannot be done: it says why instead of nothing.
    pourquoi_pas_ = new QAction(this);
    pourquoi_pas_->setObjectName(noms::pourquoi_pas_enregistrer);
    // Enregistrer has the same keys. Qt triggers neither of two enabled actions whose shortcuts
    // clash, so mettre_a_jour_actions enables one exactly when it disables the other.
    pourquoi_pas_->setShortcut(QKeySequence::Save);
    // In no menu and no tool bar, this action has to be added to the window itself for its
    // shortcut to be heard.
    addAction(pourquoi_pas_);
    reprendre_ = action(this, noms::reprendre, QStringLiteral("Reprendre un &brouillon…"),
                        QStringLiteral("Reprendre un brouillon"),
                        QStringLiteral("Retrouver des mots tapés mais pas enregistrés, gardés en brouillon"));
    renommer_ = action(this, noms::renommer, QStringLiteral("&Renommer…"), QStringLiteral("Renommer"),
                       QStringLiteral("Donner un autre nom à la série"));
    renommer_->setShortcut(Qt::Key_F2);
    copier_ = action(this, noms::copier, QStringLiteral("&Copier une série livrée…"),
                     QStringLiteral("Copier une série livrée"),
                     QStringLiteral("Faire de la série livrée une série à vous, à modifier, sous un autre nom"));
    corriger_ = action(this, noms::corriger, QStringLiteral("Corriger le &nom"), QStringLiteral("Corriger le nom"),
                       QStringLiteral("Donner au fichier le nom qu'attend le jeu"));
    masquer_ = action(this, noms::masquer, QStringLiteral("&Masquer"), QStringLiteral("Masquer"),
                      QStringLiteral("Retirer du jeu une série livrée ou commune, ou la remettre"));
    // On a common series it reads « Ne plus partager », as Masquer reads Remettre on a masked one.
    partager_ =
        action(this, noms::partager, QStringLiteral("&Partager avec tous les comptes…"), QStringLiteral("Partager"),
               QStringLiteral("Copier la série dans le dossier commun : chaque compte de l'ordinateur la joue"));
    supprimer_ = action(this, noms::supprimer, QStringLiteral("&Supprimer…"), QStringLiteral("Supprimer"),
                        QStringLiteral("Mettre la série et son texte à la corbeille"));
    supprimer_->setShortcut(QKeySequence::Delete);
    // Only from the list: in the words, Suppr deletes a letter.
    supprimer_->setShortcutContext(Qt::WidgetShortcut);
    annuler_suppression_ =
        action(this, noms::annuler_suppression, QStringLiteral("&Annuler la suppression"), QStringLiteral("Annuler"),
               QStringLiteral("Remettre dans le dossier la série que Supprimer vient de mettre à "
                              "la corbeille"));
    // Nothing to undo at first. The button in the status bar follows this state, so enabling the
    // action is enough to show it.
    annuler_suppression_->setEnabled(false);
    corbeille_ = action(this, noms::corbeille, QStringLiteral("Co&rbeille…"), QStringLiteral("Corbeille"),
                        QStringLiteral("Les séries supprimées de ce dossier, pour en remettre une"));
    importer_ = action(this, noms::importer, QStringLiteral("&Importer…"), QStringLiteral("Importer"),
                       QStringLiteral("Faire une série d'un fichier texte ou d'un vocabulaire KDE (.kvtml)"));
    importer_->setShortcut(QKeySequence::Open);
    exporter_ =
        action(this, noms::exporter, QStringLiteral("E&xporter…"), QStringLiteral("Exporter"),
               QStringLiteral("Écrire les mots en vocabulaire KDE (.kvtml), pour KWordQuiz, Parley ou KHangMan"));
    ouvrir_dossier_ =
        action(this, noms::ouvrir_dossier, QStringLiteral("&Ouvrir le dossier"), QStringLiteral("Ouvrir le dossier"),
               QStringLiteral("Montrer le dossier des séries dans le gestionnaire de fichiers"));
    quitter_ = action(this, noms::quitter, QStringLiteral("&Quitter"), QStringLiteral("Quitter"),
                      QStringLiteral("Fermer l'éditeur"));
    quitter_->setShortcut(QKeySequence::Quit);
    aide_ = action(this, noms::aide, QStringLiteral("&Guide"), QStringLiteral("Aide"),
                   QStringLiteral("Le guide du jeu et de ses séries"));
    aide_->setShortcut(QKeySequence::HelpContents);

    connect(nouvelle_, &QAction::triggered, this, &fenetre_editeur::nouvelle_serie);
    connect(enregistrer_, &QAction::triggered, this, [this] { enregistrer(); });
    connect(pourquoi_pas_, &QAction::triggered, this, &fenetre_editeur::dire_pourquoi_pas_enregistrer);
    // triggered carries a checked flag, false for an action that cannot be checked. Connected
    // directly, it would land in depuis_le_menu, and the menu would stay silent when there is no
    // draft.
    connect(reprendre_, &QAction::triggered, this, [this] { proposer_les_brouillons(true); });
    connect(renommer_, &QAction::triggered, this, &fenetre_editeur::renommer);
    connect(copier_, &QAction::triggered, this, &fenetre_editeur::copier);
    connect(corriger_, &QAction::triggered, this, &fenetre_editeur::corriger_nom);
    connect(masquer_, &QAction::triggered, this, &fenetre_editeur::masquer_ou_remettre);
    // One action for two opposite operations: the choice is made at the click from what modele_
    // permits, not from the text the action shows.
    connect(partager_, &QAction::triggered, this, [this] {
        if (modele_.permises().ne_plus_partager) {
            ne_plus_partager();
        } else {
            partager();
        }
    });
    connect(supprimer_, &QAction::triggered, this, &fenetre_editeur::supprimer);
    connect(annuler_suppression_, &QAction::triggered, this, &fenetre_editeur::annuler_la_suppression);
    connect(corbeille_, &QAction::triggered, this, &fenetre_editeur::montrer_la_corbeille);
    connect(importer_, &QAction::triggered, this, &fenetre_editeur::importer);
    connect(exporter_, &QAction::triggered, this, &fenetre_editeur::exporter);
    connect(ouvrir_dossier_, &QAction::triggered, this, &fenetre_editeur::ouvrir_dossier);
    // Through close and not through the application's quit, so that closeEvent asks about unsaved
    // words first.
    connect(quitter_, &QAction::triggered, this, &QWidget::close);
    connect(aide_, &QAction::triggered, this, &fenetre_editeur::montrer_aide);

    // A short-cut for the mouse: every action is in the menus, with its keys.
    auto* barre = addToolBar(QStringLiteral("Actions"));
    barre->setObjectName(QStringLiteral("actions"));
    barre->setMovable(false);
    barre->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barre->addActions({nouvelle_, enregistrer_, renommer_, copier_, masquer_, corriger_, supprimer_, partager_});
    barre->addSeparator();
    barre->addActions({importer_, ouvrir_dossier_, aide_});
}

// The menus hold the same action objects as the tool bar: a text, a state or a shortcut changed on
// one shows in both, and no second connection is needed.
void fenetre_editeur::construire_menus() {
    QMenuBar* barre = menuBar();
    QMenu* fichier = barre->addMenu(QStringLiteral("&Fichier"));
    fichier->setObjectName(QStringLiteral("menu_fichier"));
    fichier->addActions({nouvelle_, importer_, enregistrer_});
    fichier->addSeparator();
    fichier->addActions({reprendre_, corbeille_, ouvrir_dossier_});
    fichier->addSeparator();
    fichier->addAction(quitter_);
    QMenu* serie = barre->addMenu(QStringLiteral("&Série"));
    serie->setObjectName(QStringLiteral("menu_serie"));
    serie->addActions({renommer_, copier_, masquer_, corriger_, exporter_});
    serie->addSeparator();
    serie->addAction(partager_);
    serie->addSeparator();
    serie->addActions({supprimer_, annuler_suppression_});
    QMenu* aide = barre->addMenu(QStringLiteral("&Aide"));
    aide->setObjectName(QStringLiteral("menu_aide"));
    aide->addAction(aide_);
}

// The widgets are made without a parent, then get one from the layout, the splitter or the status
// bar that takes them in. One added here and put in none of these would have no owner.
void fenetre_editeur::construire() {
    series_listees_ = new liste_des_series(this);
    liste_ = new liste_lue<QTreeView>;
    liste_->setObjectName(noms::liste);
    liste_->setAccessibleName(QStringLiteral("Séries du dossier"));
    liste_->setModel(series_listees_);
    liste_->setRootIsDecorated(false);
    liste_->setUniformRowHeights(true);
    liste_->header()->setStretchLastSection(true);
    // Supprimer's shortcut is limited to widgets that carry the action. Without this line, Suppr
    // would do nothing in the list.
    liste_->addAction(supprimer_);
    // setModel gives the view a new selection model, so the connection must come after it, and
    // would have to be made again if the view ever got another model.
    connect(liste_->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& actuel) { choisir(actuel); });

    titre_ = new QLabel;
    titre_->setObjectName(noms::titre);
    // Series names come from file names: as plain text, one that holds « <b> » is shown letter for
    // letter instead of being taken for markup.
    titre_->setTextFormat(Qt::PlainText);
    QFont grand = titre_->font();
    grand.setPointSizeF(grand.pointSizeF() * 1.3);
    grand.setBold(true);
    titre_->setFont(grand);
    // The labels' own text is what a screen reader reads of them: no fixed name hides it.
    remarque_ = new QLabel;
    remarque_->setObjectName(noms::remarque);
    remarque_->setTextFormat(Qt::PlainText);
    remarque_->setWordWrap(true);

    texte_ = new zone_des_mots;
    texte_->setObjectName(noms::texte);
    texte_->setAccessibleName(QStringLiteral("Mots de la série, un par ligne"));
    texte_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Tab goes to the next widget, so the keyboard can leave the text area; no tab is typed into
    // the words with that key.
    texte_->setTabChangesFocus(true);
    // Unlike textChanged, this signal says where the change is and how many characters it added,
    // which suivre_les_lignes needs in order to analyse only the lines touched.
    connect(texte_->document(), &QTextDocument::contentsChange, this, &fenetre_editeur::texte_change);
    connect(texte_, &zone_des_mots::ligne_atteinte, annonces_, &commun::annonceur::annoncer);
    auto* etiquette_texte =
        new QLabel(QStringLiteral("&Mots, un par ligne, et à droite ce que chacun devient dans le jeu :"));
    etiquette_texte->setBuddy(texte_);

    compteur_ = new QLabel;
    compteur_->setObjectName(noms::compteur);
    problemes_ = new liste_lue<QListWidget>;
    problemes_->setObjectName(noms::problemes);
    problemes_->setAccessibleName(QStringLiteral("Problèmes du texte"));
    problemes_->setMaximumHeight(150);
    problemes_->setWordWrap(true);
    // Activation serves the keyboard, the click below serves the mouse. Where the desktop
    // activates on a single click both signals come, and the second only puts the cursor where it
    // already is.
    connect(problemes_, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* item) { aller_au_probleme(problemes_->row(item)); });
    connect(problemes_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { aller_au_probleme(problemes_->row(item)); });

    auto* edition = new QWidget;
    auto* disposition = new QVBoxLayout(edition);
    disposition->addWidget(titre_);
    disposition->addWidget(remarque_);
    disposition->addWidget(etiquette_texte);
    disposition->addWidget(texte_, 1);
    disposition->addWidget(compteur_);
    // Its text is not set here: vider and montrer_l_etat_du_texte give it, each time with the &
    // that makes the buddy reachable by its letter.
    etiquette_problemes_ = new QLabel;
    etiquette_problemes_->setBuddy(problemes_);
    disposition->addWidget(etiquette_problemes_);
    disposition->addWidget(problemes_);

    auto* principal = new QSplitter(Qt::Horizontal);
    principal->addWidget(liste_);
    principal->addWidget(edition);
    // Only the right side has a stretch factor, so a wider window gives its extra width to the
    // words. The sizes below, 340 and 700, add up to the 1040 the constructor gives the window.
    principal->setStretchFactor(1, 1);
    principal->setSizes({340, 700});
    setCentralWidget(principal);
    // Right after Supprimer, its Annuler stands beside what the status bar says of it.
    auto* annuler = new QToolButton;
    annuler->setObjectName(noms::bouton_annuler);
    annuler->setDefaultAction(annuler_suppression_);
    annuler->setToolButtonStyle(Qt::ToolButtonTextOnly);
    // Hidden by hand at the start: the connection below acts only once the action changes, and
    // until then the button would stand there with nothing to undo.
    annuler->setVisible(false);
    statusBar()->addPermanentWidget(annuler);
    // changed fires for a new text or tip as well as for a new state, so the handler reads
    // isEnabled afresh and does not assume that it flipped.
    connect(annuler_suppression_, &QAction::changed, annuler,
            [this, annuler] { annuler->setVisible(annuler_suppression_->isEnabled()); });
}

// Sets another longest wait for the lock, with the same work in between as the constructor gave.
void fenetre_editeur::attendre_le_verrou_au_plus(std::chrono::milliseconds attente) {
    dossier_.patienter(attente, [this] { patienter(); });
}

// Called again and again by dossier_ while it waits for the lock. The first call raises
// en_attente_ and says why the editor waits; the next ones only let the window live. en_attendant
// lowers the flag.
void fenetre_editeur::patienter() {
    if (!en_attente_) {
        en_attente_ = true;
        dire(QStringLiteral("Un démarrage du jeu travaille dans le dossier des séries : l'éditeur attend qu'il ait "
                            "fini (%1 s au plus)…")
                 .arg(std::chrono::duration_cast<std::chrono::seconds>(attente_du_verrou_de_l_editeur).count()));
    }
    // The window is drawn and its timers run (the draft's among them); what the player clicks
    // or types meanwhile waits for the change to be done.
    QEventLoop boucle;
    // The local loop ends after about 40 ms, which gives control back to the folder's code so that
    // it can try the lock again. A longer time here would slow each new try by as much.
    QTimer::singleShot(40, &boucle, &QEventLoop::quit);
    boucle.exec(QEventLoop::ExcludeUserInputEvents);
}

// Runs a change of the folder to its end before returning. A change that may wait for the lock
// belongs in here: patienter raises en_attente_, and as long as it stands rafraichir does nothing
// but put itself off.
operation fenetre_editeur::en_attendant(const std::function<operation()>& changer) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    operation faite = changer();
    QApplication::restoreOverrideCursor();
    // Lowered only if a wait did take place, so a message that has nothing to do with the lock
    // stays. It is cleared before the return, and what the caller says of the result comes after.
    if (en_attente_) {
        en_attente_ = false;
        statusBar()->clearMessage();
    }
    return faite;
}

// Reads the folder again and fills the list anew with the same series chosen. The words being
// edited are not touched, even when their file changed on disk: the check against the disk belongs
// to saving.
void fenetre_editeur::rafraichir() {
    // Not under a dialog: the action that opened it may still hold an entry of the list; nor
    // while a change waits for the lock, in the middle of its work.
    if (QApplication::activeModalWidget() != nullptr || en_attente_) {
        // Tries again every 200 ms until the dialog is closed or the wait is over. Several signals
        // in the meantime make several late calls, which costs some listings but changes nothing
        // in the result.
        QTimer::singleShot(200, this, &fenetre_editeur::rafraichir);
        return;
    }
    // The entries are replaced here: a pointer got from serie_choisie or commun_ecrivable before
    // this line must not be used after it.
    series_ = dossier_.inventaire();
    communs_ = dossier_.dossiers_communs();
    // Offered to those who may write a common folder only: a pupil has nothing to share.
    partager_->setVisible(commun_ecrivable() != nullptr);
    // Between the inventory it reads and remplir, which is given its result to mark the names in
    // the list.
    chercher_les_noms_confondus();
    const std::optional<edition::serie_ouverte>& ouverte = modele_.serie();
    // A new series has no file and so no row. Its name is left out, and the list ends up with
    // nothing chosen while its words stay open.
    const QString choisie = ouverte && !ouverte->nouvelle ? depuis_utf8(ouverte->nom) : QString();
    const std::string commune_choisie = ouverte ? ouverte->commun : std::string();
    // Replacing the rows moves the view's current entry. Without the flag, choisir would take that
    // for the player's choice and might ask about unsaved words or load another text.
    remplissage_ = true;
    series_listees_->remplir(series_, communs_, noms_confondus_,
                             liste_->palette().brush(QPalette::Active, QPalette::Text));
    // The view holds a row's span: it is given again with each new set of rows.
    for (const int entete : series_listees_->entetes()) {
        liste_->setFirstColumnSpanned(entete, {}, true);
    }
    ajuster_les_colonnes(*liste_, *series_listees_, {liste_des_series::colonne_nom, liste_des_series::colonne_mots});
    if (!choisie.isEmpty()) {
        // When the open series has left the folder, no row is found: nothing is chosen, and the
        // text stays in the window with its words.
        selectionner(choisie, commune_choisie);
    }
    remplissage_ = false;
    mettre_a_jour_actions();
    // A shipped series' state or the remark may have changed with the folder.
    if (const serie_du_dossier* serie = serie_choisie(); serie != nullptr && modele_.serie() && !modele_.modifiee()) {
        // A warning about the name goes before the series' own advice. With unsaved changes the
        // remark is left alone, since it may tell where the words being edited come from.
        const auto confondu = noms_confondus_.constFind(serie->nom);
        remarque_->setText(confondu != noms_confondus_.cend() ? confondu->pourquoi : serie->conseil());
    }
}

// Fills noms_confondus_ with the names to mend, each with its reason and the name offered. With «
// Animaux » and « animaux » both hers and in that order, the first is kept; nom_libre refuses «
// animaux » because of « Animaux », then offers « animaux 2 » if nothing else refuses it.
void fenetre_editeur::chercher_les_noms_confondus() {
    noms_confondus_.clear();
    QStringList noms;
    std::vector<const serie_du_dossier*> series;
    QSet<QString> a_soi;
    // A pass of its own, so that the names of her series are all known before the next loop asks
    // whether a common series has the same one.
    for (const serie_du_dossier& serie : series_) {
        if (serie.commun.empty()) {
            a_soi.insert(serie.nom);
        }
    }
    for (const serie_du_dossier& serie : series_) {
        // A file to rename has its own mend; it is no series' name yet. A common series of
        // exactly her series' name is the one hers replaces in the game: none is taken for the other.
        if (serie.etat != etat_serie::nom_a_corriger && (serie.commun.empty() || !a_soi.contains(serie.nom))) {
            // noms and series grow together: the same index gives a name and its entry, and the
            // groups below are made of such indices.
            noms.append(serie.nom);
            series.push_back(&serie);
        }
    }
    // Shipped and common series are not hers to rename: beside one of them, hers is the one to mend.
    const auto intouchable = [&series](qsizetype i) {
        const serie_du_dossier& serie = *series[static_cast<std::size_t>(i)];
        return est_livree(serie) || !serie.commun.empty();
    };
    // Remembers who was in a group, so the last loop does not overwrite the warning given here
    // with the one about spaces.
    std::vector<bool> dans_un_groupe(series.size(), false);
    for (const std::vector<qsizetype>& groupe : commun::groupes_confondus(noms)) {
        // One keeps its name: a shipped or common series, else the first with no space around it.
        qsizetype garde = -1;
        for (const qsizetype i : groupe) {
            if (intouchable(i)) {
                garde = i;
                break;
            }
        }
        // Runs only when no shipped or common series has claimed the place. The test on garde
        // makes the first name without outer spaces win; if they all have some, the first of the
        // group is kept.
        for (const qsizetype i : groupe) {
            if (garde < 0 && noms[i] == noms[i].trimmed()) {
                garde = i;
            }
        }
        if (garde < 0) {
            garde = groupe.front();
        }
        for (const qsizetype i : groupe) {
            dans_un_groupe[static_cast<std::size_t>(i)] = true;
            if (i == garde || intouchable(i)) {
                continue;
            }
            // Its own present name is excepted, or it would be found too close to itself. Names
            // offered within one group are not compared with each other: each is free among the
            // names listed now, and the next listing works them out again after a rename.
            const QString nouveau = nom_libre(noms[i].trimmed(), noms[i]);
            noms_confondus_.insert(
                noms[i], {QStringLiteral("Le nom %1 ne se distingue de %2 que par des majuscules, des accents ou des "
                                         "espaces : dans le jeu, on les prendrait l'une pour l'autre. « Corriger le "
                                         "nom » la renomme %3 d'un clic.")
                              .arg(guillemets(noms[i]), guillemets(noms[garde]), guillemets(nouveau)),
                          nouveau});
        }
    }
    // Names that resemble no other but have spaces around them: « fruits » with a space at its end
    // is offered as plain « fruits », or with a number when that name is refused.
    for (std::size_t i = 0; i < series.size(); ++i) {
        const QString& nom = noms[static_cast<qsizetype>(i)];
        if (!dans_un_groupe[i] && nom != nom.trimmed() && !intouchable(static_cast<qsizetype>(i))) {
            const QString nouveau = nom_libre(nom.trimmed(), nom);
            noms_confondus_.insert(nom, {QStringLiteral("Le nom %1 a des espaces au début ou à la fin, qu'on ne voit "
                                                        "pas dans le jeu. « Corriger le nom » la renomme %2 d'un clic.")
                                             .arg(guillemets(nom), guillemets(nouveau)),
                                         nouveau});
        }
    }
}

// An empty result means the name is accepted. The folder's own rules come first, then the likeness
// to the names of the last listing, common and masked series included. sauf is the present name of
// a series being renamed, which must not stand in its own way; files whose name is to correct do
// not count.
QString fenetre_editeur::nom_refuse(const QString& nom, const QString& sauf) const {
    if (QString refus = dossier_.nom_refuse(nom); !refus.isEmpty()) {
        return refus;
    }
    for (const serie_du_dossier& serie : series_) {
        if (serie.nom != sauf && serie.etat != etat_serie::nom_a_corriger && commun::noms_confondus(nom, serie.nom)) {
            return QStringLiteral(
                       "%1 ne se distingue de la série %2 que par des majuscules, des accents ou des "
                       "espaces : dans le jeu, on les prendrait l'une pour l'autre. Choisissez un autre nom.")
                .arg(guillemets(nom), guillemets(serie.nom));
        }
    }
    return {};
}

// Tries the name as it is, then « nom 2 », « nom 3 » and so on up to 999. If all are refused, the
// name comes back unchanged, so the result alone does not prove that it is free.
QString fenetre_editeur::nom_libre(const QString& nom, const QString& sauf) const {
    if (nom_refuse(nom, sauf).isEmpty()) {
        return nom;
    }
    for (int n = 2; n < 1000; ++n) {
        const QString essai = QStringLiteral("%1 %2").arg(nom).arg(n);
        if (nom_refuse(essai, sauf).isEmpty()) {
            return essai;
        }
    }
    return nom;
}

// Changes the chosen row without choisir opening anything. The current entry is emptied first, so
// a name that has no row, such as the empty one callers pass on purpose, leaves nothing chosen.
void fenetre_editeur::selectionner(const QString& nom, const std::string& commun) {
    const bool avant = remplissage_;
    remplissage_ = true;
    liste_->setCurrentIndex({});
    if (const std::optional<int> rangee = series_listees_->rangee(nom, commun)) {
        liste_->setCurrentIndex(series_listees_->index(*rangee, colonne_nom));
    }
    // Put back as it was and not simply lowered: rafraichir calls this while it still needs the
    // flag raised.
    remplissage_ = avant;
}

// Finds the entry behind the chosen row, by name and common folder together, since a common series
// may have the same name as one of hers. Null when nothing is chosen or the row matches no entry.
// The pointer leads into series_ and is good until the next rafraichir.
const serie_du_dossier* fenetre_editeur::serie_choisie() const {
    const QModelIndex choisie = liste_->currentIndex().siblingAtColumn(colonne_nom);
    if (!choisie.isValid()) {
        return nullptr;
    }
    const QString nom = choisie.data(role_du_nom).toString();
    const std::string commun = choisie.data(role_du_commun).toByteArray().toStdString();
    for (const serie_du_dossier& serie : series_) {
        if (serie.nom == nom && serie.commun == commun) {
            return &serie;
        }
    }
    return nullptr;
}

// The first folder she may write, in the order of XDG_DATA_DIRS; the others are not offered. Null
// when there is none, which hides the sharing action. The pointer leads into communs_, which
// rafraichir replaces.
const dossier_commun_vu* fenetre_editeur::commun_ecrivable() const {
    const auto c =
        std::find_if(communs_.begin(), communs_.end(), [](const dossier_commun_vu& vu) { return vu.modifiable; });
    return c != communs_.end() ? &*c : nullptr;
}

void fenetre_editeur::surveiller_les_communs() {
    // Asks dossier_ and not communs_, which is still empty when the constructor calls this.
    for (const dossier_commun_vu& c : dossier_.dossiers_communs()) {
        surveillance_->addPath(QString::fromStdString(c.chemin));
    }
}

// Carries out the player's choice of a row: settles the open text, then opens the other one. Rows
// chosen by the program are stopped by remplissage_, and an invalid index changes nothing.
void fenetre_editeur::choisir(const QModelIndex& actuel) {
    const QModelIndex choisie = actuel.siblingAtColumn(colonne_nom);
    if (remplissage_ || !choisie.isValid()) {
        return;
    }
    // Copied before anything else: the question about unsaved words may save or let the folder be
    // listed again, and the index received would then belong to rows that are gone.
    const QString nom = choisie.data(role_du_nom).toString();
    const std::string commun = choisie.data(role_du_commun).toByteArray().toStdString();
    const std::optional<edition::serie_ouverte>& ouverte = modele_.serie();
    // The series already open is not loaded again, which would replace words being typed with
    // those of the file. A new series is left out of the test, since no row stands for it.
    if (ouverte && !ouverte->nouvelle && depuis_utf8(ouverte->nom) == nom && ouverte->commun == commun) {
        return;
    }
    if (!quitter_le_texte()) {
        // Back on the series being edited, without asking again.
        if (ouverte && !ouverte->nouvelle) {
            selectionner(depuis_utf8(ouverte->nom), ouverte->commun);
        } else {
            selectionner({});
        }
        return;
    }
    // The question's wait may have let the folder be listed again, the entry open before chosen
    // anew: back to the one the player chose.
    selectionner(nom, commun);
    ouvrir_serie(nom);
}

// The entry comes from the chosen row, and nom serves for the title and the reading: the row must
// be chosen before the call, as choisir does. Unsaved words must be settled by then, because the
// text is replaced without a question.
void fenetre_editeur::ouvrir_serie(const QString& nom) {
    const serie_du_dossier* serie = serie_choisie();
    if (serie == nullptr || serie->etat == etat_serie::nom_a_corriger || serie->etat == etat_serie::pas_une_serie ||
        serie->etat == etat_serie::livree_masquee || choix_de(serie) == edition::choix::commune_masquee) {
        // These entries have no text to edit. vider wipes the title and the remark, so both are
        // written after it; the row stays chosen, and its actions, such as Remettre, stay within
        // reach.
        vider();
        titre_->setText(nom_montre(nom));
        remarque_->setText(serie != nullptr ? serie->conseil() : QString());
        mettre_a_jour_actions();
        return;
    }
    const texte_ouvert ouvert = dossier_.ouvrir(nom, serie->commun);
    if (!ouvert.echec.isEmpty()) {
        vider();
        titre_->setText(nom_montre(nom));
        remarque_->setText(ouvert.echec);
        mettre_a_jour_actions();
        return;
    }
    QString remarque = ouvert.remarque;
    const auto confondu = noms_confondus_.constFind(nom);
    // Both remarks may apply: how the text was read comes first, then the advice, parted by a
    // space.
    if (const QString conseil = confondu != noms_confondus_.cend() ? confondu->pourquoi : serie->conseil();
        !conseil.isEmpty()) {
        remarque = remarque.isEmpty() ? conseil : remarque + u' ' + conseil;
    }
    // Converted from another encoding, the text is offered to be saved again, in UTF-8.
    edition::serie_ouverte a_ouvrir{en_utf8(nom), false, ouvert.livree, ouvert.octets};
    // With the folder's path, two series of the same name are told apart from here on, in the list
    // as in the drafts.
    a_ouvrir.commun = serie->commun;
    a_ouvrir.commune_en_lecture_seule = !serie->commun.empty() && !serie->commune_modifiable;
    commencer(std::move(a_ouvrir), ouvert.texte,
              ouvert.converti ? edition::origine::converti : edition::origine::fichier, remarque);
}

// Puts a text on screen as the open series; the previous one is replaced without a question. A
// draft still due for the old words is stopped first, or the timer would go off with the new text
// in place.
void fenetre_editeur::commencer(edition::serie_ouverte serie, const QString& texte, edition::origine d_ou,
                                const QString& remarque) {
    minuterie_brouillon_->stop();
    texte_->setEnabled(true);
    texte_->setReadOnly(serie.en_lecture_seule());
    // setPlainText sends the same signal as typing. While the flag is raised, texte_change lets it
    // pass, for modele_ still holds the previous series.
    texte_en_place_ = true;
    // A line separator within a paragraph is a line end, as the game reads what is saved: so each
    // line of the text area is a line of the series, and each mark stands beside its own.
    QString en_lignes = texte;
    en_lignes.replace(QChar::LineSeparator, u'\n');
    texte_->setPlainText(en_lignes);
    // The starting count for suivre_les_lignes, which works out from it how many lines a change
    // replaced.
    lignes_du_document_ = texte_->document()->blockCount();
    texte_en_place_ = false;
    // What the widget holds, to the byte: the changes are measured from it.
    modele_.ouvrir(std::move(serie), en_utf8(texte_->toPlainText()), d_ou);
    dernier_changement_ = QDateTime::currentSecsSinceEpoch();
    remarque_->setText(remarque);
    montrer_analyse();
    // When modele_ wants a draft from the start, it is written now and not after a first keystroke
    // that may never come.
    if (modele_.brouillon_voulu()) {
        ecrire_le_brouillon();
    }
}

// Closes the series on screen and writes nothing: it neither asks about unsaved words nor removes
// a draft, so callers settle those first.
void fenetre_editeur::vider() {
    minuterie_brouillon_->stop();
    modele_.fermer();
    texte_en_place_ = true;
    texte_->clear();
    texte_en_place_ = false;
    texte_->setEnabled(false);
    texte_->setPlaceholderText(QStringLiteral("Choisissez une série à gauche, ou « Nouvelle série »."));
    texte_->montrer({});
    problemes_->clear();
    // Emptied together with the visible list. Otherwise the next series with the same problems
    // would compare equal in montrer_l_etat_du_texte, and its list would stay blank.
    problemes_montres_.clear();
    etiquette_problemes_->setText(QStringLiteral("&Problèmes :"));
    compteur_->clear();
    titre_->clear();
    remarque_->clear();
    setWindowModified(false);
    mettre_a_jour_actions();
}

// Takes each edit to modele_ by one of two ways: only the lines touched when suivre_les_lignes can
// tell them, else the whole text. The two must leave the same marks and the same analysis; the
// first spares a long series a full analysis at each letter.
void fenetre_editeur::texte_change(int position, int /*retires*/, int ajoutes) {
    if (texte_en_place_ || !modele_.serie()) {
        return;
    }
    dernier_changement_ = QDateTime::currentSecsSinceEpoch();
    std::optional<QString> dit = suivre_les_lignes(position, ajoutes);
    if (!dit) {
        // Lines the model cannot follow one by one: it is given the whole text.
        const QStringList avant = texte_->resultats();
        modele_.changer_texte(en_utf8(texte_->toPlainText()));
        montrer_les_marques();
        dit = problemes_changes(avant, texte_->resultats(), modele_.analyse().nombre_problemes);
        // Lines can be followed again only if there is one mark for each block. A line separator
        // in one of 3 blocks makes 4 lines of the plain text: the count then stays unset, and the
        // next edits go the long way until the two agree.
        lignes_du_document_.reset();
        if (modele_.analyse().apercu.size() == static_cast<std::size_t>(texte_->document()->blockCount())) {
            lignes_du_document_ = texte_->document()->blockCount();
        }
    }
    montrer_l_etat_du_texte();
    // Typing goes on over the side's marks, which a screen reader does not see change.
    annonces_->annoncer(*dit);
    if (brouillons_ && !minuterie_brouillon_->isActive()) {
        minuterie_brouillon_->start();
    }
}

// Passes on to modele_ only the lines a change touched, updates their marks in place and returns
// what to announce. Nothing returned means that the change could not be followed and that modele_
// was left as it was.
std::optional<QString> fenetre_editeur::suivre_les_lignes(int position, int ajoutes) {
    const QTextDocument& document = *texte_->document();
    if (!lignes_du_document_) {
        return std::nullopt;
    }
    // The blocks from the change's start to its end are new; those around it are as they were.
    const QTextBlock premier = document.findBlock(position);
    QTextBlock dernier = document.findBlock(position + ajoutes);
    // The end Qt gives may lie past the last character, where there is no block: the last one is
    // meant.
    if (!dernier.isValid()) {
        dernier = document.lastBlock();
    }
    if (!premier.isValid()) {
        return std::nullopt;
    }
    const int debut = premier.blockNumber();
    const int nouvelles = dernier.blockNumber() - debut + 1;
    // The growth of the document tells how many lines were there before. Enter in the middle of
    // the fourth of 10 lines: 2 blocks are touched, the count goes from 10 to 11, so 2 - 1 = 1 old
    // line is replaced. Joining two lines: 1 block, from 10 to 9, so 1 + 1 = 2 old lines.
    const int anciennes = nouvelles - (document.blockCount() - *lignes_du_document_);
    // Counts that do not fit the lines known before: the whole text is given instead of replacing
    // lines that modele_ does not have.
    if (anciennes < 0 || debut + anciennes > *lignes_du_document_) {
        return std::nullopt;
    }
    std::vector<std::string> lignes;
    lignes.reserve(static_cast<std::size_t>(nouvelles));
    for (QTextBlock bloc = premier; bloc.isValid() && bloc.blockNumber() <= dernier.blockNumber(); bloc = bloc.next()) {
        std::optional<std::string> ligne = ligne_du_bloc(bloc);
        if (!ligne) {
            // The lines are gathered before modele_ hears of any, so giving up here leaves nothing
            // half changed for the other way.
            return std::nullopt;
        }
        lignes.push_back(std::move(*ligne));
    }
    modele_.changer_lignes(static_cast<std::size_t>(debut), static_cast<std::size_t>(anciennes), std::move(lignes));
    // Goes with the change just given to modele_: with the old count, the next edit would work out
    // the wrong number of replaced lines.
    lignes_du_document_ = document.blockCount();

    const edition::analyse_du_texte& analyse = modele_.analyse();
    const edition::analyse_suivie::marques_changees& c = modele_.marques_changees();
    QStringList nouveaux;
    for (std::size_t i = c.debut; i < c.debut + c.nouvelles; ++i) {
        nouveaux.append(depuis_utf8(analyse.apercu[i]));
    }
    std::vector<std::pair<qsizetype, QString>> autres;
    // From the first line whose mark changed to the last, by their numbers after the change.
    auto premiere = static_cast<qsizetype>(c.debut);
    auto apres = static_cast<qsizetype>(c.debut + c.nouvelles);
    // A change may alter the marks of lines it did not touch. The range compared is stretched to
    // take them in, before or after the edit.
    for (const std::size_t i : c.autres) {
        autres.emplace_back(static_cast<qsizetype>(i), depuis_utf8(analyse.apercu[i]));
        premiere = std::min(premiere, static_cast<qsizetype>(i));
        apres = std::max(apres, static_cast<qsizetype>(i) + 1);
    }
    const qsizetype ecart = static_cast<qsizetype>(c.nouvelles) - static_cast<qsizetype>(c.anciennes);
    // Those marks only, before and after: the side's own are changed in place.
    const QStringList avant = texte_->resultats().mid(premiere, apres - ecart - premiere);
    texte_->changer_resultats(static_cast<qsizetype>(c.debut), static_cast<qsizetype>(c.anciennes), nouveaux, autres);
    return problemes_changes(avant, texte_->resultats().mid(premiere, apres - premiere), analyse.nombre_problemes,
                             premiere);
}

// Brings the draft on disk in line with the words, from the timer or called directly. The timer is
// stopped in both cases, since a write still due would repeat this one.
void fenetre_editeur::ecrire_le_brouillon() {
    minuterie_brouillon_->stop();
    if (!brouillons_) {
        return;
    }
    // The words no longer need a draft, so the one on disk goes: left there, it would be offered
    // later as unsaved work.
    if (!modele_.brouillon_voulu()) {
        brouillons_->retirer();
        return;
    }
    // Dated from the last change of the words and not from this write, as the player reads the
    // date when the draft is offered again.
    const std::optional<std::string> echec = brouillons_->ecrire(modele_.brouillon_du_moment(dernier_changement_));
    const QString dit = echec ? QStringLiteral(
                                    "Le brouillon ne peut pas être écrit (%1) : enregistrez dès que "
                                    "possible.")
                                    .arg(depuis_utf8(*echec))
                              : QString();
    // Spoken of only when the outcome changes: a full disk is not announced again at each write,
    // and the first success clears the message. quitter_le_texte reads this same text to learn
    // whether the draft was kept.
    if (dit != echec_du_brouillon_) {
        echec_du_brouillon_ = dit;
        if (dit.isEmpty()) {
            statusBar()->clearMessage();
        } else {
            dire(dit);
        }
    }
}

// The full display, for a text just opened. After an edit, texte_change calls the second half by
// itself, the marks being already up to date.
void fenetre_editeur::montrer_analyse() {
    montrer_les_marques();
    montrer_l_etat_du_texte();
}

void fenetre_editeur::montrer_les_marques() {
    const edition::analyse_du_texte& analyse = modele_.analyse();
    QStringList resultats;
    resultats.reserve(static_cast<qsizetype>(analyse.apercu.size()));
    for (const std::string& r : analyse.apercu) {
        resultats.append(depuis_utf8(r));
    }
    texte_->montrer(std::move(resultats));
}

// Shows all that follows from the analysis except the marks. It runs at each keystroke, so what is
// costly or would disturb the player is redone only when it differs.
void fenetre_editeur::montrer_l_etat_du_texte() {
    const edition::analyse_du_texte& analyse = modele_.analyse();
    compteur_->setText(modele_.serie() ? depuis_utf8(edition::compteur(analyse)) : QString());

    QStringList problemes;
    for (const listes::probleme& p : analyse.problemes) {
        problemes.append(depuis_utf8(edition::probleme_situe(p)));
    }
    // The analysis may count more problems than it lists. With 250 counted and 100 listed, one
    // more row speaks of the other 150; it has no line to go to, and aller_au_probleme ignores it.
    if (analyse.nombre_problemes > static_cast<long>(analyse.problemes.size())) {
        problemes.append(QString::fromStdString(
            listes::autres_problemes(analyse.nombre_problemes - static_cast<long>(analyse.problemes.size()))));
    }
    // Most keystrokes change no problem: the list keeps its place and its selection.
    if (problemes != problemes_montres_) {
        problemes_->clear();
        for (const QString& p : problemes) {
            auto* item = new QListWidgetItem(p, problemes_);
            item->setToolTip(p);
        }
        problemes_montres_ = std::move(problemes);
    }
    etiquette_problemes_->setText(!modele_.serie() ? QStringLiteral("&Problèmes :")
                                  : analyse.nombre_problemes == 0
                                      ? QStringLiteral("&Problèmes : aucun, la série peut être enregistrée")
                                      : QStringLiteral("&Problèmes (%1) : tant qu'il en reste, la série ne peut pas "
                                                       "être enregistrée")
                                            .arg(analyse.nombre_problemes));
    // The document's own flag would stay raised after a word is typed and then deleted by hand;
    // modele_ decides whether the text differs.
    texte_->document()->setModified(modele_.modifiee());
    montrer_titre();
    mettre_a_jour_actions();
}

// rang is a row of the list on screen. The row that sums up the other problems lies past the
// listed ones and leads nowhere, as does a problem with no line number.
void fenetre_editeur::aller_au_probleme(int rang) {
    const edition::analyse_du_texte& analyse = modele_.analyse();
    if (rang < 0 || rang >= static_cast<int>(analyse.problemes.size())) {
        return;
    }
    const int ligne = analyse.problemes[static_cast<std::size_t>(rang)].ligne;
    if (ligne <= 0) {
        return;
    }
    QTextCursor curseur(texte_->document()->findBlockByNumber(ligne - 1));
    curseur.movePosition(QTextCursor::EndOfBlock);
    texte_->setTextCursor(curseur);
    texte_->setFocus();
}

// Adds one state at most to the name, the most telling first: a read-only series says so, and a
// new one says it was never saved rather than that it is modified.
void fenetre_editeur::montrer_titre() {
    const std::optional<edition::serie_ouverte>& ouverte = modele_.serie();
    if (!ouverte) {
        return;
    }
    QString titre = nom_montre(depuis_utf8(ouverte->nom));
    if (ouverte->livree) {
        titre += QStringLiteral(" (livrée, en lecture seule)");
    } else if (ouverte->commune_en_lecture_seule) {
        titre += QStringLiteral(" (commune, en lecture seule)");
    } else if (!ouverte->commun.empty()) {
        titre += modele_.modifiee() ? QStringLiteral(" (commune, modifiée)") : QStringLiteral(" (commune)");
    } else if (ouverte->nouvelle) {
        titre += QStringLiteral(" (nouvelle, pas encore enregistrée)");
    } else if (modele_.modifiee()) {
        titre += QStringLiteral(" (modifiée)");
    }
    titre_->setText(titre);
    setWindowModified(modele_.modifiee());
}

// Works out what may be done from the row chosen and the text open, which can be two different
// things, then shows it on the actions. Call it after either one changes.
void fenetre_editeur::mettre_a_jour_actions() {
    const serie_du_dossier* serie = serie_choisie();
    // A name a common series has too cannot go there: the common one stays the others'.
    const bool partageable = serie != nullptr && serie->commun.empty() && serie->commune_cachee.empty() &&
                             serie->etat == etat_serie::jouable && commun_ecrivable() != nullptr;
    // The second value offers « Corriger le nom », for her own series alone: either the file's
    // name needs a mend, or chercher_les_noms_confondus found it too close to another or with
    // spaces around it.
    modele_.choisir(choix_de(serie),
                    serie != nullptr && serie->commun.empty() &&
                        (!serie->nom_corrige.isEmpty() || noms_confondus_.contains(serie->nom)),
                    partageable);
    const edition::actions_permises permises = modele_.permises();
    // Nothing changed, as after most keystrokes. What is set below must therefore depend on
    // permises alone: anything else would be skipped here when it changes by itself.
    if (montrees_ == permises) {
        return;
    }
    montrees_ = permises;
    enregistrer_->setEnabled(permises.enregistrer);
    pourquoi_pas_->setEnabled(!permises.enregistrer);
    renommer_->setEnabled(permises.renommer);
    supprimer_->setEnabled(permises.supprimer);
    copier_->setEnabled(permises.copier);
    corriger_->setEnabled(permises.corriger_nom);
    masquer_->setEnabled(permises.masquer != edition::masquage::aucun);
    const bool remettre = permises.masquer == edition::masquage::remettre;
    masquer_->setText(remettre ? QStringLiteral("Re&mettre") : QStringLiteral("&Masquer"));
    masquer_->setIconText(remettre ? QStringLiteral("Remettre") : QStringLiteral("Masquer"));
    partager_->setEnabled(permises.partager || permises.ne_plus_partager);
    const bool reprendre = permises.ne_plus_partager;
    partager_->setText(reprendre ? QStringLiteral("Ne plus p&artager…")
                                 : QStringLiteral("&Partager avec tous les comptes…"));
    partager_->setIconText(reprendre ? QStringLiteral("Ne plus partager") : QStringLiteral("Partager"));
    const QString aide =
        reprendre ? QStringLiteral("Reprendre la série commune dans votre dossier : les autres comptes ne l'ont plus")
                  : QStringLiteral("Copier la série dans le dossier commun : chaque compte de l'ordinateur la joue");
    partager_->setToolTip(aide);
    partager_->setStatusTip(aide);
    // The text area follows the same permissions as the actions, so it cannot take words that
    // modele_ would not let be written.
    texte_->setReadOnly(!permises.ecrire);
}

// Runs from the keys of Enregistrer while that action is disabled. The reason is shown in a box
// and also left in the status bar, where it can still be read once the box is closed.
void fenetre_editeur::dire_pourquoi_pas_enregistrer() {
    const QString pourquoi = depuis_utf8(modele_.pourquoi_pas_enregistrer());
    if (pourquoi.isEmpty()) {
        return;
    }
    statusBar()->showMessage(pourquoi);
    avertir(this, QStringLiteral("Enregistrer"), pourquoi, QMessageBox::Information);
}

// To call before the text is replaced or the window closed. True means that the words are saved,
// kept as a draft or given up, and that the caller may go on; false means that the text must stay
// as it is.
bool fenetre_editeur::quitter_le_texte() {
    if (!modele_.serie() || !modele_.modifiee()) {
        if (brouillons_) {
            // Nothing is unsaved, so a draft written earlier for this text has no more use.
            brouillons_->retirer();
        }
        return true;
    }
    const long problemes = modele_.analyse().nombre_problemes;
    const QString message = QStringLiteral("La série %1 a des modifications qui ne sont pas enregistrées.")
                                .arg(guillemets(depuis_utf8(modele_.serie()->nom)));
    QString informatif;
    if (problemes == 0) {
        informatif = QStringLiteral("Les enregistrer ?");
    } else if (brouillons_) {
        informatif = QStringLiteral(
                         "Elles ne peuvent pas être enregistrées tant qu'il reste %1. Gardez-les en "
                         "brouillon : l'éditeur vous les rendra à son prochain démarrage, ou par « Fichier, "
                         "Reprendre un brouillon ».")
                         .arg(QString::fromStdString(listes::compter(problemes, "problème", "problèmes")));
    } else {
        informatif = QStringLiteral(
                         "Elles ne peuvent pas être enregistrées tant qu'il reste %1, ni gardées en "
                         "brouillon. Les abandonner ?")
                         .arg(QString::fromStdString(listes::compter(problemes, "problème", "problèmes")));
    }
    boite question(this, QMessageBox::Question, QStringLiteral("Modifications non enregistrées"), message, informatif);
    QPushButton* garder = nullptr;
    // Saving is offered only when the text has no problem left. Cancel is the default there, so a
    // stray Enter neither writes nor loses anything; with problems, the default keeps the draft if
    // that is possible.
    if (problemes == 0) {
        question.setStandardButtons(QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
        question.setDefaultButton(QMessageBox::Cancel);
    } else {
        if (brouillons_) {
            garder = question.addButton(QStringLiteral("&Garder le brouillon"), QMessageBox::AcceptRole);
            garder->setObjectName(noms::garder_le_brouillon);
        }
        question.addButton(QMessageBox::Discard);
        QPushButton* annuler = question.addButton(QMessageBox::Cancel);
        question.setDefaultButton(garder != nullptr ? garder : annuler);
    }
    question.exec();
    // Looked at before the switch: this button is not a standard one, and the switch would take it
    // for a refusal.
    if (garder != nullptr && question.clickedButton() == garder) {
        // Written now, because the last words may still be waiting for the timer. If that fails
        // the text stays open, since it is then the only place that holds them.
        ecrire_le_brouillon();
        if (!echec_du_brouillon_.isEmpty()) {
            dire_echec(QStringLiteral("Brouillon impossible"), echec_du_brouillon_);
            return false;
        }
        // Lets go of the draft and leaves it to be offered again, where the other ways out of this
        // method remove it.
        brouillons_->laisser();
        return true;
    }
    switch (question.standardButton(question.clickedButton())) {
        case QMessageBox::Save:
            // A save that fails or is given up returns false, and the words stay on screen.
            return enregistrer();
        case QMessageBox::Discard:
            // Dropped on purpose: the draft goes with the words.
            minuterie_brouillon_->stop();
            // The timer is already stopped, so no late write can bring the draft back after this.
            if (brouillons_) {
                brouillons_->retirer();
            }
            return true;
        // Cancel, Escape or the box closed: when in doubt, the text stays.
        default:
            return false;
    }
}

// Offers the drafts one after the other until one is resumed, for the window holds a single text.
// From the menu, having none is said aloud; otherwise it passes in silence.
void fenetre_editeur::proposer_les_brouillons(bool depuis_le_menu) {
    if (!brouillons_) {
        return;
    }
    const std::vector<edition::brouillons::trouve> offerts = brouillons_->a_reprendre();
    if (offerts.empty() && depuis_le_menu) {
        dire(QStringLiteral("Aucun brouillon à reprendre."));
    }
    for (std::size_t i = 0; i < offerts.size(); ++i) {
        const edition::brouillons::trouve& trouve = offerts[i];
        const QString nom = depuis_utf8(trouve.contenu.nom);
        QString message = QStringLiteral(
                              "Des mots de la série %1 n'ont pas été enregistrés : un brouillon en a été "
                              "gardé le %2.")
                              .arg(guillemets(nom), date_dite(trouve.contenu.quand));
        // Worked out here only to warn the player. reprendre does it again, because the folder may
        // change while the question is open.
        if (const reprise r = preparer_la_reprise(trouve.contenu); r.a_cote) {
            message += u' ' + QStringLiteral(
                                  "%1 a changé depuis : le brouillon s'ouvrira à côté, comme nouvelle série "
                                  "%2, sans rien remplacer.")
                                  .arg(guillemets(nom), guillemets(r.nom));
        }
        QString informatif = QStringLiteral("Le reprendre maintenant ?");
        if (offerts.size() > 1) {
            informatif += QStringLiteral(" (Brouillon %1 sur %2.)").arg(i + 1).arg(offerts.size());
        }
        boite question(this, QMessageBox::Question, QStringLiteral("Brouillon à reprendre"), message, informatif);
        QPushButton* reprendre_le = question.addButton(QStringLiteral("&Reprendre"), QMessageBox::AcceptRole);
        reprendre_le->setObjectName(noms::reprendre_le_brouillon);
        QPushButton* jeter = question.addButton(QStringLiteral("&Jeter le brouillon"), QMessageBox::DestructiveRole);
        jeter->setObjectName(noms::jeter_le_brouillon);
        QPushButton* plus_tard = question.addButton(QStringLiteral("&Plus tard"), QMessageBox::RejectRole);
        plus_tard->setObjectName(noms::plus_tard);
        question.setDefaultButton(reprendre_le);
        // Escape or closing the box leaves the draft for later: it is thrown away only by its own
        // button and a second confirmation.
        question.setEscapeButton(plus_tard);
        question.exec();
        if (question.clickedButton() == reprendre_le) {
            // The words on screen come first. If the player stays with them, the draft is left
            // untouched and the others are not offered.
            if (!quitter_le_texte()) {
                return;
            }
            reprendre(trouve);
            if (i + 1 < offerts.size()) {
                dire(
                    QStringLiteral("D'autres brouillons attendent : « Fichier, Reprendre un "
                                   "brouillon » les propose."));
            }
            return;
        }
        if (question.clickedButton() == jeter) {
            boite confirmation(this, QMessageBox::Warning, QStringLiteral("Jeter le brouillon"),
                               QStringLiteral("Jeter le brouillon de %1 ?").arg(guillemets(nom)),
                               QStringLiteral("Ses mots seront perdus."), QMessageBox::Yes | QMessageBox::Cancel);
            confirmation.setDefaultButton(QMessageBox::Cancel);
            if (confirmation.exec() == QMessageBox::Yes) {
                brouillons_->jeter(trouve);
            }
        }
    }
}

// Decides how a draft may come back without replacing newer work, and changes nothing itself. The
// answer is the name to use, whether it opens beside the original as a new series, and the bytes
// that saving must find on disk.
fenetre_editeur::reprise fenetre_editeur::preparer_la_reprise(const edition::brouillon& b) const {
    const QString nom = depuis_utf8(b.nom);
    if (b.nouvelle) {
        // A draft never saved as a series keeps its name if that is still free; refused since, it
        // goes on to the name given at the end.
        if (nom_refuse(nom).isEmpty()) {
            return {nom, false, std::nullopt};
        }
    } else {
        // A common series' draft goes back over it for those who may still write its folder.
        const auto serie = std::find_if(series_.begin(), series_.end(), [&](const serie_du_dossier& s) {
            return s.nom == nom && s.commun == b.commun;
        });
        if (serie != series_.end() && !est_livree(*serie) && serie->etat != etat_serie::pas_une_serie &&
            serie->etat != etat_serie::nom_a_corriger && (serie->commun.empty() || serie->commune_modifiable)) {
            const texte_ouvert ouvert = dossier_.ouvrir(nom, serie->commun);
            // The draft goes back over its series only if the text file still has the fingerprint
            // noted in the draft. No file then and none now counts as unchanged, two empty values
            // being equal; a file that appeared or vanished does not.
            const std::optional<std::uint64_t> maintenant =
                ouvert.octets ? std::optional<std::uint64_t>(dossier::empreinte(*ouvert.octets)) : std::nullopt;
            if (ouvert.echec.isEmpty() && !ouvert.livree && maintenant == b.base) {
                return {nom, false, ouvert.octets};
            }
        }
    }
    // For « Fruits », that gives « Fruits (brouillon) », or « Fruits (brouillon) 2 » when the
    // first is refused.
    return {nom_libre(nom + QStringLiteral(" (brouillon)")), true, std::nullopt};
}

// Puts a draft on screen in place of the open text, which the caller has already settled with
// quitter_le_texte.
void fenetre_editeur::reprendre(const edition::brouillons::trouve& trouve) {
    // Claims the draft before any word is shown: a second editor open on the same drafts may have
    // taken it, and then nothing changes here.
    if (!brouillons_->reprendre(trouve)) {
        dire_echec(QStringLiteral("Brouillon"),
                   QStringLiteral("Ce brouillon vient d'être repris par un autre éditeur ouvert."));
        return;
    }
    const edition::brouillon& b = trouve.contenu;
    const QString nom = depuis_utf8(b.nom);
    const QString texte = depuis_utf8(b.texte);
    const QString quand = date_dite(b.quand);
    const reprise r = preparer_la_reprise(b);
    if (r.a_cote) {
        // A new series has no row. The choice is emptied before commencer, which updates the
        // actions from the row chosen.
        selectionner({});
        commencer({en_utf8(r.nom), true, false, std::nullopt}, texte, edition::origine::hors_du_dossier,
                  QStringLiteral("%1 a changé depuis ce brouillon du %2 : le brouillon est ouvert à côté, comme "
                                 "nouvelle série %3, sans rien remplacer. Gardez celle que vous voulez.")
                      .arg(guillemets(nom), quand, guillemets(r.nom)));
    } else if (b.nouvelle) {
        selectionner({});
        commencer({b.nom, true, false, std::nullopt}, texte, edition::origine::hors_du_dossier,
                  QStringLiteral("Brouillon du %1, repris : enregistrez-le pour le jouer.").arg(quand));
    } else {
        selectionner(nom, b.commun);
        // The bytes just read, which match the draft's fingerprint, become what saving expects on
        // disk: a change made by another program from now on will be noticed.
        edition::serie_ouverte a_reprendre{b.nom, false, false, r.attendu};
        a_reprendre.commun = b.commun;
        commencer(std::move(a_reprendre), texte, edition::origine::hors_du_dossier,
                  QStringLiteral("Brouillon du %1, repris : enregistrez pour garder ces mots.").arg(quand));
    }
}

// The window's own button and Quitter both end here. Ignoring the event keeps the window open with
// its words.
void fenetre_editeur::closeEvent(QCloseEvent* evenement) {
    if (quitter_le_texte()) {
        evenement->accept();
    } else {
        evenement->ignore();
    }
}

void fenetre_editeur::dire_echec(const QString& titre, const QString& message) { avertir(this, titre, message); }

// Shown without a time limit, so the message stays until another replaces it or it is cleared, and
// announced as well for those who do not see the status bar.
void fenetre_editeur::dire(const QString& message) {
    statusBar()->showMessage(message);
    annonces_->annoncer(message);
}

}  // namespace tagrol::editeur
