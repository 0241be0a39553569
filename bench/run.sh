#!/usr/bin/env bash
# One benchmark for the whole game: every figure beside a reference measured in the same run,
# under a headless X server of our own, in rounds, with medians. Run by hand (not in make test);
# bench/README.md tells how to read the table.
#
#   bench/run.sh [BUILD]        BUILD: a build folder with kyrvo, kyrvo-walk and Files/
#                               (default: build/, as `make build` leaves it)
#
#   ROUNDS=5       rounds of every figure but the whole game
#   GAME_ROUNDS=3  rounds of the whole game, in each display mode (about a minute and a half each)
#   PARTS="menu stage video sewer game stage-game walk sound"   the parts to run
#   BENCH_DISPLAY=96   the first X display number to try
#   KYRVO_BENCH_BUILD  where the yardsticks are built (default ~/.cache/kyrvo-bench/ID, one per checkout)
#   BENCH_CHECK=1  one short round of the menu, the video and the sewer, without yardsticks or
#                  figures worth reading: whether every window the bench waits for still comes
#                  (make test runs it); exits 1 when a part stopped. What a round notes (a
#                  picture that did not move on a loaded machine) is printed, not counted
#
# A wait that runs out names what it waited for; its part stops there, the others still run,
# and the run ends with exit status 1.
set -euo pipefail
trap 'echo "bench: stopped at line $LINENO: $BASH_COMMAND" >&2' ERR

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$(realpath "${1:-$root/build}")"
check="${BENCH_CHECK:-0}"
if [ "$check" = 1 ]; then
    rounds=1; game_rounds=1; parts=" ${PARTS:-menu video sewer} "
    settle=1; span=2; dozen=1
else
    rounds="${ROUNDS:-5}"; game_rounds="${GAME_ROUNDS:-3}"
    parts=" ${PARTS:-menu stage video sewer game stage-game walk sound} "
    settle=5; span=15; dozen=12
fi
# shellcheck source=bench/yardsticks.sh
. "$root/bench/yardsticks.sh"

for f in kyrvo kyrvo-walk; do
    [ -x "$build/$f" ] || { echo "no $build/$f: build the game first (make build)" >&2; exit 1; }
done
[ -f "$build/Files/32210_0.orxv" ] || { echo "no videos in $build/Files" >&2; exit 1; }
for tool in Xvfb xdotool xprop gst-launch-1.0 import compare cmake; do
    command -v "$tool" >/dev/null || { echo "missing $tool: run tools/install-deps.sh" >&2; exit 1; }
done

# The yardsticks, built outside the checkout so that the run leaves it as it was. A check builds
# only the probe that times a start and sees whether the stage's menu is drawn.
if [ "$check" = 1 ]; then build_yardsticks screen-wait; else build_yardsticks all; fi
bare="$bench_build/bare-window"
label="$bench_build/label-window"
drawn="$bench_build/screen-wait"

work="$(mktemp -d "${TMPDIR:-/tmp}/kyrvo-bench.XXXXXX")"
# The game in a folder of its own: it writes its saves and videos file beside itself.
mkdir "$work/game"
cp "$build/kyrvo" "$build/kyrvo-media.so" "$work/game/"
# The game's media player process, where the build has one (else the game plays in itself).
[ ! -x "$build/kyrvo-media-player" ] || cp "$build/kyrvo-media-player" "$work/game/"
ln -s "$build/Files" "$work/game/Files"
# The Czech game in its separate windows, whose menu is a window of its own the bench can find
# and click by name, as the yardsticks are.
game="$work/game/kyrvo-windows"
printf '#!/bin/sh\nexec "$(dirname "$0")/kyrvo" --windows --lang cs "$@"\n' >"$game"
# The stage, as players see the game, at scale 1: on the 1024 x 768 screen it fills the screen
# from its top left corner, and every game window stands where it stands in the separate windows.
stage="$work/game/kyrvo-stage"
printf '#!/bin/sh\nexec "$(dirname "$0")/kyrvo" --scale 1 --lang cs "$@"\n' >"$stage"
# The bare window at the stage's size and place, against which the stage is timed and weighed.
bare_stage="$work/bare-stage"
printf '#!/bin/sh\nexec "%s" stage "$@"\n' "$bare" >"$bare_stage"
chmod +x "$game" "$stage" "$bare_stage"
export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/runtime"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
video="$build/Files/32210_0.orxv"

