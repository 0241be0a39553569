#!/usr/bin/env bash
# The runner must fail these scripts, at the line and with the message each one names in its
# first line ("# fails: LINE: MESSAGE"), and count them in its closing line.
set -u
walk="$1"
shift
status=0
for script in "$@"; do
    want=$(head -n 1 "$script" | sed -n 's/^# fails: //p')
    out=$("$walk" "$script")
    code=$?
    if [ "$code" -eq 0 ]; then
        echo "FAIL $script: the runner passed it"; status=1; continue
    fi
    if ! grep -qF -- "$script:$want" <<<"$out"; then
        echo "FAIL $script: wanted '$script:$want', got:"; echo "$out"; status=1; continue
    fi
    if ! grep -qx "0 passed, 1 failed" <<<"$out"; then
        echo "FAIL $script: closing line wrong:"; echo "$out"; status=1
    fi
done
exit $status
