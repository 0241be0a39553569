#!/usr/bin/env bash
# kyrvo-shot must render every window the game has, as the picture reviews rely on it.
set -euo pipefail
shot="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
forms=$("$shot" 2>&1 | sed -n 's/^forms://p' || true)
[ -n "$forms" ] || { echo "kyrvo-shot listed no forms" >&2; exit 1; }
failed=0
for form in $forms; do
    if ! "$shot" "$form" "$out/$form.png" --hotspots >/dev/null 2>"$out/$form.log" ||
       [ ! -s "$out/$form.png" ]; then
        echo "$form: no picture" >&2
        cat "$out/$form.log" >&2
        failed=1
    fi
done
exit "$failed"
