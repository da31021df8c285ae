#!/usr/bin/env bash
# Accounts of one computer sharing series through a common folder, without adding accounts to it:
# numeric ids through setpriv, names through nss_wrapper, a data directory of the test's own. Root
# makes the folder for the teachers' group; a teacher shares a series; a pupil's start links it and
# plays it; a second pupil removes it and it stays removed; a second teacher changes a word and
# the pupil gets it; the teacher removes it and it leaves both. No pupil can write, replace or
# remove a common series; a link, a FIFO and a broken series planted there are passed over and
# told to the teachers alone; a folder every account may write is refused.
# Usage: tests/outil/comptes_communs.sh TOOL GAME_DIRECTORY NSS_WRAPPER_LIBRARY [DRIVER]
# GAME_DIRECTORY holds the game and the shipped series; with DRIVER (tests/paquet/pilote.cpp) the
# real game plays a round, else a stand-in takes its place and the pupil reads the series.
# Exits 77, skipped, when not root or without nss_wrapper.
set -euo pipefail
outil=$(realpath "$1")
jeu=$(realpath "$2")
nss=${3:-}
pilote=${4:-}
if [[ $EUID -ne 0 ]]; then
    echo "comptes communs : sauté, il faut root pour jouer d'autres comptes (setpriv)"
    exit 77
fi
if [[ -z $nss || ! -r $nss ]]; then
    echo "comptes communs : sauté, libnss-wrapper manque (tools/dependances.sh essais l'installe)"
    exit 77
fi

