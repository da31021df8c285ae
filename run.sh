#!/usr/bin/env bash
# Installs what is missing, builds the game, and starts it beside its word lists.
set -euo pipefail
cd "$(dirname "$0")"

./tools/dependances.sh

cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
# With the tests off, everything is the game and what installing it needs.
cmake --build build/release --parallel "$(nproc)"

# The series chooser lists the current directory: the one that holds the lists.
cd build/release/jeu
exec ./jeu_du_tagrol
