#!/usr/bin/env bash
# Builds the .deb as a Debian packager would, checks it with Debian's tools, unpacks it and plays
# in the unpacked game as a normal user; then checks that cmake --install lays out the same tree.
# Usage: tests/paquet/verifier_paquet.sh DRIVER.so   (the pilote_paquet module of a test build)
set -euo pipefail
pilote=$(realpath "$1")
cd "$(dirname "$0")/../.."
source=$PWD
construction=build/paquet

# The hardening flags of Debian's own builds, as dpkg-buildflags gives them.
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
drapeaux_cxx="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
cmake -S . -B "$construction" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DCMAKE_INSTALL_PREFIX=/usr \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON -DCMAKE_CXX_FLAGS="$drapeaux_cxx" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$construction" --parallel "$(nproc)"
# The game alone: its build must not even look for the test tools.
if grep -E '^(GTest|benchmark)_DIR' "$construction/CMakeCache.txt"; then
    echo "la construction du jeu seul cherche les outils de test" >&2
    exit 1
fi
rm -f "$construction"/*.deb
# The name is CPack's own: it reports each package it writes.
paquet=$(cd "$construction" && cpack -G DEB | sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p')
[[ -f $paquet ]] || { echo "cpack n'a pas dit quel paquet il a fait" >&2; exit 1; }

echo "lintian $paquet"
lintian --fail-on error --info "$paquet"

temporaire=$(mktemp -d)
trap 'rm -rf "$temporaire"' EXIT
racine="$temporaire/racine"
dpkg-deb -x "$paquet" "$racine"

# The files and links under a prefix, one a line, against the table.
verifier_arbre() {
    local prefixe=$1
    diff -u <(grep -v '^#' "$source/tests/paquet/arbre_attendu.txt") \
        <(cd "$prefixe" && find . -mindepth 1 ! -type d | sed 's|^\./||' | LC_ALL=C sort)
}
verifier_arbre "$racine/usr"
test -z "$(find "$racine" -mindepth 1 -maxdepth 1 ! -name usr)"

entree="$racine/usr/share/applications/jeu-du-tagrol.desktop"
desktop-file-validate "$entree"
appstreamcli validate --no-net "$racine"/usr/share/metainfo/*.metainfo.xml
# The menu starts the launcher, which chooses the directory itself.
if ! grep -qx 'Exec=jeu-du-tagrol' "$entree" || grep -q '^Path=' "$entree"; then
    echo "l'entrée du bureau ne lance pas le lanceur seul" >&2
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
