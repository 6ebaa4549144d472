#!/usr/bin/env bash
# The program in one language, driven by the keyboard alone, as a user without a
# mouse meets it: a private X server at twice the usual scale (the words large enough
# to read back reliably) and a private PulseAudio server with a null sink.
#
#   keyboard_language.sh TERVOX OVIX_DAT SWEEP_PREVIEW SENSITIVITY_PREVIEW
#                        LANGUAGE(ru|en) WORDS_CHECK [KEEP_FOLDER]
#
# The keys: Return on the splash, F1 for About and Escape to close it, Tab to the
# Calculate button and Space, the Menu key for the gear menu and its "Indicator
# diagram" entry, Ctrl+Tab through every page of that window and Escape to close it,
# the Menu key again and "Exit to windows". Every window met on the way is
# photographed and read back by OCR (tesseract, English and Russian together); the
# words check fails on any word of the other language (see ocr_words.py). The study
# pages are photographed once more with a study made (the preview programs make one):
# their charts' axes, legends and tables, and the input list with its units. With
# KEEP_FOLDER, the photographs are left there.
# Exit status 77 (skipped) when Xvfb, xdotool, tesseract or PulseAudio is missing.
set -uo pipefail

tervox=$(realpath "$1")
ovix=$(realpath "$2")
sweep_preview=$(realpath "$3")
sensitivity_preview=$(realpath "$4")
language=$5
words_check=$(realpath "$6")
keep=${7:-}

common=$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../common
source "$common/scripttest.sh"
source "$common/nullsinkserver.sh"
begin_script_test keyboard Xvfb xdpyinfo xdotool import tesseract pulseaudio pactl python3
for data in eng rus; do
  tesseract --list-langs 2>/dev/null | grep -qx "$data" ||
    { echo "SKIP: tesseract has no $data data (scripts/install-deps.sh installs it)"; exit 77; }
done
describe_failure() {
  echo "--- windows"
  for w in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    echo "$w $(xdotool getwindowname "$w" 2>/dev/null)"
  done
}

# The language from the interface-language list alone; the regional settings stay
# Russian (a comma) in both runs, as they have no say in the language.
export LC_ALL=ru_RU.UTF-8 LANG=ru_RU.UTF-8 LANGUAGE=$language
export QT_SCALE_FACTOR=${TERVOX_KEYBOARD_SCALE:-2}
start_x_server 2048x1536
start_null_sink_server "$root" 22050

visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
window_shown() { [[ -n $(visible_window "$1") ]]; }
window_gone() { [[ -z $(visible_window "$1") ]]; }
process_ended() { ! kill -0 "$1" 2>/dev/null; }
# Keys go to whichever window has the focus, as a user's do.
keys() { xdotool key --delay 60 "$@"; sleep 0.4; }

photos=$root/photos
mkdir -p "$photos"
# photograph NAME WINDOW: the window's pixels once they stop changing (two shots
# alike: drawn in full, however busy the machine), then its words read back.
photograph() {
  local shot=$photos/$1.png previous=$root/previous.rgb current=$root/current.rgb try
  rm -f "$previous"
  for try in $(seq 1 20); do
    sleep 0.3
    import -window "$2" "$shot" 2>>"$root/import.log" || continue
    convert "$shot" rgb:"$current" 2>>"$root/import.log" || continue
    cmp -s "$previous" "$current" && break
    mv "$current" "$previous"
  done
  [[ -s $shot ]] || { fail "no photograph of $1"; return; }
  # Sparse text: a window's words are scattered labels, not a page.
  OMP_THREAD_LIMIT=1 tesseract "$shot" "$photos/$1" -l eng+rus --psm 11 >/dev/null \
    2>>"$root/ocr.log" || fail "OCR of $1 failed"
}

work=$root/work
mkdir -p "$work"
cp "$ovix" "$work/ovix.dat"
(cd "$work" && exec "$tervox") >"$root/tervox.log" 2>&1 &
tervox_pid=$!
pids+=($tervox_pid)

wait_for 20 window_shown '^Form3' || die "the splash window did not appear"
photograph splash "$(visible_window '^Form3')"

keys Return
wait_for 10 window_shown 'ovix-calculator' || die "Return on the splash did not open the calculator"
form1=$(visible_window 'ovix-calculator')
pass "Return on the splash: the calculator"
photograph calculator "$form1"

