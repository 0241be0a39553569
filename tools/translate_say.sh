#!/usr/bin/env bash
# Writes a recording's .say in another language: the same speaker, the words taken from the
# game's catalogue, so that the voice says what the subtitle shows.
#   translate_say.sh LOCALEDIR LANGUAGE SAY OUT
set -euo pipefail
localedir=$1 language=$2 say=$3 out=$4
who=$(sed -n 1p "$say")
# Joined the way tools/spoken_lines.cmake and the catalogue join them.
words=$(tail -n +2 "$say" | tr -s ' \t\r\n' ' ' | sed 's/^ //; s/ $//')
translated=$(LC_ALL=C.UTF-8 LANGUAGE="$language" TEXTDOMAINDIR="$localedir" \
  gettext -d kyrvo -- "$words")
if [ "$translated" = "$words" ]; then
  echo "translate_say: $say has no translation into '$language' in $localedir" >&2
  exit 1
fi
printf '%s\n%s\n' "$who" "$translated" > "$out.tmp"
mv "$out.tmp" "$out"
