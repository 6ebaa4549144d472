#!/usr/bin/env bash
# Fails when a text of the windows has no finished translation: lupdate runs over
# the code into copies of the .ts sources, and the copies must equal the sources
# (no text new, gone or moved) with no entry unfinished or empty.
#   translations_complete.sh LUPDATE   (run from the source root)
set -euo pipefail
lupdate=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp ui/translations/tervox_en.ts ui/translations/tervox_ru.ts "$work/"
source ui/translations/sources.sh
"$lupdate" "${tervox_lupdate_options[@]}" -silent -I . -no-obsolete -locations none -source-language ru_RU \
  -target-language en_US "${tervox_english_sources[@]}" -ts "$work/tervox_en.ts"
"$lupdate" "${tervox_lupdate_options[@]}" -silent -I . -no-obsolete -locations none -source-language en_US \
  -target-language ru_RU "${tervox_russian_sources[@]}" -ts "$work/tervox_ru.ts"
status=0
for ts in tervox_en.ts tervox_ru.ts; do
  if ! diff -u "ui/translations/$ts" "$work/$ts"; then
    echo "FAIL: ui/translations/$ts is not up to date with the code (ui/translations/update.sh)"
    status=1
  fi
  if grep -n 'type="unfinished"\|type="vanished"\|type="obsolete"\|<translation></translation>\|<numerusform></numerusform>' "$work/$ts"; then
    echo "FAIL: $ts has entries without a finished translation"
    status=1
  fi
  count=$(grep -c '<message' "$work/$ts")
  echo "$ts: $count texts"
  [[ $count -gt 0 ]] || status=1
done
exit $status
