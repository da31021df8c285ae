#!/usr/bin/env bash
# A round as a blind player plays it with Orca: the game under Xvfb with its own session bus and
# accessibility bus, Orca speaking into a speech-dispatcher module that writes each utterance to a
# file, the round played from the keyboard with xdotool, and what Orca said checked in order.
# Exits 77 (skipped) where Orca, speech-dispatcher, Xvfb, D-Bus or xdotool is missing.
# Usage: tests/fenetre/lecteur_d_ecran.sh PROGRAMME_DU_JEU
set -euo pipefail

# shellcheck source=tests/commun/sous_orca.sh
source "$(dirname "$0")/../commun/sous_orca.sh"

if [[ ${1:-} != --dans-la-session ]]; then
    programme=$(realpath "$1")
    orca_verifier_les_outils
    orca_prendre_son_tour
    orca_preparer
    # The game's own list beside its copy: one word, with an apostrophe and a space.
    mkdir -p "$dossier/jeu"
    cp "$programme" "$dossier/jeu/jeu_du_tagrol"
    printf '%-20s%-20s' 1 "L'AIR PUR" >"$dossier/jeu/general"
    orca_entrer "$0"
    exit 0
fi

# Inside the session bus: Orca, then the game, then the round.
orca_demarrer "$2"
cd "$dossier/jeu"
orca_lancer "du jeu" '^jeu_du_tagrol$' ./jeu_du_tagrol
attendre "Terminer"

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
orca_redonner_le_focus
attendre "score : 1 manche gagnée sur 1"

orca_transcription
