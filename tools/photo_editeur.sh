#!/usr/bin/env bash
# Takes the guide's pictures from the real series editor, offscreen: docs/guide/*.png.
set -euo pipefail
cd "$(dirname "$0")/.."

./tools/dependances.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release --target photo_editeur --parallel "$(nproc)"
QT_QPA_PLATFORM=offscreen build/release/tools/photo/photo_editeur docs/guide
