#!/usr/bin/env bash
# Fuzzes the loading of a save slot (bounded read, line break, slot loader, record) with
# libFuzzer for a bounded time:
#   tests/fuzz/run.sh BUILD_FOLDER [SECONDS]
# Installs clang (which brings libFuzzer) when it is missing, as tools/install-deps.sh does.
set -euo pipefail
build="${1:?build folder}"
seconds="${2:-60}"
root="$(cd "$(dirname "$0")/../.." && pwd)"

if ! dpkg-query -W -f='${Status}' clang 2>/dev/null | grep -q '^install ok installed$'; then
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null 2>&1 || { echo "fuzz: run as root to install clang" >&2; exit 1; }
    as_root=sudo
  else
    as_root=
  fi
  echo "fuzz: installing clang"
  $as_root env DEBIAN_FRONTEND=noninteractive apt-get update -q
  $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends clang
fi

out="$build/fuzz"
mkdir -p "$out/corpus"
clang++ -std=c++20 -O1 -g -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=all \
  -I"$root/src" \
  "$root/tests/fuzz/save_record_fuzz.cpp" \
  "$root/src/persistence/save_record.cpp" \
  "$root/src/platform/files/bounded_read.cpp" \
  "$root/src/core/game_state.cpp" \
  "$root/src/core/text.cpp" \
  -o "$out/save_record_fuzz"

# The corpus grows across runs in the build folder; the seeds are records the game writes.
set +e
"$out/save_record_fuzz" -max_total_time="$seconds" -max_len=256 -print_final_stats=1 \
  -artifact_prefix="$out/" "$out/corpus" "$root/tests/fuzz/seeds" >"$out/last-run.log" 2>&1
status=$?
set -e
grep -E '^(Done [0-9]+ runs|stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==ERROR|SUMMARY)' \
  "$out/last-run.log" || true
if [ "$status" -ne 0 ]; then
  echo "fuzz: the reader failed; see $out/last-run.log and the crash file beside it" >&2
  exit "$status"
fi
echo "fuzz: no crash in ${seconds} s"
