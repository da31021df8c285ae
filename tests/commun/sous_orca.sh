#!/usr/bin/env bash
# What the screen reader tests share, sourced by each: a display of their own (Xvfb), a session
# bus with the accessibility bus, Orca speaking into a speech-dispatcher module that writes each
# utterance to a file, the program's window found and given the focus, and a wait for what Orca
# says. A test runs twice: outside, it checks the tools and lays out a scratch directory; then
# inside a session bus of its own, started by orca_entrer.

# Waits up to 30 s for a file to hold something.
attendre_fichier() {
    local essai
    for ((essai = 0; essai < 300; essai++)); do
        [[ -s $1 ]] && return 0
        sleep 0.1
    done
    return 1
}

# Outside. Exits 77 (skipped) with the reason where Orca, speech-dispatcher, Xvfb, D-Bus,
# xdotool, pgrep or flock is missing.
orca_verifier_les_outils() {
    local manque=() commande
    for commande in orca speech-dispatcher Xvfb dbus-run-session xdotool pgrep flock; do
        command -v "$commande" >/dev/null || manque+=("$commande")
    done
    [[ -x /usr/lib/speech-dispatcher-modules/sd_generic ]] || manque+=("sd_generic de speech-dispatcher")
    [[ -f /usr/share/dbus-1/services/org.a11y.Bus.service ]] || manque+=(at-spi2-core)
    if ((${#manque[@]} > 0)); then
        echo "Test du lecteur d'écran non lancé : il manque ${manque[*]} (tools/dependances.sh essais les installe)."
        exit 77
    fi
}

# Outside: one screen reader test at a time on the machine, whatever its worktree. Orca runs
# once per user, machine-wide: a second one stops the first, or refuses to start. The tests take
# turns on Orca's own program file, opened for reading, for up to 4 minutes; an Orca still running
# then is not a test's, and is left alone: exits 77 with the reason.
verrou=
orca_prendre_son_tour() {
    exec {verrou}<"$(command -v orca)"
    if ! flock -w 240 "$verrou"; then
        echo "Un autre test du lecteur d'écran tient Orca depuis 4 minutes." >&2
        exit 1
    fi
    if pgrep -u "$(id -u)" -x orca >/dev/null; then
        echo "Test du lecteur d'écran non lancé : Orca tourne déjà pour cet utilisateur, et un second l'arrêterait."
        exit 77
    fi
}

# Outside: the scratch directory, in $dossier, where everything Orca, speech-dispatcher, dconf
# and the program keep goes, and Orca's speech configured into $dossier/paroles.txt.
dossier=
xvfb=
orca_preparer() {
    dossier=$(mktemp -d)
    trap orca_finir_dehors EXIT
    export HOME=$dossier/maison XDG_CONFIG_HOME=$dossier/config XDG_DATA_HOME=$dossier/donnees
    export XDG_CACHE_HOME=$dossier/cache XDG_STATE_HOME=$dossier/etat XDG_RUNTIME_DIR=$dossier/execution
    mkdir -p "$HOME" "$XDG_CONFIG_HOME/speech-dispatcher/modules" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" \
        "$XDG_STATE_HOME" "$XDG_RUNTIME_DIR" "$dossier/journaux"
    chmod 700 "$XDG_RUNTIME_DIR"
    local journal=$dossier/paroles.txt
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
}

orca_finir_dehors() {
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

# Outside: a display of its own, whichever number is free, and the test's script run again
# inside a session bus, with --dans-la-session, the scratch directory and what else it is given
# as its arguments. Usage: orca_entrer SCRIPT [ARGUMENT...]
orca_entrer() {
    local script=$1
    shift
    # The turn is this shell's: none of what it starts holds it past the test.
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$dossier/affichage" >"$dossier/journaux/xvfb.log" \
        2>&1 {verrou}<&- &
    xvfb=$!
    attendre_fichier "$dossier/affichage" || {
        echo "Xvfb n'a pas démarré : $(cat "$dossier/journaux/xvfb.log")" >&2
        exit 1
    }
    DISPLAY=:$(cat "$dossier/affichage")
    export DISPLAY
    dbus-run-session -- bash "$script" --dans-la-session "$dossier" "$@" {verrou}<&-
}

# Inside: Orca, speaking once it has greeted.
journal=
orca=
programme_lance=
orca_demarrer() {
    dossier=$1
    journal=$dossier/paroles.txt
    export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb
    unset QT_LINUX_ACCESSIBILITY_ALWAYS_ON
    trap orca_finir_dedans EXIT
    # Braille is not what is checked, and with no display to reach Orca would try at each word.
    orca --disable braille,braille-monitor >"$dossier/journaux/orca.log" 2>&1 &
    orca=$!
    attendre_fichier "$journal" || {
        echo "Orca n'a rien dit : $(tail -5 "$dossier/journaux/orca.log")" >&2
        exit 1
    }
}

orca_finir_dedans() {
    local pid fichier essai
    for pid in "$programme_lance" "$orca"; do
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

# Inside: the program started, its window awaited for a bounded time and given the focus, its
# X id in $fenetre. Usage: orca_lancer "du jeu" TITRE_EN_EXPRESSION COMMANDE...
fenetre=
orca_lancer() {
    local quoi=$1 titre=$2
    shift 2
    # Under the sanitizers, X's keyboard library hands strndup a length and no terminating zero,
    # as strndup allows: the strict check of string arguments would stop the program before its
    # window.
    if [[ -n ${ASAN_OPTIONS:-} ]]; then
        export ASAN_OPTIONS=$ASAN_OPTIONS:strict_string_checks=0
    fi
    "$@" >"$dossier/journaux/programme.log" 2>&1 &
    programme_lance=$!
    if ! fenetre=$(timeout 60 xdotool search --sync --onlyvisible --name "$titre" | head -n 1) ||
        [[ -z $fenetre ]]; then
        echo "La fenêtre $quoi ne s'est pas montrée. Le programme a écrit :" >&2
        cat "$dossier/journaux/programme.log" >&2
        exit 1
    fi
    orca_redonner_le_focus
}

# No window manager here: the focus is given as one would give it, as after a message closes.
orca_redonner_le_focus() {
    xdotool windowfocus --sync "$fenetre"
}

# Waits up to 30 s for the window whose title matches a regular expression to be gone: the
# program hands the focus given back to a dialog still up.
orca_attendre_la_fermeture() {
    local essai
    for ((essai = 0; essai < 300; essai++)); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
        sleep 0.1
    done
    echo "La fenêtre « $1 » ne s'est pas fermée." >&2
    exit 1
}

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

touche() { xdotool key "$1"; }

orca_transcription() {
    echo "Orca a dit, dans l'ordre :"
    cat "$journal"
}
