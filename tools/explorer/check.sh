#!/usr/bin/env bash
# The bounded search of the story in the test suite: it must reach the victory, find exactly
# the reviewed dead ends and nothing that fails; then its shortest victory must pass as a
# walkthrough script.
set -eu
explore="$1" walk="$2" reviewed="$3" out="$4"
mkdir -p "$out"
"$explore" --quick --check "$reviewed" --write-walk "$out/victory.walk" > "$out/report.txt" || {
    cat "$out/report.txt"
    exit 1
}
"$walk" "$out/victory.walk"
