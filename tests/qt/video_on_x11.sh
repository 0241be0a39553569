#!/usr/bin/env bash
# A story video in the real player window on an X server: GStreamer's sink draws the picture
# straight into the window (no frame passes through Qt), so only a screenshot shows whether it
# is there. The picture must appear at the window's top left, at half the file's frame size,
# and move while the video plays; the game must print nothing on a machine without a sound
# device. The separate windows (--windows) let xdotool find the player by its own window.
# Skips (77) without Xvfb, xdotool, ImageMagick or GStreamer's X11 sink.
#   video_on_x11.sh KYRVO MEDIA-MODULE VIDEO-FILE (64 x 48, 2 s)
set -euo pipefail
kyrvo="$1"
module="$2"
video="$3"
for tool in Xvfb xdotool import compare gst-inspect-1.0; do
    command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
done
gst-inspect-1.0 ximagesink >/dev/null 2>&1 || { echo "SKIP: no ximagesink"; exit 77; }

work=$(mktemp -d)
xvfb=""
game=""
cleanup() {
    for p in $game $xvfb; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# The game in a folder of its own, every video being the small one, "Video 1" unlocked.
mkdir -p "$work/game/Files" "$work/runtime"
chmod 700 "$work/runtime"
cp "$kyrvo" "$module" "$work/game/"
for n in 0 1 2 3 4 5; do cp "$video" "$work/game/Files/32210_$n.orxv"; done
echo 1 >"$work/game/save0.saw"

fifo="$work/display"
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp -ac 3>"$fifo" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$fifo" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$fifo")"
[ "$DISPLAY" != ":" ] || { cat "$work/xvfb.log" >&2; exit 1; }

# No sound server (an empty runtime folder) and whatever devices the machine has.
(cd "$work/game" && exec env -u PULSE_SERVER XDG_RUNTIME_DIR="$work/runtime" \
    XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" ./kyrvo --windows --lang cs \
    >"$work/out.log" 2>"$work/err.log") &
game=$!
menu=$(timeout 30 xdotool search --sync --onlyvisible --name '^Kyrvo$' | head -n1)
sleep 1
xdotool mousemove --window "$menu" 240 188 click 1  # Video 1
player=""
for _ in $(seq 100); do
    player=$(xdotool search --onlyvisible --name '^Kyrvo$' | grep -vx "$menu" | head -n1 || true)
    [ -n "$player" ] && break
    sleep 0.1
done
[ -n "$player" ] || { echo "FAIL: the player window did not open" >&2; exit 1; }
eval "$(xdotool getwindowgeometry --shell "$player")"

# Screenshots of the picture's place (32 x 24 at the top left) while the 2 s video plays: a
# picture must come, and change. On a busy machine it may come late, so this waits for it.
failed=0
first=""
moved=no
for i in $(seq 100); do
    shot="$work/shot$i.png"
    import -window root -crop "32x24+$X+$Y" +repage "$shot"
    [ "$(convert "$shot" -format %k info:)" -gt 4 ] || { sleep 0.1; continue; }
    if [ -z "$first" ]; then
        first="$shot"
    elif [ "$(compare -metric AE "$shot" "$first" /dev/null 2>&1 || true)" != 0 ]; then
        moved=yes
        break
    fi
    sleep 0.1
done
[ -n "$first" ] || { echo "FAIL: no picture at the top left of the player" >&2; failed=1; }
[ "$moved" = yes ] || { echo "FAIL: the picture did not change while the video played" >&2; failed=1; }
if [ -s "$work/err.log" ]; then
    echo "FAIL: the game printed on stderr:" >&2
    cat "$work/err.log" >&2
    failed=1
fi
exit "$failed"
