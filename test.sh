#!/usr/bin/env bash
# Installs what is missing, checks the formatting and the shell scripts, builds, and runs every
# test: plainly, then 30 s of fuzzing per target, the Debian package's check, and last every test
# again under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"

./tools/dependances.sh essais
./tools/verifier_style.sh

cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DCMAKE_COMPILE_WARNING_AS_ERROR=ON
cmake --build build/test --parallel "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build/test --output-on-failure --parallel "$(nproc)"

./fuzz/lancer.sh 30

# The .deb as a Debian user gets it: built, linted, unpacked and played in.
tests/paquet/verifier_paquet.sh build/test/tests/paquet/pilote_paquet.so

# Every test again, where a leak, an overflow or undefined behaviour stops the test that met it.
# Exported for the build too: test discovery runs the test programs.
export ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1:detect_stack_use_after_return=1:check_initialization_order=1
export LSAN_OPTIONS="suppressions=$PWD/tests/fuites_tolerees.supp:print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DTAGROL_SANITISEURS=ON
cmake --build build/asan --parallel "$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir build/asan --output-on-failure --parallel "$(nproc)"

