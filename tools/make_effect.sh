#!/usr/bin/env bash
# Synthesises a sound effect from a recipe: an ffmpeg audio filter chain whose
# first filter is a source (aevalsrc, anoisesrc, sine). '#' lines are notes;
# the other lines are joined, so a long chain can be laid out one filter a line.
#   make_effect.sh RECIPE OUT.mp3
set -euo pipefail

recipe=$1 out=$2
graph=$(grep -v '^[[:space:]]*#' "$recipe" | tr -d '\n' | sed 's/[[:space:]]*$//')
if [ -z "$graph" ]; then
  echo "make_effect: $recipe has no filter chain" >&2
  exit 1
fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
ffmpeg -nostdin -hide_banner -loglevel error -y -f lavfi -i "$graph" \
  -af alimiter=limit=0.9 -ac 1 -ar 22050 -c:a libmp3lame -b:a 64k "$tmp/out.mp3"
mv "$tmp/out.mp3" "$out"
