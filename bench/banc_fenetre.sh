#!/usr/bin/env bash
# Start-up and series chooser of the game against their floor programs, measured in the same run;
# prints one table. Usage: bench/banc_fenetre.sh [game program [reference program]]
# RONDES=n sets the interleaved runs (21); with a reference, the first frames are compared pixel for pixel.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=bench/outils_banc.sh
source bench/outils_banc.sh
racine=$PWD
rondes=${RONDES:-21}

./tools/dependances.sh banc

cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench --parallel 6 --target jeu_du_tagrol bench_jeu tagrol_arret_premiere_image \
    plancher_fenetre plancher_dessin plancher_selecteur comparer_images tagrol-liste >/dev/null
jeu=$(realpath "${1:-build/bench/jeu/jeu_du_tagrol}")
arret=$racine/build/bench/bench/libtagrol_arret_premiere_image.so
plancher_fenetre=$racine/build/bench/bench/plancher_fenetre
plancher_dessin=$racine/build/bench/bench/plancher_dessin
plancher_selecteur=$racine/build/bench/bench/plancher_selecteur

travail=$(mktemp -d)
xvfb_pid=
nettoyer() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$travail"
}
trap nettoyer EXIT

demarrer_xvfb


# One run under the stop library: prints "wall_ms rss_kio clic_ms" (as reported, or -). The
# program replaces the subshell, so its wall time starts at its own exec; the library's alarm stops
# a hung run.
executer() {
    local sortie
    sortie=$(
        export DISPLAY=$ecran QT_QPA_PLATFORM=xcb LD_PRELOAD=$arret
        TAGROL_BANC_DEBUT=$EPOCHREALTIME exec "$@" 2>&1
    ) || true
    local mur rss clic
    mur=$(grep -o 'mur_ms=[0-9.]*' <<<"$sortie" | cut -d= -f2 || true)
    rss=$(grep -o 'rss_kio=[0-9]*' <<<"$sortie" | cut -d= -f2 || true)
    clic=$(grep -o 'clic_ms=[0-9.]*' <<<"$sortie" | cut -d= -f2 || true)
    if [[ -z $rss ]]; then
        echo "échec : $* : $sortie" >&2
        exit 1
    fi
    echo "${mur:--} $rss ${clic:--}"
}

lignes=()
# Padded by characters, not bytes: the labels are French.
export LC_ALL=C.UTF-8
# Columns: the measure, the game, the one-label floor and the game's ratio to it, then for the
# first frame the floor that draws it all in one widget, and the game's ratio to that one.
ligne() {
    lignes+=("| $1$(colonne '' $((54 - ${#1}))) | $(colonne "$2" 10) | $(colonne "$3" 10) | $(colonne "$4" 7) \
| $(colonne "${5:-}" 10) | $(colonne "${6:-}" 7) |")
}
ligne "mesure" "jeu" "plancher" "rapport" "dessin" "rapport"
ligne "---" "---:" "---:" "---:" "---:" "---:"

# Start-up, runs interleaving the game and both floors, from the program's own directory.
(cd "$(dirname "$jeu")" && executer "$jeu" >/dev/null && executer "$plancher_fenetre" >/dev/null &&
    executer "$plancher_dessin" >/dev/null)
: >"$travail/jeu" && : >"$travail/plancher" && : >"$travail/dessin"
for _ in $(seq "$rondes"); do
    (cd "$(dirname "$jeu")" && executer "$jeu") >>"$travail/jeu"
    (cd "$(dirname "$jeu")" && executer "$plancher_fenetre") >>"$travail/plancher"
    (cd "$(dirname "$jeu")" && executer "$plancher_dessin") >>"$travail/dessin"
