# What the bench scripts share, sourced by each: medians, ratios, padded columns, a display.
# shellcheck shell=bash

# The median of the numbers on standard input, one a line.
mediane() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# a / b, with 3 decimals unless told.
rapport() { awk -v a="$1" -v b="$2" -v d="${3:-3}" 'BEGIN { printf "%.*f", d, a / b }'; }
# Text padded on the left to a width, counted in characters under a UTF-8 locale.
colonne() { printf '%*s%s' $(($2 > ${#1} ? $2 - ${#1} : 0)) '' "$1"; }

# A display of our own, kept between clients so each run finds the same server: sets ecran and
# xvfb_pid, which the caller's clean-up stops.
demarrer_xvfb() {
    ecran=:$((90 + RANDOM % 400))
    Xvfb "$ecran" -noreset -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    # shellcheck disable=SC2034 # stopped by the caller's clean-up
    xvfb_pid=$!
    for _ in $(seq 50); do
        xdpyinfo -display "$ecran" >/dev/null 2>&1 && break
        sleep 0.1
    done
}
