#!/usr/bin/env bash
# Builds the packages twice through tools/paquet.sh, from two copies of this tree, and requires
# the same bytes, a clean lintian and hardened programs; then unpacks the .deb and plays in the
# unpacked game as a normal user, runs autopkgtest on the package installed, and checks that
# cmake --install lays out the same tree.
# Usage: tests/paquet/verifier_paquet.sh DRIVER.so   (the pilote_paquet module of a test build)
set -euo pipefail
pilote=$(realpath "$1")
cd "$(dirname "$0")/../.."
source=$PWD
temporaire=$(mktemp -d)
# The builds run as a normal user, who must reach them.
chmod 755 "$temporaire"
installe=non
nettoyer() {
    if [[ $installe == oui ]]; then
        "${en_root[@]}" apt-get purge -y -qq jeu-du-tagrol >/dev/null || true
    fi
    rm -rf "$temporaire"
}
trap nettoyer EXIT
en_root=()
comme_utilisateur=()
if [[ $EUID -eq 0 ]]; then
    # What needs no root runs as the unprivileged user, with a home of its own.
    mkdir "$temporaire/maison"
    chown 65534:65534 "$temporaire/maison"
    comme_utilisateur=(setpriv --reuid=65534 --regid=65534 --clear-groups env HOME="$temporaire/maison")
else
    en_root=(sudo)
fi

# The tests have just run: the package is built without them.
export DEB_BUILD_OPTIONS="nocheck${DEB_BUILD_OPTIONS:+ $DEB_BUILD_OPTIONS}"
# Two places of different depths, one build after the other, under two umasks: nothing of
# either place, time or mask may reach the packages.
premier="$temporaire/un"
second="$temporaire/deux/ailleurs"
construire() {
    mkdir -p "${1%/*}"
    tools/paquet.sh "$1" >"$1.journal" 2>&1 ||
        { cat "$1.journal" >&2; echo "tools/paquet.sh a échoué dans $1" >&2; return 1; }
    tail -n 1 "$1.journal"
}
paquet=$(construire "$premier")
(umask 0002 && construire "$second" >/dev/null)
deb=${paquet##*/}
for nom in "$deb" "${deb/_/-dbgsym_}"; do
    sha256sum "$premier/$nom" "$second/$nom"
    if ! cmp "$premier/$nom" "$second/$nom"; then
        if command -v diffoscope >/dev/null; then
            diffoscope "$premier/$nom" "$second/$nom" || true
        else
            echo "diffoscope, du paquet Debian du même nom, montrerait où" >&2
        fi
        echo "les deux constructions de $nom ne donnent pas les mêmes octets" >&2
        exit 1
    fi
done

# The game alone: its build must not even look for the test tools.
construction=$(dirname "$(echo "$premier"/*/obj-*/CMakeCache.txt)")
if grep -E '^(GTest|benchmark)_DIR' "$construction/CMakeCache.txt"; then
    echo "la construction du jeu seul cherche les outils de test" >&2
    exit 1
fi

# Nothing left unexplained in the source or the packages: what does not apply is overridden,
# each with its reason.
changes=${paquet%.deb}.changes
echo "lintian -E -I --pedantic --show-overrides $changes"
"${comme_utilisateur[@]}" lintian -E -I --pedantic --show-overrides --fail-on none "$changes"
# Shown, an overridden tag counts as one that fails: the gate runs without them.
"${comme_utilisateur[@]}" lintian -E -I --pedantic --fail-on error,warning,info,pedantic,experimental "$changes"

racine="$temporaire/racine"
dpkg-deb -x "$paquet" "$racine"

# Debian's hardening in every program the package ships; fortify finds nothing to protect in
# some of them.
programmes=()
while IFS= read -r -d '' fichier; do
    if [[ $(head -c 4 "$fichier") == $'\177ELF' ]]; then
        programmes+=("$fichier")
    fi
done < <(find "$racine" -type f -perm -u+x -print0)
((${#programmes[@]} > 0)) || { echo "aucun programme dans le paquet" >&2; exit 1; }
for programme in "${programmes[@]}"; do
    rapport=$(hardening-check --nocfprotection "$programme" || true)
    echo "$rapport"
    for attendu in 'Position Independent Executable: yes' 'Stack protected: yes' \
        'Fortify Source functions: (yes|no, only unprotected functions found!)' \
        'Read-only relocations: yes' 'Immediate binding: yes'; do
        grep -Eq "^ $attendu" <<<"$rapport" ||
            { echo "$programme n'a pas « $attendu »" >&2; exit 1; }
    done
done

# The files and links the package holds under /usr, as the table lists them.
arbre_du_paquet() { grep -v '^#' "$source/tests/paquet/arbre_attendu.txt"; }
# The files and links under a prefix, one a line, against the list on standard input.
verifier_arbre() {
    diff -u - <(cd "$1" && find . -mindepth 1 ! -type d | sed 's|^\./||' | LC_ALL=C sort)
}
arbre_du_paquet | verifier_arbre "$racine/usr"
test -z "$(find "$racine" -mindepth 1 -maxdepth 1 ! -name usr)"
"$source/tests/paquet/verifier_documentation.sh" "$racine/usr" "$source/debian/changelog"

desktop-file-validate "$racine"/usr/share/applications/*.desktop
entree="$racine/usr/share/applications/jeu-du-tagrol.desktop"
# The series editor's entry, tied to its window by the class Qt gives it.
grep -qx 'StartupWMClass=tagrol-series' "$racine/usr/share/applications/tagrol-series.desktop"
appstreamcli validate --no-net "$racine"/usr/share/metainfo/*.metainfo.xml
# The game and the editor, each with its metainfo (the tree above holds both), each launched by a
# desktop entry of the package: the tree's check finds a launchable not installed, the file's does not.
appstreamcli validate-tree --no-net "$racine"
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

# ---- The installed package, by its own tests in debian/tests.
# One check at a time installs it on this machine: another one beside this would find it
# installed, or have it purged under its tests. The lock goes when this script ends.
exec {verrou}>>/run/lock/jeu-du-tagrol-autopkgtest
flock "$verrou"
if dpkg-query -W -f='${Status}' jeu-du-tagrol 2>/dev/null | grep -q 'install ok installed'; then
    echo "jeu-du-tagrol est déjà installé ici : autopkgtest le remplacerait ; désinstallez-le d'abord" >&2
    exit 1
fi
installe=oui
"${en_root[@]}" autopkgtest -B "$paquet" "$(echo "$premier"/*.dsc)" -- null
# ----

# What debhelper adds to what CMake installs: the copyright, the changelog, the overrides, and
# the manual pages compressed.
prefixe="$temporaire/prefixe"
cmake --install "$construction" --prefix "$prefixe"
arbre_du_paquet | grep -vxF -e share/doc/jeu-du-tagrol/copyright -e share/doc/jeu-du-tagrol/changelog.gz \
    -e share/lintian/overrides/jeu-du-tagrol | sed 's|^\(share/man/.*\)\.gz$|\1|' | LC_ALL=C sort |
    verifier_arbre "$prefixe"
cmp "$entree" "$prefixe/share/applications/jeu-du-tagrol.desktop"
echo "Paquet vérifié : $paquet"
