#!/usr/bin/env bash
# The series editor's first frame against its floor program, with none and with 1,000 series of
# the player's own, and its keystroke on 200 and 2,000 lines, measured in one run; prints one table.
# Then, when KWordQuiz or Parley is installed (tools/dependances.sh kde), KDE's vocabulary editors
# started on the first series of the list, exported, to its words on screen, beside the editor
# started and that series chosen in its list; and a keystroke in each at 2,000 words, from its
# event to its painting on screen; two more tables.
# Usage: bench/banc_editeur.sh [editor program [its bench_editeur]]   RONDES=n (21) interleaved runs.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=bench/outils_banc.sh
source bench/outils_banc.sh
racine=$PWD
rondes=${RONDES:-21}

./tools/dependances.sh banc

cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build/bench --parallel 6 --target tagrol-series tagrol_series_livrees tagrol_arret_premiere_image \
    plancher_editeur bench_editeur tagrol-liste >/dev/null
# KDE's peers, Qt 5 programs, stopped by the library's Qt 5 build, which needs Qt 5's headers.
pairs=()
for pair in kwordquiz parley; do
    command -v "$pair" >/dev/null && pairs+=("$pair")
done
arret_qt5=$racine/build/bench/bench/libtagrol_arret_premiere_image_qt5.so
if ((${#pairs[@]} > 0)) && ! cmake --build build/bench --target tagrol_arret_premiere_image_qt5 >/dev/null 2>&1; then
    echo "Qt 5 manque pour mesurer ${pairs[*]} (tools/dependances.sh banc installe ses en-têtes) : pas de comparaison"
    pairs=()
fi
editeur=$(realpath "${1:-build/bench/editeur/tagrol-series}")
frappe=$(realpath "${2:-build/bench/bench/bench_editeur}")
arret=$racine/build/bench/bench/libtagrol_arret_premiere_image.so
plancher=$racine/build/bench/bench/plancher_editeur

travail=$(mktemp -d "${TMPDIR:-/var/tmp}/tagrol_banc_editeur_XXXXXX")
xvfb_pid=
nettoyer() {
    [[ -n $xvfb_pid ]] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$travail"
}
trap nettoyer EXIT

# An installed tree: the editor finds the shipped series beside it, as in the package.
prefixe=$travail/prefixe
mkdir -p "$prefixe/games" "$prefixe/lib/games/jeu-du-tagrol"
cp "$editeur" "$prefixe/games/tagrol-series"
cp build/bench/lists/faites/* "$prefixe/lib/games/jeu-du-tagrol/"
programme=$prefixe/games/tagrol-series

export LC_ALL=C.UTF-8
# A home with no series of the player's, and one with 1,000 texts of 20 words each, of the
# shipped words, all different within a text; a first start makes their series.
mkdir "$travail/aucune" "$travail/mille"
series_a_soi=$travail/mille/.local/share/jeu-du-tagrol/series
mkdir -p "$series_a_soi"
textes=()
for f in lists/*.txt; do
    [[ $f == */CMakeLists.txt ]] || textes+=("$f")
done
mapfile -t mots < <(grep -hv '^#' "${textes[@]}" | sed '/^$/d' | sort -u)
for i in $(seq 1000); do
    for j in $(seq 20); do
        printf '%s\n' "${mots[$(((i * 7 + j * 13) % ${#mots[@]}))]}"
    done >"$series_a_soi/ma série $i.txt"
done
maison() { env -i HOME="$1" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 "${@:2}"; }
# And, for the keystroke, a home with a text of 2,000 different lines, the shipped words and then
# made-up ones, the same as a vocabulary of 2,000 entries for KDE's programs.
mkdir -p "$travail/deux_mille/.local/share/jeu-du-tagrol/series"
for a in {A..Z}; do
    for b in {A..Z}; do
        printf '%s\n' "MOT$a$b"
    done
done | cat <(printf '%s\n' "${mots[@]}") - | head -2000 >"$travail/deux_mille/.local/share/jeu-du-tagrol/series/essai 2000.txt"
vocabulaire_2000="$travail/essai 2000.kvtml"
{
    printf '<?xml version="1.0" encoding="UTF-8"?>\n<kvtml version="2.0">\n'
    printf ' <information>\n  <title>essai 2000</title>\n </information>\n'
    printf ' <identifiers>\n  <identifier id="0">\n   <name>Français</name>\n   <locale>fr</locale>\n'
    printf '  </identifier>\n </identifiers>\n <entries>\n'
    sed 's/&/\&amp;/g; s/</\&lt;/g' "$travail/deux_mille/.local/share/jeu-du-tagrol/series/essai 2000.txt" |
        awk '{ printf "  <entry id=\"%d\">\n   <translation id=\"0\">\n    <text>%s</text>\n   </translation>\n  </entry>\n", NR - 1, $0 }'
    printf ' </entries>\n</kvtml>\n'
} >"$vocabulaire_2000"
for h in aucune mille deux_mille; do
    maison "$travail/$h" QT_QPA_PLATFORM=offscreen LD_PRELOAD="$arret" "$programme" >/dev/null 2>&1
done
if [[ $(find "$series_a_soi" -type f ! -name '*.txt' ! -name '.*' | wc -l) -ne 1000 ]]; then
    echo "échec : les 1 000 séries à soi n'ont pas été faites" >&2
    exit 1
fi

# The floor's texts: the shipped series as the list shows them (by name, accents apart, with
# their count and state) and the words of the first, which the editor opens.
for f in build/bench/lists/faites/*; do
    nom=${f##*/}
    printf '%s\t%s\t%s\t%s\n' "$(sed 'y/éèêàç/eeeac/' <<<"$nom")" "$nom" "$(head -c 20 "$f" | tr -d ' ')" \
        "livrée, en lecture seule"
