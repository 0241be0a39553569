#!/usr/bin/env bash
# GStreamer's warm-up on a player's first start (src/platform/qt/media_warm_up.h):
#  - the warm-up process, on a machine with no sound and no screen, writes GStreamer's registry
#    of the game's own plugins (src/platform/gst/plugin_set.h) and says nothing;
#  - the game, started with an empty cache, has it written once its menu is up, by its own
#    executable (not a "kyrvo" on the PATH), while the game's own process holds nothing of
#    GStreamer;
#  - started where a registry exists, it starts none (a damaged registry file stands for one: a
#    warm-up would have GStreamer write it anew).
#   media_warm_up.sh KYRVO KYRVO-MEDIA
set -euo pipefail
work=$(mktemp -d)
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/game" "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
cp "$1" "$work/game/kyrvo"
cp "$2" "$work/game/kyrvo-media.so"
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
# The registry of the game's plugin folder, in the given cache.
registry_of() { compgen -G "$1/kyrvo/gstreamer-1.0-*/registry.bin" | head -n 1; }
registry() { [ -n "$(registry_of "$1")" ]; }

# 1. The warm-up process alone, with nothing of a desktop in its environment.
status=0
out=$(env -i PATH=/usr/bin:/bin HOME="$work/home" XDG_CACHE_HOME="$work/alone" \
      "$work/game/kyrvo" --warm-up-media 2>&1) || status=$?
[ "$status" -eq 0 ] || fail "the warm-up process ended with $status"
[ -z "$out" ] || fail "the warm-up process printed: $out"
registry "$work/alone" || fail "the warm-up process wrote no registry"

# A "kyrvo" first on the PATH, which the warm-up must never be: it runs the game's own
# executable, not one found through the environment.
mkdir -p "$work/decoy"
printf '#!/bin/sh\ntouch "%s/decoy-ran"\n' "$work" >"$work/decoy/kyrvo"
chmod +x "$work/decoy/kyrvo"

# The game's menu on Qt's offscreen platform, in the given cache.
start_game() {
    (cd "$work/game" && exec env PATH="$work/decoy:$PATH" QT_QPA_PLATFORM=offscreen HOME="$work/home" \
        XDG_CACHE_HOME="$1" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/runtime" \
        ./kyrvo --windows --lang cs >"$work/game.log" 2>&1) &
    game=$!
}
stop_game() { kill "$game" 2>/dev/null; wait "$game" 2>/dev/null || true; game=""; }

# 2. A first start: the registry appears while the menu waits for its first click.
start_game "$work/first"
for _ in $(seq 600); do registry "$work/first" && break; sleep 0.1; done
if registry "$work/first"; then
    kill -0 "$game" 2>/dev/null || fail "the game did not outlive its warm-up"
    if grep -q gstreamer "/proc/$game/maps" 2>/dev/null; then
        fail "the menu loaded GStreamer itself"
    fi
else
    fail "no registry 60 s after a first start"
fi
stop_game
[ ! -e "$work/decoy-ran" ] || fail "the warm-up ran a kyrvo found on the PATH"

# 3. A registry is there (damaged, so that a warm-up would have it written anew): none starts.
# Where the game keeps it on this machine.
alone=$(registry_of "$work/alone")
known="$work/known/${alone#"$work/alone/"}"
mkdir -p "$(dirname "$known")"
echo "not a registry" >"$known"
start_game "$work/known"
sleep 4
kill -0 "$game" 2>/dev/null || fail "the game ended by itself: $(cat "$work/game.log")"
[ "$(cat "$known")" = "not a registry" ] || fail "a warm-up ran although a registry was there"
stop_game
exit "$failed"
