#!/usr/bin/env bash
# The desktop's mixer knows the game: a sound server of the test's own, with a sink that plays
# into nothing, and the game's stream as `pactl list sink-inputs` shows it.
#   mixer_names_the_game.sh KYRVO-QT-TESTS
set -u
tests=$1
if ! command -v pulseaudio >/dev/null || ! command -v pactl >/dev/null; then
  echo "no pulseaudio and pactl on this machine: skipped"
  exit 77
fi
run=$(mktemp -d)
mkdir -p "$run/pulse"
HOME=$run XDG_RUNTIME_DIR=$run pulseaudio --daemonize=no --exit-idle-time=-1 -n \
  --load="module-null-sink sink_name=nowhere" \
  --load="module-native-protocol-unix socket=$run/pulse/native" >"$run/server.log" 2>&1 &
server=$!
finish() {
  kill "$server" 2>/dev/null
  wait "$server" 2>/dev/null
  rm -rf "$run"
}
trap finish EXIT
export XDG_RUNTIME_DIR=$run PULSE_SERVER=unix:$run/pulse/native
for _ in $(seq 50); do
  pactl info >/dev/null 2>&1 && break
  sleep 0.1
done
if ! pactl info >/dev/null 2>&1; then
  echo "the sound server did not start:"
  cat "$run/server.log"
  exit 1
fi
unset KYRVO_AUDIO_SINK
KYRVO_TEST_PULSE=1 QT_QPA_PLATFORM=offscreen "$tests" --gtest_filter=Mixer.*
