#!/usr/bin/env bash
# The installed menu entry, icon and AppStream data pass the desktop's own validators, lie in
# their standard places and agree with each other and with the installed game.
#   validate_installed.sh ROOT APP-ID
set -euo pipefail
root="$1"
id="$2"
usr="$root/usr"
desktop="$usr/share/applications/$id.desktop"
metainfo="$usr/share/metainfo/$id.metainfo.xml"
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
# No network here: the screenshots' addresses are not fetched.
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate $metainfo"
# The tree as a whole: the AppStream data finds its menu entry and its icon.
appstreamcli validate-tree --no-net "$usr" || fail "appstreamcli validate-tree $usr"

exec_name=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$usr/games/$exec_name" ] || fail "the menu entry starts $exec_name, not installed in games"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = "$id" ] || fail "the menu entry's icon is $icon, not $id"
[ -s "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon"
for size in 16 24 32 48 64 128 256; do
    png="$usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    got=$(identify -format '%wx%h' "$png" 2>/dev/null || echo missing)
    [ "$got" = "${size}x${size}" ] || fail "icon $png is $got"
done
grep -q "<summary xml:lang=\"cs\">" "$metainfo" || fail "no Czech summary"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
    fail "the AppStream data launches something else than $id.desktop"

# The licence and the content rating a software centre shows, and screenshots that exist.
grep -q "<project_license>[^<]" "$metainfo" || fail "the AppStream data names no project licence"
grep -q 'content_attribute id="language-profanity">\(moderate\|intense\)<' "$metainfo" ||
    fail "the AppStream data hides the strong language"
shots=$(cd "$(dirname "$0")/../../packaging/screenshots" && pwd)
for img in $(sed -n 's|.*<image[^>]*>[^<]*/\([^/<]*\)</image>.*|\1|p' "$metainfo"); do
    [ -s "$shots/$img" ] || fail "screenshot $img is not in packaging/screenshots"
done

# What Debian wants beside every package: machine-readable copyright, a changelog that parses,
# a manual page.
doc="$usr/share/doc/kyrvo"
head -1 "$doc/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
    fail "$doc/copyright is not in the machine-readable format"
grep -q '^Files: \*$' "$doc/copyright" && grep -q '^License: ' "$doc/copyright" ||
    fail "$doc/copyright names no files or no licence"
changes=$(mktemp)
trap 'rm -f "$changes"' EXIT
zcat "$doc/changelog.Debian.gz" >"$changes" 2>/dev/null || fail "no $doc/changelog.Debian.gz"
dpkg-parsechangelog -l "$changes" -S Version >/dev/null 2>&1 || fail "the Debian changelog does not parse"
zcat "$usr/share/man/man6/kyrvo.6.gz" 2>/dev/null | grep -q '^\.TH KYRVO 6' || fail "no manual page kyrvo(6)"

# The game's own files, where the installed executable looks for them.
files="$usr/share/kyrvo/Files"
[ -d "$files" ] && [ ! -L "$files" ] || fail "$files is not a folder of its own"
for f in call.mp3 h1.mp3 lounge.mid 32210_0.orxv 32210_5.orxv; do
    [ -s "$files/$f" ] || fail "no Files/$f installed"
done
exit "$failed"
