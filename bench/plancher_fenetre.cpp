// The least a Qt window that shows text pays: the game's size, one bold 12 pt Arial label.
#include <QApplication>
#include <QLabel>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget fenetre;
    fenetre.setFixedSize(633, 377);
    QLabel etiquette(QStringLiteral("Jeu du tagrol"), &fenetre);
    QFont fonte(QStringLiteral("Arial"), 12);
    fonte.setBold(true);
    etiquette.setFont(fonte);
    etiquette.setGeometry(168, 8, 204, 37);
    fenetre.show();
    return QApplication::exec();
}
