#!/usr/bin/env bash
# Start-up time, memory and idle CPU of the game's main menu beside a bare Qt window of the same
# size, both under one Xvfb in one run.
#
#   bench/startup.sh [path/to/kyrvo]      (default: build/kyrvo; run `make build` first)
#
# Start-up: from the moment the process is started until its window is mapped on the X server,
# median of several alternating rounds. Memory: resident set 5 s after start. Idle CPU: user +
# system time over the following 10 s, as a share of one core.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
game="$(realpath "${1:-$root/build/kyrvo}")"
rounds="${ROUNDS:-7}"
bench_build="$root/build-bench"

[ -x "$game" ] || { echo "no game at $game; build it first" >&2; exit 1; }
cmake -S "$root/bench" -B "$bench_build" -G Ninja >/dev/null
cmake --build "$bench_build" >/dev/null
bare="$bench_build/bare-window"

# A display of our own: other people's Xvfb servers may be running on this machine.
n=90
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
display=":$n"
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
pids=()
cleanup() {
    for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
    kill "$xvfb" 2>/dev/null || true
}
trap cleanup EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

now_ms() { echo $(($(date +%s%N) / 1000000)); }

# start NAME-PATTERN PROGRAM -> prints "pid ms-until-visible"
start() {
    local pattern="$1" program="$2" t0 pid
    t0=$(now_ms)
    (cd "$(dirname "$program")" && exec "$program" >/dev/null 2>>"${BENCH_LOG:-/dev/null}") &
    pid=$!
    until xdotool search --onlyvisible --name "$pattern" >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "$program died" >&2; exit 1; }
    done
    echo "$pid $(($(now_ms) - t0))"
}

stop() { kill "$1" 2>/dev/null || true; wait "$1" 2>/dev/null || true; }

median() { sort -n | awk '{a[NR]=$1} END {print (NR%2) ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2}'; }

# Warm the file cache for both, so the first round measures nothing the others do not.
read -r p _ < <(start '^Kyrvo$' "$game"); stop "$p"
read -r p _ < <(start '^Bare$' "$bare"); stop "$p"

game_times=(); bare_times=()
for _ in $(seq "$rounds"); do
    read -r p t < <(start '^Kyrvo$' "$game"); stop "$p"; game_times+=("$t")
    read -r p t < <(start '^Bare$' "$bare"); stop "$p"; bare_times+=("$t")
done
game_start=$(printf '%s\n' "${game_times[@]}" | median)
bare_start=$(printf '%s\n' "${bare_times[@]}" | median)

rss_kb() { awk '/^VmRSS:/ {print $2}' "/proc/$1/status"; }
# CPU time of all threads in nanoseconds (the scheduler's own count, finer than clock ticks).
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{s += $1} END {printf "%.0f", s}'; }

read -r gp _ < <(start '^Kyrvo$' "$game"); pids+=("$gp")
read -r bp _ < <(start '^Bare$' "$bare"); pids+=("$bp")
sleep 5
game_rss=$(rss_kb "$gp"); bare_rss=$(rss_kb "$bp")
g0=$(cpu_ns "$gp"); b0=$(cpu_ns "$bp")
sleep 10
g1=$(cpu_ns "$gp"); b1=$(cpu_ns "$bp")

awk -v gs="$game_start" -v bs="$bare_start" -v gr="$game_rss" -v br="$bare_rss" \
    -v gc="$((g1 - g0))" -v bc="$((b1 - b0))" -v n="$rounds" '
BEGIN {
    gcpu = 100 * gc / 1e9 / 10; bcpu = 100 * bc / 1e9 / 10
    printf "%-34s %12s %12s %8s  %s\n", "", "Kyrvo menu", "bare window", "ratio", "goal"
    printf "%-34s %9d ms %9d ms %8.2f  <= 1.3x\n", "start until visible (median of " n ")", gs, bs, gs / bs
    printf "%-34s %9.1f MB %9.1f MB %8.2f  <= 1.5x\n", "resident memory after 5 s", gr / 1024, br / 1024, gr / br
    printf "%-34s %10.2f %% %10.2f %% %8s  <= 0.5 %%\n", "CPU idle over 10 s (one core)", gcpu, bcpu, "-"
}'
echo "start-up rounds (ms): Kyrvo ${game_times[*]} | bare ${bare_times[*]}"
