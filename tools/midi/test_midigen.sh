#!/usr/bin/env bash
# midigen and midiinfo against small tunes: a correct one must come out with
# the length its tempo and bars give, and each authoring mistake must stop the
# build with the line it is on instead of producing a tune that limps.
#   test_midigen.sh MIDIGEN MIDIINFO
set -uo pipefail
midigen=$1 midiinfo=$2
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0

header='tempo 120
meter 4
instrument keys channel 0 program 4
instrument drums channel 9'

# Two bars at 120 a minute: 4 seconds, swing or not; F#3 is a sharp, not a comment.
cat >"$tmp/good.txt" <<EOF2
$header
swing 0.6
section A 1
keys [C4 E4 G4]:2 { F#3:1/2 }*2 r:1 |   # a comment
drums { [ride kick]:1 }*4
end
section B 1
keys Bb3:4@100
end
song A B
EOF2
if "$midigen" "$tmp/good.txt" "$tmp/good.mid" && info=$("$midiinfo" "$tmp/good.mid"); then
  want="format 1 tracks 3 notes 14 seconds 4.00 channels 0 9"
  [ "$info" = "$want" ] || { echo "FAIL good tune: got '$info', want '$want'"; fail=1; }
else
  echo "FAIL good tune was refused"; fail=1
fi

# name | section body | the message must mention
cases=(
  "short bar|keys C4:3 | D4:4 |         |not on a bar"
  "section too long|keys C4:4 D4:4      |has 8 beats"
  "unknown instrument|flute C4:4        |unknown instrument"
  "pitch without octave|keys C:4        |without octave"
  "bad length|keys C4:0                 |bad length"
  "open repeat|keys { C4:1 C4:1 C4:2    |without '}'"
  "velocity out of range|keys C4:4@200  |bad velocity"
  "open chord|keys [C4 E4:4             |without ']'"
)
for c in "${cases[@]}"; do
  # the body may hold a '|' bar line itself: the name is the first field, the
  # message the last, the body all between
  name=${c%%|*}
  body=${c#*|}; body=${body%|*}
  want=$(sed 's/^ *//; s/ *$//' <<<"${c##*|}")
  printf '%s\nsection A 1\n%s\nend\nsong A\n' "$header" "$body" >"$tmp/bad.txt"
  if "$midigen" "$tmp/bad.txt" "$tmp/bad.mid" 2>"$tmp/err"; then
    echo "FAIL $name: accepted"; fail=1
  elif ! grep -q -- "$want" "$tmp/err"; then
    echo "FAIL $name: message '$(cat "$tmp/err")' does not say '$want'"; fail=1
  elif [ -e "$tmp/bad.mid" ]; then
    echo "FAIL $name: left a file behind"; fail=1
  fi
done

# midiinfo must refuse broken files rather than report them playable.
"$midigen" "$tmp/good.txt" "$tmp/ok.mid"
head -c 60 "$tmp/ok.mid" >"$tmp/cut.mid"
printf 'RIFF0000' >"$tmp/notmidi.mid"
for f in cut notmidi; do
  if "$midiinfo" "$tmp/$f.mid" >/dev/null 2>&1; then echo "FAIL midiinfo accepted $f.mid"; fail=1; fi
done

[ $fail -eq 0 ] && echo "midigen: all cases pass"
exit $fail
