#!/usr/bin/env bash
# Writes po/kyrvo.pot, every text of the game the player reads or hears, and brings the
# translations in po/*.po up to date with it (msgmerge): run it after changing a text.
#   tools/update_pot.sh [OUTPUT.pot]    (default po/kyrvo.pot; a given output is written alone)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$root/po/kyrvo.pot}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$root"

# The spoken lines: their words as the subtitles show them (see tools/spoken_lines.cmake).
for say in assets/sounds/*.say; do
  words=$(tail -n +2 "$say" | tr -s ' \t\r\n' ' ' | sed 's/^ //; s/ $//; s/\\/\\\\/g; s/"/\\"/g')
  printf '#line 2 "%s"\nN_("%s")\n' "$say" "$words"
done > "$work/spoken.cpp"

# The story videos: captions ('|' breaks a caption's line) and narration of each storyboard.
for board in assets/videos/*/storyboard.txt; do
  awk -v board="$board" '
    /^(caption|say) / {
      text = $0
      if ($1 == "caption") sub(/^caption[ \t]+/, "", text)
      else sub(/^say[ \t]+[^ \t]+[ \t]+/, "", text)
      gsub(/\\/, "\\\\", text); gsub(/"/, "\\\"", text)
      printf "#line %d \"%s\"\nN_(\"%s\")\n", NR, board, text
    }' "$board"
done > "$work/videos.cpp"

find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort > "$work/files"
echo "$work/spoken.cpp" >> "$work/files"
echo "$work/videos.cpp" >> "$work/files"
xgettext --language=C++ --from-code=UTF-8 --keyword= --keyword=N_ --keyword=tr:1 --keyword=counted:1,1 \
  --package-name=kyrvo --msgid-bugs-address= --no-wrap --sort-by-file \
  --files-from="$work/files" -o "$work/kyrvo.pot"
# Locations of the spoken lines point at the .say files, not at the scratch file.
sed -i "s|$work/spoken.cpp|assets/sounds|g" "$work/kyrvo.pot"
cp "$work/kyrvo.pot" "$out"
if [ $# -eq 0 ]; then
  for po in po/*.po; do
    msgmerge --quiet --update --backup=none --no-wrap "$po" "$out"
  done
fi
