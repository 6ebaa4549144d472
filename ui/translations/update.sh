#!/usr/bin/env bash
# Brings the .ts sources up to date with the code (new texts arrive unfinished).
#   ui/translations/update.sh [LUPDATE]
# The calculator window is written in Russian and translated to English; the
# indicator diagram window, the sweep page and the plots the other way round. The
# completeness test runs the same lists, so a text missing here fails it.
set -euo pipefail
cd "$(dirname "$0")/../.."
lupdate=${1:-/usr/lib/qt6/bin/lupdate}
source ui/translations/sources.sh
"$lupdate" "${tervox_lupdate_options[@]}" -I . -no-obsolete -locations none -source-language ru_RU -target-language en_US \
  "${tervox_english_sources[@]}" -ts ui/translations/tervox_en.ts
"$lupdate" "${tervox_lupdate_options[@]}" -I . -no-obsolete -locations none -source-language en_US -target-language ru_RU \
  "${tervox_russian_sources[@]}" -ts ui/translations/tervox_ru.ts
