#!/usr/bin/env bash
# The Debian package on a fresh Debian 12, as a player installs it: `apt install ./kyrvo_*.deb`
# in a minimal root made by debootstrap, then the game started by its menu entry's command as
# an ordinary user, on a headless X server of the host. It must pull in everything it needs at
# run time and nothing only a build needs, come up in its main menu, write into the player's
# data folder, and keep the player's files through a reinstall and a remove and install.
#   test-fresh-debian.sh BUILD      (as root; BUILD holds the .deb of `make package`)
# The fresh root is made once (a few minutes from the Debian archive) and kept in
# BUILD/fresh-debian/base; each run works on a copy of it, removed at the end.
set -euo pipefail
build=$(cd "$1" && pwd)
deb=$(ls "$build"/kyrvo_*.deb | tail -n1)
id=example.orx.Kyrvo
base="$build/fresh-debian/base"
root="$build/fresh-debian/root"
mirror="${DEBIAN_MIRROR:-http://deb.debian.org/debian}"
[ "$(id -u)" -eq 0 ] || { echo "test-fresh-debian: run as root (debootstrap, chroot)" >&2; exit 1; }

failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
step() { echo "== $*"; }

if [ ! -e "$base/.complete" ]; then
    step "debootstrap bookworm into $base"
    rm -rf "$base"
    debootstrap --variant=minbase bookworm "$base" "$mirror" >"$build/fresh-debian.log" 2>&1 ||
        { tail -n 20 "$build/fresh-debian.log" >&2; exit 1; }
    touch "$base/.complete"
fi

# The host's /proc, /dev and X sockets are mounted into the root while it is used. The root is
# removed only once none of them is mounted there any more: removing through a mount would
# remove the host's own files.
mounts=(proc dev tmp/.X11-unix)
unmount_root() {
    local m
    for ((i = ${#mounts[@]} - 1; i >= 0; i--)); do
        m="$root/${mounts[$i]}"
        if mountpoint -q "$m"; then umount "$m" || umount -l "$m" || true; fi
    done
    for m in "${mounts[@]}"; do
        if mountpoint -q "$root/$m"; then
            echo "test-fresh-debian: $root/$m is still mounted; $root left in place" >&2
            return 1
        fi
    done
}
remove_root() { [ ! -e "$root" ] || { unmount_root && rm -rf "$root"; }; }

xvfb=""
game=""
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null && wait "$game" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    remove_root
}
trap cleanup EXIT

remove_root
cp -a "$base" "$root"
mount -t proc proc "$root/proc"
mount --bind /dev "$root/dev"
mkdir -p "$root/tmp/.X11-unix"
mount --bind /tmp/.X11-unix "$root/tmp/.X11-unix"
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$deb" "$root/tmp/"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }

step "apt install ./$(basename "$deb")"
started=$(date +%s)
in_root apt-get update -q >/dev/null
in_root sh -c "cd /tmp && apt-get install -y -q ./$(basename "$deb")" \
    >"$build/fresh-debian-apt.log" 2>&1 || { tail -n 30 "$build/fresh-debian-apt.log" >&2; exit 1; }
echo "installed in $(( $(date +%s) - started )) s with $(in_root dpkg-query -W -f '.\n' | wc -l) packages in the root"

step "what came with it"
build_only=$(in_root dpkg-query -W -f '${Package}\n' |
    grep -E -- '-dev$|^(cmake|ninja-build|g\+\+|gcc|make|pkg-config|libgtest-dev)$' || true)
[ -z "$build_only" ] || fail "packages only a build needs were installed: $build_only"
for f in /usr/share/sounds/sf2/FluidR3_GM.sf2 \
         /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf \
         /usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf; do
    [ -e "$root$f" ] || fail "missing $f"
done
gst=/usr/lib/x86_64-linux-gnu/gstreamer-1.0
for plugin in playback vorbis matroska mpg123 vpx pulseaudio midi fluidsynthmidi ximagesink \
              videoconvertscale app; do
    [ -e "$root$gst/libgst$plugin.so" ] || fail "missing the GStreamer plugin $plugin"
done
qt=/usr/lib/x86_64-linux-gnu/qt6/plugins
for lib in /usr/games/kyrvo /usr/lib/x86_64-linux-gnu/kyrvo/kyrvo-media.so \
           /usr/lib/x86_64-linux-gnu/kyrvo/kyrvo-media-player $qt/platforms/libqxcb.so \
           $gst/libgstfluidsynthmidi.so; do
    missing=$(in_root ldd "$lib" 2>&1 | grep 'not found' || true)
    [ -z "$missing" ] || fail "$lib: $missing"
done

step "start from the menu entry as a player"
in_root useradd -m player
exec_line=$(sed -n 's/^Exec=//p' "$root/usr/share/applications/$id.desktop")
fifo=$(mktemp)
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -ac 3>"$fifo" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$fifo" ] && break; sleep 0.1; done
display=":$(head -n1 "$fifo")"
rm -f "$fifo"
play() {
    chroot --userspec=player:player "$root" env -i HOME=/home/player PATH=/usr/games:/usr/bin:/bin \
        DISPLAY="$display" LANG=C.UTF-8 sh -c "exec $exec_line" >"$build/fresh-debian-game.log" 2>&1 &
    game=$!
    menu=$(DISPLAY="$display" timeout 60 xdotool search --sync --onlyvisible --name '^Kyrvo$' | head -n1) || true
    if [ -z "$menu" ]; then
        fail "the installed game showed no main menu"
        cat "$build/fresh-debian-game.log" >&2
        return
    fi
    eval "$(DISPLAY="$display" xdotool getwindowgeometry --shell "$menu")"
    [ "${WIDTH}x${HEIGHT}" = 362x412 ] || fail "the menu is ${WIDTH}x${HEIGHT}"
    DISPLAY="$display" xdotool mousemove --window "$menu" 56 324 click 1  # KONEC
    DISPLAY="$display" timeout 30 xdotool search --sync --onlyvisible --name '^Jo, nebo ne\?$' >/dev/null ||
        fail "no quit question after KONEC"
    kill "$game" 2>/dev/null; wait "$game" 2>/dev/null || true
    game=""
}
play
saved=$root/home/player/.local/share/kyrvo/save0.saw
[ "$(cat "$saved" 2>/dev/null)" = 0 ] || fail "no videos file in the player's data folder"
if grep -E -i 'could not|cannot|failed to load|no .*backend' "$build/fresh-debian-game.log"; then
    fail "the game complained while starting (above)"
fi

step "reinstall, remove and install again"
printf '%056d' 7 >"$root/home/player/.local/share/kyrvo/save1.saw"
in_root sh -c "cd /tmp && apt-get install -y -q --reinstall ./$(basename "$deb")" >/dev/null 2>&1
in_root apt-get remove -y -q kyrvo >/dev/null 2>&1
in_root sh -c "cd /tmp && apt-get install -y -q ./$(basename "$deb")" >/dev/null 2>&1
[ "$(cat "$saved" 2>/dev/null)" = 0 ] || fail "the videos file did not survive"
[ "$(cat "$root/home/player/.local/share/kyrvo/save1.saw" 2>/dev/null)" = "$(printf '%056d' 7)" ] ||
    fail "a save slot did not survive"
play

[ "$failed" -eq 0 ] && echo "The package installs and plays on a fresh Debian 12."
exit "$failed"
