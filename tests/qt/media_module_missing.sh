#!/usr/bin/env bash
# A game whose media module (kyrvo-media.so) is missing or broken says so once on stderr, with
# the loader's own words, and goes on without sound. The warm-up run (kyrvo --warm-up-media)
# opens the module exactly as the first sound does.
#   media_module_missing.sh KYRVO
set -uo pipefail
kyrvo="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$kyrvo" "$work/kyrvo"
failed=0

check() {  # what | expected words of the loader
    local err lines
    err=$(QT_QPA_PLATFORM=offscreen "$work/kyrvo" --warm-up-media 2>&1 >/dev/null)
    lines=$(printf '%s\n' "$err" | grep -c .)
    if [ "$lines" != 1 ] || [[ "$err" != "kyrvo: no sound and no videos: "*"$2"* ]]; then
        echo "FAIL $1: said \"$err\"" >&2
        failed=1
    fi
}

check "no module" "cannot open shared object file"
printf 'not a module' >"$work/kyrvo-media.so"
check "a broken module" "$work/kyrvo-media.so: file too short"
exit "$failed"
