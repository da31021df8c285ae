#!/usr/bin/env bash
# A round as a blind player plays it with Orca: the game under Xvfb with its own session bus and
# accessibility bus, Orca speaking into a speech-dispatcher module that writes each utterance to a
# file, the round played from the keyboard with xdotool, and what Orca said checked in order.
# Exits 77 (skipped) where Orca, speech-dispatcher, Xvfb, D-Bus or xdotool is missing.
# Usage: tests/fenetre/lecteur_d_ecran.sh PROGRAMME_DU_JEU
set -euo pipefail

# Waits up to 30 s for a file to hold something.
attendre_fichier() {
    local essai
    for ((essai = 0; essai < 300; essai++)); do
        [[ -s $1 ]] && return 0
        sleep 0.1
    done
    return 1
}

# Outside: checks what the test needs, lays out the scratch directory, starts the display, and
# runs the round inside a session bus of its own.
lancer() {
    local programme manque commande
    programme=$(realpath "$1")
    manque=()
    for commande in orca speech-dispatcher Xvfb dbus-run-session xdotool; do
        command -v "$commande" >/dev/null || manque+=("$commande")
    done
    [[ -x /usr/lib/speech-dispatcher-modules/sd_generic ]] || manque+=("sd_generic de speech-dispatcher")
    [[ -f /usr/share/dbus-1/services/org.a11y.Bus.service ]] || manque+=(at-spi2-core)
    if ((${#manque[@]} > 0)); then
        echo "Test du lecteur d'écran non lancé : il manque ${manque[*]} (tools/dependances.sh essais les installe)."
        exit 77
    fi

    dossier=$(mktemp -d)
    trap finir_dehors EXIT
    # Everything Orca, speech-dispatcher and dconf keep goes into the scratch directory.
    export HOME=$dossier/maison XDG_CONFIG_HOME=$dossier/config XDG_DATA_HOME=$dossier/donnees
    export XDG_CACHE_HOME=$dossier/cache XDG_RUNTIME_DIR=$dossier/execution
    mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" \
        "$XDG_RUNTIME_DIR" "$dossier/journaux" "$dossier/jeu"
    chmod 700 "$XDG_RUNTIME_DIR"
    journal=$dossier/paroles.txt
    : >"$journal"

    # Orca's speech goes to the one module there is, which writes it down instead of saying it.
    # Without punctuation symbols, the text is the very one Orca was given.
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/speechd.conf" <<FIN
LogLevel 3
LogDir "$dossier/journaux"
AudioOutputMethod "libao"
AddModule "journal" "sd_generic" "journal.conf"
DefaultModule journal
DefaultLanguage "fr"
FIN
    cat >"$XDG_CONFIG_HOME/speech-dispatcher/modules/journal.conf" <<FIN
GenericExecuteSynth "printf '%s\\\\n' \\'\$DATA\\' >> $journal"
AddVoice "fr" "male1" "journal"
AddVoice "en" "male1" "journal"
GenericLanguage "fr" "fr" "utf-8"
GenericLanguage "en" "en" "utf-8"
FIN

    # The game's own list beside its copy: one word, with an apostrophe and a space.
    cp "$programme" "$dossier/jeu/jeu_du_tagrol"
    printf '%-20s%-20s' 1 "L'AIR PUR" >"$dossier/jeu/general"

    # A display of its own, whichever number is free, written out once it is ready.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dossier/affichage" >"$dossier/journaux/xvfb.log" 2>&1 &
    xvfb=$!
    attendre_fichier "$dossier/affichage" || { echo "Xvfb n'a pas démarré : $(cat "$dossier/journaux/xvfb.log")" >&2; exit 1; }
    DISPLAY=:$(cat "$dossier/affichage")
    export DISPLAY
    dbus-run-session -- bash "$0" --dans-la-session "$dossier"
}

dossier=
xvfb=
finir_dehors() {
    if [[ -n $xvfb ]]; then
        kill "$xvfb" 2>/dev/null || true
        wait "$xvfb" 2>/dev/null || true
    fi
    # The bus's own services may still be leaving their files as the bus ends.
    local essai
    for ((essai = 0; essai < 50; essai++)); do
        rm -rf "$dossier" 2>/dev/null && return 0
        sleep 0.1
    done
    rm -rf "$dossier"
}

orca=
jeu=
finir_dedans() {
    local pid fichier essai
    for pid in "$jeu" "$orca"; do
        if [[ -n $pid ]]; then
            kill "$pid" 2>/dev/null || true
            wait "$pid" 2>/dev/null || true
        fi
    done
    # Orca started the speech server, which is not this shell's child: it is waited for by its pid.
    for fichier in "$XDG_RUNTIME_DIR"/speech-dispatcher/pid/*.pid; do
        if [[ -f $fichier ]]; then
            pid=$(cat "$fichier")
            kill "$pid" 2>/dev/null || true
            for ((essai = 0; essai < 50; essai++)); do
                kill -0 "$pid" 2>/dev/null || break
                sleep 0.1
            done
        fi
    done
}

if [[ ${1:-} != --dans-la-session ]]; then
    lancer "$1"
    exit 0
fi

# Inside the session bus: Orca, then the game, then the round.
dossier=$2
journal=$dossier/paroles.txt
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
trap finir_dedans EXIT

# What Orca has said, one line, and the part of it already matched.
entendu=""
paroles() { tr '\n' ' ' <"$journal"; }
# Waits for Orca to say phrase after what was matched so far; fails with all it said otherwise.
attendre() {
    local phrase=$1 tout reste essai
    for ((essai = 0; essai < 300; essai++)); do
        tout=$(paroles)
        reste=${tout:${#entendu}}
        if [[ $reste == *"$phrase"* ]]; then
            entendu+=${reste%%"$phrase"*}$phrase
            return 0
        fi
        sleep 0.1
    done
    echo "Orca n'a pas dit « $phrase » après « ${entendu: -80} ». Tout ce qu'il a dit :" >&2
    cat "$journal" >&2
    exit 1
}

orca --replace >"$dossier/journaux/orca.log" 2>&1 &
orca=$!
# Orca greets once it speaks.
attendre_fichier "$journal" || { echo "Orca n'a rien dit : $(tail -5 "$dossier/journaux/orca.log")" >&2; exit 1; }

cd "$dossier/jeu"
# Under the sanitizers, X's keyboard library hands strndup a length and no terminating zero,
# as strndup allows: the strict check of string arguments would stop the game before its window.
if [[ -n ${ASAN_OPTIONS:-} ]]; then
    export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0
fi
./jeu_du_tagrol >"$dossier/journaux/jeu.log" 2>&1 &
jeu=$!
if ! fenetre=$(timeout 60 xdotool search --sync --onlyvisible --name '^jeu_du_tagrol$' | head -n 1) ||
    [[ -z $fenetre ]]; then
    echo "La fenêtre du jeu ne s'est pas montrée. Le jeu a écrit :" >&2
    cat "$dossier/journaux/jeu.log" >&2
    exit 1
fi
# No window manager here: the focus is given as one would give it.
xdotool windowfocus --sync "$fenetre"
attendre "Terminer"
touche() { xdotool key "$1"; }

# Tab to "Mot de l'ordinateur", and the space bar.
touche Tab
attendre "Changer de série"
touche Tab
attendre "Proposer un mot"
touche Tab
attendre "Mot de l'ordinateur"
touche space
attendre "mot de 9 lettres"

# Tab reaches the word, read whole.
touche Tab
attendre "9 lettres : cachée, cachée, cachée, cachée, cachée, cachée, cachée, cachée, cachée"

touche r
attendre "R : 2 fois"
touche z
attendre "Z : absent, 1 erreur sur 8"
touche apostrophe
attendre "apostrophe : 1 fois"
touche underscore
attendre "espace : 1 fois"
for lettre in a i l p; do
    touche "$lettre"
    attendre "${lettre^^} : 1 fois"
done
touche u
attendre "U : 1 fois"
attendre "C'est gagné !!"
attendre "L'AIR PUR"
touche Return
# A window manager gives the window back its focus once the message closes.
sleep 0.5
xdotool windowfocus --sync "$fenetre"
attendre "score : 1 manche gagnée sur 1"

echo "Orca a dit, dans l'ordre :"
cat "$journal"
