#!/usr/bin/env bash
# Runs a screen reader's test up to three times: Orca speaks on its own clock, and on a loaded
# machine it can lag behind the keys the test sends, which says nothing of the program. A skip
# (77) or a pass ends it at once; three failures fail.
# Usage: tests/commun/essais_repetes.sh SCRIPT [ARGUMENTS...]
set -u
for essai in 1 2 3; do
    bash "$@"
    statut=$?
    if [[ $statut -eq 0 || $statut -eq 77 ]]; then
        exit "$statut"
    fi
    echo "essai $essai sur 3 échoué (statut $statut)" >&2
done
exit 1
