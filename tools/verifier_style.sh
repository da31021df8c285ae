#!/usr/bin/env bash
# Checks that the C++ sources are formatted as .clang-format says and that every shell script
# passes shellcheck; prints what is wrong and fails if anything is.
# Usage: tools/verifier_style.sh
set -euo pipefail
cd "$(dirname "$0")/.."

mapfile -d '' sources < <(git ls-files -z -- '*.cpp' '*.h')
clang-format --dry-run --Werror "${sources[@]}"

# A script is any tracked file that starts with a shell's #!, whatever its name.
scripts=()
while IFS= read -r -d '' fichier; do
    if head -n 1 -- "$fichier" | grep -Eq '^#!.*\b(ba|da)?sh\b'; then
        scripts+=("$fichier")
    fi
done < <(git ls-files -z)
# -x: the bench scripts source what they share.
shellcheck -x -- "${scripts[@]}"
echo "Style vérifié : ${#sources[@]} fichiers C++, ${#scripts[@]} scripts"
