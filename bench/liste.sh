#!/usr/bin/env bash
# The list tool's fabriquer on 1 MiB of words against iconv converting the same file, the floor
# of reading and converting it; prints one table. Usage: bench/liste.sh [tagrol-liste program]
# RONDES=n sets the paired runs (15, medians shown).
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=bench/outils_banc.sh
source bench/outils_banc.sh
rondes=${RONDES:-15}

if [[ -z ${1:-} ]]; then
    cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/bench --parallel 4 --target tagrol-liste >/dev/null
fi
outil=$(realpath "${1:-build/bench/outil/tagrol-liste}")

travail=$(mktemp -d)
trap 'rm -rf "$travail"' EXIT
# 1 MiB of distinct words of four letters, all valid, far more than a series holds; and of wrong lines.
awk 'BEGIN { for (i = 0; t < 1048576; ++i) { m = ""; n = i; for (k = 0; k < 4; ++k) { m = sprintf("%c", 65 + n % 26) m; n = int(n / 26) } print m; t += 5 } }' \
    >"$travail/mots"
# Just within what the tool reads.
head -c 1048576 "$travail/mots" >"$travail/justes.txt"
awk 'BEGIN { for (t = 0; t < 1048576; t += 2) print "@" }' >"$travail/fausses.txt"
# The same words with an accented letter in each, as the folder's texts often are.
# Whole lines only, so that no character is cut.
sed 's/^./É/' "$travail/justes.txt" >"$travail/accents_tous.txt"
head -c 1048576 "$travail/accents_tous.txt" | sed '$d' >"$travail/accents.txt"
# Wall time of one run in ms; the series is never written (the tool refuses both files).
duree() {
    local debut=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 || true
    awk -v a="$debut" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.2f\n", (b - a) * 1000 }'
}

export LC_ALL=C.UTF-8
ligne() { echo "| $1$(colonne '' $((48 - ${#1}))) | $(colonne "$2" 8) | $(colonne "$3" 8) | $(colonne "$4" 7) |"; }
ligne "mesure" "outil" "iconv" "rapport"
ligne "---" "---:" "---:" "---:"
# One table row: two commands run in turn, their medians and their ratio. The first command is
# given by its length, then both commands.
comparer() {
    local quoi=$1 longueur=$2
    shift 2
    local premiere=("${@:1:longueur}") seconde=("${@:longueur+1}")
    : >"$travail/premiere" && : >"$travail/seconde"
    for _ in $(seq "$rondes"); do
        duree "${premiere[@]}" >>"$travail/premiere"
        duree "${seconde[@]}" >>"$travail/seconde"
    done
    local a b
    a=$(mediane <"$travail/premiere")
    b=$(mediane <"$travail/seconde")
    ligne "$quoi" "$a" "$b" "$(rapport "$a" "$b" 1)"
}
for fichier in justes fausses; do
    quoi="1 Mio de mots justes"
    [[ $fichier == fausses ]] && quoi="1 Mio de lignes fausses"
    comparer "fabriquer, $quoi (ms)" 4 "$outil" fabriquer "$travail/$fichier.txt" "$travail/serie" \
        iconv -f UTF-8 -t WINDOWS-1252 -o /dev/null "$travail/$fichier.txt"
done
# Accents converted, as fabriquer and the folder do by default, against fabriquer --strict on the
# plain words, which converts nothing: on the same plain words, and on words that carry an accent each.
echo
ligne "mesure" "défaut" "--strict" "rapport"
ligne "---" "---:" "---:" "---:"
for fichier in justes accents; do
    quoi="1 Mio de mots sans accent"
    [[ $fichier == accents ]] && quoi="1 Mio de mots accentués"
    comparer "fabriquer, $quoi (ms)" 4 "$outil" fabriquer "$travail/$fichier.txt" "$travail/serie" \
        "$outil" fabriquer --strict "$travail/justes.txt" "$travail/serie"
done
echo "médianes de $rondes exécutions appariées ; programme mesuré : $outil ; --strict toujours sur les mots sans accent"
