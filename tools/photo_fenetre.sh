#!/usr/bin/env bash
# Takes the README's picture from the real game, offscreen, a few tiles into a round: docs/fenetre.png.
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/dependances.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release --target jeu_du_tagrol photo_fenetre --parallel "$(nproc)"

photo="$PWD/docs/fenetre.png"
cd build/release/jeu
TAGROL_PHOTO="$photo" QT_QPA_PLATFORM=offscreen LD_PRELOAD="$PWD/../tools/photo/photo_fenetre.so" ./jeu_du_tagrol
echo "Photo enregistrée : $photo"
