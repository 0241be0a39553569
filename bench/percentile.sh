# shellcheck shell=bash
# Percentiles of a probe's rounds, for the bench scripts that print p50 and p95 (sourced).

# Nearest rank among the rounds where it came; -1 (never came) is counted apart.
pct() {  # pct P VALUES...
    local p="$1"; shift
    printf '%s\n' "$@" | awk '$1 >= 0' | sort -n | awk -v p="$p" '{a[NR] = $1} END {
        if (NR == 0) {print "-"; exit}
        i = int((p * NR + 99) / 100); if (i < 1) i = 1; print a[i]}'
}
missed() { printf '%s\n' "$@" | awk '$1 < 0 {n++} END {print n + 0}'; }
