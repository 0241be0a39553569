#!/usr/bin/env bash
# Prints how much the Files/ folder that ships with the game weighs.
#   files_size.sh FILES_DIR
set -euo pipefail
find "$1" -type f -printf '%s\n' | awk '{ t += $1; n++ } END { printf "Files/: %d files, %.2f MB (limit 20 MB with the English edition, 10 MB without)\n", n, t / 1e6 }'
