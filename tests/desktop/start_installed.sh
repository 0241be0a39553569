#!/usr/bin/env bash
# The installed game as a player starts it: by the command of its menu entry, in a session of
# its own on a headless X server, with nothing of ours in its environment. It must come up in
# its main menu at the size the screen asks for (or --scale gives), in its one window (or, with
# --windows, in the menu's own window), find its Files/ where it was installed, and write its
# own files into the player's data folder, also when it could write beside itself (root may
# write anywhere): nothing under the prefix changes. A copy that is not installed (its Files/
# beside it) keeps its files beside itself.
#
# The menu's quit writes the videos file (how many video buttons are enabled) before it asks
# "Opravdu to chceš skončit ?", so clicking KONEC and waiting for that box shows where the game
# writes; a count of 5 read back shows it also read the old file and found every video.
#   start_installed.sh ROOT APP-ID
set -euo pipefail
id="$2"
work=$(mktemp -d)
xvfb=""
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    chmod -R u+w "$work" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
# A copy of the install under a folder every user may enter, wherever the build folder is.
chmod 755 "$work"
cp -a "$1" "$work/root"
root="$work/root"
usr="$root/usr"
program="$usr/share/kyrvo"
exec_line=$(sed -n 's/^Exec=//p' "$usr/share/applications/$id.desktop")
# What the desktop matches the game's windows to its menu entry and icon by.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$usr/share/applications/$id.desktop")
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# For root no folder is read-only, so then the player is "nobody"; anyone else plays as
# themselves with the installed folder made read-only.
player=()
if [ "$(id -u)" -eq 0 ]; then
    player=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