# shellcheck source=bench/own_display.sh
source "$root/bench/own_display.sh"
start_display
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    kill "$xvfb" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
wait_for_display
load_before="$(cut -d' ' -f1-3 /proc/loadavg)"

# ---- measuring ----------------------------------------------------------------------------

now_ms() { echo $(($(date +%s%N) / 1000000)); }
# CPU time of all threads of every PID given, in nanoseconds (the scheduler's own count, finer
# than clock ticks).
cpu_ns() {
    local p
    for p in "$@"; do cat /proc/"$p"/task/*/schedstat 2>/dev/null || true; done |
        awk '{s += $1} END {printf "%.0f", s}'
}
status_kb() { awk -v k="$2:" '$1 == k {print $2}' "/proc/$1/status" 2>/dev/null || true; }
# The game's media player process (kyrvo-media-player), while one runs.
player_of() {
    local c
    for c in $(cat /proc/"$1"/task/*/children 2>/dev/null); do
        grep -qs kyrvo-media-player "/proc/$c/cmdline" && { echo "$c"; return 0; }
    done
    return 0
}
# The game's VmRSS or VmHWM with its media player's added, when one runs: what the game holds
# in all. Two peaks added may not have come at once, so a sum of VmHWM is the most it can be.
with_player_kb() {
    local p total
    total=$(status_kb "$1" "$2"); total=${total:-0}
    p=$(player_of "$1")
    [ -z "$p" ] || total=$((total + $(status_kb "$p" "$2" | grep . || echo 0)))
    echo "$total"
}
# Until PID ends, the most the game and its media player held at once, sampled ten times a
# second, into FILE.
sample_peak() {
    local most=0 now
    while kill -0 "$1" 2>/dev/null; do
        now=$(with_player_kb "$1" VmRSS)
        [ "${now:-0}" -le "$most" ] || { most=$now; echo "$most" >"$2"; }
        sleep 0.1
    done
}
threads() { status_kb "$1" Threads; }
# cpu_over "PIDS" SECONDS: the share of one core the PIDs took together over SECONDS, in percent.
cpu_over() {
    local seconds="$2" a b
    # shellcheck disable=SC2086
    a=$(cpu_ns $1); sleep "$seconds"; b=$(cpu_ns $1)
    awk -v d="$((b - a))" -v s="$seconds" 'BEGIN {printf "%.2f", 100 * d / 1e9 / s}'
}
# The windows on screen that are ROLE: every window of the game, its boxes and the yardsticks
# say what they are in their X role (the game's windows by their form), so the bench finds them
# whatever their captions say.
visible() {
    local w n=0
    for w in $(xdotool search --onlyvisible . 2>/dev/null); do
        [ "$(xprop -id "$w" WM_WINDOW_ROLE 2>/dev/null)" = "WM_WINDOW_ROLE(STRING) = \"$1\"" ] &&
            n=$((n + 1))
    done
    echo "$n"
}
at_least() { [ "$(visible "$1")" -ge "$2" ]; }
fewer_than() { [ "$(visible "$1")" -lt "$2" ]; }
# Every visible window's role and caption, for the message of a wait that ran out.
on_screen() {
    local w
    for w in $(xdotool search --onlyvisible . 2>/dev/null); do
        printf '%s "%s"; ' "$(xprop -id "$w" WM_WINDOW_ROLE 2>/dev/null | sed -n 's/.*= "\(.*\)"/\1/p')" \
            "$(xdotool getwindowname "$w" 2>/dev/null)"
    done
}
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
# need SECONDS WHAT CONDITION...: wait_for, and when it runs out, says what did not come and
# what was on screen instead; the part that asked stops (`need ... || return 1`).
stopped=()
need() {
    local seconds="$1" what="$2"; shift 2
    wait_for "$seconds" "$@" && return 0
    stopped+=("${part:-setup}: $what did not come within $seconds s (on screen: $(on_screen))")
    echo "bench: ${stopped[-1]}" >&2
    return 1
}