keys F1
if wait_for 10 window_shown '^About'; then
  pass "F1: About"
  photograph about "$(visible_window '^About')"
  keys Escape
  wait_for 5 window_gone '^About' && pass "Escape closes About" || fail "About stays after Escape"
else
  fail "F1 did not open About"
fi

# From the cylinder count, which has the focus, the tab chain reaches Calculate after
# the 19 fields and the engine type before it.
keys $(printf 'Tab %.0s' $(seq 1 20)) space
report=$HOME/Documents/Tervox/result.txt
wait_for 10 test -s "$report" && pass "Tab and Space: Calculate wrote the report" ||
  fail "no report after Tab x20 and Space (the tab chain no longer reaches Calculate there)"
if wait_for 10 window_shown '^Tervox Engine calc'; then
  keys Return
  wait_for 5 window_gone '^Tervox Engine calc' || fail "the saved-results message stays after Return"
fi

# The gear menu: About, the two exits, then the indicator diagram.
diagram_title='^(Indicator diagram|Индикаторная диаграмма)'
keys Menu
keys Down Down Down Down Return
if wait_for 10 window_shown "$diagram_title"; then
  pass "Menu key, fourth entry: the indicator diagram window"
  diagram=$(visible_window "$diagram_title")
  # Every page in turn, back to the first.
  for page in 1 2 3 4 5; do
    photograph "diagram-page$page" "$diagram"
    keys ctrl+Tab
  done
  photograph diagram-page1-again "$diagram"
  cmp -s <(convert "$photos/diagram-page1.png" rgb:-) <(convert "$photos/diagram-page1-again.png" rgb:-) &&
    pass "Ctrl+Tab goes round the pages" || fail "Ctrl+Tab five times did not come back to the first page"
  keys ctrl+Next
  photograph diagram-ctrl-pgdn "$diagram"
  cmp -s <(convert "$photos/diagram-page2.png" rgb:-) <(convert "$photos/diagram-ctrl-pgdn.png" rgb:-) &&
    pass "Ctrl+PgDn: the next page" || fail "Ctrl+PgDn did not show the second page"
  keys Escape
  wait_for 5 window_gone "$diagram_title" && pass "Escape closes the diagram window" ||
    fail "the diagram window stays after Escape"
else
  fail "the gear menu's fourth entry did not open the indicator diagram window"
fi

# The gear menu once more, "Exit to windows": the program ends after its exit sound.
keys Menu
keys Down Down Return
wait_for 30 process_ended "$tervox_pid" && pass "Menu key, \"Exit to windows\": the program ended" ||
  fail "the program is still running after \"Exit to windows\""

# The study pages with a study made. A preview is a separate program started beside
# the sound server; one that ends before it shows (seen once in many runs: an abort
# at start-up) is started once more, its log printed so that a crash that repeats is
# seen, not hidden.
shown_or_ended() { window_shown "$diagram_title" || process_ended "$1"; }
for study in sweep sensitivity; do
  preview=${study}_preview
  for attempt in 1 2; do
    "${!preview}" >"$root/$study-preview.log" 2>&1 &
    preview_pid=$!
    pids+=($preview_pid)
    # The preview computes its study before it shows: on a loaded machine that takes a while.
    wait_for 180 shown_or_ended "$preview_pid"
    window_shown "$diagram_title" && break
    process_ended "$preview_pid" || break
    wait "$preview_pid" 2>/dev/null
    echo "note: the $study preview ended (status $?) before it showed; its log:"
    tail -n 20 "$root/$study-preview.log"
  done
  if window_shown "$diagram_title"; then
    photograph "$study-made" "$(visible_window "$diagram_title")"
  else
    fail "the $study preview showed no diagram window"
  fi
  kill "$preview_pid" 2>/dev/null
  wait "$preview_pid" 2>/dev/null
done

# The words of every window, in one language.
if python3 "$words_check" "$language" "$photos"/*.txt; then
  pass "no word of the other language in any window"
else
  fail "words of the other language (above)"
fi
[[ -n $keep ]] && { mkdir -p "$keep"; cp "$photos"/* "$keep"/; }

echo "$failures failure(s)"
((failures == 0))
