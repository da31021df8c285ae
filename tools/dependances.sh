#!/usr/bin/env bash
# Installs, from Debian, what building and playing still lack; with "paquet", what making the
# .deb adds; with "essais", that and what the tests, the fuzzers and the package check add; with
# "banc", those and what bench/lancer.sh adds.
# Usage: tools/dependances.sh [paquet|essais|banc]
set -euo pipefail
case ${1:-} in
    '' | paquet | essais | banc) ;;
    *) echo "Usage : tools/dependances.sh [paquet|essais|banc]" >&2; exit 2 ;;
esac

# Qt's development package brings the OpenGL headers and the platform plugins along; Qt's own
# texts (an entry's context menu) come in French from its translations.
paquets=(cmake g++ make qt6-base-dev fonts-liberation qt6-translations-l10n)
quoi="pour construire et lancer le jeu"
if [[ -n ${1:-} ]]; then
    # CPack needs file to find the programs and dpkg-shlibdeps to name the libraries they need.
    paquets+=(dpkg-dev file)
    quoi="pour construire le jeu et en faire un paquet"
fi
if [[ ${1:-} == essais || ${1:-} == banc ]]; then
    paquets+=(
        libgtest-dev libbenchmark-dev
        clang-14 libclang-rt-14-dev
        lintian devscripts desktop-file-utils appstream
        clang-format shellcheck
        # the French and English dictionaries that the shipped series are checked against
        wfrench wbritish
    )
    quoi="pour construire le jeu, le tester et en faire un paquet"
fi
if [[ ${1:-} == banc ]]; then
    paquets+=(xvfb x11-utils valgrind)
    quoi="pour construire le jeu, le tester et le mesurer"
fi

manquants=()
for paquet in "${paquets[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q 'install ok installed'; then
        manquants+=("$paquet")
    fi
done
if ((${#manquants[@]} == 0)); then
    exit 0
fi

commande=(apt-get install -y --no-install-recommends "${manquants[@]}")
avant=()
if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo >/dev/null; then
        echo "Il manque des paquets $quoi ; en root, lancez : ${commande[*]}" >&2
        exit 1
    fi
    avant=(sudo)
fi
echo "Installation des paquets Debian qui manquent $quoi : ${manquants[*]}"
"${avant[@]}" apt-get update -qq
"${avant[@]}" env DEBIAN_FRONTEND=noninteractive "${commande[@]}" -qq
