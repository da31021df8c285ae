#!/usr/bin/env bash
# The launcher's work in the series folder against the program alone, on disk: a first start, a
# start with nothing to do, 1,000 own series, 10,000 unchanged texts good and bad, 1,000 common
# series (as root: their folder must be root's all the way up); prints one table.
# Usage: bench/dossier.sh [work directory on disk, /var/tmp by default [Release build directory of
# another tree, to measure its launcher and tool]]   RONDES=n (11) interleaved runs.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=bench/outils_banc.sh
source bench/outils_banc.sh
rondes=${RONDES:-11}
construction=${2:-build/bench}
if [[ -z ${2:-} ]]; then
    cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/bench --parallel 4 --target tagrol-liste tagrol_series_livrees >/dev/null
fi
travail=$(mktemp -d "${1:-/var/tmp}/tagrol_banc_XXXXXX")
trap 'rm -rf "$travail"' EXIT

# An installed tree whose program is a stand-in that ends at once: the difference is the launcher's.
prefixe=$travail/prefixe
mkdir -p "$prefixe/games" "$prefixe/lib/games/jeu-du-tagrol"
cp "$construction/packaging/lanceur/jeu-du-tagrol" "$construction/outil/tagrol-liste" "$prefixe/games/"
cp "$construction"/lists/faites/* "$prefixe/lib/games/jeu-du-tagrol/"
programme=$prefixe/lib/games/jeu-du-tagrol/jeu_du_tagrol
cp "$(type -P true)" "$programme"

ms() { local debut=$EPOCHREALTIME; "$@"; awk -v a="$debut" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f\n", (b - a) * 1000 }'; }
# The data directories of the session, for the common series; none unless set.
donnees=
demarrer() {
    env -i HOME="$1" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen ${donnees:+"XDG_DATA_DIRS=$donnees"} \
        "$prefixe/games/jeu-du-tagrol"
}
seul() { (cd "$1" && env -i HOME="$1" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen "$programme"); }
series() { echo "$1/.local/share/jeu-du-tagrol/series"; }

export LC_ALL=C.UTF-8
echo "| mesure | lanceur (ms) | programme seul (ms) | ajouté (ms) |"
echo "|---|---:|---:|---:|"
ligne() { awk -v q="$1" -v a="$2" -v b="$3" 'BEGIN { printf "| %s | %.2f | %.2f | %.2f |\n", q, a, b, a - b }'; }

# A first start: a new home each time.
: >"$travail/l" && : >"$travail/p"
for i in $(seq "$rondes"); do
    mkdir "$travail/neuve$i"
    ms demarrer "$travail/neuve$i" >>"$travail/l"
    ms seul "$travail/neuve$i" >>"$travail/p"
done
ligne "premier démarrage" "$(mediane <"$travail/l")" "$(mediane <"$travail/p")"

# The same home each time, once its folder holds what is given.
mesurer() {
    local quoi=$1 maison=$2
    demarrer "$maison" >/dev/null 2>&1 || true
    demarrer "$maison" >/dev/null 2>&1 || true
    : >"$travail/l" && : >"$travail/p"
    for _ in $(seq "$rondes"); do
        ms demarrer "$maison" >>"$travail/l" 2>/dev/null
        ms seul "$(series "$maison")" >>"$travail/p"
    done
    ligne "$quoi" "$(mediane <"$travail/l")" "$(mediane <"$travail/p")"
}
mkdir "$travail/rien"
mesurer "rien à faire" "$travail/rien"

mkdir -p "$(series "$travail/mille")"
for i in $(seq 1000); do
    cp "$construction/lists/faites/general" "$(series "$travail/mille")/a_soi_$i"
done
mesurer "1 000 séries à soi inchangées" "$travail/mille"

mkdir -p "$(series "$travail/bons")"
for i in $(seq 10000); do printf 'chat\nchien\n' >"$(series "$travail/bons")/texte_$i.txt"; done
mesurer "10 000 textes bons inchangés" "$travail/bons"

mkdir -p "$(series "$travail/mauvais")"
for i in $(seq 10000); do printf 'ch@t\n' >"$(series "$travail/mauvais")/texte_$i.txt"; done
mesurer "10 000 textes fautifs inchangés" "$travail/mauvais"
# A common folder in a directory only root can change, as the rule wants: not under /var/tmp.
if [[ $EUID -eq 0 ]]; then
    communs=$(mktemp -d /var/lib/tagrol_banc_XXXXXX)
    trap 'rm -rf "$travail" "$communs"' EXIT
    chmod 755 "$communs"
    mkdir -p "$communs/jeu-du-tagrol/series"
    chmod -R 755 "$communs"
    for i in $(seq 1000); do
        install -m 644 "$construction/lists/faites/general" "$communs/jeu-du-tagrol/series/commune_$i"
    done
    donnees=$communs
    : >"$travail/l" && : >"$travail/p"
    for i in $(seq "$rondes"); do
        mkdir "$travail/neuve_communes$i"
        ms demarrer "$travail/neuve_communes$i" >>"$travail/l"
        ms seul "$travail/neuve_communes$i" >>"$travail/p"
    done
    ligne "premier démarrage, 1 000 séries communes" "$(mediane <"$travail/l")" "$(mediane <"$travail/p")"
    mkdir "$travail/communes"
    mesurer "1 000 séries communes déjà liées" "$travail/communes"
    donnees=
else
    echo "| 1 000 séries communes | sauté : il faut root pour un dossier commun à root | | |"
fi
echo "médianes de $rondes exécutions entrelacées, dans $(df --output=fstype "$travail" | tail -1) ; programme : true"