launch() {  # launch LOG PROGRAM ARGS... -> sets $pid
    local log="$1"; shift
    (cd "$(dirname "$1")" && exec "$@" >>"$work/$log.log" 2>&1) &
    pid=$!
    pids+=("$pid")
}
stop() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }

# ms from starting PROGRAM (in its folder) until screen-wait, run with PROBE..., sees what it waits
# for, into the figure NAME; when it never does, the part stops saying WHAT within 20 s.
timed_start() {  # timed_start NAME WHAT PROGRAM PROBE...
    local name="$1" what="$2" program="$3" ms
    shift 3
    ms=$(cd "$(dirname "$program")" && "$drawn" "$@" -- "$program" 2>>"$work/start.log") || ms=-1
    if [ "${ms%%.*}" -lt 0 ]; then
        stopped+=("${part:-setup}: $what within 20 s ($(tail -n 1 "$work/start.log" 2>/dev/null))")
        echo "bench: ${stopped[-1]}" >&2
        return 1
    fi
    add "$name" "$ms"
}
# ms from starting PROGRAM until a window that is ROLE is mapped, the moment the X server reports
# it, into the figure NAME.
start_time() {  # start_time NAME ROLE PROGRAM
    timed_start "$1" "the $2 window of $(basename "$3") did not come" "$3" mapped "$2" 20
}

