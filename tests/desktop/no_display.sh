#!/usr/bin/env bash
# The game started where there is no display to show it on: no X11 or Wayland display named,
# or one named that nobody answers. It says so in one line of the player's language and ends
# with exit code 1: no abort, none of Qt's advice to reinstall. --help and --version need no
# display, and a platform that needs none (offscreen) starts the game as ever.
#   no_display.sh KYRVO
set -uo pipefail
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

english="Kyrvo needs a graphical desktop: no X11 or Wayland display found"
czech="Kyrvo potřebuje grafické prostředí: nenašlo se žádné zobrazení X11 ani Wayland"

# A display number no X server answers on this machine.
free=90
while [ -e "/tmp/.X11-unix/X$free" ] || [ -e "/tmp/.X$free-lock" ]; do free=$((free + 1)); done

# run EXPECTED-CODE EXPECTED-STDERR VARIABLE=VALUE... -- ARGUMENTS...
run() {
    local code="$1" said="$2"
    shift 2
    local vars=()
    while [ "$1" != -- ]; do vars+=("$1"); shift; done
    shift
    env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work" "${vars[@]}" \
        timeout 30 "$game" "$@" >"$work/out" 2>"$work/err"
    local got=$?
    local what="${vars[*]} kyrvo $*"
    [ "$got" -eq "$code" ] || fail "$what: exit code $got, not $code"
    [ "$(cat "$work/err")" = "$said" ] ||
        fail "$what: said $(printf '%q' "$(cat "$work/err")"), not $(printf '%q' "$said")"
    echo "$what: exit $got"
}

run 1 "$english" LANG=C.UTF-8 --
run 1 "$czech" LANG=cs_CZ.UTF-8 --
run 1 "$english" LANG=cs_CZ.UTF-8 -- --lang en --windows
run 1 "$english" LANG=C.UTF-8 DISPLAY="" WAYLAND_DISPLAY="" --
# A display named but not there: Qt's plugin cannot connect.
run 1 "$czech" LANG=C.UTF-8 DISPLAY=":$free" -- --lang cs
run 1 "$english" LANG=C.UTF-8 DISPLAY=":$free" -- --windows
# A platform that needs a display it is not given.
run 1 "$english" LANG=C.UTF-8 QT_QPA_PLATFORM=wayland DISPLAY=":$free" --
# A Wayland socket named but not there. Without Qt's Wayland plugin (qt6-wayland, only
# suggested by the package) Qt cannot even try: then its own words, still exit code 1.
qt_says=$(env -i PATH=/usr/bin:/bin LANG=C.UTF-8 QT_QPA_PLATFORM=wayland \
    WAYLAND_DISPLAY=kyrvo-none XDG_RUNTIME_DIR="$work" "$game" 2>&1)
if [[ "$qt_says" == *'Could not find the Qt platform plugin "wayland"'* ]]; then
    run 1 "$qt_says" LANG=C.UTF-8 QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=kyrvo-none --
else
    run 1 "$english" LANG=C.UTF-8 QT_QPA_PLATFORM=wayland WAYLAND_DISPLAY=kyrvo-none --
fi

# What needs no display.
run 0 "" LANG=C.UTF-8 -- --help
grep -q '^Usage: kyrvo' "$work/out" || fail "--help printed no help"
run 0 "" LANG=C.UTF-8 -- --version
grep -q '^Kyrvo version' "$work/out" || fail "--version printed no version"
run 2 "$(printf "kyrvo: unknown option '--nope'\nTry 'kyrvo --help'.")" LANG=C.UTF-8 -- --nope

# The tests' own platform starts the game: it runs until it is stopped.
env -i PATH=/usr/bin:/bin HOME="$work" XDG_RUNTIME_DIR="$work" LANG=C.UTF-8 \
    QT_QPA_PLATFORM=offscreen timeout 3 "$game" >"$work/out" 2>"$work/err"
got=$?
[ "$got" -eq 124 ] || fail "offscreen: the game ended by itself with code $got: $(cat "$work/err")"
! grep -q "graphical desktop" "$work/err" || fail "offscreen: refused for want of a display"
echo "QT_QPA_PLATFORM=offscreen kyrvo: still running after 3 s"

exit "$failed"