fi
home="$work/home"
mkdir -p "$home"
[ ${#player[@]} -eq 0 ] || chown nobody:nogroup "$home"

program_writable() {
    if [ "$1" = yes ]; then
        chmod -R u+w "$program"
        player_now=()
    else
        chmod -R a-w "$program"
        player_now=("${player[@]}")
    fi
}

start_screen() {  # WIDTHxHEIGHT
    local fifo="$work/display"
    rm -f "$fifo"
    Xvfb -displayfd 3 -screen 0 "${1}x24" -dpi 96 -nolisten tcp -ac 3>"$fifo" 2>"$work/xvfb.log" &
    xvfb=$!
    for _ in $(seq 100); do
        [ -s "$fifo" ] && break
        sleep 0.1
    done
    display=":$(head -n1 "$fifo")"
    [ "$display" != ":" ] || { cat "$work/xvfb.log" >&2; exit 1; }
}

stop() {
    kill "$game" 2>/dev/null || true
    wait "$game" 2>/dev/null || true
    game=""
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
    xvfb=""
}

# The id of the visible window with exactly this title, waiting up to 30 s for it.
window() {
    DISPLAY="$display" timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1
}

click() {  # WINDOW X Y, in the menu's own pixels
    local x y
    x=$(awk -v v="$2" -v s="$scale" 'BEGIN { printf "%d", v * s }')
    y=$(awk -v v="$3" -v s="$scale" 'BEGIN { printf "%d", v * s }')
    DISPLAY="$display" xdotool mousemove --window "$1" "$x" "$y" click 1
}

# One start: SCREEN EXPECTED-SCALE [ARGUMENTS...]. Leaves the game waiting in its quit box.
play() {
    local screen="$1"
    scale="$2"
    shift 2
    start_screen "$screen"
    local started=$(date +%s.%N)
    # Czech whatever this machine's language: the boxes are found by their Czech titles.
    # shellcheck disable=SC2086 # the menu entry's command is split as the desktop splits it
    "${player_now[@]}" env -i HOME="$home" XDG_DATA_HOME="$home/.local/share" \
        XDG_CONFIG_HOME="$home/.config" XDG_CACHE_HOME="$home/.cache" \
        PATH="$usr/games:/usr/bin:/bin" DISPLAY="$display" LANG=C.UTF-8 \
        $exec_line --lang cs "$@" >"$work/game.log" 2>&1 &
    game=$!
    local menu
    menu=$(window Kyrvo) || true
    if [ -z "$menu" ]; then
        fail "$screen $*: no main menu appeared"
        cat "$work/game.log" >&2
        stop
        return
    fi
    echo "$screen $*: menu after $(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }') s"
    eval "$(DISPLAY="$display" xdotool getwindowgeometry --shell "$menu")"
    # The game's one window stands for the 1024x768 screen, with the menu in its middle.
    local width=1024 height=768 left=331 top=178
    if [[ " $* " == *" --windows "* ]]; then
        width=362 height=412 left=0 top=0
    fi
    local want
    want=$(awk -v s="$scale" -v w="$width" -v h="$height" 'BEGIN { printf "%dx%d", w * s, h * s }')
    [ "${WIDTH}x${HEIGHT}" = "$want" ] ||
        fail "$screen $*: the game's window is ${WIDTH}x${HEIGHT}, not $want (scale $scale)"
    DISPLAY="$display" xdotool search --onlyvisible --class "^$wm_class\$" | grep -qx "$menu" ||
        fail "$screen $*: the game's window class is not the menu entry's $wm_class"
    click "$menu" $((left + 56)) $((top + 324))  # KONEC
    window "Jo, nebo ne\\?" >/dev/null || fail "$screen $*: no quit question after KONEC"
    stop
}

data="$home/.local/share/kyrvo"

# A read-only install and a player who never played: the data folder is made, private.
program_writable no
# The screen the game was made for: the stage at scale 1 even where its title bar leaves no
# room, because the game cannot be drawn smaller.
play 1024x768 1
[ "$(cat "$data/save0.saw" 2>/dev/null)" = 0 ] || fail "no videos file in a new data folder"
[ "$(stat -c %a "$data" 2>/dev/null)" = 700 ] || fail "the new data folder is not private"
[ ! -e "$program/save0.saw" ] || fail "the game wrote into its read-only folder"

# The same player again, with slots and five videos unlocked: the game reads them from the
# data folder, finds every video among its installed files, and keeps the slots.
printf 5 >"$data/save0.saw"
printf '%056d' 7 >"$data/save1.saw"
cp "$data/save1.saw" "$work/slot"
[ ${#player[@]} -eq 0 ] || chown -R nobody:nogroup "$home"
play 2560x1440 1.5
[ "$(cat "$data/save0.saw")" = 5 ] || fail "the unlocked videos were not read back from the data folder"
cmp -s "$data/save1.saw" "$work/slot" || fail "a save slot in the data folder changed"

# An installed game its player may write into, as root may: the prefix stays as it was, to the
# byte and the second, and the files go to the data folder all the same.
rm -rf "$home/.local"
program_writable yes
listing() { find "$usr" -printf '%p %s %m %T@\n' | sort; }
listing >"$work/before"
play 1920x1080 2 --scale 2 --windows
listing >"$work/after"
diff "$work/before" "$work/after" >&2 || fail "the installed game changed its prefix"
[ "$(cat "$data/save0.saw" 2>/dev/null)" = 0 ] ||
    fail "an installed game its player may write into did not use the data folder"

# A copy that is not installed: the executable with its Files/ beside it, as an unpacked game or
# the build folder has it. It keeps its files beside itself and makes no data folder.
rm -rf "$home/.local"
copy="$work/copy"
mkdir -p "$copy"
cp -a "$usr/games/kyrvo" "$program/Files" "$copy/"
cp -a "$usr"/lib/*/kyrvo/kyrvo-media.so "$usr"/lib/*/kyrvo/kyrvo-media-player "$copy/" 2>/dev/null || true
printf 5 >"$copy/save0.saw"
exec_line="$copy/kyrvo"
play 1024x768 1
[ "$(cat "$copy/save0.saw")" = 5 ] || fail "the videos file beside a copy of the game was not used"
[ ! -e "$data" ] || fail "a data folder was made though the copy's folder is writable"

exit "$failed"
