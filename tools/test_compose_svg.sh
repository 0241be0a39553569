#!/usr/bin/env bash
# compose_svg.sh on small pictures: a picture that draws a figure of the cast comes out with
# the figure's drawing inside and no reference to another file left; a picture without such
# references comes out unchanged; a reference to a figure or a file that is not there fails.
#   test_compose_svg.sh COMPOSE_SVG
set -uo pipefail
compose=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
mkdir -p "$tmp/cast" "$tmp/room"
cat >"$tmp/cast/man.svg" <<'SVG'
<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 10 20">
<defs>
<g id="man"><rect id="man-body" width="10" height="20" fill="#b0202a"/></g>
</defs>
<use xlink:href="#man"/>
</svg>
SVG
picture() {
  printf '%s\n' '<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" viewBox="0 0 40 40">' \
    '<rect width="40" height="40" fill="#000"/>' "$1" '</svg>' >"$tmp/room/$2"
}
picture '<use xlink:href="../cast/man.svg#man" transform="translate(5 5)"/>' good.svg
picture '<use xlink:href="../cast/man.svg#woman"/>' no_figure.svg
picture '<use xlink:href="../cast/dog.svg#dog"/>' no_file.svg
picture '<rect width="4" height="4" fill="#fff"/>' plain.svg

if "$compose" "$tmp/room/good.svg" "$tmp/out.svg"; then
  grep -q '<g id="man">' "$tmp/out.svg" || { echo "FAIL: the figure was not copied in"; fail=1; }
  grep -q 'xlink:href="#man" transform="translate(5 5)"' "$tmp/out.svg" ||
    { echo "FAIL: the reference does not point into the picture"; fail=1; }
  ! grep -q '\.svg#' "$tmp/out.svg" || { echo "FAIL: a reference to another file is left"; fail=1; }
else
  echo "FAIL: a good picture did not compose"; fail=1
fi
"$compose" "$tmp/room/plain.svg" "$tmp/plain.svg" && cmp -s "$tmp/room/plain.svg" "$tmp/plain.svg" ||
  { echo "FAIL: a picture without references changed"; fail=1; }
for bad in no_figure no_file; do
  out=$("$compose" "$tmp/room/$bad.svg" "$tmp/$bad.svg" 2>&1) &&
    { echo "FAIL: $bad.svg composed without an error"; fail=1; }
  [ -n "$out" ] || { echo "FAIL: $bad.svg failed without saying why"; fail=1; }
done
[ $fail -eq 0 ] && echo "compose_svg: every case as expected"
exit $fail
