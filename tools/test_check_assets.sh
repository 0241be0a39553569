#!/usr/bin/env bash
# Damages a copy of the built Files/ folder in the ways an asset build can go
# wrong, and expects check_assets.sh to name each fault.
#   test_check_assets.sh CHECK FILES_DIR SOUNDS_SRC_DIR MIDIINFO
set -uo pipefail
check=$1 files=$2 sounds=$3 midiinfo=$4
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
cp -r "$files" "$tmp/Files"
F=$tmp/Files
ff() { ffmpeg -nostdin -v error -y "$@"; }

rm "$F/h2.mp3"                                                       # not built
head -c $(($(stat -c %s "$F/32210_3.orxv") / 2)) "$files/32210_3.orxv" >"$F/32210_3.orxv"  # cut short
ff -f lavfi -i anullsrc=r=22050:cl=mono -t 3 -c:a libmp3lame "$F/f5.mp3"           # silent
ff -i "$files/z2.mp3" -af apad=whole_dur=40 -c:a libmp3lame "$F/z2.mp3"            # far too long for its words
ff -f lavfi -i sine=f=440:r=22050 -t 30 -c:a libmp3lame "$F/call.mp3"              # a ring of 30 s
ff -f lavfi -i testsrc=s=320x240:r=20 -f lavfi -i sine=r=22050 -t 5 \
   -c:v libvpx -c:a libvorbis -f webm "$F/32210_4.orxv"                            # wrong size, too short
ff -f lavfi -i testsrc=s=320x240:r=20 -f lavfi -i sine=r=22050 -t 20 \
   -c:v libx264 -c:a aac -f mp4 "$F/32210_5.orxv"                                  # codecs GStreamer may lack
head -c 100 "$files/lounge.mid" >"$F/lounge.mid"                                    # cut short

out=$("$check" "$F" "$sounds" "$midiinfo" 2>&1)
status=$?
fail=0
[ $status -ne 0 ] || { echo "FAIL: the check passed a damaged folder"; fail=1; }
expect=(
  "FAIL h2.mp3: missing"
  "FAIL 32210_3.orxv: does not decode"
  "FAIL f5.mp3: peak"
  "FAIL z2.mp3: "
  "FAIL call.mp3: "
  "FAIL 32210_4.orxv: picture 320x240"
  "FAIL 32210_4.orxv: 5."
  "FAIL 32210_5.orxv: container"
  "FAIL 32210_5.orxv: picture codec h264"
  "FAIL lounge.mid: "
)
for e in "${expect[@]}"; do
  grep -qF -- "$e" <<<"$out" || { echo "FAIL: no '$e' in the report"; fail=1; }
done
# Faults must stay with their files: untouched files still pass.
for good in "ok   v1.mp3" "ok   32210_0.orxv" "ok   shot.mp3"; do
  grep -qF -- "$good" <<<"$out" || { echo "FAIL: '$good' missing from the report"; fail=1; }
done
if [ $fail -ne 0 ]; then echo "--- report ---"; echo "$out"; fi
[ $fail -eq 0 ] && echo "check_assets: every planted fault was found"
exit $fail
