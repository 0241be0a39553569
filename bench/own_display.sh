# An X server of the bench's own, shared by its scripts (sourced, needs $work for its log).
# Without -noreset the server resets when its last client leaves and refuses the next one for a
# moment, which failed whole runs.

# Starts Xvfb 1024 x 768 on the first free display from BENCH_DISPLAY (default 96): sets
# DISPLAY and `xvfb`, the server's process.
start_display() {
    local n="${BENCH_DISPLAY:-96}"
    while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
    export DISPLAY=":$n"
    Xvfb "$DISPLAY" -screen 0 1024x768x24 -noreset -nolisten tcp >"$work/xvfb.log" 2>&1 &
    xvfb=$!
}

# Waits up to 10 s for the server to answer; exits the script when it never does.
wait_for_display() {
    for _ in $(seq 100); do xdotool getdisplaygeometry >/dev/null 2>&1 && return 0; sleep 0.1; done
    echo "Xvfb $DISPLAY did not start" >&2
    exit 1
}
