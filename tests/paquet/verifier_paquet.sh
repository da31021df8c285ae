#!/usr/bin/env bash
# Builds the .deb twice through tools/paquet.sh, from two copies of this tree, and requires the same
# bytes, a clean lintian and hardened programs; then unpacks it and plays in the unpacked game as a
# normal user, and checks that cmake --install lays out the same tree.
# Usage: tests/paquet/verifier_paquet.sh DRIVER.so   (the pilote_paquet module of a test build)
set -euo pipefail
pilote=$(realpath "$1")
cd "$(dirname "$0")/../.."
source=$PWD

temporaire=$(mktemp -d)
trap 'rm -rf "$temporaire"' EXIT

# What a clone of this tree would hold, as it is now, at another place.
copier() {
    mkdir -p "$1"
    git ls-files -z --cached --others --exclude-standard |
        while IFS= read -r -d '' fichier; do
            [[ -e $fichier || -L $fichier ]] && printf '%s\0' "$fichier"
        done |
        tar --null --files-from=- -cf - | tar -xf - -C "$1"
}
# Two places of different depths and two build directories of different names: nothing of
# either may reach the package. Both are built at once, each on every core.
premier="$temporaire/un/jeu-du-tagrol"
second="$temporaire/deux/ailleurs/copie"
copier "$premier"
copier "$second"
construire() {
    "$1/tools/paquet.sh" "$2" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >"$1.journal" 2>&1 ||
        { cat "$1.journal" >&2; echo "tools/paquet.sh a échoué dans $1" >&2; return 1; }
}
construire "$premier" "$premier/build/paquet" &
construction_premiere=$!
construire "$second" "$second/build/autre" &
construction_seconde=$!
statut=0
wait "$construction_premiere" || statut=1
wait "$construction_seconde" || statut=1
((statut == 0)) || exit 1
paquet=$(tail -n 1 "$premier.journal")
autre=$(tail -n 1 "$second.journal")
construction="$premier/build/paquet"
echo "paquets : $paquet et $autre"
sha256sum "$paquet" "$autre"
if ! cmp "$paquet" "$autre"; then
    if command -v diffoscope >/dev/null; then
        diffoscope "$paquet" "$autre" || true
    else
        echo "diffoscope, du paquet Debian du même nom, montrerait où" >&2
    fi
    echo "les deux constructions du paquet ne donnent pas les mêmes octets" >&2
    exit 1
fi

# The game alone: its build must not even look for the test tools.
if grep -E '^(GTest|benchmark)_DIR' "$construction/CMakeCache.txt"; then
    echo "la construction du jeu seul cherche les outils de test" >&2
    exit 1
fi

# Nothing left unexplained: what does not apply is overridden in the package, with its reason.
echo "lintian -E -I --pedantic $paquet"
lintian -E -I --pedantic --fail-on error,warning,info,pedantic,experimental "$paquet"

racine="$temporaire/racine"
dpkg-deb -x "$paquet" "$racine"

# Debian's hardening in both programs; fortify finds nothing to protect in some of them.
for programme in usr/games/tagrol-liste usr/games/tagrol-series usr/lib/games/jeu-du-tagrol/jeu_du_tagrol; do
    rapport=$(hardening-check --nocfprotection "$racine/$programme" || true)
    echo "$rapport"
    for attendu in 'Position Independent Executable: yes' 'Stack protected: yes' \
        'Fortify Source functions: (yes|no, only unprotected functions found!)' \
        'Read-only relocations: yes' 'Immediate binding: yes'; do
        grep -Eq "^ $attendu" <<<"$rapport" ||
            { echo "$programme n'a pas « $attendu »" >&2; exit 1; }
    done
done

# The files and links under a prefix, one a line, against the table.
verifier_arbre() {
    local prefixe=$1
    diff -u <(grep -v '^#' "$source/tests/paquet/arbre_attendu.txt") \
        <(cd "$prefixe" && find . -mindepth 1 ! -type d | sed 's|^\./||' | LC_ALL=C sort)
}
verifier_arbre "$racine/usr"
test -z "$(find "$racine" -mindepth 1 -maxdepth 1 ! -name usr)"
"$source/tests/paquet/verifier_documentation.sh" "$racine/usr" "$source/packaging/changelog"

entree="$racine/usr/share/applications/jeu-du-tagrol.desktop"
desktop-file-validate "$entree"
# The series editor's entry, tied to its window by the class Qt gives it.
desktop-file-validate "$racine/usr/share/applications/tagrol-series.desktop"
grep -qx 'StartupWMClass=tagrol-series' "$racine/usr/share/applications/tagrol-series.desktop"
appstreamcli validate --no-net "$racine"/usr/share/metainfo/*.metainfo.xml
# The menu starts the launcher, which chooses the directory itself.
if ! grep -qx 'Exec=jeu-du-tagrol' "$entree" || grep -q '^Path=' "$entree"; then
    echo "l'entrée du bureau ne lance pas le lanceur seul" >&2
    exit 1
fi
# Qt names the window's X11 class after the program's file: a dock ties the two by it.
programme_jeu=$racine/usr/lib/games/jeu-du-tagrol/jeu_du_tagrol
if [[ ! -x $programme_jeu ]] || ! grep -qx "StartupWMClass=${programme_jeu##*/}" "$entree"; then
    echo "l'entrée du bureau ne nomme pas la classe X11 de la fenêtre" >&2
    exit 1
fi

# ---- The player: the unpacked launcher run as a normal user, in tests/paquet/verifier_joueur.sh.
"$source/tests/paquet/verifier_joueur.sh" "$paquet" "$pilote"
# ----

prefixe="$temporaire/prefixe"
cmake --install "$construction" --prefix "$prefixe"
verifier_arbre "$prefixe"
cmp "$entree" "$prefixe/share/applications/jeu-du-tagrol.desktop"
echo "Paquet vérifié : $paquet"
