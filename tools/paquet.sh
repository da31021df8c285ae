#!/usr/bin/env bash
# Makes the game's Debian packages from the clone this script belongs to, the Debian way:
# dpkg-buildpackage in a copy of the clone's files, as a normal user.
# Usage: tools/paquet.sh [DIRECTORY]   (the clone's build/paquet unless told)
# DEB_BUILD_OPTIONS and DEB_BUILD_PROFILES are passed on (nocheck skips the tests). The source
# package, the .deb, its -dbgsym and the .changes are written in DIRECTORY; the last line
# printed is the .deb's path.
set -euo pipefail
dossier=$(realpath -m "${1:-$(dirname "$0")/../build/paquet}")
cd "$(dirname "$0")/.."

./tools/dependances.sh paquet
nom=$(dpkg-parsechangelog -S Source)
version=$(dpkg-parsechangelog -S Version)
arbre="$dossier/$nom-$version"
# Only what an earlier run left: the directory may hold other things.
rm -rf "$arbre" "$dossier/${nom}_$version"* "$dossier/${nom}-dbgsym_$version"*
mkdir -p "$arbre"

# What a clone of this tree would hold, as it is now: the tracked files and those not ignored.
git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' fichier; do
        [[ -e $fichier || -L $fichier ]] && printf '%s\0' "$fichier"
    done |
    tar --null --files-from=- -cf - | tar -xf - -C "$arbre"

maison=$(mktemp -d)
trap 'rm -rf "$maison"' EXIT
environnement=(env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$maison" LANG=C.UTF-8
    DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-}" DEB_BUILD_PROFILES="${DEB_BUILD_PROFILES:-}")
# Nothing in the build needs root, and a build that did would be a fault: root gives it away.
if [[ $EUID -eq 0 ]]; then
    chown 65534:65534 "$dossier" "$maison"
    chown -R 65534:65534 "$arbre"
    environnement=(setpriv --reuid=65534 --regid=65534 --clear-groups "${environnement[@]}")
fi
(cd "$arbre" && "${environnement[@]}" dpkg-buildpackage -us -uc -Jauto)
echo "$dossier/${nom}_${version}_$(dpkg-architecture -qDEB_HOST_ARCH).deb"
