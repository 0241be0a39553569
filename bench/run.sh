#!/usr/bin/env bash
# One benchmark for the whole game: every figure beside a reference measured in the same run,
# under a headless X server of our own, in rounds, with medians. Run by hand (not in make test);
# bench/README.md tells how to read the table.
#
#   bench/run.sh [BUILD]        BUILD: a build folder with kyrvo, kyrvo-walk and Files/
#                               (default: build/, as `make build` leaves it)
#
#   ROUNDS=5       rounds of every figure but the whole game
#   GAME_ROUNDS=3  rounds of the whole game through the real windows (about a minute each)
#   PARTS="menu video sewer game walk sound"   the parts to run
#   BENCH_DISPLAY=96   the first X display number to try
#   KYRVO_BENCH_BUILD  where the yardsticks are built (default ~/.cache/kyrvo-bench)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:-$root/build}")"
rounds="${ROUNDS:-5}"
game_rounds="${GAME_ROUNDS:-3}"
parts=" ${PARTS:-menu video sewer game walk sound} "
bench_build="${KYRVO_BENCH_BUILD:-${XDG_CACHE_HOME:-$HOME/.cache}/kyrvo-bench}"

for f in kyrvo kyrvo-walk; do
    [ -x "$build/$f" ] || { echo "no $build/$f: build the game first (make build)" >&2; exit 1; }
done
[ -f "$build/Files/32210_0.orxv" ] || { echo "no videos in $build/Files" >&2; exit 1; }
for tool in Xvfb xdotool gst-launch-1.0 import compare cmake; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run tools/install-deps.sh" >&2; exit 1; }
done

# The yardsticks, built outside the checkout so that the run leaves it as it was.
built=$(cmake -S "$root/bench" -B "$bench_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
             -DKYRVO_GAME_BUILD="$build" 2>&1 &&
         cmake --build "$bench_build" 2>&1) || { echo "$built" >&2; echo "the yardsticks did not build" >&2; exit 1; }
bare="$bench_build/bare-window"
label="$bench_build/label-window"

work="$(mktemp -d "${TMPDIR:-/tmp}/kyrvo-bench.XXXXXX")"
# The game in a folder of its own: it writes its saves and videos file beside itself.
mkdir "$work/game"
cp "$build/kyrvo" "$build/kyrvo-media.so" "$work/game/"
ln -s "$build/Files" "$work/game/Files"
# The Czech game in its separate windows, whose menu is a window of its own the bench can find
# and click by name, as the yardsticks are.
game="$work/game/kyrvo-windows"
printf '#!/bin/sh\nexec "$(dirname "$0")/kyrvo" --windows --lang cs "$@"\n' >"$game"
chmod +x "$game"
export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
video="$build/Files/32210_0.orxv"

# A display of our own. Without -noreset the server resets when its last client leaves and
# refuses the next one for a moment, which failed whole runs.
n="${BENCH_DISPLAY:-96}"
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
export DISPLAY=":$n"
Xvfb "$DISPLAY" -screen 0 1024x768x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done
xdotool getdisplaygeometry >/dev/null || { echo "Xvfb $DISPLAY did not start" >&2; exit 1; }
load_before="$(cut -d' ' -f1-3 /proc/loadavg)"

# ---- measuring ----------------------------------------------------------------------------

now_ms() { echo $(($(date +%s%N) / 1000000)); }
# CPU time of all threads in nanoseconds (the scheduler's own count, finer than clock ticks).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f", s}'; }
status_kb() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/status"; }
threads() { status_kb "$1" Threads; }
# Share of one core over SECONDS, in percent.
cpu_over() {
    local pid="$1" seconds="$2" a b
    a=$(cpu_ns "$pid"); sleep "$seconds"; b=$(cpu_ns "$pid")
    awk -v d="$((b - a))" -v s="$seconds" 'BEGIN {printf "%.2f", 100 * d / 1e9 / s}'
}
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }
# Waits (polling 50 times a second, so as not to compete with what it waits for) until a
# shell condition holds; false after SECONDS.
wait_for() {
    local seconds="$1"; shift
    local end=$(($(now_ms) + seconds * 1000))
    until "$@"; do
        [ "$(now_ms)" -lt "$end" ] || return 1
        sleep 0.02
    done
}
at_least() { [ "$(visible "$1")" -ge "$2" ]; }
fewer_than() { [ "$(visible "$1")" -lt "$2" ]; }

