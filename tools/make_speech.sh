#!/usr/bin/env bash
# Speaks one recording with the voice of its character, in Czech or in LANGUAGE.
#   make_speech.sh VOICES SAY OUT [LANGUAGE]
# SAY holds the character's name on its first line and the words on the rest;
# VOICES maps names to an espeak-ng voice, pitch, speed and an ffmpeg filter.
# OUT ends in .mp3 (for the game) or .wav (narration for the videos).
set -euo pipefail

voices=$1 say=$2 out=$3 language=${4:-cs}

who=$(sed -n '1{s/^[[:space:]]*//;s/[[:space:]]*$//;p}' "$say")
text=$(sed -n '2,$p' "$say" | tr '\n' ' ')
if [ -z "$who" ] || [ -z "${text// /}" ]; then
  echo "make_speech: $say needs a speaker on line 1 and words below it" >&2
  exit 1
fi

line=$(awk -v who="$who" '!/^[[:space:]]*(#|$)/ && $1 == who { print; exit }' "$voices")
if [ -z "$line" ]; then
  echo "make_speech: $say: no voice for '$who' in $voices" >&2
  exit 1
fi
read -r _ voice pitch speed filter <<<"$line"
# The voices table names Czech voices; another language keeps the character's variant.
if [ "$language" != cs ]; then voice="$language${voice#cs}"; fi

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

espeak-ng -v "$voice" -p "$pitch" -s "$speed" -w "$tmp/raw.wav" -- "$text"

# A short lead-in keeps the first syllable from being clipped by players that
# open the audio device lazily; the fade-out hides espeak's hard stop.
chain="adelay=120,aresample=22050"
if [ "$filter" != "-" ]; then chain="$chain,$filter"; fi
chain="$chain,apad=pad_dur=0.25,alimiter=limit=0.9"

case "$out" in
  *.mp3) codec=(-c:a libmp3lame -b:a 48k) ;;
  *.wav) codec=(-c:a pcm_s16le) ;;
  *) echo "make_speech: $out: want .mp3 or .wav" >&2; exit 1 ;;
esac

ffmpeg -nostdin -hide_banner -loglevel error -y -i "$tmp/raw.wav" \
  -af "$chain" -ac 1 -ar 22050 "${codec[@]}" "$tmp/out.${out##*.}"
mv "$tmp/out.${out##*.}" "$out"
