#!/usr/bin/env bash
# The installed documentation as a reader meets it: every manual page renders without a warning,
# splits no name at any common terminal width and carries the changelog's version and date, as
# the metainfo's latest release does; every picture the README links to is installed beside it.
# Usage: tests/paquet/verifier_documentation.sh PREFIX CHANGELOG
set -euo pipefail
prefixe=$1
date_attendue=$(date -u -d "@$(dpkg-parsechangelog -l "$2" -S Timestamp)" +%F)
version=$(dpkg-parsechangelog -l "$2" -S Version)
export LC_ALL=C.UTF-8

# The software centres' latest release is the changelog's.
for metainfo in "$prefixe"/share/metainfo/*.metainfo.xml; do
    derniere=$(grep -m 1 -o '<release [^>]*>' "$metainfo")
    [[ $derniere == "<release version=\"$version\" date=\"$date_attendue\"/>" ]] ||
        { echo "$metainfo : « $derniere », attendu la version $version du $date_attendue" >&2; exit 1; }
done

pages=("$prefixe"/share/man/man*/*.gz)
[[ -f ${pages[0]} ]] || { echo "aucune page de manuel sous $prefixe/share/man" >&2; exit 1; }
for page in "${pages[@]}"; do
    date_page=$(zcat "$page" | sed -n 's/^\.TH [^ ]* [^ ]* "\([^"]*\)".*/\1/p')
    [[ $date_page == "$date_attendue" ]] ||
        { echo "$page : date « $date_page », attendu celle du changelog, « $date_attendue »" >&2; exit 1; }
    version_page=$(zcat "$page" | sed -n 's/^\.TH [^ ]* [^ ]* "[^"]*" "[^"]* \([^" ]*\)".*/\1/p')
    [[ $version_page == "$version" ]] ||
        { echo "$page : version « $version_page », attendu celle du changelog, « $version »" >&2; exit 1; }
    for largeur in 60 80 100; do
        avertissements=$(MANWIDTH=$largeur man --warnings -l "$page" 2>&1 >/dev/null)
        [[ -z $avertissements ]] || { echo "$page à $largeur colonnes : $avertissements" >&2; exit 1; }
        # Hyphenation is off: a line that ends on a hyphen after a letter cuts a name in two.
        if coupes=$(MANWIDTH=$largeur man -l "$page" | grep -nE '[[:alnum:]][-‐]$'); then
            echo "$page à $largeur colonnes, nom coupé en fin de ligne : $coupes" >&2
            exit 1
        fi
    done
done

doc="$prefixe/share/doc/jeu-du-tagrol"
images=$(grep -o '](docs/[^)]*)' "$doc/README.md" | sed 's/^](//; s/)$//')
[[ -n $images ]] || { echo "le README ne montre aucune image" >&2; exit 1; }
for image in $images; do
    [[ -f $doc/$image ]] || { echo "image du README absente : $doc/$image" >&2; exit 1; }
done
echo "Documentation vérifiée : ${pages[*]}"