done | sort -t $'\t' -k1,1 | cut -f2- >"$travail/rangees"
premiere=$(head -1 "$travail/rangees" | cut -f1)
nombre=$(head -1 "$travail/rangees" | cut -f2)
tail -c +21 "build/bench/lists/faites/$premiere" | head -c $((nombre * 20)) | fold -w 20 | sed 's/ *$//' \
    >"$travail/mots"
plancher=("$plancher" "$travail/rangees" "$travail/mots")

# The first series, exported, for KDE's programs, each with a home of its own; both name it in
# their window's title once they show its words.
vocabulaire=$travail/$premiere.kvtml
build/bench/outil/tagrol-liste exporter "build/bench/lists/faites/$premiere" "$vocabulaire" >/dev/null
for pair in "${pairs[@]}"; do
    mkdir -m 0700 "$travail/$pair"
done
# One run of KDE program p on a vocabulary whose title its window shows once it shows its words:
# executer_pair p VOCABULARY TITLE [VARIABLE=value...]. A program stopped at once leaves the lock
# of its file behind, which a quit would remove: the next start would ask whether to take it over.
executer_pair() {
    rm -rf "$travail/$1/.local/share/stalefiles"
    executer "$1" XDG_RUNTIME_DIR="$travail/$1" LD_PRELOAD="$arret_qt5" TAGROL_BANC_TITRE="$3" "${@:4}" "$1" "$2"
}


demarrer_xvfb

# One run under the stop library, from home h: prints "wall_ms rss_kio keystroke_ms
# keystroke_90th_percentile_ms" (the keystroke's median and 90th percentile in the run, or -). The
# program replaces the subshell, so its wall time starts at its own exec.
executer() {
    local sortie
    sortie=$(
        cd "$travail"
        exec env -i HOME="$travail/$1" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 \
            DISPLAY="$ecran" QT_QPA_PLATFORM=xcb LD_PRELOAD="$arret" TAGROL_BANC_DEBUT="$EPOCHREALTIME" \
            "${@:2}" 2>&1
    ) || true
    local mur rss frappe frappe_p90
    mur=$(grep -o 'mur_ms=[0-9.]*' <<<"$sortie" | cut -d= -f2 || true)
    rss=$(grep -o 'rss_kio=[0-9]*' <<<"$sortie" | cut -d= -f2 || true)
    frappe=$(grep -o 'frappe_ms=[0-9.]*' <<<"$sortie" | cut -d= -f2 || true)
    frappe_p90=$(grep -o 'frappe_p90_ms=[0-9.]*' <<<"$sortie" | cut -d= -f2 || true)
    if [[ -z $rss ]]; then
        echo "échec : ${*:2} : $sortie" >&2
        exit 1
    fi
    echo "$mur $rss ${frappe:--} ${frappe_p90:--}"
}

: >"$travail/aucune.mesures" && : >"$travail/mille.mesures" && : >"$travail/plancher.mesures"
executer aucune "$programme" >/dev/null && executer aucune "${plancher[@]}" >/dev/null
# A first start of a KDE program fills its home's caches: not counted, as the editor's is not.
for pair in "${pairs[@]}"; do
    : >"$travail/$pair.mesures" && : >"$travail/$pair.frappe.mesures"
    executer_pair "$pair" "$vocabulaire" "$premiere" >/dev/null
