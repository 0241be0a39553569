#!/usr/bin/env bash
# Checks the built Files/ folder the way a player would meet it: every file
# the game asks for is there, decodes from start to end without an error, is
# audible, and runs for a plausible time. Prints what it found and the size
# of the folder: the Czech game under 10 MB, with the English edition in Files/en
# under 20 MB.
#   check_assets.sh FILES_DIR SOUNDS_SRC_DIR MIDIINFO [ENGLISH_SAY_DIR]
# With ENGLISH_SAY_DIR (the English words of each recording, as the build writes them) the
# English edition's recordings and videos in Files/en are checked as well.
set -uo pipefail
export LC_ALL=C.UTF-8

files=$1 sounds=$2 midiinfo=$3 english=${4:-}
limit=$((10 * 1000 * 1000)) limit_all=$((20 * 1000 * 1000))
failed=0
fail() { echo "FAIL $1: $2"; failed=1; }

probe() { ffprobe -v error -show_entries "$2" -of csv=p=0 "$1" 2>/dev/null | head -1; }
# One decode of the whole file to nothing, as a player would read it: any
# error on the way is damage; the audio's loudest sample tells sound from
# silence. Leaves $decode_errors and $peak set.
decode() {
  local log
  log=$(ffmpeg -nostdin -hide_banner -loglevel +level+info -i "$1" -af volumedetect -f null - 2>&1)
  decode_errors=$(grep -E '\[(error|fatal|panic)\]' <<<"$log" | head -3)
  peak=$(sed -n 's/.*max_volume: \(-\{0,1\}[0-9.]*\) dB.*/\1/p' <<<"$log" | tail -1)
}
between() { awk -v v="$1" -v lo="$2" -v hi="$3" 'BEGIN { exit !(v != "" && v >= lo && v <= hi) }'; }

# name | kind | seconds min | seconds max
expected=(
  "call.mp3|effect|2|10"
  "shot.mp3|effect|0.3|4"
  "v1.mp3|speech" "v2.mp3|speech"
  "f1.mp3|speech" "f2.mp3|speech" "f3.mp3|speech" "f4.mp3|speech" "f5.mp3|speech"
  "z1.mp3|speech" "z2.mp3|speech" "z3.mp3|speech"
  "h1.mp3|speech" "h2.mp3|speech" "b1.mp3|speech"
  "lounge.mid|music|60|600"
  "32210_0.orxv|video|10|40" "32210_1.orxv|video|10|40" "32210_2.orxv|video|10|40"
  "32210_3.orxv|video|10|40" "32210_4.orxv|video|10|40" "32210_5.orxv|video|10|40"
)
if [ -n "$english" ]; then
  for entry in "${expected[@]}"; do
    case "$entry" in *"|speech"|*"|video|"*) expected+=("en/$entry") ;; esac
  done
fi

for entry in "${expected[@]}"; do
  IFS='|' read -r name kind lo hi <<<"$entry"
  f="$files/$name"
  if [ ! -s "$f" ]; then
    fail "$name" "missing or empty"
    continue
  fi

  if [ "$kind" = music ]; then
    # No synthesiser in the build: read the file's structure and timing instead.
    if ! info=$("$midiinfo" "$f" 2>&1); then
      fail "$name" "$info"
      continue
    fi
    secs=$(sed -n 's/.* seconds \([0-9.]*\) .*/\1/p' <<<"$info")
    between "$secs" "$lo" "$hi" || fail "$name" "plays ${secs}s, want $lo-$hi s"
    echo "ok   $name: $info"
    continue
  fi

  dur=$(probe "$f" format=duration)
  decode "$f"
  if [ -n "$decode_errors" ]; then
    fail "$name" "does not decode cleanly: $decode_errors"
    continue
  fi
  # Speech and effects peak near full scale; -30 dB would be near silence.
  between "$peak" -30 0.1 || fail "$name" "peak ${peak:-none} dB: silent or nearly"

  case "$kind" in
    speech)
      [ "$(probe "$f" stream=codec_name)" = mp3 ] || fail "$name" "not MP3"
      # The length must fit the words: Czech at any of the characters' speeds
      # runs between 3 and 30 letters a second (held vowels are slow), pauses included.
      src="$sounds/${name%.mp3}.say"
      [[ "$name" == en/* ]] && src="$english/${name#en/}" && src="${src%.mp3}.say"
      chars=$(sed -n '2,$p' "$src" 2>/dev/null | tr -d '\n' | wc -m)
      rate=$(awk -v c="$chars" -v d="$dur" 'BEGIN { if (d > 0) printf "%.1f", c / d }')
      between "$rate" 3 30 || fail "$name" "${dur}s for $chars letters ($rate a second)"
      echo "ok   $name: ${dur}s, $chars letters, peak ${peak} dB"
      ;;
    effect)
      [ "$(probe "$f" stream=codec_name)" = mp3 ] || fail "$name" "not MP3"
      between "$dur" "$lo" "$hi" || fail "$name" "${dur}s, want $lo-$hi s"
      echo "ok   $name: ${dur}s, peak ${peak} dB"
      ;;
    video)
      v=$(ffprobe -v error -select_streams v:0 -show_entries stream=codec_name,width,height -of csv=p=0 "$f")
      a=$(ffprobe -v error -select_streams a:0 -show_entries stream=codec_name -of csv=p=0 "$f")
      fmt=$(probe "$f" format=format_name)
      [[ "$fmt" == *webm* ]] || fail "$name" "container $fmt, want WebM"
      IFS=, read -r vc w h <<<"$v"
      [ "$vc" = vp8 ] || fail "$name" "picture codec ${vc:-none}, want vp8"
      [ "$a" = vorbis ] || fail "$name" "sound codec ${a:-none}, want vorbis"
      between "${w:-0}" 620 660 && between "${h:-0}" 460 500 || fail "$name" "picture ${w}x${h}, want about 640x480"
      between "$dur" "$lo" "$hi" || fail "$name" "${dur}s, want $lo-$hi s"
      echo "ok   $name: ${dur}s, $vc ${w}x${h} + $a, peak ${peak} dB"
      ;;
  esac
done

czech=$(find "$files" -path "$files/en" -prune -o -type f -printf '%s\n' | awk '{ t += $1 } END { print t + 0 }')
total=$(find "$files" -type f -printf '%s\n' | awk '{ t += $1 } END { print t + 0 }')
printf 'Files/ holds %d files, %d bytes (%.2f MB), limit %.0f MB; the Czech game %.2f MB, limit %.0f MB\n' \
  "$(find "$files" -type f | wc -l)" "$total" "$(awk -v t="$total" 'BEGIN { print t / 1e6 }')" "$((limit_all / 1000000))" \
  "$(awk -v t="$czech" 'BEGIN { print t / 1e6 }')" "$((limit / 1000000))"
[ "$czech" -lt "$limit" ] || fail "Files/" "the Czech game takes $czech bytes, over the limit"
[ "$total" -lt "$limit_all" ] || fail "Files/" "$total bytes, over the limit"

exit $failed