done
# Column c of every run's line in file f, as its median.
colonne_mediane() { cut -d' ' -f"$2" "$travail/$1" | mediane; }
mur_jeu=$(colonne_mediane jeu 1)
mur_plancher=$(colonne_mediane plancher 1)
mur_dessin=$(colonne_mediane dessin 1)
rss_jeu=$(colonne_mediane jeu 2)
rss_plancher=$(colonne_mediane plancher 2)
rss_dessin=$(colonne_mediane dessin 2)
ligne "temps jusqu'à la première image, Xvfb (ms)" "$mur_jeu" "$mur_plancher" "$(rapport "$mur_jeu" "$mur_plancher")" \
    "$mur_dessin" "$(rapport "$mur_jeu" "$mur_dessin")"
ligne "pic de mémoire résidente (kio)" "$rss_jeu" "$rss_plancher" "$(rapport "$rss_jeu" "$rss_plancher")" \
    "$rss_dessin" "$(rapport "$rss_jeu" "$rss_dessin")"

# Instructions to the first frame: deterministic enough for one run each.
instructions() {
    (
        cd "$(dirname "$jeu")"
        QT_QPA_PLATFORM=offscreen LD_PRELOAD=$arret \
            valgrind --tool=callgrind --callgrind-out-file="$travail/callgrind.out" "$1" >/dev/null 2>&1
    ) || true
    grep -E '^(summary|totals):' "$travail/callgrind.out" | head -1 | awk '{ print $2 }'
}
ins_jeu=$(instructions "$jeu")
ins_plancher=$(instructions "$plancher_fenetre")
ins_dessin=$(instructions "$plancher_dessin")
ligne "instructions jusqu'à la première image, offscreen (M)" "$(rapport "$ins_jeu" 1e6)" \
    "$(rapport "$ins_plancher" 1e6)" "$(rapport "$ins_jeu" "$ins_plancher")" \
    "$(rapport "$ins_dessin" 1e6)" "$(rapport "$ins_jeu" "$ins_dessin")"

# The chooser, from the click to the list painted, in a directory made for it.
for nombre in 1000 10000 100000; do
    dossier=$travail/dossier_$nombre
    mkdir "$dossier"
    (cd "$dossier" && seq -f 'serie_%06g' "$nombre" | xargs touch)
    : >"$travail/clic_jeu" && : >"$travail/clic_plancher"
    for _ in $(seq "$rondes"); do
        (cd "$dossier" && TAGROL_BANC_MODE=selecteur executer "$jeu") | cut -d' ' -f3 >>"$travail/clic_jeu"
        (cd "$dossier" && executer "$plancher_selecteur") | cut -d' ' -f3 >>"$travail/clic_plancher"
    done
    clic_jeu=$(mediane <"$travail/clic_jeu")
    clic_plancher=$(mediane <"$travail/clic_plancher")
    ligne "« Changer de série », $nombre fichiers (ms)" "$clic_jeu" "$clic_plancher" \
        "$(rapport "$clic_jeu" "$clic_plancher")"
    rm -rf "$dossier"
done

# The launcher's work in the series folder is measured by bench/dossier.sh.

manche=$(build/bench/bench/bench_jeu --benchmark_filter='^manche_complete$' --benchmark_repetitions=5 \
    --benchmark_report_aggregates_only=true --benchmark_format=csv 2>/dev/null |
    awk -F, '/manche_complete_median/ { printf "%.2f", $4 / 1000 }')
ligne "une manche complète, bench_jeu (us)" "$manche" "" ""

if [[ -n ${2:-} ]]; then
    reference=$(realpath "$2")
    capturer() {
        (cd "$(dirname "$1")" && QT_QPA_PLATFORM=offscreen LD_PRELOAD=$arret TAGROL_BANC_CAPTURE=$2 "$1" 2>/dev/null)
    }
    capturer "$reference" "$travail/reference.png"
    capturer "$jeu" "$travail/jeu.png"
    echo "première image contre $reference : $(build/bench/bench/comparer_images "$travail/reference.png" \
        "$travail/jeu.png" || true)"
fi
echo "médianes de $rondes exécutions entrelacées ; programme mesuré : $jeu"
printf '%s\n' "${lignes[@]}"
