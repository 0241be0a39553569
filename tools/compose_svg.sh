#!/usr/bin/env bash
# Makes one self-contained SVG of a picture that draws shared figures from other files.
#   compose_svg.sh IN.svg OUT.svg
#
# A picture shows a figure of the cast with an ordinary SVG reference into the cast's file,
#   <use xlink:href="../cast/boss.svg#boss" transform="translate(424 168)"/>
# which browsers and editors follow, but the game's SVG renderer does not: it only follows
# references into its own document. So the <defs> of every file referenced that way are copied
# into the picture, right after its opening <svg> tag, and the reference becomes "#boss".
# A cast file keeps its figures in one <defs> block, each line of it copied as it is; ids in
# it carry the figure's name so they cannot meet the ids of the picture.
# A picture without such references comes out unchanged.
set -euo pipefail

in=$1 out=$2
dir=$(dirname "$in")
die() { echo "compose_svg: $in: $*" >&2; exit 1; }

mapfile -t refs < <(grep -o 'xlink:href="[^"#]*\.svg#' "$in" | sed 's/^xlink:href="//; s/#$//' | sort -u)
# Qt draws nothing for a reference it cannot follow, so a wrong name fails the build instead.
while IFS= read -r target; do
  [ -n "$target" ] || continue
  file=$dir/${target%%#*} id=${target#*#}
  [ -f "$file" ] || die "no ${target%%#*}"
  grep -q "<g id=\"$id\"" "$file" || die "${target%%#*} has no figure \"$id\""
done < <(grep -o 'xlink:href="[^"#]*\.svg#[^"]*"' "$in" | sed 's/^xlink:href="//; s/"$//' | sort -u)
if [ ${#refs[@]} -eq 0 ]; then
  cp "$in" "$out.tmp"
  mv "$out.tmp" "$out"
  exit 0
fi
grep -q 'xmlns:xlink=' "$in" || die "references other files but declares no xmlns:xlink"
open=$(grep -n -m1 '<svg[ >]' "$in" | cut -d: -f1)
[ -n "$open" ] || die "no <svg> tag"
sed -n "${open}p" "$in" | grep -q '>' || die "the opening <svg> tag must end on its own line"

{
  sed -n "1,${open}p" "$in"
  for ref in "${refs[@]}"; do
    file="$dir/$ref"
    [ -f "$file" ] || die "no $ref"
    grep -q 'xlink:href="[^"#]*\.svg#' "$file" && die "$ref refers to other files itself"
    # Only the first <defs> ... </defs> block, each tag on a line of its own.
    defs=$(sed -n '/^[[:space:]]*<defs>[[:space:]]*$/,/^[[:space:]]*<\/defs>[[:space:]]*$/p' "$file")
    [ -n "$defs" ] || die "$ref has no <defs> block on lines of its own"
    printf '%s\n' "$defs"
  done
  sed -n "$((open + 1)),\$p" "$in"
} | sed 's|xlink:href="[^"#]*\.svg#|xlink:href="#|g' >"$out.tmp"
mv "$out.tmp" "$out"
