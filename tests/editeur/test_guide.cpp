// The guide, as the editor's help: it opens, and every picture it shows is there.
#include <QAction>
#include <QApplication>
#include <QRegularExpression>
#include <QTextBrowser>

#include "aides_editeur.h"

namespace tagrol::essais {
namespace {

using Guide = editeur_test;

TEST_F(Guide, LAideMontreLeGuideEtSesImages) {
    ouvrir();
    declencher(noms::aide);
    QTextBrowser* lecteur = nullptr;
    // The help has a window of its own, so the viewer is looked for by object name under each
    // top-level widget.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* trouve = w->findChild<QTextBrowser*>(QStringLiteral("guide_texte"))) {
            lecteur = trouve;
        }
    }
    ASSERT_NE(lecteur, nullptr);
    const QString texte = lecteur->toPlainText();
    for (const char* titre :
         {"Jouer", "Faire une série avec l'éditeur", "Faire une série avec un fichier texte",
          "Faire une série avec l'outil tagrol-liste", "Partager une série avec tous les comptes"}) {
        EXPECT_TRUE(texte.contains(QString::fromUtf8(titre))) << titre;
    }
    // The pattern counts on src being the first attribute, as it is in the HTML that toHtml
    // writes.
    const QRegularExpression image(QStringLiteral("<img src=\"([^\"]+)\""));
    const QString html = lecteur->toHtml();
    int images = 0;
    for (const QRegularExpressionMatch& m : image.globalMatch(html)) {
        ++images;
        // Each picture is asked of the viewer itself, by the address in the page, and must come
        // back with bytes in it.
        const QVariant chargee = lecteur->loadResource(QTextDocument::ImageResource, QUrl(m.captured(1)));
        EXPECT_TRUE(chargee.isValid() && !chargee.value<QByteArray>().isEmpty()) << m.captured(1).toStdString();
    }
    // If the pattern matched nothing, the loop would pass without checking a picture; the exact
    // count rules that out. Adding a picture to the guide means changing it.
    EXPECT_EQ(images, 8);
    lecteur->window()->close();
}

}  // namespace
}  // namespace tagrol::essais
