#!/usr/bin/env bash
# How soon "Nová hra" answers: from the click in the main menu until the player window is on
# screen with its waiting text, and until the intro's first picture covers that text. Twice:
# with GStreamer's registry already in the user's cache (a warm start) and with an empty cache
# (a player's first start). Run by hand, never in make test; bench/README.md tells more.
#
#   bench/first_click.sh [BUILD]   BUILD: a build folder with kyrvo, kyrvo-media.so and
#                                  Files/32210_0.orxv (default: build/)
#
#   ROUNDS=7        rounds of each kind
#   CLICK_AFTER=1   seconds from the menu on screen until the click
#   BENCH_DISPLAY=96   the first X display number to try
#   KYRVO_BENCH_BUILD  where the yardsticks are built (default ~/.cache/kyrvo-bench/ID, one per checkout)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:-$root/build}")"
rounds="${ROUNDS:-7}"
click_after="${CLICK_AFTER:-1}"
# shellcheck source=bench/yardsticks.sh
. "$root/bench/yardsticks.sh"

for f in kyrvo kyrvo-media.so Files/32210_0.orxv; do
    [ -e "$build/$f" ] || { echo "no $build/$f: build the game and its videos first" >&2; exit 1; }
done
for tool in Xvfb xdotool cmake; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run tools/install-deps.sh" >&2; exit 1; }
done

build_yardsticks first-click
probe="$bench_build/first-click"

work="$(mktemp -d "${TMPDIR:-/tmp}/kyrvo-click.XXXXXX")"
mkdir "$work/game"
cp "$build/kyrvo" "$build/kyrvo-media.so" "$work/game/"
[ ! -x "$build/kyrvo-media-player" ] || cp "$build/kyrvo-media-player" "$work/game/"
ln -s "$build/Files" "$work/game/Files"
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

# shellcheck source=bench/own_display.sh
source "$root/bench/own_display.sh"
start_display
game_pid=""
# The game and whatever it started (a warm-up process), by their ids.
stop_game() {
    [ -n "$game_pid" ] || return 0
    local kids; kids=$(ps -o pid= --ppid "$game_pid" 2>/dev/null || true)
    kill "$game_pid" $kids 2>/dev/null || true
    wait "$game_pid" 2>/dev/null || true
    game_pid=""
}
cleanup() {
    stop_game
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
wait_for_display
load_before="$(cut -d' ' -f1-3 /proc/loadavg)"

menus() { xdotool search --onlyvisible --name '^Kyrvo$' 2>/dev/null | wc -l; }

# One round: a fresh game folder (no saves, so no question before the intro), the menu, a
# pause, the click. Prints "WINDOW_MS FRAME_MS".
start_menu() {  # start_menu CACHE_FOLDER: true once the menu is on screen
    rm -f "$work/game"/save*.saw
    (cd "$work/game" && XDG_CACHE_HOME="$1" exec ./kyrvo --windows --lang cs >>"$work/game.log" 2>&1) &
    game_pid=$!
    for _ in $(seq 400); do [ "$(menus)" -ge 1 ] && return 0; sleep 0.05; done
    echo "the menu did not show (game $(kill -0 "$game_pid" 2>/dev/null && echo running || echo gone));" \
         "windows: $(xwininfo -root -tree 2>/dev/null | grep -o '"[^"]*"' | sort -u | tr '\n' ' ')" >&2
    cat "$work/game.log" >&2
    stop_game
    return 1
}

round() {  # round CACHE_FOLDER
    # Once more when the menu did not come: a start that hangs is not what is measured here.
    start_menu "$1" || start_menu "$1" || exit 1
    sleep "$click_after"
    # The player window (328 x 301) and "Nová hra" (56, 68 in the 362 x 412 menu), both
    # centred on the 1024 x 768 screen.
    "$probe" 348 233 328 301 $((331 + 56)) $((178 + 68)) 30
    stop_game
}

declare -A fig
# The warm cache: one unmeasured round fills it, as the first start of any player does.
mkdir -p "$work/cache-warm"
round "$work/cache-warm" >/dev/null
for _ in $(seq "$rounds"); do
    read -r w f < <(round "$work/cache-warm")
    fig[warm_window]+=" $w"; fig[warm_frame]+=" $f"
    fresh="$(mktemp -d "$work/cache-fresh.XXXXXX")"
    read -r w f < <(round "$fresh")
    fig[fresh_window]+=" $w"; fig[fresh_frame]+=" $f"
    # A warm-up process of the round may still write there.
    sleep 0.2; rm -rf "$fresh"
done
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

# shellcheck source=bench/percentile.sh
source "$root/bench/percentile.sh"

echo
echo "Kyrvo first click: $rounds rounds each, click $click_after s after the menu showed; Xvfb $DISPLAY, $(nproc) cores"
echo "load average (1, 5, 15 min): before $load_before, after $load_after"
echo
printf '%-44s %8s %8s %8s   %s\n' "from the click on \"Nová hra\" until" p50 p95 never rounds
for kind in warm fresh; do
    for what in window frame; do
        # shellcheck disable=SC2086
        set -- ${fig[${kind}_$what]}
        label="player window painted"; [ "$what" = frame ] && label="first picture of the intro"
        printf '%-44s %5s ms %5s ms %8s   %s\n' "$label ($kind cache)" "$(pct 50 "$@")" \
            "$(pct 95 "$@")" "$(missed "$@")" "$*"
    done
done
