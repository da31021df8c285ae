#!/usr/bin/env bash
# Installs, from Debian, what building and playing still lack; with "paquet", what making the
# .deb adds, its build dependencies as debian/control names them; with "essais", that and what
# the tests, the fuzzers and the package check add; with "banc", those and what bench/banc_fenetre.sh
# adds; with "kde", what building adds to open an exported series in KWordQuiz and Parley under
# Xvfb and photograph them, or measure them beside the editor (bench/banc_editeur.sh).
# Usage: tools/dependances.sh [paquet|essais|banc|kde]
set -euo pipefail
cd "$(dirname "$0")/.."
case ${1:-} in
    '' | paquet | essais | banc | kde) ;;
    *) echo "Usage : tools/dependances.sh [paquet|essais|banc|kde]" >&2; exit 2 ;;
esac

# Qt's development package brings the OpenGL headers and the platform plugins along; Qt's own
# texts (an entry's context menu) come in French from its translations.
paquets=(cmake g++ make qt6-base-dev fonts-liberation qt6-translations-l10n)
quoi="pour construire et lancer le jeu"
# The modes that make or test the package.
pour_le_paquet=non
[[ ${1:-} == paquet || ${1:-} == essais || ${1:-} == banc ]] && pour_le_paquet=oui
if [[ $pour_le_paquet == oui ]]; then
    # dpkg-checkbuilddeps, below, and dpkg-buildpackage.
    paquets+=(dpkg-dev)
    quoi="pour construire le jeu et en faire un paquet"
fi
if [[ ${1:-} == essais || ${1:-} == banc ]]; then
    # GoogleTest, Google Benchmark and the dictionaries are the package's build dependencies.
    paquets+=(
        clang-14 libclang-rt-14-dev
        # the vocabulary fuzz target's second reading, in the fuzz build only
        libxml2-dev
        lintian devscripts desktop-file-utils appstream
        clang-format shellcheck
        # autopkgtest, and what its tests of the installed game need (debian/tests/control)
        autopkgtest xvfb xauth xdotool
        # names for the accounts the tests play by numeric ids (tests/outil/comptes_communs.sh)
        libnss-wrapper
        # The screen reader's test: Orca, the speech server it writes through, the buses
        orca speech-dispatcher at-spi2-core dbus-bin
        # KDE's own reader of vocabularies, which an exported series must open in (tests/editeur)
        libkeduvocdocument-dev
    )
    quoi="pour construire le jeu, le tester et en faire un paquet"
fi
if [[ ${1:-} == banc ]]; then
    paquets+=(xvfb x11-utils valgrind)
    quoi="pour construire le jeu, le tester et le mesurer"
fi
if [[ ${1:-} == kde ]]; then
    # Breeze: the icons KDE's programs are seen with.
    paquets+=(kwordquiz parley breeze-icon-theme xvfb x11-utils xdotool imagemagick)
    quoi="pour ouvrir une série exportée dans KWordQuiz et Parley"
fi

manquants=()
for paquet in "${paquets[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q 'install ok installed'; then
        manquants+=("$paquet")
    fi
done

# Runs an apt-get command as root, or says which one to run.
a_jour=non
apt_get() {
    local avant=()
    if [[ $(id -u) -ne 0 ]]; then
        if ! command -v sudo >/dev/null; then
            echo "Il manque des paquets $quoi ; en root, lancez : apt-get $*" >&2
            exit 1
        fi
        avant=(sudo)
    fi
    if [[ $a_jour == non ]]; then
        "${avant[@]}" apt-get update -qq
        a_jour=oui
    fi
    "${avant[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@" -qq
}
if ((${#manquants[@]} > 0)); then
    echo "Installation des paquets Debian qui manquent $quoi : ${manquants[*]}"
    apt_get install -y --no-install-recommends "${manquants[@]}"
fi
# The build dependencies have one list, the package's own.
if [[ $pour_le_paquet == oui ]] && ! dpkg-checkbuilddeps 2>/dev/null; then
    echo "Installation des dépendances de construction du paquet (debian/control)"
    apt_get build-dep -y --no-install-recommends ./
fi
