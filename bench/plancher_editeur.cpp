// The least Qt pays to show the series editor's first frame: the same kinds of widgets holding the
// same texts, and nothing else: no folder read, no analysis, no translation, no draft.
// Usage: plancher_editeur ROWS WORDS. ROWS: one row of the list a line, its three columns apart by
// tabs, in the list's order; the first is the series shown. WORDS: its text, as the editor shows it.
#include <QApplication>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPainter>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTextBlock>
#include <QToolBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdio>

namespace {

// The path is decoded in the locale's encoding, the content as UTF-8. An unreadable file ends the
// program with status 1, so callers need not tell a failure from an empty file.
QString lire(const char* chemin) {
    QFile fichier(QString::fromLocal8Bit(chemin));
    if (!fichier.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "plancher_editeur : %s illisible\n", chemin);
        std::exit(1);
    }
    return QString::fromUtf8(fichier.readAll());
}

// The editor's side column at its least: each visible line's text painted beside it.
class mots final : public QPlainTextEdit {
public:
    // The side widget is a child of this one, which deletes it. It needs no class of its own: as
    // its event filter, this object paints it in eventFilter.
    explicit mots(QStringList resultats) : resultats_(std::move(resultats)), cote_(new QWidget(this)) {
        cote_->installEventFilter(this);
        placer_cote();
    }

protected:
    // The base class goes first, then the side column is placed again from the new size. Changing
    // the margins resizes the viewport, which can bring control back here; it settles because the
    // margin depends on the whole widget's width, not on the viewport's.
    void resizeEvent(QResizeEvent* evenement) override {
        QPlainTextEdit::resizeEvent(evenement);
        placer_cote();
    }

    void placer_cote() {
        // 48% of the width, rounded down, but at least 140: a width of 700 gives 336, one of 250
        // gives 140 instead of 120.
        const int largeur = std::max(140, static_cast<int>(width() * 0.48));
        // The margin must be set before the viewport's geometry is read, since it is what narrows
        // the viewport and frees the room for the column.
        setViewportMargins(0, 0, largeur, 0);
        const QRect vue = viewport()->geometry();
        // QRect's right() is the last column inside, hence the + 1. Sharing the viewport's top and
        // height lets eventFilter use the same vertical coordinates for both.
        cote_->setGeometry(vue.right() + 1, vue.top(), largeur, vue.height());
    }

    bool eventFilter(QObject* objet, QEvent* evenement) override {
        // Only the side widget's painting is handled here; whatever else is watched goes to the
        // base class.
        if (objet != cote_ || evenement->type() != QEvent::Paint) {
            return QPlainTextEdit::eventFilter(objet, evenement);
        }
        QPainter peintre(cote_);
        peintre.fillRect(cote_->rect(), palette().color(QPalette::AlternateBase));
        QTextBlock bloc = firstVisibleBlock();
        // Block geometry is in document coordinates; contentOffset brings it to the viewport's, so
        // a first line scrolled partly out of sight starts at a negative height.
        qreal haut = blockBoundingGeometry(bloc).translated(contentOffset()).top();
        // Ends after the last block or at the first one starting below the column; a line cut by
        // the bottom edge is still painted.
        while (bloc.isValid() && haut <= cote_->height()) {
            // A wrapped line counts with its full height, so its text is centred beside all of its
            // rows and the next one stays level with its own line.
            const qreal hauteur = blockBoundingRect(bloc).height();
            // Six pixels are left free on each side, hence the 12 off the width. value() gives an
            // empty string for a block past the end of the list.
            peintre.drawText(QRectF(6, haut, cote_->width() - 12, hauteur), Qt::AlignLeft | Qt::AlignVCenter,
                             resultats_.value(bloc.blockNumber()));
            haut += hauteur;
            bloc = bloc.next();
        }
        // The painting is done: returning true keeps the event from reaching the side widget
        // itself.
        return true;
    }

private:
    // Indexed by block number, from 0; fixed at construction, so it must match the text given to
    // setPlainText.
    QStringList resultats_;
    QWidget* cote_;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    // QApplication has already removed the options it knows, such as -platform, so only the two
    // file names should be left.
    if (argc != 3) {
        std::fprintf(stderr, "Usage : plancher_editeur RANGEES MOTS\n");
        return 2;
    }
    // Skipping empty parts keeps a final newline from adding a blank row to the list.
    const QStringList rangees = lire(argv[1]).split(u'\n', Qt::SkipEmptyParts);
    const QString texte = lire(argv[2]);

    // Declared after the application, so destroyed before it, along with the actions and widgets
    // it owns.
    QMainWindow fenetre;
    // Qt replaces [*] with an asterisk only while the window is marked modified, which never
    // happens here.
    fenetre.setWindowTitle(QStringLiteral("Séries du Jeu du tagrol[*]"));
    const auto action = [&fenetre](const QString& texte, bool permise = true) {
        auto* a = new QAction(texte, &fenetre);
        a->setEnabled(permise);
        return a;
    };
    QAction* nouvelle = action(QStringLiteral("&Nouvelle série…"));
    QAction* importer = action(QStringLiteral("&Importer…"));
    QAction* enregistrer = action(QStringLiteral("&Enregistrer"), false);
    QAction* reprendre = action(QStringLiteral("Reprendre un &brouillon…"));
    QAction* ouvrir = action(QStringLiteral("&Ouvrir le dossier"));
    QAction* quitter = action(QStringLiteral("&Quitter"));
    QAction* renommer = action(QStringLiteral("&Renommer…"), false);
    QAction* copier = action(QStringLiteral("&Copier une série livrée…"));
    QAction* masquer = action(QStringLiteral("&Masquer"));
    QAction* corriger = action(QStringLiteral("Corriger le &nom"), false);
    QAction* supprimer = action(QStringLiteral("&Supprimer…"), false);
    QAction* aide = action(QStringLiteral("&Guide"));
    const std::pair<QAction*, const char*> boutons[] = {
        {nouvelle, "Nouvelle série"},  {enregistrer, "Enregistrer"},
        {renommer, "Renommer"},        {copier, "Copier une série livrée"},
        {masquer, "Masquer"},          {corriger, "Corriger le nom"},
        {supprimer, "Supprimer"},      {importer, "Importer"},
        {ouvrir, "Ouvrir le dossier"}, {aide, "Aide"}};
    for (const auto& [a, bouton] : boutons) {
        // The toolbar shows this short text, while the menus keep the full one with its mnemonic
        // and ellipsis.
        a->setIconText(QString::fromUtf8(bouton));
    }

