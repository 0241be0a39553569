#!/usr/bin/env bash
# Holds a translation to its glossary: fails on every text that uses a variant the glossary
# forbids (a whole word or phrase, in any case) or puts a space before ? ! : ; (smileys aside).
#   check_glossary.sh PO GLOSSARY
set -euo pipefail
po=$1 glossary=$2
[ -r "$po" ] || { echo "check_glossary: cannot read $po" >&2; exit 2; }
[ -r "$glossary" ] || { echo "check_glossary: cannot read $glossary" >&2; exit 2; }

# One line per translated text: "LINE<TAB>text", LINE where its msgstr starts (the header and
# the msgids left out).
texts=$(awk '
  function flush() { if (str != "" && id != "") printf "%d\t%s\n", at, str; str = ""; field = "" }
  /^msgid /          { flush(); field = "id"; id = substr($0, 8, length($0) - 8); next }
  /^msgid_plural /   { field = "id"; next }
  /^msgstr(\[[0-9]+\])? / {
    if (field == "str") printf "%d\t%s\n", at, str
    field = "str"; at = NR; s = $0; sub(/^msgstr(\[[0-9]+\])? "/, "", s); str = substr(s, 1, length(s) - 1); next }
  /^"/ {
    s = substr($0, 2, length($0) - 2)
    if (field == "id") id = id s; else if (field == "str") str = str s
    next }
  /^$/ { flush(); id = "" }
  END { flush() }' "$po")

faults=0
report() { echo "$po:$1: $2"; faults=$((faults + 1)); }

while IFS=$'\t' read -r english czech forbidden _; do
  [[ -z "$english" || "$english" == \#* ]] && continue
  IFS=';' read -r -a variants <<<"$forbidden"
  for v in "${variants[@]}"; do
    v=$(sed 's/^ *//; s/ *$//' <<<"$v")
    [[ -z "$v" || "$v" == "—" ]] && continue
    while IFS=$'\t' read -r line text; do
      report "$line" "\"$v\" where the glossary says \"$english\" ($czech): $text"
    done < <(grep -iwF -- "$v" <<<"$texts" || true)
  done
done <"$glossary"

while IFS=$'\t' read -r line text; do
  report "$line" "a space before a punctuation mark: $text"
done < <(grep -P '\t.* [?!:;](?![-()])' <<<"$texts" || true)

if [ $faults -gt 0 ]; then
  echo "check_glossary: $faults fault(s) against $glossary" >&2
  exit 1
fi
echo "check_glossary: $(wc -l <<<"$texts") texts follow $glossary"
