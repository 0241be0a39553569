#!/usr/bin/env bash
# The whole game won with the keyboard alone, in the real window on an X server: the keys of a
# walkthrough that plays from "Nová hra" to the victory by keys only (KEYS.walk, which the
# headless runner checks step by step) are typed into the game with xdotool, and not one mouse
# click. The stage is the game's one window, as a player sees it. At the end KONEC writes how
# many videos the menu offers (the videos file): 5 only after the victory and the credits, so
# any step that did not happen on screen fails the run. Skips (77) without Xvfb or xdotool.
#   keyboard_victory.sh KYRVO MEDIA-MODULE FILES-FOLDER KEYS.walk
# VIDEO_SECONDS (default 1): how long each story video plays before Escape skips it.
# KEEP_SHOTS=FOLDER keeps a screenshot after every window change (needs ImageMagick's import).
set -euo pipefail
kyrvo="$1"
module="$2"
files="$3"
walk="$4"
video_seconds="${VIDEO_SECONDS:-1}"
for tool in Xvfb xdotool; do
    command -v "$tool" >/dev/null || { echo "SKIP: no $tool"; exit 77; }
done

work=$(mktemp -d)
xvfb=""
game=""
cleanup() {
    for p in $game $xvfb; do kill "$p" 2>/dev/null || true; wait "$p" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

# The game in a folder of its own, with no saves: it writes its videos file beside itself.
mkdir -p "$work/game" "$work/runtime" "$work/config"
chmod 700 "$work/runtime"
cp "$kyrvo" "$module" "$work/game/"
# The media player process, where it lies beside the module (else the game plays in itself).
player="$(dirname "$module")/kyrvo-media-player"
[ ! -x "$player" ] || cp "$player" "$work/game/"
ln -s "$(realpath "$files")" "$work/game/Files"
# Windowed, whatever the machine's player chose last time.
printf '[General]\nfullScreen=false\n' >"$work/config/kyrvo.conf"

fifo="$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -ac 3>"$fifo" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$fifo" ] && break; sleep 0.1; done
export DISPLAY=":$(head -n1 "$fifo")"
[ "$DISPLAY" != ":" ] || { cat "$work/xvfb.log" >&2; exit 1; }

(cd "$work/game" && exec env -u PULSE_SERVER XDG_RUNTIME_DIR="$work/runtime" \
    XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" ./kyrvo --lang cs \
    >"$work/out.log" 2>"$work/err.log") &
game=$!
timeout 30 xdotool search --sync --onlyvisible --name '^Kyrvo$' >/dev/null
sleep 2

shot=0
look() {
    [ -n "${KEEP_SHOTS:-}" ] || return 0
    mkdir -p "$KEEP_SHOTS"
    shot=$((shot + 1))
    import -window root "$(printf '%s/%03d-%s.png' "$KEEP_SHOTS" "$shot" "$1")"
}
press() { xdotool key --delay 60 "$@"; }
# How many windows titled TITLE are up; the stage itself is one "Kyrvo".
titled() {
    local pattern
    pattern="^$(printf '%s' "$1" | sed 's/[][\\.*^$?+(){}|/]/\\&/g')\$"
    xdotool search --onlyvisible --name "$pattern" 2>/dev/null | wc -l
}
# A box comes when the game has done what comes before it (a line said, a sound played): the
# key waits for it, and the next step for it to go.
answer() {
    local title="$1" typed="${2-}" before=0 n
    [ "$title" != Kyrvo ] || before=1
    for n in $(seq 300); do [ "$(titled "$title")" -gt "$before" ] && break; sleep 0.05; done
    [ "$(titled "$title")" -gt "$before" ] || { echo "no box \"$title\" came" >&2; cat "$work/err.log" >&2; exit 1; }
    sleep 0.2
    [ -z "${KEEP_SHOTS:-}" ] || import -window root "$KEEP_SHOTS/box-$(date +%s%N).png"
    [ -z "$typed" ] || xdotool type --delay 40 "$typed"
    press Return
    for n in $(seq 100); do [ "$(titled "$title")" -le "$before" ] && break; sleep 0.05; done
}

# The steps of the walkthrough as keys. What it expects the headless runner checks; here only
# the keys go in, each given the time a player would give the window to answer.
steps=0
while IFS= read -r line; do
    read -r -a w <<<"$line"
    [ "${#w[@]}" -gt 0 ] || continue
    case "${w[0]}" in
        ring)
            # ring "FORM FORM..." KEY [TIMES]
            [[ $line =~ \"[^\"]*\"[[:space:]]+([^[:space:]]+)([[:space:]]+([0-9]+))? ]] || {
                echo "cannot read: $line" >&2; exit 1; }
            key="${BASH_REMATCH[1]}"; times="${BASH_REMATCH[3]:-1}"
            case "$key" in
                Tab) for _ in $(seq "$times"); do press Tab; done; sleep 0.05 ;;
                Shift+Tab) for _ in $(seq "$times"); do press shift+Tab; done; sleep 0.05 ;;
                Return) press Return; sleep 0.5; look "${w[1]//[^A-Za-z0-9]/}" ;;
            esac ;;
        key)
            case "${w[2]}" in
                Return) press Return; sleep 0.5 ;;
                # The player (Form2) plays a story video a while before Escape skips it.
                Escape) [ "${w[1]}" != Form2 ] || sleep "$video_seconds"; press Escape; sleep 1 ;;
                *) press "${w[2]}"; sleep 0.3 ;;
            esac ;;
        box)
            [[ $line =~ ^box[[:space:]]+\"([^\"]*)\" ]] || { echo "cannot read: $line" >&2; exit 1; }
            answer "${BASH_REMATCH[1]}" ;;
        input)
            [[ $line =~ ^input[[:space:]]+\"[^\"]*\"[[:space:]]+\"([^\"]*)\"[[:space:]]+\"([^\"]*)\" ]] || {
                echo "cannot read: $line" >&2; exit 1; }
            answer "${BASH_REMATCH[1]}" "${BASH_REMATCH[2]}" ;;
        advance) sleep 0.3 ;;
        *) continue ;;
    esac
    steps=$((steps + 1))
done < <(sed -e '/^#/d' "$walk")

# Back in the menu: Shift+Tab from the menu's own place is its last button, KONEC, which writes
# the videos file before it asks.
sleep 1
press shift+Tab Return
sleep 1.5
reached=$(cat "$work/game/save0.saw" 2>/dev/null || echo 0)
if [ "${reached%%[^0-9]*}" != "5" ]; then
    echo "the keyboard did not reach the victory after $steps steps (videos file: $reached)" >&2
    cat "$work/err.log" >&2
    exit 1
fi
echo "won with the keyboard alone: $steps steps"