    QMenu* fichier = fenetre.menuBar()->addMenu(QStringLiteral("&Fichier"));
    fichier->addActions({nouvelle, importer, enregistrer});
    fichier->addSeparator();
    fichier->addActions({reprendre, ouvrir});
    fichier->addSeparator();
    fichier->addAction(quitter);
    fenetre.menuBar()->addMenu(QStringLiteral("&Série"))->addActions({renommer, copier, masquer, corriger, supprimer});
    fenetre.menuBar()->addMenu(QStringLiteral("&Aide"))->addAction(aide);
    QToolBar* barre = fenetre.addToolBar(QStringLiteral("Actions"));
    barre->setMovable(false);
    barre->setToolButtonStyle(Qt::ToolButtonTextOnly);
    barre->addActions({nouvelle, enregistrer, renommer, copier, masquer, corriger, supprimer});
    barre->addSeparator();
    barre->addActions({importer, ouvrir, aide});

    auto* liste = new QTreeWidget;
    liste->setHeaderLabels({QStringLiteral("Série"), QStringLiteral("Mots"), QStringLiteral("État")});
    liste->setRootIsDecorated(false);
    // Lets the view measure one row and take its height for the others.
    liste->setUniformRowHeights(true);
    QList<QTreeWidgetItem*> items;
    for (const QString& rangee : rangees) {
        const QStringList colonnes = rangee.split(u'\t');
        auto* item = new QTreeWidgetItem(colonnes);
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        QFont penche = item->font(0);
        penche.setItalic(true);
        item->setFont(0, penche);
        items.append(item);
    }
    // Added in one call rather than row by row; the tree then owns the items.
    liste->addTopLevelItems(items);
    // The same texts, none cut: the two first columns as wide as their longest.
    liste->resizeColumnToContents(0);
    liste->resizeColumnToContents(1);

    // Column 0 of the first row is the series' name, and column 1, used for the counter below, its
    // number of words. With no row, both are empty strings.
    auto* titre = new QLabel(rangees.value(0).section(u'\t', 0, 0) + QStringLiteral(" (livrée, en lecture seule)"));
    QFont grand = titre->font();
    grand.setPointSizeF(grand.pointSizeF() * 1.3);
    grand.setBold(true);
    titre->setFont(grand);
    auto* remarque = new QLabel(QStringLiteral(
        "Une série livrée avec le jeu ne se modifie pas : « Copier » en fait une série à vous, sous un autre nom ; "
        "« Masquer » la retire du jeu."));
    remarque->setWordWrap(true);
    // Split like the document's blocks: "a\nb\n" gives three entries, the last empty, for three
    // blocks. The empty parts must stay, or the side texts would shift against their lines.
    QStringList resultats = texte.split(u'\n');
    auto* zone = new mots(resultats);
    // The side widget, as a child, inherits this font, so both columns are drawn with the same
    // one.
    zone->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    zone->setReadOnly(true);
    auto* etiquette_texte =
        new QLabel(QStringLiteral("&Mots, un par ligne, et à droite ce que chacun devient dans le jeu :"));
    etiquette_texte->setBuddy(zone);
    auto* compteur = new QLabel(QStringLiteral("%1 mots jouables").arg(rangees.value(0).section(u'\t', 1, 1)));
    auto* problemes = new QListWidget;
    problemes->setMaximumHeight(150);
    auto* etiquette_problemes = new QLabel(QStringLiteral("&Problèmes : aucun, la série peut être enregistrée"));
    etiquette_problemes->setBuddy(problemes);

    auto* edition = new QWidget;
    auto* disposition = new QVBoxLayout(edition);
    disposition->addWidget(titre);
    disposition->addWidget(remarque);
    disposition->addWidget(etiquette_texte);
    // The only stretch in the column: the text takes the height the others leave.
    disposition->addWidget(zone, 1);
    disposition->addWidget(compteur);
    disposition->addWidget(etiquette_problemes);
    disposition->addWidget(problemes);
    auto* principal = new QSplitter(Qt::Horizontal);
    principal->addWidget(liste);
    principal->addWidget(edition);
    principal->setStretchFactor(1, 1);
    // The two widths add up to the window's 1040; when it is resized, the stretch factor above
    // gives the change to the right pane.
    principal->setSizes({340, 700});
    fenetre.setCentralWidget(principal);
    // QMainWindow creates its status bar on the first call, so the call alone makes it take its
    // place in the frame.
    fenetre.statusBar();
    fenetre.resize(1040, 660);
    // The list has the focus, and so its first row is current, as in the editor, which then
    // shows that series' words.
    fenetre.show();
    zone->setPlainText(texte);
    return QApplication::exec();
}