# Every directory from / to this one is root's and writable by no group nor other account.
a_root_seul() {
    local chemin
    chemin=$(realpath "$1")
    while :; do
        local proprietaire mode
        read -r proprietaire mode < <(stat -c '%u %a' "$chemin")
        ((proprietaire == 0 && (8#$mode & 8#022) == 0)) || return 1
        [[ $chemin != / ]] || return 0
        chemin=$(dirname "$chemin")
    done
}
# The common folder's rule refuses /tmp: the build tree where root alone can change it, else /var/lib.
if a_root_seul "$PWD"; then
    travail=$(mktemp -d "$PWD/comptes_communs_XXXXXX")
else
    travail=$(mktemp -d /var/lib/tagrol-comptes-XXXXXX)
fi
trap 'rm -rf "$travail"' EXIT
chmod 755 "$travail"

echouer() {
    echo "comptes communs : $*" >&2
    exit 1
}
attendu() { [[ $2 == "$3" ]] || echouer "$1 : « $2 », attendu « $3 »"; }

# The accounts: two teachers in profs, two pupils in eleves; nothing of it reaches /etc.
declare -A uid=([root]=0 [anne]=5001 [bruno]=5002 [leo]=5003 [lea]=5004)
declare -A groupes=([anne]=4242 [bruno]=4242 [leo]=4343 [lea]=4343)
mkdir "$travail/nss"
{
    echo "root:x:0:0:root:/root:/bin/sh"
    for nom in anne bruno leo lea; do
        echo "$nom:x:${uid[$nom]}:${uid[$nom]}:$nom:$travail/maisons/$nom:/bin/sh"
    done
} >"$travail/nss/passwd"
{
    echo "root:x:0:"
    echo "profs:x:4242:anne,bruno"
    echo "eleves:x:4343:leo,lea"
    for nom in anne bruno leo lea; do
        echo "$nom:x:${uid[$nom]}:"
    done
} >"$travail/nss/group"
# Without RTLD_DEEPBIND, which a sanitizer build's runtime refuses.
noms=(LD_PRELOAD="$nss" NSS_WRAPPER_PASSWD="$travail/nss/passwd" NSS_WRAPPER_GROUP="$travail/nss/group"
    NSS_WRAPPER_DISABLE_DEEPBIND=1 ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0")
# A sanitizer build's settings reach the accounts' programs too.
for variable in LSAN_OPTIONS UBSAN_OPTIONS; do
    [[ -z ${!variable:-} ]] || noms+=("$variable=${!variable}")
done

# An installed tree: the tool in games/, the game and the shipped series in lib/games/jeu-du-tagrol.
racine=$travail/racine
prive=$racine/lib/games/jeu-du-tagrol
mkdir -p "$racine/games" "$prive"
cp "$outil" "$racine/games/tagrol-liste"
cp -r "$jeu"/. "$prive"/
if [[ -z $pilote ]]; then
    printf '#!/bin/sh\nexit 0\n' >"$prive/jeu_du_tagrol"
else
    cp "$pilote" "$travail/pilote.so"
fi
chmod -R a+rX "$racine"
# Stand-ins for the desktop's notify-send, which write down what they are given.
doublures=$travail/doublures
mkdir "$doublures"
# shellcheck disable=SC2016 # the stand-in's shell expands it
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"$HOME/notifications"\n' >"$doublures/notify-send"
chmod 755 "$doublures/notify-send"

donnees=$travail/donnees
commun=$donnees/jeu-du-tagrol/series
for nom in anne bruno leo lea; do
    install -d -m 700 -o "${uid[$nom]}" -g "${uid[$nom]}" "$travail/maisons/$nom" "$travail/execution/$nom"
done
install -d -m 755 "$travail/mots"
series_de() { echo "$travail/maisons/$1/.local/share/jeu-du-tagrol/series"; }

# As that account, with its groups, in a session whose data directories are the test's.
comme() {
    local nom=$1
    shift
    local identite=(--reuid=0 --regid=0 --clear-groups)
    if [[ $nom != root ]]; then
        identite=(--reuid="${uid[$nom]}" --regid="${uid[$nom]}" --groups="${groupes[$nom]}")
    fi
    (cd "$travail" && setpriv "${identite[@]}" -- env -i HOME="$travail/maisons/$nom" LANG=C.UTF-8 \
        PATH="$racine/games:$doublures:/usr/bin:/bin" XDG_DATA_DIRS="$donnees" \
        XDG_RUNTIME_DIR="$travail/execution/$nom" "${noms[@]}" "$@")
}
# What the driver printed: "key: value" lines.
sortie=
valeur() { sed -n "s/^$1: //p" <<<"$sortie"; }
# A start of the game as that account, from the menu; with the driver, one round in the series
# given, whose word must be among those given (one a line).
demarrer() {
    local nom=$1 serie=${2:-general} mots=${3:-}
    local preload=${noms[0]#LD_PRELOAD=}
    [[ -z $pilote ]] || preload="$travail/pilote.so $preload"
    # The driver goes into the tool and the game alone: a sanitizer build's, it stops any other program.
    sortie=$(comme "$nom" timeout 120 env QT_QPA_PLATFORM=offscreen TAGROL_PILOTE_SERIE="$serie" \
        LD_PRELOAD="$preload" tagrol-liste preparer 2>"$travail/erreurs_$nom") ||
        echouer "le démarrage de $nom s'est mal terminé : $(cat "$travail/erreurs_$nom")"
    [[ -n $pilote && -n $mots ]] || return 0
    valeur "serie proposee" | grep -Fxq -- "$serie" || echouer "Changer de série ne propose pas $serie à $nom"
    local mot
    mot=$(valeur message | sed -n "s/^Vous avez donné votre langue au chat: C'est perdu : la réponse était //p")
    grep -Fxq -- "$mot" <<<"$mots" || echouer "$nom a joué « $mot » dans $serie, pas un mot de : $mots"
}
lien() { readlink "$(series_de "$1")/$2" || true; }
# The names the account's chooser offers, the shipped ones aside.
siennes() {
    find "$(series_de "$1")" -mindepth 1 -maxdepth 1 ! -name '.*' -printf '%f\n' |
        grep -Fxv -f <(find "$prive" -maxdepth 1 -type f ! -name jeu_du_tagrol -printf '%f\n') | LC_ALL=C sort | xargs
}
dit_du_commun() { grep -c 'dossier commun' "$travail/erreurs_$1" || true; }

echo "comptes communs : root crée le dossier pour le groupe profs"
cree=$(comme root tagrol-liste commun creer --groupe profs "$donnees")
grep -Fq "Peuvent y partager des séries : root et les membres du groupe « profs » : anne, bruno" <<<"$cree" ||
    echouer "commun creer ne dit pas qui peut partager : $cree"
attendu "dossier commun" "$(stat -c '%u:%g %a' "$commun")" "0:4242 2775"
attendu "ses parents" "$(stat -c '%u:%g %a' "$donnees/jeu-du-tagrol")" "0:0 755"
attendu "son verrou" "$(stat -c '%u:%g %a' "$commun/.tagrol-verrou")" "0:4242 660"
attendu "commun pour anne" "$(comme anne tagrol-liste commun | sed -n 3p)" \
    "  modifiable par root et le groupe « profs » (membres : anne, bruno) ; vous pouvez y écrire"
attendu "commun pour leo" "$(comme leo tagrol-liste commun | sed -n 3p)" \
    "  modifiable par root et le groupe « profs » (membres : anne, bruno) ; vous ne pouvez pas y écrire"

echo "comptes communs : anne partage une série, leo la joue"
printf 'Chat\nchien\nlapin\n' >"$travail/mots/semaine.txt"
printf 'hibou\n' >"$travail/mots/semaine2.txt"
printf 'rouge\nvert\n' >"$travail/mots/couleurs.txt"
chmod 644 "$travail/mots"/*
attendu "anne partage" "$(comme anne tagrol-liste fabriquer "$travail/mots/semaine.txt" "$commun/semaine")" \
    "« $commun/semaine » écrite : 3 mots"
attendu "la série partagée" "$(stat -c '%u:%g %a' "$commun/semaine")" "5001:4242 664"
demarrer leo semaine $'CHAT\nCHIEN\nLAPIN'
attendu "lien de leo" "$(lien leo semaine)" "$commun/semaine"
attendu "séries de leo" "$(siennes leo)" "semaine"
attendu "messages à leo sur le dossier commun" "$(dit_du_commun leo)" 0
if [[ -z $pilote ]]; then
    attendu "semaine lue par leo" "$(comme leo tagrol-liste lire "$(series_de leo)/semaine" | xargs)" "CHAT CHIEN LAPIN"
fi

echo "comptes communs : lea la retire, elle ne revient que par remettre"
demarrer lea
attendu "séries de lea" "$(siennes lea)" "semaine"
comme lea rm "$(series_de lea)/semaine"
demarrer lea
attendu "séries de lea après l'avoir retirée" "$(siennes lea)" ""
attendu "remettre" "$(comme lea tagrol-liste remettre semaine)" \
    "« semaine » est de retour dans le dossier des séries (série commune de « $commun »)"
attendu "séries de lea remises" "$(siennes lea)" "semaine"
comme lea rm "$(series_de lea)/semaine"
demarrer lea
attendu "séries de lea retirée encore" "$(siennes lea)" ""

echo "comptes communs : bruno change un mot, leo l'a sans rien faire"
attendu "bruno remplace" \
    "$(comme bruno tagrol-liste fabriquer --remplacer "$travail/mots/semaine2.txt" "$commun/semaine")" \
    "« $commun/semaine » écrite : 1 mot"
attendu "semaine lue par leo" "$(comme leo tagrol-liste lire "$(series_de leo)/semaine")" "HIBOU"
demarrer leo semaine HIBOU
attendu "lien de leo" "$(lien leo semaine)" "$commun/semaine"
attendu "la série remplacée" "$(stat -c '%u:%g %a' "$commun/semaine")" "5002:4242 664"

echo "comptes communs : un élève ne peut ni écrire, ni remplacer, ni retirer une série commune"
avant=$(sha256sum "$commun/semaine")
statut=0
comme leo tagrol-liste fabriquer --remplacer "$travail/mots/couleurs.txt" "$commun/semaine" 2>"$travail/refus" ||
    statut=$?
attendu "fabriquer par leo" "$statut" 1
attendu "ce que leo lit" "$(cat "$travail/refus")" \
    "tagrol-liste : impossible d'écrire « $commun/semaine » : « $commun » est un dossier commun où vous ne pouvez pas écrire ; root et le groupe « profs » le peuvent"
for essai in "rm -f $commun/semaine" "mv $commun/semaine $commun/ailleurs" "ln -sfn /etc/passwd $commun/semaine" \
    "cp $travail/mots/couleurs.txt $commun/semaine" "cp $travail/mots/couleurs.txt $commun/nouvelle" \
    "sh -c 'echo X >>$commun/semaine'" "flock -n $commun/.tagrol-verrou true"; do
    if comme leo sh -c "$essai" 2>/dev/null; then
        echouer "leo a pu : $essai"
    fi
done
attendu "la série après les essais de leo" "$(sha256sum "$commun/semaine")" "$avant"
attendu "le dossier après les essais de leo" "$(find "$commun" -mindepth 1 -printf '%f\n' | LC_ALL=C sort | xargs)" \
    ".tagrol-verrou semaine"

echo "comptes communs : ce qui est planté dans le dossier est écarté, et dit aux seuls enseignants"
comme anne tagrol-liste fabriquer "$travail/mots/couleurs.txt" "$commun/couleurs" >/dev/null
comme anne ln -s /etc/passwd "$commun/lien"
comme anne mkfifo "$commun/tube"
comme anne sh -c "printf 'pas une série' >$commun/cassee"
demarrer leo couleurs $'ROUGE\nVERT'
attendu "séries de leo" "$(siennes leo)" "couleurs semaine"
attendu "messages à leo sur le dossier commun" "$(dit_du_commun leo)" 0
demarrer anne
attendu "séries d'anne" "$(siennes anne)" "couleurs semaine"
attendu "ce qu'anne lit" "$(grep 'dossier commun' "$travail/erreurs_anne")" \
    "jeu-du-tagrol : dans le dossier commun « $commun », « cassee » est écarté : ce sont des mots écrits en texte, que le jeu ne lit pas : tagrol-liste fabriquer en fait une série
jeu-du-tagrol : dans le dossier commun « $commun », « lien » est écarté : c'est un lien symbolique, qui n'est pas suivi
jeu-du-tagrol : dans le dossier commun « $commun », « tube » est écarté : ce n'est pas un fichier ordinaire"
notifications=$travail/maisons/anne/notifications
for _ in $(seq 50); do
    [[ -s $notifications ]] && break
    sleep 0.1
done
grep -Fqx "Jeu du tagrol : le dossier commun des séries" "$notifications" || echouer "anne n'est pas notifiée"
demarrer anne
sleep 1
attendu "notifications d'anne" "$(grep -c "^Jeu du tagrol" "$notifications")" 1
comme anne rm "$commun/lien" "$commun/tube" "$commun/cassee"

echo "comptes communs : anne retire la série, elle quitte les deux élèves"
comme anne rm "$commun/semaine"
demarrer leo
demarrer lea
attendu "séries de leo" "$(siennes leo)" "couleurs"
attendu "séries de lea" "$(siennes lea)" "couleurs"

echo "comptes communs : un dossier que tous peuvent changer est refusé"
chmod 1777 "$commun"
demarrer leo
attendu "séries de leo, dossier ouvert à tous" "$(siennes leo)" ""
attendu "commun pour leo" "$(comme leo tagrol-liste commun | sed -n 2p)" \
    "$commun : refusé, le jeu ne le lit pas : « $commun » est modifiable par tous les comptes"
chmod 2775 "$commun"
chgrp 4242 "$donnees/jeu-du-tagrol"
chmod 775 "$donnees/jeu-du-tagrol"
demarrer leo
attendu "séries de leo, parent modifiable par profs" "$(siennes leo)" ""
chmod 755 "$donnees/jeu-du-tagrol"
demarrer leo
attendu "séries de leo, dossier de nouveau sûr" "$(siennes leo)" "couleurs"
[[ ! -e $travail/maisons/leo/notifications ]] || echouer "leo a été notifié : $(cat "$travail/maisons/leo/notifications")"
echo "comptes communs : en ordre"
