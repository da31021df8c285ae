#!/usr/bin/env bash
# Makes the game's Debian package in the clone this script belongs to, as Debian builds its own:
# hardened, reproducible, and refused when it would not pull in the libraries the game needs.
# Usage: tools/paquet.sh [BUILD_DIRECTORY [CMAKE_OPTION...]]   (the clone's build/paquet unless told)
# The last line printed is the .deb's path.
set -euo pipefail
construction=$(realpath -m "${1:-$(dirname "$0")/../build/paquet}")
shift $(($# > 0 ? 1 : 0))
cd "$(dirname "$0")/.."
source=$PWD

./tools/dependances.sh paquet
# Without dpkg-shlibdeps CPack still writes a .deb, one that depends on none of the Qt libraries.
for outil in dpkg-shlibdeps dpkg-buildflags dpkg-parsechangelog file; do
    if ! command -v "$outil" >/dev/null; then
        echo "$outil est introuvable : sans lui, le paquet ne dirait pas de quoi le jeu a besoin." >&2
        echo "En root : apt-get install dpkg-dev file" >&2
        exit 1
    fi
done

# The same bytes from any clone, in any build directory, on any day: file dates come from the
# changelog, and no path of this machine is left in the programs (the build directory holds the
# generated sources, which the build-id hashes through the debug information).
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l packaging/changelog -S Timestamp)
export SOURCE_DATE_EPOCH
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
chemins="-ffile-prefix-map=$source=. -ffile-prefix-map=$construction=."
# CMake ignores CPPFLAGS, where _FORTIFY_SOURCE comes from.
drapeaux_cxx="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS) $chemins"

# Build type None, as Debian builds: the optimisation is dpkg-buildflags' alone.
cmake -S "$source" -B "$construction" -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF \
    -DCMAKE_INSTALL_PREFIX=/usr -DCMAKE_CXX_FLAGS="$drapeaux_cxx" \
    -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)" "$@"
cmake --build "$construction" --parallel "$(nproc)"

rm -f "$construction"/*.deb
# The name is CPack's own: it reports each package it writes.
compte_rendu=$(cd "$construction" && cpack -G DEB) || { echo "$compte_rendu" >&2; exit 1; }
echo "$compte_rendu"
paquet=$(sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p' <<<"$compte_rendu")
[[ -f $paquet ]] || { echo "cpack n'a pas dit quel paquet il a fait" >&2; exit 1; }

# CPack cannot refuse a package whose dependencies it could not work out: refuse it here.
dependances=$(dpkg-deb -f "$paquet" Depends)
if ! grep -Eq '(^|[ ,])libqt6widgets6([ ,(]|$)' <<<"$dependances"; then
    rm -f "$paquet"
    echo "Paquet supprimé : ses dépendances ne nomment pas libqt6widgets6 (« $dependances »)," >&2
    echo "installé ailleurs, le jeu ne pourrait pas démarrer." >&2
    exit 1
fi
echo "$paquet"
