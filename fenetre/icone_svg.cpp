// Writes the game's icon as an SVG file, at build time, so the installed icon is the one the game paints.
#include <cstdio>
#include <fstream>

#include "icone.h"

int main(int argc, char* argv[]) {
    if (argc != 2) {
        std::fprintf(stderr, "usage : %s FICHIER.svg\n", argv[0]);
        return 2;
    }
    std::ofstream sortie(argv[1], std::ios::binary | std::ios::trunc);
    sortie << tagrol::fenetre::icone_svg();
    return sortie.flush() ? 0 : 1;
}
