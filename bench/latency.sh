#!/usr/bin/env bash
# How soon the game answers a click with its next picture: a place on the map, the exit back to
# the map, and a hotspot that opens a box, in the stage and in the separate windows, beside a
# bare Qt window that shows another picture when clicked. p50 and p95 over rounds. Run by hand,
# never in make test; bench/README.md tells how to read it.
#
#   bench/latency.sh [BUILD]   BUILD: a build folder with kyrvo, kyrvo-media.so and Files/
#                              (default: build/)
#
#   ROUNDS=15            clicks of each kind
#   MODES="stage windows"  the game's display modes to measure
#   BENCH_DISPLAY=96     the first X display number to try
#   KYRVO_BENCH_BUILD    where the yardsticks are built (default ~/.cache/kyrvo-bench/ID, one per checkout)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:-$root/build}")"
rounds="${ROUNDS:-15}"
modes="${MODES:-stage windows}"
# shellcheck source=bench/yardsticks.sh
. "$root/bench/yardsticks.sh"

for f in kyrvo kyrvo-media.so Files; do
    [ -e "$build/$f" ] || { echo "no $build/$f: build the game first (make build)" >&2; exit 1; }
done
for tool in Xvfb xdotool xprop cmake; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run tools/install-deps.sh" >&2; exit 1; }
done

build_yardsticks click-latency click-window

work="$(mktemp -d "${TMPDIR:-/tmp}/kyrvo-latency.XXXXXX")"
mkdir "$work/game"
cp "$build/kyrvo" "$build/kyrvo-media.so" "$work/game/"
[ ! -x "$build/kyrvo-media-player" ] || cp "$build/kyrvo-media-player" "$work/game/"
ln -s "$build/Files" "$work/game/Files"
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# shellcheck source=bench/own_display.sh
source "$root/bench/own_display.sh"
start_display
pid=""
stop_it() {
    [ -n "$pid" ] || return 0
    local kids; kids=$(ps -o pid= --ppid "$pid" 2>/dev/null || true)
    kill "$pid" $kids 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    pid=""
}
cleanup() {
    stop_it
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
wait_for_display
load_before="$(cut -d' ' -f1-3 /proc/loadavg)"

# How many windows on screen are ROLE (every window of the game says what it is in its X role).
visible() {
    local w k=0
    for w in $(xdotool search --onlyvisible . 2>/dev/null); do
        [ "$(xprop -id "$w" WM_WINDOW_ROLE 2>/dev/null)" = "WM_WINDOW_ROLE(STRING) = \"$1\"" ] &&
            k=$((k + 1))
    done
    echo "$k"
}
wait_role() {  # wait_role ROLE COUNT: until exactly COUNT windows are ROLE, at most 10 s
    for _ in $(seq 200); do [ "$(visible "$1")" -eq "$2" ] && return 0; sleep 0.05; done
    echo "latency: waited in vain for $2 window(s) with the role $1" >&2
    return 1
}
click() { xdotool mousemove "$1" "$2" click 1; }

# The game's location windows stand in the middle of the 1024 x 768 screen (639 x 480), in the
# stage shown at scale 1 over the whole screen as in the separate windows; a box stands in the
# middle of the location that opened it. A new place changes most of the location's picture; a
# third of it is asked, so that its moving stars and lights never count.
location=(192 144 639 480 0.3)
box=(361 350 290 28 0.5)
place_home=(552 220)  # "Tvůj barák" on the map
exit_home=(207 607)   # the arrow out of the house
diploma=(712 234)     # the diploma on the house's wall: "Co to je?"
probe() {  # probe AREA... CLICK_X CLICK_Y: prints ms from the click to the new picture, or -1
    "$bench_build/click-latency" "$1" "$2" "$3" "$4" "$6" "$7" "$5" 5
}

declare -A fig
add() { fig[$1]+=" $2"; }

# A saved game in which the key was taken (so the house has its exit), loaded and continued:
# the map is on screen.
save_record="10000111111101001000000100000000000000010000000050100003"
game_session() {  # game_session MODE
    local how=--windows
    [ "$1" = stage ] && how="--scale 1"
    rm -f "$work/game"/save*.saw
    printf %s "$save_record" >"$work/game/save1.saw"
    # shellcheck disable=SC2086
    (cd "$work/game" && exec ./kyrvo $how --lang cs >>"$work/game.log" 2>&1) &
    pid=$!
    if [ "$1" = stage ]; then wait_role stage 1; else wait_role Form1 1; fi
    sleep 2
    click 387 286                    # Načíst
    sleep 1
    click 627 308                    # Load 1
    wait_role box 1
    sleep 0.3; xdotool key Return
    wait_role box 0
    sleep 0.3; click 515 246         # Pokračovat: the map
    sleep 2
    # One visit unmeasured: the house's pictures and sounds are loaded once.
    local r
    for r in $(seq 0 "$rounds"); do
        h=$(probe "${location[@]}" "${place_home[@]}"); sleep 0.8
        b=$(probe "${box[@]}" "${diploma[@]}")
        wait_role box 1; sleep 0.2; xdotool key Return; wait_role box 0; sleep 0.5
        m=$(probe "${location[@]}" "${exit_home[@]}"); sleep 0.8
        if [ "$r" -gt 0 ]; then
            add "$1_home" "$h"; add "$1_box" "$b"; add "$1_map" "$m"
        fi
    done
    stop_it
}

yardstick_session() {
    "$bench_build/click-window" >>"$work/yardstick.log" 2>&1 &
    pid=$!
    wait_role click 1
    sleep 1
    local r
    for r in $(seq 0 "$rounds"); do
        y=$(probe "${location[@]}" "${place_home[@]}"); sleep 0.8
        [ "$r" -gt 0 ] && add yardstick "$y"
    done
    stop_it
}

yardstick_session
for mode in $modes; do game_session "$mode"; done
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

# shellcheck source=bench/percentile.sh
source "$root/bench/percentile.sh"

echo
echo "Kyrvo click latency: $rounds rounds each; Xvfb $DISPLAY 1024x768x24, $(nproc) cores"
echo "load average (1, 5, 15 min): before $load_before, after $load_after"
echo
# shellcheck disable=SC2086
yard95=$(pct 95 ${fig[yardstick]})
printf '%-44s %8s %8s %6s %9s %7s   %s\n' "from the click until the next picture" p50 p95 never \
    "p95 ratio" goal rounds
line() {  # line LABEL FIGURE
    local label="$1" name="$2"
    # shellcheck disable=SC2086
    set -- ${fig[$name]}
    local p95; p95=$(pct 95 "$@")
    local r="" goal=""
    if [ "$name" != yardstick ]; then
        goal="<= 1.2"
        r=$(awk -v a="$p95" -v b="$yard95" 'BEGIN {if (b > 0 && a != "-") printf "%.2f", a / b; else print "-"}')
    fi
    printf '%-44s %5s ms %5s ms %6s %9s %7s   %s\n' "$label" "$(pct 50 "$@")" "$p95" \
        "$(missed "$@")" "$r" "$goal" "$*"
}
line "yardstick: bare window repaints" yardstick
for mode in $modes; do
    line "$mode: a place on the map (the house)" "${mode}_home"
    line "$mode: a hotspot that opens a box" "${mode}_box"
    line "$mode: the exit to the map" "${mode}_map"
done