launch() {  # launch LOG PROGRAM ARGS... -> sets $pid
    local log="$1"; shift
    (cd "$(dirname "$1")" && exec "$@" >>"$work/$log.log" 2>&1) &
    pid=$!
    pids+=("$pid")
}
stop() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }

# ms from starting the program until a window named PATTERN is mapped
start_time() {
    local pattern="$1"; shift
    local t0; t0=$(now_ms)
    launch start "$@"
    wait_for 20 at_least "$pattern" 1 || { echo "$1 showed no window" >&2; exit 1; }
    echo $(($(now_ms) - t0))
    stop "$pid"
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
spread() { sort -n | awk 'NR == 1 {lo = $1} {hi = $1} END {printf "%s-%s", lo, hi}'; }
declare -A fig      # name -> values, one per round
add() { fig[$1]="${fig[$1]:-} $2"; }
med() { printf '%s\n' ${fig[$1]} | median; }
rng() { printf '%s\n' ${fig[$1]} | spread; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }

fresh_game_folder() { rm -f "$work/game"/save*.saw; }

# Screen coordinates of the game's windows on the 1024 x 768 screen: each is centred.
menu_at() { echo $((330 + $1)) $((177 + $2)); }      # 362 x 412
player_at() { echo $((347 + $1)) $((233 + $2)); }    # 328 x 301
form22_at() { echo $((351 + $1)) $((264 + $2)); }    # 321 x 239
location_at() { echo $((192 + $1)) $((144 + $2)); }  # 639 x 480
click() { xdotool mousemove "$1" "$2" click 1; }

# Whether the picture in a screen rectangle (WxH+X+Y) changes within a second.
picture_moves() {
    import -window root -crop "$1" "$work/a.png"; sleep 1
    import -window root -crop "$1" "$work/b.png"
    local diff; diff=$(compare -metric AE "$work/a.png" "$work/b.png" /dev/null 2>&1 || true)
    [ "${diff%% *}" != "0" ]
}

notes=()

# ---- the menu -----------------------------------------------------------------------------
if [[ $parts == *" menu "* ]]; then
    fresh_game_folder
    start_time '^Kyrvo$' "$game" >/dev/null; start_time '^Bare$' "$bare" >/dev/null  # warm caches
    for _ in $(seq "$rounds"); do
        fresh_game_folder
        add menu_start "$(start_time '^Kyrvo$' "$game")"
        add bare_start "$(start_time '^Bare$' "$bare")"
    done
    for _ in $(seq "$rounds"); do
        fresh_game_folder
        launch menu "$game"; gp=$pid
        launch bare "$bare"; bp=$pid
        launch label "$label"; lp=$pid
        wait_for 20 at_least '^Kyrvo$' 1; wait_for 20 at_least '^Bare$' 1
        wait_for 20 at_least '^Label$' 1
        sleep 5
        add menu_rss "$(status_kb "$gp" VmRSS)"; add bare_rss "$(status_kb "$bp" VmRSS)"
        add bare_hwm "$(status_kb "$bp" VmHWM)"
        a=$(cpu_ns "$gp"); b=$(cpu_ns "$bp"); l=$(cpu_ns "$lp"); sleep 10
        add menu_cpu "$(awk -v d="$(($(cpu_ns "$gp") - a))" 'BEGIN {printf "%.2f", d / 1e8}')"
        add bare_cpu "$(awk -v d="$(($(cpu_ns "$bp") - b))" 'BEGIN {printf "%.2f", d / 1e8}')"
        add label_cpu "$(awk -v d="$(($(cpu_ns "$lp") - l))" 'BEGIN {printf "%.2f", d / 1e8}')"
        add menu_threads "$(threads "$gp")"
        stop "$gp"; stop "$bp"; stop "$lp"
    done
fi

# ---- a story video ------------------------------------------------------------------------
if [[ $parts == *" video "* ]]; then
    [ -n "${fig[bare_hwm]:-}" ] || {
        launch bare "$bare"; wait_for 20 at_least '^Bare$' 1; sleep 5
        add bare_hwm "$(status_kb "$pid" VmHWM)"; stop "$pid"; }
    for _ in $(seq "$rounds"); do
        # The game: "Video 1" in the menu plays the intro (36 s) in the player window.
        fresh_game_folder
        echo 1 >"$work/game/save0.saw"
        launch video "$game"; gp=$pid
        wait_for 20 at_least '^Kyrvo$' 1; sleep 2
        click $(menu_at 240 188)
        wait_for 20 at_least '^Kyrvo$' 2 || { echo "the player window did not open" >&2; exit 1; }
        sleep 1
        add video_cpu "$(cpu_over "$gp" 15)"
        add video_hwm "$(status_kb "$gp" VmHWM)"
        picture_moves 320x240+$(player_at 0 0 | tr ' ' '+') || notes+=("the video's picture did not move in a round")
        # Closed with its button: the menu's memory, threads and idle CPU afterwards.
        click $(player_at 296 283)
        wait_for 10 fewer_than '^Kyrvo$' 2
        sleep 5
        add after_rss "$(status_kb "$gp" VmRSS)"; add after_threads "$(threads "$gp")"
        add after_cpu "$(cpu_over "$gp" 10)"
        stop "$gp"

        launch gst gst-launch-1.0 -q playbin "uri=file://$video" video-sink=ximagesink \
            audio-sink="fakesink sync=true"
        sleep 1
        add gst_cpu "$(cpu_over "$pid" 15)"; add gst_hwm "$(status_kb "$pid" VmHWM)"
        stop "$pid"

    done
    # After a dozen videos: the menu must not keep growing.
    fresh_game_folder
    echo 1 >"$work/game/save0.saw"
    launch video "$game"; gp=$pid
    wait_for 20 at_least '^Kyrvo$' 1; sleep 2
    fig[dozen_fresh]="$(status_kb "$gp" VmRSS)"
    for _ in $(seq 12); do
        click $(menu_at 240 188); wait_for 20 at_least '^Kyrvo$' 2; sleep 2
        click $(player_at 296 283); wait_for 10 fewer_than '^Kyrvo$' 2; sleep 0.5
    done
    sleep 5
    fig[dozen_rss]="$(status_kb "$gp" VmRSS)"; fig[dozen_threads]="$(threads "$gp")"
    stop "$gp"
fi

# ---- the sewer ----------------------------------------------------------------------------
# A saved game that has found the sewer: load it, continue, and go there from the map.
sewer_record="00000000000000000000000000100000000000000000000050100000"
if [[ $parts == *" sewer "* ]]; then
    for _ in $(seq "$rounds"); do
        fresh_game_folder
        printf %s "$sewer_record" >"$work/game/save1.saw"  # exactly 56 digits, no line end
        launch sewer "$game"; gp=$pid
        wait_for 20 at_least '^Kyrvo$' 1; sleep 1
        click $(menu_at 56 108)                      # Načíst
        wait_for 10 at_least '^Form22$' 1; sleep 0.5
        click $(form22_at 276 44)                    # Load 1
        wait_for 10 at_least '^Načteno$' 1; sleep 0.3
        xdotool key Return
        wait_for 10 fewer_than '^Načteno$' 1; sleep 0.3
        click $(menu_at 184 68)                      # Pokračovat
        wait_for 10 at_least '^Inventář$' 1; sleep 1
        click $(location_at 330 364)                 # Kanál
        sleep 2
        picture_moves 639x300+$(location_at 0 100 | tr ' ' '+') ||
            notes+=("the sewer did not scroll in a round")
        add sewer_cpu "$(cpu_over "$gp" 10)"
        add sewer_hwm "$(status_kb "$gp" VmHWM)"
        stop "$gp"
    done
fi

# ---- the whole game through the real windows -----------------------------------------------
if [[ $parts == *" game "* ]]; then
    # shellcheck source=bench/story_drive.sh
    source "$root/bench/story_drive.sh"
    for _ in $(seq "$game_rounds"); do
        fresh_game_folder
        paused_ms=0
        t0=$(now_ms)
        launch game "$game"; gp=$pid
        wait_for 20 at_least '^Kyrvo$' 1
        drive_story
        add game_wall "$(($(now_ms) - t0))"
        add game_paused "$paused_ms"
        add game_hwm "$(status_kb "$gp" VmHWM)"
        # Where the memory sits at the end, by mapping (KYRVO_BENCH_SMAPS=FOLDER keeps it).
        if [ -n "${KYRVO_BENCH_SMAPS:-}" ]; then
            mkdir -p "$KYRVO_BENCH_SMAPS"
            awk '/^[0-9a-f]+-/ {name = $6} /^Rss:/ {r[name] += $2}
                 END {for (n in r) print r[n], (n == "" ? "[anonymous]" : n)}' "/proc/$gp/smaps" |
                sort -rn >"$KYRVO_BENCH_SMAPS/game-$(now_ms).txt"
        fi
        # KONEC writes how many videos the menu offers before it asks: 5 after the victory.
        click $(menu_at 56 324)
        wait_for 10 at_least '^Jo, nebo ne\?$' 1 || true
        reached=$(cat "$work/game/save0.saw" 2>/dev/null || echo 0)
        [ "${reached%%[^0-9]*}" = "5" ] || notes+=("a whole game did not reach the victory (videos file: $reached)")
        stop "$gp"
    done
fi

# ---- the whole story headless -------------------------------------------------------------
if [[ $parts == *" walk "* ]]; then
    story="$root/tests/walk/story/victory.walk"
    "$build/kyrvo-walk" "$story" >/dev/null  # warm
    for _ in $(seq "$rounds"); do
        t0=$(date +%s%N)
        "$build/kyrvo-walk" "$story" >/dev/null || notes+=("the victory walkthrough failed")
        add walk_ms "$(awk -v d="$(($(date +%s%N) - t0))" 'BEGIN {printf "%.1f", d / 1e6}')"
    done
fi

# ---- a sound's Play -------------------------------------------------------------------------
if [[ $parts == *" sound "* ]]; then
    mkdir -p "$work/sound/Files"
    cp "$build/Files/h1.mp3" "$build/Files/b1.mp3" "$work/sound/Files/"
    head -c 4096 /dev/urandom >"$work/sound/Files/broken.mp3"
    for _ in $(seq "$rounds"); do
        for how in game direct; do
            read -r first other broken again heard < <(
                QT_QPA_PLATFORM=offscreen "$bench_build/sound-play" "$how" "$work/sound" 2>/dev/null)
            add "${how}_first" "$first"; add "${how}_other" "$other"
            add "${how}_broken" "$broken"; add "${how}_again" "$again"
            [ "$how" = game ] && add game_heard "$heard"
        done
    done
fi

load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

# ---- the table -----------------------------------------------------------------------------
row() {  # row LABEL VALUE UNIT REFERENCE-VALUE REFERENCE-NAME RATIO GOAL SPREAD
    printf '%-38s %10s %-3s %10s %-3s %-14s %6s  %-16s %s\n' "$@"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }
has() { [ -n "${fig[$1]:-}" ]; }

echo
echo "Kyrvo benchmark: $rounds rounds (whole game: $game_rounds), medians; Xvfb $DISPLAY 1024x768x24, $(nproc) cores"
echo "load average (1, 5, 15 min): before $load_before, after $load_after"
echo
row "" "Kyrvo" "" "reference" "" "" "ratio" "goal" "rounds: Kyrvo | reference"
if has menu_start; then
    row "menu: start until visible" "$(med menu_start)" ms "$(med bare_start)" ms "bare window" \
        "$(ratio "$(med menu_start)" "$(med bare_start)")" "<= 1.15x" "$(rng menu_start) | $(rng bare_start)"
    row "menu: memory after 5 s (VmRSS)" "$(mb "$(med menu_rss)")" MB "$(mb "$(med bare_rss)")" MB "bare window" \
        "$(ratio "$(med menu_rss)" "$(med bare_rss)")" "<= 1.3x" "$(rng menu_rss) | $(rng bare_rss) kB"
    row "menu: CPU idle over 10 s" "$(med menu_cpu)" % "$(med label_cpu)" % "label 10/s" \
        "$(ratio "$(med menu_cpu)" "$(med label_cpu)")" "<= 1.2x, 0.5 %" "$(rng menu_cpu) | $(rng label_cpu)"
    row "  bare window: CPU idle over 10 s" "$(med bare_cpu)" % "" "" "" "-" "" "$(rng bare_cpu)"
fi
if has video_cpu; then
    floor=$(( $(med bare_hwm | cut -d. -f1) + $(med gst_hwm | cut -d. -f1) ))
    row "video 15 s: CPU" "$(med video_cpu)" % "$(med gst_cpu)" % "GStreamer" \
        "$(ratio "$(med video_cpu)" "$(med gst_cpu)")" "<= 1.1x" "$(rng video_cpu) | $(rng gst_cpu)"
    row "video 15 s: peak memory (VmHWM)" "$(mb "$(med video_hwm)")" MB "$(mb "$floor")" MB "bare+GStreamer" \
        "$(ratio "$(med video_hwm)" "$floor")" "<= 1.15x" "$(rng video_hwm) | bare $(rng bare_hwm) + gst $(rng gst_hwm) kB"
    if has menu_rss; then
        row "menu after a video: memory" "$(mb "$(med after_rss)")" MB "$(mb "$(med menu_rss)")" MB "fresh menu" \
            "$(ratio "$(med after_rss)" "$(med menu_rss)")" "<= 1.25x" "$(rng after_rss) kB"
        row "menu after a video: CPU idle 10 s" "$(med after_cpu)" % "$(med menu_cpu)" % "fresh menu" \
            "-" "<= 0.5 %" "$(rng after_cpu)"
        row "menu after a video: threads" "$(med after_threads)" "" "$(med menu_threads)" "" "fresh menu" \
            "-" "" "$(rng after_threads)"
    fi
    row "menu after 12 videos: memory" "$(mb "${fig[dozen_rss]}")" MB "$(mb "${fig[dozen_fresh]}")" MB "same, at start" \
        "$(ratio "${fig[dozen_rss]}" "${fig[dozen_fresh]}")" "<= 1.25x" "threads ${fig[dozen_threads]}"
fi
if has sewer_cpu; then
    ref_cpu="-"; ref_rss=0
    has menu_cpu && { ref_cpu="$(med menu_cpu)"; ref_rss="$(med menu_rss)"; }
    row "sewer scrolling 10 s: CPU" "$(med sewer_cpu)" % "$ref_cpu" % "idle menu" \
        "-" "<= 10 %" "$(rng sewer_cpu)"
    row "sewer: peak memory (VmHWM)" "$(mb "$(med sewer_hwm)")" MB "$(mb "$ref_rss")" MB "idle menu" \
        "$(ratio "$(med sewer_hwm)" "$ref_rss")" "" "$(rng sewer_hwm) kB"
fi
if has game_wall; then
    floor_game="-"; r="-"
    if has gst_hwm; then
        floor_game=$(( $(med bare_hwm | cut -d. -f1) + $(med gst_hwm | cut -d. -f1) ))
        r="$(ratio "$(med game_hwm)" "$floor_game")"; floor_game="$(mb "$floor_game")"
    fi
    row "whole game: wall time" "$(awk -v m="$(med game_wall)" 'BEGIN {printf "%.1f", m / 1000}')" s \
        "$(awk -v m="$(med game_paused)" 'BEGIN {printf "%.1f", m / 1000}')" s "driver's pauses" \
        "-" "" "$(rng game_wall) ms"
    row "whole game: peak memory (VmHWM)" "$(mb "$(med game_hwm)")" MB "$floor_game" MB "bare+GStreamer" \
        "$r" "<= 1.3x" "$(rng game_hwm) kB"
fi
if has walk_ms; then
    row "whole story headless (victory.walk)" "$(med walk_ms)" ms "" "" "" "-" "<= 50 ms" "$(rng walk_ms)"
fi
if has game_first; then
    row "sound Play, first of the run" "$(med game_first)" ms "$(med direct_first)" ms "opened in place" \
        "-" "returns at once" "$(rng game_first) | $(rng direct_first)"
    row "sound Play, another file" "$(med game_other)" ms "$(med direct_other)" ms "opened in place" \
        "-" "" "$(rng game_other) | $(rng direct_other)"
    row "sound Play, broken file" "$(med game_broken)" ms "$(med direct_broken)" ms "opened in place" \
        "-" "" "$(rng game_broken) | $(rng direct_broken)"
    row "sound Play, same file again" "$(med game_again)" ms "$(med direct_again)" ms "opened in place" \
        "-" "" "$(rng game_again) | $(rng direct_again)"
    row "  first sound heard after" "$(med game_heard)" ms "" "" "(sound thread)" "-" "" "$(rng game_heard)"
fi
for note in "${notes[@]}"; do echo "NOTE: $note"; done
