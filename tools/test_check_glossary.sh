#!/usr/bin/env bash
# Plants faults in a small catalogue and expects check_glossary.sh to name each one, and only
# those: a forbidden name in any case, in a plural form, in a continued line, a space before a
# question mark; a longer word, a smiley and the Czech msgid pass.
#   test_check_glossary.sh CHECK
set -uo pipefail
check=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

printf '%s\n' "# english	czech	forbidden	note" \
  "knife	Kudla	shiv; blade	" "pencil	Propiska	pen	" >"$tmp/glossary.tsv"
cat >"$tmp/fixture.po" <<'EOF'
msgid ""
msgstr ""
"Content-Type: text/plain; charset=UTF-8\n"
"Plural-Forms: nplurals=2; plural=(n != 1);\n"

msgid "Kudla"
msgstr "Shiv"

msgid "%1 nožů"
msgid_plural "%1 nožů"
msgstr[0] "%1 knife"
msgstr[1] "%1 blades"

msgid "%1 bladů"
msgid_plural "%1 bladů"
msgstr[0] "%1 knife"
msgstr[1] "%1 blade"

msgid "Propiska shiv"
msgstr ""
"A pot of pencils and pens :-( ..."

msgid "Dlouhý"
msgstr ""
"Take the "
"pen, please"

msgid "Opravdu?"
msgstr "You really want to quit ?"
EOF

out=$("$check" "$tmp/fixture.po" "$tmp/glossary.tsv" 2>&1)
status=$?
fail=0
[ $status -eq 1 ] || { echo "FAIL: the check gave $status on a faulty catalogue, not 1"; fail=1; }
expect=(
  "fixture.po:7: \"shiv\" where the glossary says \"knife\""
  "fixture.po:17: \"blade\" where the glossary says \"knife\""
  "fixture.po:24: \"pen\" where the glossary says \"pencil\""
  "fixture.po:29: a space before a punctuation mark"
)
for e in "${expect[@]}"; do
  grep -qF "$e" <<<"$out" || { echo "FAIL: not reported: $e"; fail=1; }
done
# Nothing more: "blades", "pens", the smiley and the msgids are fine.
reported=$(grep -c "fixture.po:" <<<"$out")
[ "$reported" -eq ${#expect[@]} ] || { echo "FAIL: $reported faults reported, ${#expect[@]} planted"; fail=1; }

# The same catalogue mended passes.
sed -i 's/"Shiv"/"Knife"/; s/"%1 blade"/"%1 knives"/; s/"pen, please"/"pencil, please"/; s/quit ?/quit?/' \
  "$tmp/fixture.po"
"$check" "$tmp/fixture.po" "$tmp/glossary.tsv" >"$tmp/clean.out" 2>&1 ||
  { echo "FAIL: the mended catalogue is refused:"; cat "$tmp/clean.out"; fail=1; }

[ $fail -eq 0 ] && echo "check_glossary names every planted fault and nothing else"
[ $fail -eq 0 ] || { echo "--- output:"; echo "$out"; }
exit $fail