median() { sort -n | awk '{a[NR] = $1} END {print (NR % 2) ? a[(NR + 1) / 2] : (a[NR / 2] + a[NR / 2 + 1]) / 2}'; }
spread() { sort -n | awk 'NR == 1 {lo = $1} {hi = $1} END {printf "%s-%s", lo, hi}'; }
declare -A fig      # name -> values, one per round
add() { fig[$1]="${fig[$1]:-} $2"; }
med() { printf '%s\n' ${fig[$1]:-} | median; }
rng() { printf '%s\n' ${fig[$1]:-} | spread; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f", k / 1024}'; }

fresh_game_folder() { rm -f "$work/game"/save*.saw; }

# Screen coordinates of the game's windows on the 1024 x 768 screen: each is centred.
menu_at() { echo $((330 + $1)) $((177 + $2)); }      # 362 x 412
player_at() { echo $((347 + $1)) $((233 + $2)); }    # 328 x 301
form22_at() { echo $((351 + $1)) $((264 + $2)); }    # 321 x 239
location_at() { echo $((192 + $1)) $((144 + $2)); }  # 639 x 480
click() { xdotool mousemove "$1" "$2" click 1; }

# The main menu's place on the screen, in the stage as in the separate windows, and the bare
# window's: X Y W H.
menu_area=(331 178 362 412)
# What a settled window of PROGRAM looks like there (the program started, left 3 s after its
# ROLE window came, its picture kept in FILE): what "drawn" means for it below.
settled_picture() {  # settled_picture FILE ROLE PROGRAM
    [ -s "$1" ] && return 0
    fresh_game_folder
    launch picture "$3"
    need 20 "the $2 window of $(basename "$3")" at_least "$2" 1 || { stop "$pid"; return 1; }
    sleep 3
    "$drawn" grab "${menu_area[@]}" "$1"
    stop "$pid"
}
# Whether the menu's place shows the picture in FILE: nine pixels in ten as there (the clock and
# the title move).
shows() { "$drawn" until "${menu_area[@]}" "$1" 0.9 0; }
# ms from starting PROGRAM (in its folder) until the menu's place shows FILE, into the figure NAME.
drawn_time() {  # drawn_time NAME FILE PROGRAM
    timed_start "$1" "$(basename "$3") was not drawn" "$3" start "${menu_area[@]}" "$2" 0.9 20
}

# Whether the picture in a screen rectangle (WxH+X+Y) changes within a second.
picture_moves() {
    import -window root -crop "$1" "$work/a.png"; sleep 1
    import -window root -crop "$1" "$work/b.png"
    local diff; diff=$(compare -metric AE "$work/a.png" "$work/b.png" /dev/null 2>&1 || true)
    [ "${diff%% *}" != "0" ]
}

notes=()

# ---- the menu -----------------------------------------------------------------------------
part_menu() {
    fresh_game_folder
    start_time warm_game Form1 "$game" || return 1  # warm caches
    [ "$check" = 1 ] || start_time warm_bare bare "$bare" || return 1
    for _ in $(seq "$rounds"); do
        fresh_game_folder
        start_time menu_start Form1 "$game" || return 1
        [ "$check" = 1 ] || start_time bare_start bare "$bare" || return 1
    done
    for _ in $(seq "$rounds"); do
        fresh_game_folder
        launch menu "$game"; gp=$pid
        need 20 "the main menu" at_least Form1 1 || return 1
        if [ "$check" != 1 ]; then
            launch bare "$bare"; bp=$pid
            launch label "$label"; lp=$pid
            need 20 "the bare window" at_least bare 1 || return 1
            need 20 "the label window" at_least label 1 || return 1
        fi
        sleep "$settle"
        add menu_rss "$(status_kb "$gp" VmRSS)"
        add menu_threads "$(threads "$gp")"
        if [ "$check" = 1 ]; then
            add menu_cpu "$(cpu_over "$gp" 1)"
        else
            add bare_rss "$(status_kb "$bp" VmRSS)"; add bare_hwm "$(status_kb "$bp" VmHWM)"
            # The three side by side over the same ten seconds.
            a=$(cpu_ns "$gp"); b=$(cpu_ns "$bp"); l=$(cpu_ns "$lp"); sleep 10
            add menu_cpu "$(awk -v d="$(($(cpu_ns "$gp") - a))" 'BEGIN {printf "%.2f", d / 1e8}')"
            add bare_cpu "$(awk -v d="$(($(cpu_ns "$bp") - b))" 'BEGIN {printf "%.2f", d / 1e8}')"
            add label_cpu "$(awk -v d="$(($(cpu_ns "$lp") - l))" 'BEGIN {printf "%.2f", d / 1e8}')"
            stop "$bp"; stop "$lp"
        fi
        stop "$gp"
    done
}

# ---- the stage ----------------------------------------------------------------------------
# The game as players see it: one window, the stage, with the menu inside. Its start is timed
# until the menu is drawn, beside the separate windows' menu and the bare window timed the same
# way; then its memory and idle CPU beside the same yardsticks as the menu's.
part_stage() {
    settled_picture "$work/stage-menu.px" stage "$stage" || return 1
    if [ "$check" != 1 ]; then
        settled_picture "$work/menu.px" Form1 "$game" || return 1
        settled_picture "$work/bare.px" bare "$bare" || return 1
        settled_picture "$work/bare-stage.px" bare "$bare_stage" || return 1
    fi
    for _ in $(seq "$rounds"); do
        fresh_game_folder
        drawn_time stage_drawn "$work/stage-menu.px" "$stage" || return 1
        [ "$check" = 1 ] && continue
        fresh_game_folder
        drawn_time menu_drawn "$work/menu.px" "$game" || return 1
        drawn_time bare_drawn "$work/bare.px" "$bare" || return 1
        drawn_time bare_stage_drawn "$work/bare-stage.px" "$bare_stage" || return 1
    done
    for _ in $(seq "$rounds"); do
        fresh_game_folder
        launch stage "$stage"; gp=$pid
        need 20 "the stage's menu" shows "$work/stage-menu.px" || return 1
        if [ "$check" != 1 ]; then
            launch bare "$bare"; bp=$pid
            launch label "$label"; lp=$pid
            need 20 "the bare window" at_least bare 1 || return 1
            need 20 "the label window" at_least label 1 || return 1
        fi
        sleep "$settle"
        add stage_rss "$(status_kb "$gp" VmRSS)"
        if [ "$check" = 1 ]; then
            add stage_cpu "$(cpu_over "$gp" 1)"
        else
            add bare_rss "$(status_kb "$bp" VmRSS)"; add bare_hwm "$(status_kb "$bp" VmHWM)"
            a=$(cpu_ns "$gp"); b=$(cpu_ns "$bp"); l=$(cpu_ns "$lp"); sleep 10
            add stage_cpu "$(awk -v d="$(($(cpu_ns "$gp") - a))" 'BEGIN {printf "%.2f", d / 1e8}')"
            add bare_cpu "$(awk -v d="$(($(cpu_ns "$bp") - b))" 'BEGIN {printf "%.2f", d / 1e8}')"
            add label_cpu "$(awk -v d="$(($(cpu_ns "$lp") - l))" 'BEGIN {printf "%.2f", d / 1e8}')"
            stop "$bp"; stop "$lp"
            # After the idle CPU, which it would cover.
            launch bare "$bare_stage"; bp=$pid
            need 20 "the bare window of the stage's size" at_least bare 1 || return 1
            sleep "$settle"
            add bare_stage_rss "$(status_kb "$bp" VmRSS)"
            stop "$bp"
        fi
        stop "$gp"
    done
}

# ---- a story video ------------------------------------------------------------------------
part_video() {
    if [ "$check" != 1 ] && [ -z "${fig[bare_hwm]:-}" ]; then
        launch bare "$bare"; need 20 "the bare window" at_least bare 1 || return 1; sleep 5
        add bare_hwm "$(status_kb "$pid" VmHWM)"; stop "$pid"
    fi
    for _ in $(seq "$rounds"); do
        # The game: "Video 1" in the menu plays the intro (36 s) in the player window.
        fresh_game_folder
        echo 1 >"$work/game/save0.saw"
        launch video "$game"; gp=$pid
        need 20 "the main menu" at_least Form1 1 || return 1; sleep 2
        click $(menu_at 240 188)
        need 20 "the player window after \"Video 1\"" at_least Form2 1 || return 1
        sleep 1
        # The game and its media player, which decodes and draws the video.
        add video_cpu "$(cpu_over "$gp $(player_of "$gp")" "$span")"
        add video_hwm "$(with_player_kb "$gp" VmHWM)"
        add video_game_hwm "$(status_kb "$gp" VmHWM)"
        picture_moves 320x240+$(player_at 0 0 | tr ' ' '+') || notes+=("the video's picture did not move in a round")
        # Closed with its button: the menu's memory, threads and idle CPU afterwards.
        click $(player_at 296 283)
        need 10 "the player window to close" fewer_than Form2 1 || return 1
        sleep "$settle"
        add after_rss "$(with_player_kb "$gp" VmRSS)"; add after_threads "$(threads "$gp")"
        [ -z "$(player_of "$gp")" ] || notes+=("the media player still ran ${settle} s after a video")
        add after_cpu "$(cpu_over "$gp $(player_of "$gp")" $((settle * 2)))"
        stop "$gp"

        if [ "$check" != 1 ]; then
            launch gst gst-launch-1.0 -q playbin "uri=file://$video" video-sink=ximagesink \
                audio-sink="fakesink sync=true"
            sleep 1
            add gst_cpu "$(cpu_over "$pid" "$span")"; add gst_hwm "$(status_kb "$pid" VmHWM)"
            stop "$pid"
        fi
    done
    # After a dozen videos: the menu must not keep growing.
    fresh_game_folder
    echo 1 >"$work/game/save0.saw"
    launch video "$game"; gp=$pid
    need 20 "the main menu" at_least Form1 1 || return 1; sleep 2
    fig[dozen_fresh]="$(status_kb "$gp" VmRSS)"
    for _ in $(seq "$dozen"); do
        click $(menu_at 240 188); need 20 "the player window" at_least Form2 1 || return 1; sleep 2
        click $(player_at 296 283); need 10 "the player window to close" fewer_than Form2 1 || return 1
        sleep 0.5
    done
    sleep "$settle"
    fig[dozen_rss]="$(with_player_kb "$gp" VmRSS)"; fig[dozen_threads]="$(threads "$gp")"
    stop "$gp"
}

# ---- the sewer ----------------------------------------------------------------------------
# A saved game that has found the sewer: load it, continue, and go there from the map.
sewer_record="00000000000000000000000000100000000000000000000050100000"
part_sewer() {
    for _ in $(seq "$rounds"); do
        fresh_game_folder
        printf %s "$sewer_record" >"$work/game/save1.saw"  # exactly 56 digits, no line end
        launch sewer "$game"; gp=$pid
        need 20 "the main menu" at_least Form1 1 || return 1; sleep 1
        click $(menu_at 56 108)                      # Načíst
        need 10 "the save window after \"Načíst\"" at_least Form22 1 || return 1; sleep 0.5
        click $(form22_at 276 44)                    # Load 1
        need 10 "the box saying the game was loaded" at_least box 1 || return 1; sleep 0.3
        xdotool key Return
        need 10 "the box to close" fewer_than box 1 || return 1; sleep 0.3
        click $(menu_at 184 68)                      # Pokračovat
        need 10 "the inventory after \"Pokračovat\"" at_least Form4 1 || return 1; sleep 1
        click $(location_at 330 364)                 # Kanál
        sleep 2
        picture_moves 639x300+$(location_at 0 100 | tr ' ' '+') ||
            notes+=("the sewer did not scroll in a round")
        add sewer_cpu "$(cpu_over "$gp" $((settle * 2)))"
        add sewer_hwm "$(status_kb "$gp" VmHWM)"
        stop "$gp"
    done
}

# ---- the whole game, in the separate windows and in the stage ------------------------------
# whole_game NAME PROGRAM MENU...: MENU is the condition that the main menu is on screen.
whole_game() {
    local name="$1" program="$2"; shift 2
    # shellcheck source=bench/story_drive.sh
    source "$root/bench/story_drive.sh"
    for _ in $(seq "$game_rounds"); do
        fresh_game_folder
        paused_ms=0
        t0=$(now_ms)
        launch game "$program"; gp=$pid
        rm -f "$work/peak"; sample_peak "$gp" "$work/peak" & pids+=($!)
        need 20 "the main menu" "$@" || return 1
        drive_story
        add "${name}_wall" "$(($(now_ms) - t0))"
        add "${name}_paused" "$paused_ms"
        add "${name}_hwm" "$(status_kb "$gp" VmHWM)"
        add "${name}_peak" "$(cat "$work/peak" 2>/dev/null || echo 0)"
        # Where the memory sits at the end, by mapping (KYRVO_BENCH_SMAPS=FOLDER keeps it).
        if [ -n "${KYRVO_BENCH_SMAPS:-}" ]; then
            mkdir -p "$KYRVO_BENCH_SMAPS"
            awk '/^[0-9a-f]+-/ {name = $6} /^Rss:/ {r[name] += $2}
                 END {for (n in r) print r[n], (n == "" ? "[anonymous]" : n)}' "/proc/$gp/smaps" |
                sort -rn >"$KYRVO_BENCH_SMAPS/$name-$(now_ms).txt"
        fi
        # KONEC writes how many videos the menu offers before it asks: 5 after the victory.
        need 10 "the main menu after the credits" "$@" || return 1
        click $(menu_at 56 324)
        need 10 "the question after KONEC" at_least box 1 || true
        reached=$(cat "$work/game/save0.saw" 2>/dev/null || echo 0)
        [ "${reached%%[^0-9]*}" = "5" ] ||
            notes+=("a whole game ($part) did not reach the victory (videos file: $reached)")
        stop "$gp"
    done
}
part_game() { whole_game game "$game" at_least Form1 1; }
part_stage_game() {
    settled_picture "$work/stage-menu.px" stage "$stage" || return 1
    whole_game stage_game "$stage" shows "$work/stage-menu.px"
}

# ---- the whole story headless -------------------------------------------------------------
part_walk() {
    local story="$root/tests/walk/story/victory.walk"
    "$build/kyrvo-walk" "$story" >/dev/null || { stopped+=("walk: the victory walkthrough failed"); return 1; }
    for _ in $(seq "$rounds"); do
        t0=$(date +%s%N)
        "$build/kyrvo-walk" "$story" >/dev/null || notes+=("the victory walkthrough failed")
        add walk_ms "$(awk -v d="$(($(date +%s%N) - t0))" 'BEGIN {printf "%.1f", d / 1e6}')"
    done
}

# ---- a sound's Play -------------------------------------------------------------------------
part_sound() {
    mkdir -p "$work/sound/Files"
    cp "$build/Files/h1.mp3" "$build/Files/b1.mp3" "$work/sound/Files/"
    head -c 4096 /dev/urandom >"$work/sound/Files/broken.mp3"
    for _ in $(seq "$rounds"); do
        for how in game direct; do
            read -r first other broken again heard < <(
                QT_QPA_PLATFORM=offscreen "$bench_build/sound-play" "$how" "$work/sound" 2>/dev/null) ||
                { stopped+=("sound: the sound yardstick printed nothing ($how)"); return 1; }
            add "${how}_first" "$first"; add "${how}_other" "$other"
            add "${how}_broken" "$broken"; add "${how}_again" "$again"
            if [ "$how" = game ]; then add game_heard "$heard"; fi
        done
    done
}

# Every part asked for, each on its own: one that stops leaves the game and its windows behind
# for the next to clear away.
for part in $parts; do
    case "$part" in menu | stage | video | sewer | game | stage-game | walk | sound) ;; *)
        stopped+=("no part named $part"); continue ;;
    esac
    said=${#stopped[@]}
    if ! "part_${part//-/_}"; then
        [ "${#stopped[@]}" -gt "$said" ] || stopped+=("$part: stopped")
        for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
        wait "${pids[@]}" 2>/dev/null || true
        pids=()
    fi
done
unset part

load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

# ---- the table -----------------------------------------------------------------------------
row() {  # row LABEL VALUE UNIT REFERENCE-VALUE REFERENCE-NAME RATIO GOAL SPREAD
    printf '%-38s %10s %-3s %10s %-3s %-14s %6s  %-16s %s\n' "$@"
}
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {if (b > 0) printf "%.2f", a / b; else print "-"}'; }
has() { [ -n "${fig[$1]:-}" ]; }

if [ "$check" = 1 ]; then
    # One short round, no yardsticks: what came and what did not, no figures.
    echo "bench check: parts$parts: load average before $load_before, after $load_after"
    for note in "${notes[@]}"; do echo "NOTE: $note"; done
    for s in "${stopped[@]}"; do echo "STOPPED: $s"; done
    [ "${#stopped[@]}" -eq 0 ] || exit 1
    echo "bench check: every window came"
    exit 0
fi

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
if has stage_drawn; then
    row "stage: start until the menu is drawn" "$(med stage_drawn)" ms "$(med bare_stage_drawn)" ms "bare, stage size" \
        "$(ratio "$(med stage_drawn)" "$(med bare_stage_drawn)")" "<= 1.15x" "$(rng stage_drawn) | $(rng bare_stage_drawn)"
    row "  the same against the menu's size" "$(med stage_drawn)" ms "$(med bare_drawn)" ms "bare, drawn" \
        "$(ratio "$(med stage_drawn)" "$(med bare_drawn)")" "-" "$(rng stage_drawn) | $(rng bare_drawn)"
    row "menu: start until drawn" "$(med menu_drawn)" ms "$(med bare_drawn)" ms "bare, drawn" \
        "$(ratio "$(med menu_drawn)" "$(med bare_drawn)")" "<= 1.15x" "$(rng menu_drawn) | $(rng bare_drawn)"
    row "stage: memory after 5 s (VmRSS)" "$(mb "$(med stage_rss)")" MB "$(mb "$(med bare_stage_rss)")" MB "bare, stage size" \
        "$(ratio "$(med stage_rss)" "$(med bare_stage_rss)")" "<= 1.3x" "$(rng stage_rss) | $(rng bare_stage_rss) kB"
    row "  the same against the menu's size" "$(mb "$(med stage_rss)")" MB "$(mb "$(med bare_rss)")" MB "bare window" \
        "$(ratio "$(med stage_rss)" "$(med bare_rss)")" "-" "$(rng stage_rss) | $(rng bare_rss) kB"
    row "stage: CPU idle over 10 s" "$(med stage_cpu)" % "$(med label_cpu)" % "label 10/s" \
        "$(ratio "$(med stage_cpu)" "$(med label_cpu)")" "<= 1.2x, 0.5 %" "$(rng stage_cpu) | $(rng label_cpu)"
fi
if has video_cpu; then
    floor=$(( $(med bare_hwm | cut -d. -f1) + $(med gst_hwm | cut -d. -f1) ))
    row "video 15 s: CPU, game + player" "$(med video_cpu)" % "$(med gst_cpu)" % "GStreamer" \
        "$(ratio "$(med video_cpu)" "$(med gst_cpu)")" "<= 1.1x" "$(rng video_cpu) | $(rng gst_cpu)"
    row "video 15 s: peak memory, game + player" "$(mb "$(med video_hwm)")" MB "$(mb "$floor")" MB "bare+GStreamer" \
        "$(ratio "$(med video_hwm)" "$floor")" "<= 1.15x" "$(rng video_hwm) | bare $(rng bare_hwm) + gst $(rng gst_hwm) kB"
    row "  the game's own peak (VmHWM)" "$(mb "$(med video_game_hwm)")" MB "$(mb "$(med bare_hwm)")" MB "bare window" \
        "$(ratio "$(med video_game_hwm)" "$(med bare_hwm)")" "" "$(rng video_game_hwm) kB"
    if has menu_rss; then
        row "menu after a video: memory" "$(mb "$(med after_rss)")" MB "$(mb "$(med menu_rss)")" MB "fresh menu" \
            "$(ratio "$(med after_rss)" "$(med menu_rss)")" "<= 1.1x" "$(rng after_rss) kB"
        row "menu after a video: CPU idle 10 s" "$(med after_cpu)" % "$(med menu_cpu)" % "fresh menu" \
            "-" "<= 0.5 %" "$(rng after_cpu)"
        row "menu after a video: threads" "$(med after_threads)" "" "$(med menu_threads)" "" "fresh menu" \
            "-" "" "$(rng after_threads)"
    fi
    row "menu after 12 videos: memory" "$(mb "${fig[dozen_rss]}")" MB "$(mb "${fig[dozen_fresh]}")" MB "same, at start" \
        "$(ratio "${fig[dozen_rss]}" "${fig[dozen_fresh]}")" "<= 1.1x" "threads ${fig[dozen_threads]}"
fi
if has sewer_cpu; then
    ref_cpu="-"; ref_rss=0
    has menu_cpu && { ref_cpu="$(med menu_cpu)"; ref_rss="$(med menu_rss)"; }
    row "sewer scrolling 10 s: CPU" "$(med sewer_cpu)" % "$ref_cpu" % "idle menu" \
        "-" "<= 10 %" "$(rng sewer_cpu)"
    row "sewer: peak memory (VmHWM)" "$(mb "$(med sewer_hwm)")" MB "$(mb "$ref_rss")" MB "idle menu" \
        "$(ratio "$(med sewer_hwm)" "$ref_rss")" "" "$(rng sewer_hwm) kB"
fi
whole_game_rows() {  # whole_game_rows NAME LABEL
    local floor_game="-" r="-"
    if has gst_hwm; then
        floor_game=$(( $(med bare_hwm | cut -d. -f1) + $(med gst_hwm | cut -d. -f1) ))
        r="$(ratio "$(med "$1_peak")" "$floor_game")"; floor_game="$(mb "$floor_game")"
    fi
    row "$2: wall time" "$(awk -v m="$(med "$1_wall")" 'BEGIN {printf "%.1f", m / 1000}')" s \
        "$(awk -v m="$(med "$1_paused")" 'BEGIN {printf "%.1f", m / 1000}')" s "driver's pauses" \
        "-" "" "$(rng "$1_wall") ms"
    row "$2: peak memory, game + player" "$(mb "$(med "$1_peak")")" MB "$floor_game" MB "bare+GStreamer" \
        "$r" "<= 1.2x" "$(rng "$1_peak") kB, sampled 10/s"
    row "  the game's own peak (VmHWM)" "$(mb "$(med "$1_hwm")")" MB "" "" "" "-" "" "$(rng "$1_hwm") kB"
}
has game_wall && whole_game_rows game "whole game"
has stage_game_wall && whole_game_rows stage_game "whole game, stage"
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
for s in "${stopped[@]}"; do echo "STOPPED: $s"; done
# A part that stopped made the table incomplete: the run says so in its status too.
[ "${#stopped[@]}" -eq 0 ] || exit 1
