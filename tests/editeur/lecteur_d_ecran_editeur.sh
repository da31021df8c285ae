#!/usr/bin/env bash
# A series typed as a blind teacher types it with Orca: the editor under Xvfb with its own session
# bus and accessibility bus, Orca speaking into a speech-dispatcher module that writes each
# utterance to a file, the keys typed with xdotool, and what Orca said checked in order: a problem
# said once as it comes and once as it goes, the problem list's item, the line the arrows reach,
# the save's status line with the keyboard still in the words, the name dialog's refusal.
# Exits 77 (skipped) where Orca, speech-dispatcher, Xvfb, D-Bus or xdotool is missing.
# Usage: tests/editeur/lecteur_d_ecran_editeur.sh PROGRAMME_DE_L_EDITEUR
set -euo pipefail

# shellcheck source=tests/commun/sous_orca.sh
source "$(dirname "$0")/../commun/sous_orca.sh"

if [[ ${1:-} != --dans-la-session ]]; then
    programme=$(realpath "$1")
    orca_verifier_les_outils
    orca_prendre_son_tour
    orca_preparer
    orca_entrer "$0" "$programme"
    exit 0
fi

# Inside the session bus: Orca, then the editor on an empty series folder in the scratch home.
orca_demarrer "$2"
series=$XDG_DATA_HOME/jeu-du-tagrol/series
orca_lancer "de l'éditeur" '^Séries du Jeu du tagrol' "$3"
attendre "Séries du dossier"

# Letters typed one by one, as fingers do.
taper() { xdotool type --delay 100 "$1"; }
# How many times Orca has said phrase so far.
compter() { paroles | grep -o -F -- "$1" | wc -l; }
# What Orca has said since the journal had n lines.
dit_depuis() { tail -n +"$(($1 + 1))" "$journal"; }

touche ctrl+n
attendre "Nouvelle série"
attendre "Donnez un nom à la série."
taper zoo
touche Return
orca_attendre_la_fermeture '^Nouvelle série$'
orca_redonner_le_focus
attendre "Mots, un par ligne"

taper lion
touche Return
taper cm2
probleme="Ligne 2, problème : les chiffres ne se jouent pas ; écrivez-les en lettres"
attendre "$probleme"

# The problem list reads its item as it takes the focus, and Shift+Tab is back in the words.
touche Tab
attendre "Problèmes du texte"
attendre "Ligne 2 : « cm2 » : les chiffres ne se jouent pas ; écrivez-les en lettres"
touche shift+Tab
attendre "Mots, un par ligne"
attendre "$probleme"

# More of the same is the same problem: it is not said again. Once gone, it is said gone, once.
une_fois() {
    if (($(compter "$1") != $2)); then
        echo "Orca a dit « $1 » $(compter "$1") fois au lieu de $2 :" >&2
        cat "$journal" >&2
        exit 1
    fi
}
dits=$(compter "$probleme")
touche End
taper 2
sleep 1
une_fois "$probleme" "$dits"
touche BackSpace
touche BackSpace
attendre "Ligne 2 : problème réglé, dans le jeu : CM"
attendre "Plus aucun problème : la série peut être enregistrée"
sleep 1
une_fois "problème réglé" 1

# The arrows: the line the caret reaches is read, and what it becomes in the game.
touche Up
attendre "Ligne 1, dans le jeu : LION"
touche Down
attendre "Ligne 2, dans le jeu : CM"

# Ctrl+S: the status line is said, and the screen reader stays in the words with the keyboard.
lignes=$(wc -l <"$journal")
touche ctrl+s
attendre "« zoo » enregistrée : 2 mots jouables."
# The folder's watcher makes the list again just after.
sleep 1.5
if dit_depuis "$lignes" | grep -q -F "Séries du dossier"; then
    echo "Après Ctrl+S, Orca a dit la liste des séries, où le clavier n'est pas :" >&2
    dit_depuis "$lignes" >&2
    exit 1
fi
# Suppr erases a letter of the words, where Orca says the keyboard is.
touche Home
touche Delete
touche ctrl+s
attendre "« zoo » enregistrée : 2 mots jouables."
if [[ $(cat "$series/zoo.txt") != $'lion\nm' ]]; then
    echo "Suppr après Ctrl+S n'a pas effacé la lettre dite ; le texte est : $(cat "$series/zoo.txt")" >&2
    exit 1
fi

# The name dialog says its refusal as the name is typed.
touche ctrl+n
attendre "Donnez un nom à la série."
taper zoo
attendre "Le dossier a déjà une série ou un texte « zoo »."
touche Escape

orca_transcription
