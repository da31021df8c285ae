#!/usr/bin/env bash
# Builds the fuzz targets with clang, replays their corpus, then fuzzes each for the given seconds.
# Usage: fuzz/lancer.sh [seconds per target, default 30] [parallel jobs per target, default 1]
set -euo pipefail
cd "$(dirname "$0")/.."
racine=$PWD
duree=${1:-30}
travaux=${2:-1}

cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DTAGROL_FENETRE=OFF -DTAGROL_FUZZ=ON
cmake --build build/fuzz --target fuzz_liste fuzz_jeu fuzz_fabriquer fuzz_kvtml fuzz_analyse fuzz_registre --parallel "$(nproc)"

for cible in liste jeu fabriquer kvtml analyse registre; do
    programme="$racine/build/fuzz/fuzz/fuzz_$cible"
    # Absolute paths: the game target works in a directory of its own.
    travail="$racine/build/fuzz/travail/$cible"
    artefacts="$racine/build/fuzz/artefacts/$cible/"
    mkdir -p "$travail" "$artefacts"
    semences=("$racine/fuzz/corpus/$cible" "$racine/fuzz/regressions/$cible")

    "$programme" -runs=0 "${semences[@]}"
    options=(-max_total_time="$duree" -print_final_stats=1 -artifact_prefix="$artefacts")
    # A target whose format has words of its own gets them as a dictionary.
    if [[ -f $racine/fuzz/$cible.dict ]]; then
        options+=(-dict="$racine/fuzz/$cible.dict")
    fi
    if ((travaux > 1)); then
        options+=(-fork="$travaux")
    fi
    "$programme" "${options[@]}" "$travail" "${semences[@]}"
done
