#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test.
set -euo pipefail
cd "$(dirname "$0")"

./outils/dependances.sh

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug
cmake --build build/test --parallel "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build/test --output-on-failure --parallel "$(nproc)"
