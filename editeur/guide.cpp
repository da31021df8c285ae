// The guide for players and teachers, built into the editor as its help.
#include "guide.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QPointer>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace tagrol::editeur {

void montrer_guide(QWidget* parent) {
    static QPointer<QDialog> ouvert;
    if (ouvert) {
        ouvert->raise();
        ouvert->activateWindow();
        return;
    }
    auto* fenetre = new QDialog(parent);
    fenetre->setAttribute(Qt::WA_DeleteOnClose);
    fenetre->setObjectName(QStringLiteral("guide"));
    fenetre->setWindowTitle(QStringLiteral("Guide du Jeu du tagrol"));
    auto* lecteur = new QTextBrowser;
    lecteur->setObjectName(QStringLiteral("guide_texte"));
    lecteur->setAccessibleName(QStringLiteral("Guide"));
    // A system without /usr/share/doc still has its guide: it is in the program.
    lecteur->setSource(QUrl(QStringLiteral("qrc:/docs/guide/guide.html")));
    lecteur->setOpenExternalLinks(true);
    auto* boutons = new QDialogButtonBox(QDialogButtonBox::Close);
    QObject::connect(boutons, &QDialogButtonBox::rejected, fenetre, &QDialog::close);
    auto* disposition = new QVBoxLayout(fenetre);
    disposition->addWidget(lecteur);
    disposition->addWidget(boutons);
    fenetre->resize(760, 640);
    ouvert = fenetre;
    fenetre->show();
}

}  // namespace tagrol::editeur
