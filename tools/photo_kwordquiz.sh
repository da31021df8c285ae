#!/usr/bin/env bash
# Takes the README's pictures of a shipped series exported as a vocabulary and opened in KDE's
# KWordQuiz and Parley, under Xvfb, each in a home of its own: docs/kwordquiz.png, docs/parley.png.
# Usage: tools/photo_kwordquiz.sh [series]   (animaux unless told)
set -euo pipefail
cd "$(dirname "$0")/.."
serie=${1:-animaux}

./tools/dependances.sh kde
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build build/release --target tagrol-liste tagrol_series_livrees --parallel "$(nproc)"

travail=$(mktemp -d "${TMPDIR:-/tmp}/tagrol_photo_kde_XXXXXX")
xvfb_pid=
programme_pid=
nettoyer() {
    [[ -n $programme_pid ]] && kill "$programme_pid" 2>/dev/null
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$travail"
}
trap nettoyer EXIT

vocabulaire=$travail/$serie.kvtml
build/release/outil/tagrol-liste exporter "build/release/lists/faites/$serie" "$vocabulaire"

ecran=:$((90 + RANDOM % 400))
Xvfb "$ecran" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 50); do
    xdpyinfo -display "$ecran" >/dev/null 2>&1 && break
    sleep 0.1
done
export DISPLAY=$ecran

# One program on the vocabulary, in French, with a home, configuration and runtime directory of
# its own, so that no user's settings are read or written, and no bus of the user's is reached:
# its window, once it stops changing, goes to docs/PROGRAM.png.
photographier() {
    local maison=$travail/$1 fenetre photo=docs/$1.png precedente=
    mkdir -m 0700 "$maison"
    env -i HOME="$maison" XDG_RUNTIME_DIR="$maison" PATH=/usr/bin:/bin LANG=C.UTF-8 LANGUAGE=fr \
        DISPLAY="$ecran" QT_QPA_PLATFORM=xcb "$1" "$vocabulaire" >"$travail/$1.journal" 2>&1 &
    programme_pid=$!
    if ! fenetre=$(timeout 60 xdotool search --sync --onlyvisible --class "$1" | head -1) || [[ -z $fenetre ]]; then
        echo "échec : pas de fenêtre de $1" >&2
        cat "$travail/$1.journal" >&2
        exit 1
    fi
    # No window manager: the window takes the size asked for, room for a screenful of words.
    xdotool windowsize "$fenetre" 960 640
    # A picture is kept once the next one, half a second later, is the same: laid out and painted.
    for _ in $(seq 40); do
        sleep 0.5
        import -window "$fenetre" "$travail/photo.png"
        if [[ -n $precedente ]] && cmp -s "$travail/photo.png" "$precedente"; then
            cp "$travail/photo.png" "$photo"
            echo "Photo enregistrée : $PWD/$photo"
            kill "$programme_pid"
            wait "$programme_pid" 2>/dev/null || true
            programme_pid=
            return
        fi
        precedente=$travail/precedente.png
        cp "$travail/photo.png" "$precedente"
    done
    echo "échec : la fenêtre de $1 change encore après 20 s" >&2
    exit 1
}

photographier kwordquiz
photographier parley
