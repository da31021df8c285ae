#!/usr/bin/env bash
# The unpacked package as a normal user meets it, with a throw-away home: the launcher and its
# series folder, the list tool writing there, a read-only home, text files made into series and
# the folder opened from the menu; rounds played by the driver.
# Usage: tests/paquet/verifier_joueur.sh PACKAGE.deb DRIVER.so
# Run as root, the player is the unprivileged user 65534; otherwise, the caller.
set -euo pipefail
paquet=$(realpath "$1")
travail=$(mktemp -d)
trap 'chmod -R u+w "$travail"; rm -rf "$travail"' EXIT
chmod 755 "$travail"
racine=$travail/racine
dpkg-deb -x "$paquet" "$racine"
prive=$racine/usr/lib/games/jeu-du-tagrol
# The driver must be readable by the player.
pilote=$travail/pilote.so
install -m 644 "$2" "$pilote"
# The shipped series: every file beside the program.
mapfile -t livrees < <(cd "$prive" && find . -maxdepth 1 -type f ! -name jeu_du_tagrol -printf '%f\n' | LC_ALL=C sort)
[[ ${#livrees[@]} -gt 0 ]] || { echo "aucune série livrée dans $prive" >&2; exit 1; }

if [[ $EUID -eq 0 ]]; then
    comme_joueur() { setpriv --reuid=65534 --regid=65534 --clear-groups -- "$@"; }
    au_joueur() { chown 65534:65534 "$@"; }
else
    comme_joueur() { "$@"; }
    au_joueur() { :; }
fi
# A directory of the player's, empty.
dossier_du_joueur() {
    mkdir -p "$1"
    au_joueur "$1"
}

ailleurs=$travail/ailleurs
dossier_du_joueur "$ailleurs"
dossier_du_joueur "$travail/execution"
chmod 700 "$travail/execution"
# Stand-ins for the desktop's notify-send and xdg-open, which write down their arguments.
doublures=$travail/doublures
traces=$travail/traces
mkdir "$doublures"
dossier_du_joueur "$traces"
for doublure in notify-send xdg-open; do
    printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s/%s"\n' "$traces" "$doublure" >"$doublures/$doublure"
    chmod 755 "$doublures/$doublure"
done
chemin=$racine/usr/games:$racine/usr/bin:$doublures:/usr/bin:/bin
erreurs=$travail/erreurs
# What the driver printed: "key: value" lines.
sortie=
valeur() { sed -n "s/^$1: //p" <<<"$sortie"; }
echouer() {
    echo "joueur : $*" >&2
    echo "$sortie" >&2
    exit 1
}
attendu() { [[ $2 == "$3" ]] || echouer "$1 : « $2 », attendu « $3 »"; }

# Starts jeu-du-tagrol as the menu does, found on the path, from another directory, with the
# driver in it. HOME first, then more of the environment (NAME=value ...).
lancer() {
    local maison=$1
    shift
    sortie=$(cd "$ailleurs" && comme_joueur env -i HOME="$maison" PATH="$chemin" LANG=C.UTF-8 \
        XDG_RUNTIME_DIR="$travail/execution" QT_QPA_PLATFORM=offscreen LD_PRELOAD="$pilote" "$@" \
        timeout 120 jeu-du-tagrol 2>"$erreurs") || echouer "le jeu s'est mal terminé : $(cat "$erreurs")"
}
# As the player, with that home.
outil() {
    local maison=$1
    shift
    (cd "$ailleurs" && comme_joueur env -i HOME="$maison" PATH="$chemin" LANG=C.UTF-8 tagrol-liste "$@")
}

# The round just played: its word must be one of these words, one a line.
verifier_manche() {
    local mots=$1
    local mot
    mot=$(valeur message | sed -n "s/^Vous avez donné votre langue au chat: C'est perdu : la réponse était //p")
    if [[ -z $mot ]] || ! grep -Fxq -- "$mot" <<<"$mots"; then
        echouer "le mot tiré ne vient pas de la série : « $mot »"
    fi
    attendu "cases de la manche" "$(valeur cases)" "${mot//?/*}"
}
mots_de() { fold -w 20 "$1" | tail -n +2 | sed 's/ *$//'; }
# The chooser's entries, sorted: its own order is the window's business.
proposees() { valeur "serie proposee" | LC_ALL=C sort; }
lignes() { printf '%s\n' "$@" | LC_ALL=C sort; }
# The tool's own lock and record aside.
noms() { find "$1" -mindepth 1 -maxdepth 1 ! -name .tagrol-verrou ! -name .tagrol-registre -printf '%f\n' | LC_ALL=C sort; }
# Every name, kind, link target, size and time under the directory.
etat_de() { (cd "$1" && find . -printf '%p %y %l %s %T@\n' | LC_ALL=C sort); }
# Nothing new but in the series folder (and the driver's run directory, Qt's).
rien_ecrit_hors_du_dossier() {
    local nouveaux
    nouveaux=$(find "$travail" -mindepth 1 -newer "$travail/repere" ! -path "$1" ! -path "$1/*" ! -path "$erreurs" \
        ! -path "$travail/execution*" ! -path "$traces*" ! -path "${1%/*}" ! -path "${1%/*/*}" ! -path "${1%/*/*/*}" \
        ! -path "${1%/*/*/*/*}")
    [[ -z $nouveaux ]] || echouer "écrit hors du dossier des séries : $nouveaux"
}
repere() { touch "$travail/repere" && sleep 0.01; }

maison=$travail/maison
dossier_du_joueur "$maison"
series=$maison/.local/share/jeu-du-tagrol/series
prive_resolu=$(realpath "$prive")

echo "joueur : premier démarrage"
repere
lancer "$maison"
[[ -d $series ]] || echouer "pas de dossier des séries $series"
attendu "contenu du dossier des séries" "$(noms "$series")" "$(lignes "${livrees[@]}")"
for serie in "${livrees[@]}"; do
    [[ -L $series/$serie ]] || echouer "$serie n'est pas un lien"
    attendu "cible du lien $serie" "$(readlink "$series/$serie")" "$prive_resolu/$serie"
done
attendu "séries proposées" "$(proposees)" "$(lignes "${livrees[@]}")"
verifier_manche "$(mots_de "$prive/general")"
attendu "fichiers laissés dans le dossier courant" "$(noms "$ailleurs")" ""
rien_ecrit_hors_du_dossier "$series"
attendu "messages du lanceur" "$(grep '^jeu-du-tagrol' "$erreurs" || true)" ""

echo "joueur : une série faite par tagrol-liste fabriquer, sans série donnée"
printf 'Hérisson\nLoutre\n' >"$travail/mots.txt"
fait=$(outil "$maison" fabriquer --sans-accents "$travail/mots.txt")
attendu "sortie de fabriquer" "$fait" "« $series/mots » écrite : 2 mots"
lancer "$maison" TAGROL_PILOTE_SERIE=mots
attendu "séries proposées" "$(proposees)" "$(lignes "${livrees[@]}" mots)"
attendu "étiquette de la série" "$(valeur "etiquette serie")" "Série: mots : 2    mots"
verifier_manche "$(printf 'HERISSON\nLOUTRE\n')"

echo "joueur : une plantes à soi cache la série livrée"
cp "$prive/plantes" "$travail/plantes_livree"
printf 'Edelweiss\n' >"$travail/plantes.txt"
outil "$maison" fabriquer --remplacer "$travail/plantes.txt" >/dev/null
cmp -s "$prive/plantes" "$travail/plantes_livree" || echouer "la série livrée plantes a été écrite"
cp "$series/plantes" "$travail/plantes_a_soi"
lancer "$maison" TAGROL_PILOTE_SERIE=plantes
[[ -f $series/plantes && ! -L $series/plantes ]] || echouer "la plantes du joueur n'est plus un fichier"
cmp -s "$series/plantes" "$travail/plantes_a_soi" || echouer "la plantes du joueur a changé"
verifier_manche EDELWEISS

echo "joueur : seuls les liens du lanceur dont la cible a disparu sont enlevés"
# An earlier install under another prefix, a series since dropped, and a link of the player's.
comme_joueur ln -sfn /ancien/prefixe/lib/games/jeu-du-tagrol/prenom "$series/prenom"
comme_joueur ln -s /ancien/prefixe/lib/games/jeu-du-tagrol/abandonnee "$series/abandonnee"
comme_joueur ln -s /nulle/part/a_soi "$series/a_soi"
lancer "$maison"
attendu "cible du lien prenom" "$(readlink "$series/prenom")" "$prive_resolu/prenom"
[[ ! -L $series/abandonnee ]] || echouer "le lien d'une série abandonnée est resté"
attendu "lien du joueur" "$(readlink "$series/a_soi")" /nulle/part/a_soi

echo "joueur : un second démarrage ne change rien"
avant=$(etat_de "$series")
repere
lancer "$maison"
attendu "dossier des séries après un second démarrage" "$(etat_de "$series")" "$avant"
rien_ecrit_hors_du_dossier "$series"

echo "joueur : XDG_DATA_HOME absolu"
donnees=$travail/donnees
dossier_du_joueur "$donnees"
lancer "$maison" XDG_DATA_HOME="$donnees"
attendu "séries sous XDG_DATA_HOME" "$(noms "$donnees/jeu-du-tagrol/series")" \
    "$(lignes "${livrees[@]}")"

echo "joueur : dossier personnel en lecture seule"
lecture_seule=$travail/lecture_seule
dossier_du_joueur "$lecture_seule"
chmod 555 "$lecture_seule"
repere
lancer "$lecture_seule"
verifier_manche "$(mots_de "$prive/general")"
attendu "séries proposées" "$(proposees)" "$(lignes "${livrees[@]}")"
attendu "message du lanceur" "$(grep '^jeu-du-tagrol' "$erreurs" || true)" \
    "jeu-du-tagrol : le dossier des séries « $lecture_seule/.local/share/jeu-du-tagrol/series » est inutilisable : on ne peut pas écrire dans « $lecture_seule » ; le jeu démarre dans « $prive_resolu »"
attendu "dossier personnel en lecture seule" "$(noms "$lecture_seule")" ""
rien_ecrit_hors_du_dossier "$series"

echo "joueur : un texte du dossier des séries devient une série au démarrage"
textes=$travail/textes
dossier_du_joueur "$textes"
series_textes=$textes/.local/share/jeu-du-tagrol/series
lancer "$textes"
# As the player writes them, with an editor.
ecrire_texte() { printf '%b' "$2" | comme_joueur tee "$series_textes/$1" >/dev/null; }
ecrire_texte zoo.txt 'Éléphant\nchat\n'
ecrire_texte oiseaux.txt 'merle\nm3rle\n'
rm -f "$traces/notify-send"
lancer "$textes" TAGROL_PILOTE_SERIE=zoo
attendu "séries proposées" "$(proposees)" "$(lignes "${livrees[@]}" zoo)"
verifier_manche "$(printf 'ELEPHANT\nCHAT\n')"
[[ ! -e $series_textes/oiseaux ]] || echouer "un texte fautif a fait une série"
grep -q '^oiseaux.txt, ligne 2 : « m3rle » : les chiffres ne se jouent pas ; écrivez-les en lettres$' \
    "$series_textes/oiseaux.problemes.txt" ||
    echouer "le fichier des problèmes ne nomme pas la ligne : $(cat "$series_textes/oiseaux.problemes.txt")"
for _ in $(seq 50); do
    [[ -s $traces/notify-send ]] && break
    sleep 0.1
done
grep -q "^la série « oiseaux » n'est pas faite : oiseaux.txt, ligne 2 : « m3rle » : les chiffres " "$traces/notify-send" ||
    echouer "pas de notification du problème : $(cat "$traces/notify-send" 2>/dev/null)"
grep -qx "Dossier des séries : $series_textes" "$traces/notify-send" ||
    echouer "la notification ne dit pas où est le dossier : $(cat "$traces/notify-send")"
# Told once: a start with nothing new sends nothing and writes nothing.
rm -f "$traces/notify-send"
sleep 0.05
lancer "$textes"
avant=$(etat_de "$series_textes")
lancer "$textes"
attendu "dossier après un démarrage sans rien de neuf" "$(etat_de "$series_textes")" "$avant"
sleep 0.5
[[ ! -e $traces/notify-send ]] || echouer "notification répétée : $(cat "$traces/notify-send")"

echo "joueur : le texte corrigé devient la série et ses problèmes s'en vont"
lancer "$textes"
[[ -z $(find "$series_textes" -name '*.problemes.problemes.txt') ]] || echouer "un fichier des problèmes d'un fichier des problèmes"
ecrire_texte oiseaux.txt 'merle\nmesange\n'
lancer "$textes" TAGROL_PILOTE_SERIE=oiseaux
verifier_manche "$(printf 'MERLE\nMESANGE\n')"
[[ ! -e $series_textes/oiseaux.problemes.txt ]] || echouer "le fichier des problèmes est resté"

echo "joueur : le texte du dossier fait sa série, quelles que soient les dates"
ecrire_texte fleurs.txt 'rose\n'
comme_joueur touch -d '1 hour ago' "$series_textes/fleurs.txt"
printf 'tulipe\n' >"$travail/fleurs.txt"
outil "$textes" fabriquer "$travail/fleurs.txt" >/dev/null
lancer "$textes" TAGROL_PILOTE_SERIE=fleurs
verifier_manche ROSE

echo "joueur : une série livrée retirée ne revient pas, tagrol-liste remettre la remet"
comme_joueur rm "$series_textes/plantes"
lancer "$textes"
[[ ! -e $series_textes/plantes && ! -L $series_textes/plantes ]] || echouer "plantes est revenue"
attendu "remettre plantes" "$(outil "$textes" remettre plantes)" "« plantes » est de retour dans le dossier des séries"
attendu "cible du lien plantes remis" "$(readlink "$series_textes/plantes")" "$prive_resolu/plantes"

echo "joueur : l'aide, la version, une option refusée et l'absence d'affichage ne touchent pas au dossier"
intacte=$travail/intacte
dossier_du_joueur "$intacte"
for arguments in --help -h --version --bogus; do
    (cd "$ailleurs" && comme_joueur env -i HOME="$intacte" PATH="$chemin" jeu-du-tagrol "$arguments" \
        >/dev/null 2>&1) || true
done
statut=0
(cd "$ailleurs" && comme_joueur env -i HOME="$intacte" PATH="$chemin" jeu-du-tagrol 2>"$erreurs") || statut=$?
attendu "sans affichage" "$statut $(cat "$erreurs")" \
    "1 jeu-du-tagrol : aucun affichage trouvé ; lancez-le depuis une session graphique"
attendu "dossier personnel après l'aide" "$(noms "$intacte")" ""

echo "joueur : sous umask 000, rien n'est ouvert aux autres"
ouvert=$travail/umask
dossier_du_joueur "$ouvert"
ecrire_dans() { printf '%b' "$2" | comme_joueur tee "$1" >/dev/null; }
(umask 000 && lancer "$ouvert")
ecrire_dans "$ouvert/.local/share/jeu-du-tagrol/series/chiens.txt" 'caniche\n'
(umask 000 && lancer "$ouvert")
attendu "modes sous umask 000" "$(stat -c '%a %n' "$ouvert/.local" "$ouvert/.local/share" \
    "$ouvert/.local/share/jeu-du-tagrol" "$ouvert/.local/share/jeu-du-tagrol/series" \
    "$ouvert/.local/share/jeu-du-tagrol/series/chiens" | sed "s|$ouvert/||")" \
    "$(printf '700 %s\n' .local .local/share .local/share/jeu-du-tagrol .local/share/jeu-du-tagrol/series)
644 .local/share/jeu-du-tagrol/series/chiens"

echo "joueur : « Ouvrir le dossier des séries »"
entree=$racine/usr/share/applications/jeu-du-tagrol.desktop
desktop-file-validate "$entree"
grep -qx 'Exec=jeu-du-tagrol --dossier' "$entree" || echouer "pas d'action pour ouvrir le dossier des séries"
ouvrir=$travail/ouvrir
dossier_du_joueur "$ouvrir"
(cd "$ailleurs" && comme_joueur env -i HOME="$ouvrir" PATH="$chemin" jeu-du-tagrol --dossier)
attendu "dossier ouvert par xdg-open" "$(cat "$traces/xdg-open")" "$ouvrir/.local/share/jeu-du-tagrol/series"
attendu "séries du dossier ouvert" "$(noms "$ouvrir/.local/share/jeu-du-tagrol/series")" "$(lignes "${livrees[@]}")"
# Without xdg-open, the path, and a failure.
sans_xdg=$travail/sans_xdg
mkdir "$sans_xdg"
ln -s "$(command -v readlink)" "$sans_xdg/readlink"
statut=0
montre=$(cd "$ailleurs" && comme_joueur env -i HOME="$ouvrir" PATH="$racine/usr/games:$sans_xdg" \
    jeu-du-tagrol --dossier 2>/dev/null) || statut=$?
attendu "--dossier sans xdg-open" "$statut $montre" "1 $ouvrir/.local/share/jeu-du-tagrol/series"
# An xdg-open that fails: the path is notified too, since the menu's action has no terminal.
echoue=$travail/xdg_echoue
mkdir "$echoue"
printf '#!/bin/sh\nexit 4\n' >"$echoue/xdg-open"
chmod 755 "$echoue/xdg-open"
rm -f "$traces/notify-send"
statut=0
(cd "$ailleurs" && comme_joueur env -i HOME="$ouvrir" PATH="$racine/usr/games:$echoue:$doublures:/usr/bin:/bin" \
    jeu-du-tagrol --dossier >/dev/null 2>&1) || statut=$?
for _ in $(seq 50); do
    [[ -s $traces/notify-send ]] && break
    sleep 0.1
done
attendu "--dossier quand xdg-open échoue" "$statut $(tail -n 1 "$traces/notify-send" 2>/dev/null)" \
    "1 Le dossier des séries est $ouvrir/.local/share/jeu-du-tagrol/series"

# The series editor from the menu, on a home it has never seen: it prepares the folder as the
# game's start does, shipped series linked, and runs until it is closed (here, by timeout).
editeur=$travail/editeur
dossier_du_joueur "$editeur"
attendu "tagrol-series --version" "$(comme_joueur env -i HOME="$editeur" PATH="$chemin" tagrol-series --version)" \
    "tagrol-series 1.0.0"
statut=0
(cd "$ailleurs" && comme_joueur env -i HOME="$editeur" PATH="$chemin" LANG=C.UTF-8 \
    XDG_RUNTIME_DIR="$travail/execution" QT_QPA_PLATFORM=offscreen timeout 5 tagrol-series 2>"$erreurs") || statut=$?
attendu "l'éditeur de séries ouvert jusqu'au bout du délai" "$statut" 124
attendu "séries du dossier de l'éditeur" "$(noms "$editeur/.local/share/jeu-du-tagrol/series")" "$(lignes "${livrees[@]}")"

echo "Joueur vérifié"
