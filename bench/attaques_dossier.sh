#!/usr/bin/env bash
# Counts what another user achieves against a player's series folder through a directory of his
# on its path: a link planted once, and a parent swapped for a link again and again while she
# starts the game; prints one table. Run as root: both act as numeric users through setpriv, and
# no account is added.
# Usage: bench/attaques_dossier.sh [Release build directory of another tree, to measure its
# launcher]   DEMARRAGES=n (20) starts during the swaps.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ $(id -u) -ne 0 ]]; then
    echo "attaques_dossier.sh : il faut être root pour agir en tant que deux utilisateurs" >&2
    exit 2
fi
demarrages=${DEMARRAGES:-20}
construction=${1:-build/bench}
if [[ -z ${1:-} ]]; then
    cmake -S . -B build/bench -DCMAKE_BUILD_TYPE=Release >/dev/null
    cmake --build build/bench --parallel 4 --target tagrol-liste tagrol_series_livrees >/dev/null
fi
victime=47001
intrus=47002
travail=$(mktemp -d /tmp/tagrol_attaques_XXXXXX)
chmod 755 "$travail"
trap 'kill "${echangeur:-0}" 2>/dev/null || true; rm -rf "$travail"' EXIT

prefixe=$travail/prefixe
mkdir -p "$prefixe/games" "$prefixe/lib/games/jeu-du-tagrol"
cp "$construction/packaging/lanceur/jeu-du-tagrol" "$construction/outil/tagrol-liste" "$prefixe/games/"
cp "$construction"/lists/faites/* "$prefixe/lib/games/jeu-du-tagrol/"
cp "$(type -P true)" "$prefixe/lib/games/jeu-du-tagrol/jeu_du_tagrol"

en() { local qui=$1; shift; setpriv --reuid="$qui" --regid="$qui" --clear-groups -- "$@"; }
# Her home: 0700, a text and a binary report, her keys.
maison=$travail/maison
nouvelle_maison() {
    rm -rf "$maison"
    mkdir -p "$maison/Documents" "$maison/.ssh"
    printf 'Le rapport, en mots.\n' >"$maison/Documents/rapport.txt"
    head -c 2048 /dev/urandom >"$maison/Documents/rapport"
    printf 'ssh-ed25519 AAAA victime\n' >"$maison/.ssh/authorized_keys"
    chown -R "$victime:$victime" "$maison"
    chmod 700 "$maison" "$maison/.ssh"
}
empreinte() { (cd "$maison" && find . -printf '%p %y %s %m\n' | sort && find . -type f -exec md5sum {} + | sort); }
entrees() { find "$maison" -mindepth 1 | wc -l; }
# As from the menu: with a display (offscreen), else the launcher goes straight to the game.
demarrer() {
    en "$victime" env -i HOME="$maison" XDG_DATA_HOME="$1" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen \
        "$prefixe/games/jeu-du-tagrol" >/dev/null 2>&1 || true
}
# A directory of his, where she keeps her data: a shared XDG_DATA_HOME.
partage=$travail/partage

echo "| attaque | démarrages qui écrivent chez elle | entrées ajoutées chez elle |"
echo "|---|---:|---:|"

# Planted once: series -> ~/Documents, then jeu-du-tagrol -> ~/.ssh.
for cible in "jeu-du-tagrol/series:Documents" "jeu-du-tagrol:.ssh"; do
    nouvelle_maison
    rm -rf "$partage" && mkdir "$partage" && chown "$intrus:$intrus" "$partage"
    lien=${cible%%:*}
    if [[ $lien == */* ]]; then
        en "$intrus" mkdir "$partage/${lien%/*}"
    fi
    en "$intrus" ln -s "$maison/${cible#*:}" "$partage/$lien"
    avant=$(empreinte) && nombre=$(entrees)
    demarrer "$partage"
    ecrit=0 && [[ $(empreinte) != "$avant" ]] && ecrit=1
    echo "| lien planté une fois, $lien -> ~/${cible#*:} | $ecrit sur 1 | $(($(entrees) - nombre)) |"
done

# Swapped again and again: his jeu-du-tagrol, open to all, becomes a link to her home and back.
nouvelle_maison
rm -rf "$partage" && mkdir "$partage" && chown "$intrus:$intrus" "$partage"
en "$intrus" sh -c "mkdir '$partage/jeu-du-tagrol' && chmod 777 '$partage/jeu-du-tagrol'"
# setpriv itself in the background, not a function's subshell: $! is the loop's own process; perl
# (essential in Debian) swaps without a process a step. Its $ are perl's own.
# shellcheck disable=SC2016
setpriv --reuid="$intrus" --regid="$intrus" --clear-groups -- perl -e '
    my ($partage, $maison) = @ARGV;
    chdir $partage or die;
    while (1) { rename "jeu-du-tagrol", "cache"; symlink $maison, "jeu-du-tagrol"; unlink "jeu-du-tagrol";
                rename "cache", "jeu-du-tagrol"; }' "$partage" "$maison" &
echangeur=$!
detournes=0
ajoutees=0
for _ in $(seq "$demarrages"); do
    # A new home each time: a start that finds its work done writes nothing, and would not count.
    nouvelle_maison
    avant=$(empreinte) && nombre=$(entrees)
    demarrer "$partage"
    [[ $(empreinte) != "$avant" ]] && detournes=$((detournes + 1))
    ajoutees=$((ajoutees + $(entrees) - nombre))
done
kill "$echangeur"
wait "$echangeur" 2>/dev/null || true
echo "| parent échangé sans cesse contre un lien vers ~ | $detournes sur $demarrages | $ajoutees |"
