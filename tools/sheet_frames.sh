#!/usr/bin/env bash
# Pulls frames out of the story videos for the contact sheet of the cast: one every three
# seconds from 1.5 s on, so each slide shows up at least once after its fade in.
#   sheet_frames.sh FILES_DIR OUT_DIR
set -euo pipefail
files=$1 out=$2
mkdir -p "$out"
rm -f "$out"/video-*.png
for v in "$files"/32210_*.orxv; do
  n=$(basename "$v" .orxv)
  ffmpeg -nostdin -hide_banner -loglevel error -y -ss 1.5 -i "$v" -vf "fps=1/3" \
    "$out/video-${n#32210_}-%02d.png"
done
ls "$out"/video-*.png