done
: >"$travail/serie.mesures" && : >"$travail/deux_mille.mesures"
for _ in $(seq "$rondes"); do
    executer aucune "$programme" >>"$travail/aucune.mesures"
    executer mille "$programme" >>"$travail/mille.mesures"
    executer aucune "${plancher[@]}" >>"$travail/plancher.mesures"
    if ((${#pairs[@]} > 0)); then
        executer aucune TAGROL_BANC_MODE=serie TAGROL_BANC_SERIE="$premiere" "$programme" >>"$travail/serie.mesures"
        # The keys leave a draft, which the next start would offer to take up.
        rm -rf "$travail/deux_mille/.local/state"
        executer deux_mille TAGROL_BANC_MODE=frappe TAGROL_BANC_SERIE="essai 2000" "$programme" \
            >>"$travail/deux_mille.mesures"
    fi
    for pair in "${pairs[@]}"; do
        executer_pair "$pair" "$vocabulaire" "$premiere" >>"$travail/$pair.mesures"
        executer_pair "$pair" "$vocabulaire_2000" "essai 2000" TAGROL_BANC_MODE=frappe >>"$travail/$pair.frappe.mesures"
    done
done
colonne_mediane() { cut -d' ' -f"$2" "$travail/$1.mesures" | mediane; }

# Instructions to the first frame: deterministic enough for one run each.
instructions() {
    (
        cd "$travail"
        env -i HOME="$travail/$1" PATH=/usr/bin:/bin LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen LD_PRELOAD="$arret" \
            valgrind --tool=callgrind --callgrind-out-file="$travail/callgrind.out" "${@:2}" >/dev/null 2>&1
    ) || true
    grep -E '^(summary|totals):' "$travail/callgrind.out" | head -1 | awk '{ print $2 }'
}
ins_aucune=$(instructions aucune "$programme")
ins_mille=$(instructions mille "$programme")
ins_plancher=$(instructions aucune "${plancher[@]}")

lignes=()
# Columns: the measure, the editor with none of the player's series and with 1,000, the floor,
# then the editor's ratios: with none to the floor, with 1,000 to with none.
ligne() {
    lignes+=("| $1$(colonne '' $((48 - ${#1}))) | $(colonne "$2" 9) | $(colonne "$3" 9) | $(colonne "$4" 9) \
| $(colonne "$5" 7) | $(colonne "$6" 7) |")
}
ligne "première image" "aucune" "1 000" "plancher" "/ plan." "1 000 /"
ligne "---" "---:" "---:" "---:" "---:" "---:"
ligne "instructions, offscreen (M)" "$(rapport "$ins_aucune" 1e6)" "$(rapport "$ins_mille" 1e6)" \
    "$(rapport "$ins_plancher" 1e6)" "$(rapport "$ins_aucune" "$ins_plancher")" "$(rapport "$ins_mille" "$ins_aucune")"
for c in 1 2; do
    a=$(colonne_mediane aucune $c) m=$(colonne_mediane mille $c) p=$(colonne_mediane plancher $c)
    quoi=("" "temps, Xvfb (ms)" "pic de mémoire résidente (kio)")
    ligne "${quoi[$c]}" "$a" "$m" "$p" "$(rapport "$a" "$p")" "$(rapport "$m" "$a")"
done

echo "médianes de $rondes exécutions entrelacées ; éditeur mesuré : $editeur"
printf '%s\n' "${lignes[@]}"
echo

# The editor beside each KDE program, then each one's ratio to the editor, in a table whose
# title and rows come in: "what:the editor's runs:the KDE program's runs, after its name:column".
tableau_des_pairs() {
    declare -A nom_du_pair=([kwordquiz]=KWordQuiz [parley]=Parley)
    local entete="| $1 | tagrol-series |" separation="|---|---:|" pair
    for pair in "${pairs[@]}"; do
        entete+=" ${nom_du_pair[$pair]} |"
        separation+="---:|"
    done
    for pair in "${pairs[@]}"; do
        entete+=" ${nom_du_pair[$pair]} / tagrol-series |"
        separation+="---:|"
    done
    echo "$entete"
    echo "$separation"
    local quoi siennes leurs c a v valeurs rapports
    while IFS=: read -r quoi siennes leurs c; do
        a=$(colonne_mediane "$siennes" "$c")
        valeurs="" rapports=""
        for pair in "${pairs[@]}"; do
            v=$(colonne_mediane "$pair$leurs" "$c")
            valeurs+=" $v |"
            rapports+=" $(rapport "$v" "$a") |"
        done
        echo "| $quoi | $a |$valeurs$rapports"
    done
}
if ((${#pairs[@]} == 0)); then
    echo "KWordQuiz et Parley ne sont pas installés (tools/dependances.sh kde) : pas de comparaison"
else
    # The editor from the same runs as the first table: its first frame, then the series chosen.
    tableau_des_pairs "« $premiere », $nombre mots" <<'LIGNES'
première image, Xvfb (ms):aucune::1
la série à l'écran, Xvfb (ms):serie::1
pic de mémoire résidente, première image (kio):aucune::2
pic de mémoire résidente, la série à l'écran (kio):serie::2
LIGNES
    echo "(KWordQuiz et Parley montrent les mots dès leur première image ; tagrol-series, la liste des séries," \
        "puis « $premiere » choisie dans la liste)"
    echo
    tableau_des_pairs "frappe, 2 000 mots, Xvfb (ms)" <<'LIGNES'
médiane des médianes d'une exécution:deux_mille:.frappe:3
médiane des 90es centiles d'une exécution:deux_mille:.frappe:4
LIGNES
    echo "(${TAGROL_BANC_FRAPPES:-100} touches une exécution, une lettre puis son effacement, de l'événement à l'image" \
        "à l'écran : dans le texte de tagrol-series, dans la case qu'elles ouvrent chez KWordQuiz et Parley)"
    echo
fi
"$frappe"
