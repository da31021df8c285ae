// Compares two screenshots pixel for pixel: prints how many differ and the box around them.
#include <QImage>
#include <QRect>
#include <cstdio>

// Converts both images to one 32-bit format without alpha, then compares them pixel by pixel.
// Exits with 0 when they match, 1 when they differ or cannot be compared, 2 on wrong usage.
int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage : comparer_images avant.png apres.png\n");
        return 2;
    }
    const QImage avant = QImage(QString::fromLocal8Bit(argv[1])).convertToFormat(QImage::Format_RGB32);
    const QImage apres = QImage(QString::fromLocal8Bit(argv[2])).convertToFormat(QImage::Format_RGB32);
    // An unreadable second image has an empty size, so the size test catches it.
    if (avant.isNull() || avant.size() != apres.size()) {
        std::printf("images illisibles ou de tailles différentes\n");
        return 1;
    }
    long differents = 0;
    QRect boite;
    for (int y = 0; y < avant.height(); ++y) {
        for (int x = 0; x < avant.width(); ++x) {
            if (avant.pixel(x, y) != apres.pixel(x, y)) {
                ++differents;
                // Uniting with the initial empty rectangle gives the pixel itself; differences at
                // (3,5) and (7,6) give 3,5 5x2.
                boite |= QRect(x, y, 1, 1);
            }
        }
    }
    std::printf("%ld pixels différents", differents);
    if (differents > 0) {
        std::printf(", dans %d,%d %dx%d", boite.x(), boite.y(), boite.width(), boite.height());
    }
    std::printf("\n");
    return differents == 0 ? 0 : 1;
}
