#!/usr/bin/env bash
# Installs, from Debian, whatever the build, the game and the tests still lack.
set -euo pipefail

paquets=(
    cmake g++ make pkg-config
    qt6-base-dev libgl-dev
    libgtest-dev libbenchmark-dev
    fonts-liberation fonts-wine
    clang-14 libclang-rt-14-dev
)

manquants=()
for paquet in "${paquets[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$paquet" 2>/dev/null | grep -q 'install ok installed'; then
        manquants+=("$paquet")
    fi
done

if ((${#manquants[@]} > 0)); then
    echo "Installation de : ${manquants[*]}"
    sudo_si_besoin=()
    if [[ $(id -u) -ne 0 ]]; then
        sudo_si_besoin=(sudo)
    fi
    "${sudo_si_besoin[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo_si_besoin[@]}" apt-get install -y -qq --no-install-recommends "${manquants[@]}"
fi
