#!/usr/bin/env bash
# Builds the .deb as a Debian packager would, checks it with Debian's tools, unpacks it and plays
# a round in the unpacked game; then checks that cmake --install lays out the same tree.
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
(cd "$construction" && cpack -G DEB)
paquet="$construction/jeu-du-tagrol_1.0.0_amd64.deb"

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
"$source/tests/paquet/verifier_documentation.sh" "$racine/usr" "$source/packaging/changelog"

lanceur="$racine/usr/games/jeu-du-tagrol"
lien=$(readlink "$lanceur")
[[ $lien != /* && -x $lanceur ]] || { echo "le lanceur n'est pas un lien relatif vers le jeu : $lien" >&2; exit 1; }

entree="$racine/usr/share/applications/jeu-du-tagrol.desktop"
desktop-file-validate "$entree"
appstreamcli validate --no-net "$racine"/usr/share/metainfo/*.metainfo.xml
dossier=$(sed -n 's/^Path=//p' "$entree")
[[ $dossier == /usr/lib/games/jeu-du-tagrol && -f $racine$dossier/general ]] ||
    { echo "Path= n'est pas le dossier du jeu et de ses séries : $dossier" >&2; exit 1; }

# Started through the link, from elsewhere: the lists must be found beside the resolved program.
ailleurs="$temporaire/ailleurs"
mkdir "$ailleurs"
sortie=$(cd "$ailleurs" && QT_QPA_PLATFORM=offscreen LD_PRELOAD="$pilote" timeout 120 "$lanceur" 2>/dev/null)
echo "$sortie"
valeur() { sed -n "s/^$1: //p" <<<"$sortie"; }
attendu() { [[ $2 == "$3" ]] || { echo "$1 : « $2 », attendu « $3 »" >&2; exit 1; }; }
attendu "fichier de bureau du jeu" "$(valeur bureau)" jeu-du-tagrol
attendu "coin de l'icône" "$(valeur icone)" '#c0c0c0'
mot=$(valeur message | sed -n "s/^Vous avez donné votre langue au chat: C'est perdu : la réponse était //p")
mots_general=$(fold -w 20 "$racine$dossier/general" | tail -n +2 | sed 's/ *$//')
[[ -n $mot ]] && grep -Fxq -- "$mot" <<<"$mots_general" ||
    { echo "le mot tiré ne vient pas de general : « $mot »" >&2; exit 1; }
attendu "cases de la manche" "$(valeur cases)" "$(sed 's/./*/g' <<<"$mot")"
attendu "fichiers laissés dans le dossier courant" "$(ls -A "$ailleurs")" ""

prefixe="$temporaire/prefixe"
cmake --install "$construction" --prefix "$prefixe"
verifier_arbre "$prefixe"
grep -qx "Path=$prefixe/lib/games/jeu-du-tagrol" "$prefixe/share/applications/jeu-du-tagrol.desktop"
echo "Paquet vérifié : $paquet"
