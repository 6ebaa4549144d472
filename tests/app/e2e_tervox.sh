#!/usr/bin/env bash
# The program end to end, as a user meets it: a real X server (Xvfb) and a real
# PulseAudio server playing into a null sink, both started here and stopped on exit.
#
#   e2e_tervox.sh TERVOX PROBE OVIX_DAT SOUND_PROBE
#
# 1. With its sound track and a stale report: the report is gone, the splash window
#    is mapped at (221, 170) with its hole, the start-up sound reaches the sink, the
#    splash button (Return) brings up the calculator window centred, Calculate writes
#    the report, and "Exit to windows" ends the program after the exit sound. Timed
#    on the recording of the sink, as the user hears it: the start-up sound begins at
#    most 0.1 s after the splash window appears, the silence between the cut start-up
#    sound and the exit sound is at most 0.3 s, and the program ends at most 0.5 s
#    after the exit sound's last sample.
# 2. From a folder without a sound track: the program finds its own data folder.
# 3. Without any sound track: the message, and the program ends once it is confirmed.
# Exit status 77 (skipped) when Xvfb, xdotool or PulseAudio is not installed.
set -uo pipefail

tervox=$(realpath "$1")
probe=$(realpath "$2")
ovix=$(realpath "$3")
sound_probe=$(realpath "$4")

common=$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../common
source "$common/scripttest.sh"
source "$common/nullsinkserver.sh"
# A home of our own: the report goes to $HOME/Documents/Tervox/result.txt.
begin_script_test e2e Xvfb xdpyinfo xdotool xwininfo pulseaudio pactl parec
describe_failure() {
  echo "--- windows"
  for w in $(xdotool search --name . 2>/dev/null); do
    echo "$w $(xdotool getwindowname "$w" 2>/dev/null)"
  done
}

# The regional settings and the language of the run: Russian with a comma unless
# TERVOX_E2E_LOCALE / TERVOX_E2E_LANGUAGE say otherwise (the English run takes en_US,
# a point). The fields' defaults follow the separator either way.
e2e_locale=${TERVOX_E2E_LOCALE:-ru_RU.UTF-8}
if ! locale -a 2>/dev/null | grep -qix "$(sed 's/UTF-8/utf8/' <<<"$e2e_locale")"; then
  echo "SKIP: the locale $e2e_locale is missing (scripts/install-deps.sh generates it)"
  exit 77
fi
export LC_ALL=$e2e_locale
export LANGUAGE=${TERVOX_E2E_LANGUAGE:-}
echo "locale $LC_ALL, interface language ${LANGUAGE:-from the locale}"
report=$HOME/Documents/Tervox/result.txt

# --- X server ------------------------------------------------------------------
screen_w=1024
screen_h=768
start_x_server "${screen_w}x${screen_h}"
rootwin=$(xwininfo -root | sed -n 's/.*Window id: \(0x[0-9a-f]*\).*/\1/p')
rootwin=$((rootwin))

# --- Sound server: a null sink, its monitor recorded -----------------------------
# Everything the sink plays is recorded, each sample placed on the wall clock.
rate=22050
start_null_sink_server "$root" $rate
start_sink_recording "$sound_probe" "$root/sink.raw" "$root/sink.stamps" $rate
parec_pid=$recorder_pid

track_ms=$("$probe" length-ms "$ovix") || die "cannot read $ovix"
exit_sound_ms=$((track_ms - 19260))
read -r hole_x hole_y < <("$probe" hole-point) || die "no hole in the splash mask"
read -r solid_x solid_y < <("$probe" solid-point) || die "no skin point in the splash mask"
echo "sound track ${track_ms} ms, exit sound ${exit_sound_ms} ms; hole ($hole_x, $hole_y), skin ($solid_x, $solid_y)"

visible_window() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n1; }
window_shown() { [[ -n $(visible_window "$1") ]]; }
sink_has_streams() { [[ -n $(pactl list short sink-inputs 2>/dev/null) ]]; }
process_ended() { ! kill -0 "$1" 2>/dev/null; }
ms_of() { echo $(($1 * 1000 / rate)); } # samples as ms
window_at() { # the window that receives the pointer at a screen point
  xdotool mousemove "$1" "$2"
  sleep 0.2
  xdotool getmouselocation --shell | sed -n 's/^WINDOW=//p'
}
geometry() { # x y width height of a window
  xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$NF} /Absolute upper-left Y/{y=$NF}
    /Width:/{w=$NF} /Height:/{h=$NF} END{print x, y, w, h}'
}

# --- 1. A normal run ----------------------------------------------------------------
work=$root/work
mkdir -p "$work" "$(dirname "$report")"
cp "$ovix" "$work/ovix.dat"
echo "stale report" >"$report"

# Every top-level window's mapping, stamped with the wall clock (us) as it arrives: the
# moment the splash window appears. xev names the mapped window on the line after the
# event's own.
stdbuf -oL xev -root -event substructure 2>/dev/null | while IFS= read -r line; do
  if [[ $line == MapNotify* ]]; then
    at=${EPOCHREALTIME//[!0-9]/}
  elif [[ -n ${at:-} ]]; then
    echo "$at $line"
    at=
  fi
done >"$root/maps.txt" &
pids+=($!)
sleep 0.2 # xev listening

(cd "$work" && exec "$tervox") >"$root/tervox.log" 2>&1 &
tervox_pid=$!
pids+=($tervox_pid)

wait_for 20 window_shown '^Form3' || die "the splash window did not appear"
form3=$(visible_window '^Form3')
pass "splash window mapped"

[[ -e $report ]] && fail "the stale report is still there" || pass "stale report deleted at start-up"

read -r x y w h < <(geometry "$form3")
[[ "$x $y" == "221 170" ]] && pass "splash at (221, 170)" || fail "splash at ($x, $y), expected (221, 170)"
[[ "$w $h" == "320 239" ]] && pass "splash 320 x 239" || fail "splash is $w x $h, expected 320 x 239"

under=$(window_at $((221 + hole_x)) $((170 + hole_y)))
[[ $under == "$rootwin" ]] && pass "a point in the hole is outside the window" \
  || fail "the hole at ($hole_x, $hole_y) belongs to window $under, not the root $rootwin"
under=$(window_at $((221 + solid_x)) $((170 + solid_y)))
[[ $under == "$form3" ]] && pass "a point of the skin is inside the window" \
  || fail "the skin at ($solid_x, $solid_y) belongs to window $under, not Form3 $form3"

wait_for 5 sink_has_streams && pass "a stream plays into the sink" \
  || fail "no stream reached the sink"
sleep 1.5
peak=$("$probe" peak "$root/sink.raw")
((peak > 500)) && pass "the start-up sound is audible on the sink (peak $peak)" \
  || fail "the sink heard silence (peak $peak)"
# When the start-up sound began (its leading silence included), against the moment the
# splash window was mapped: the program asks for it as it builds its windows, just
# before the splash appears, and the user should hear it as the splash appears.
splash_us=$(awk -v w="$(printf '0x%x' "$form3")" '$0 ~ "window " w "," {print $1; exit}' "$root/maps.txt")
read -r startup_at startup_count < <("$sound_probe" find "$ovix" "$root/sink.raw" 0)
if [[ -z $splash_us ]]; then
  fail "the splash window's mapping was not seen"
elif ((startup_count == 0)); then
  fail "the start-up sound is not in the recording"
else
  startup_delay=$((($("$sound_probe" wall-time "$root/sink.stamps" "$startup_at") - splash_us) / 1000))
  echo "figure: the start-up sound began ${startup_delay} ms after the splash window appeared"
  ((startup_delay <= 100)) && pass "the start-up sound began ${startup_delay} ms after the splash appeared" \
    || fail "the start-up sound began ${startup_delay} ms after the splash appeared (at most 100)"
fi

# The splash button has the focus: Return presses it.
xdotool mousemove 0 0
xdotool key Return
wait_for 10 window_shown 'ovix-calculator' || die "the calculator window did not appear"
form1=$(visible_window 'ovix-calculator')
read -r x y w h < <(geometry "$form1")
cx=$(((screen_w - 701) / 2))
cy=$(((screen_h - 374) / 2))
[[ "$w $h" == "701 374" ]] && pass "calculator 701 x 374" || fail "calculator is $w x $h"
((x >= cx - 1 && x <= cx + 1 && y >= cy - 1 && y <= cy + 1)) && pass "calculator centred at ($x, $y)" \
  || fail "calculator at ($x, $y), centred would be ($cx, $cy)"
[[ -z $(visible_window '^Form3') ]] && pass "splash hidden" || fail "the splash window is still shown"

# Calculate: BitBtn1's middle.
xdotool mousemove --window "$form1" 597 336 click 1
wait_for 10 test -s "$report" && pass "Calculate wrote the report" || fail "no report after Calculate"
sep=$(locale decimal_point)
grep -qF "=1${sep}5"$'\r' "$report" && pass "the defaults were read with the separator '$sep'" \
  || fail "the report has no excess-air coefficient 1${sep}5"
# The saved-results message: confirm it.
if wait_for 10 window_shown '^Tervox Engine calc'; then
  pass "the saved-results message is shown"
  xdotool key Return
  wait_for 5 bash -c "! xdotool search --onlyvisible --name '^Tervox Engine calc' >/dev/null 2>&1" \
    || fail "the saved-results message did not close on Return"
else
  fail "no saved-results message"
fi

# The pop-up menu from Image1, then "Exit to windows" (the second entry).
xdotool mousemove --window "$form1" 666 335 click 1
sleep 0.7
xdotool key Down Down
# From here on: the streams opened on the sink, and what it plays.
LC_ALL=C stdbuf -oL pactl subscribe >"$root/events.txt" 2>/dev/null &
subscribe_pid=$!
pids+=($subscribe_pid)
sleep 0.3
exit_from=$(stat -c %s "$root/sink.raw")
xdotool key Return
# From the moment the key is sent (starting xdotool takes a while on a busy machine).
start_ms=$(date +%s%3N)
# Waited for, not polled: the moment it ends is part of the measurement.
sleep $((exit_sound_ms / 1000 + 20)) >/dev/null 2>&1 &
watchdog=$!
pids+=($watchdog)
wait -n -p first_ended "$tervox_pid" "$watchdog"
status=$?
elapsed=$(($(date +%s%3N) - start_ms))
if [[ $first_ended == "$tervox_pid" ]]; then
  kill "$watchdog"
  ((status == 0)) && pass "the program ended normally" || fail "the program ended with status $status"
  # It may take longer than the sound (the sink's own latency), never less.
  ((elapsed >= exit_sound_ms - 150)) && pass "ended ${elapsed} ms after the exit entry (exit sound ${exit_sound_ms} ms)" \
    || fail "ended ${elapsed} ms after the exit entry, before the ${exit_sound_ms} ms exit sound was out"
else
  fail "the program did not end after the exit entry"
fi
kill "$subscribe_pid" 2>/dev/null
# The program keeps its one stream open from start-up to the end; a second stream
# would be the exit sound played twice.
streams=$(grep -c "Event 'new' on sink-input" "$root/events.txt")
((streams <= 1)) && pass "the exit sound played once" \
  || fail "$streams streams for the exit sound, expected at most 1: $(cat "$root/events.txt")"
peak=$("$probe" peak "$root/sink.raw" "$exit_from")
((peak > 500)) && pass "the exit sound is audible on the sink (peak $peak)" || fail "the exit sound was silent (peak $peak)"
# The exit sound in the recording, and the last of the start-up sound before it: the
# start-up sound plays on, loud, until the exit entry cuts it, so its last sample
# marks the moment of the exit entry in the sink's time.
read -r exit_at exit_count < <("$sound_probe" find "$ovix" "$root/sink.raw" 19260)
if ((exit_count > 0)); then
  ((exit_count == 1)) && pass "the exit sound is heard once" || fail "the exit sound is heard $exit_count times"
  cut_at=$("$sound_probe" loud "$root/sink.raw" 0 "$exit_at" 30 last)
  silence=$(ms_of $((exit_at - cut_at)))
  # From the cut to the program's end, the exit sound and the silence before it take
  # their length; the rest is how long the program took after the last sample.
  after=$((elapsed - silence - exit_sound_ms))
  echo "figure: ${silence} ms of silence between the cut start-up sound and the exit sound"
  echo "figure: the program ended ${after} ms after the exit sound's last sample, ${elapsed} ms after the exit entry"
  ((silence <= 300)) && pass "${silence} ms of silence before the exit sound" \
    || fail "${silence} ms of silence between the start-up sound and the exit sound (at most 300)"
  ((after <= 500)) && pass "the program ended ${after} ms after the exit sound's end" \
    || fail "the program ended ${after} ms after the exit sound's last sample (at most 500)"
else
  fail "the exit sound is not in the recording"
fi

# --- 2. Started from a folder of the user's own ---------------------------------------
# No sound track there: the program changes to its data folder (next to it in the
# build tree) and starts as usual.
mkdir -p "$root/elsewhere"
(cd "$root/elsewhere" && exec "$tervox") >"$root/tervox-elsewhere.log" 2>&1 &
elsewhere_pid=$!
pids+=($elsewhere_pid)
if wait_for 20 window_shown '^Form3'; then
  pass "started elsewhere, the program found its sound track"
else
  fail "started elsewhere, no splash window"
fi
window_shown '^Tervox Engine calc' && fail "a message box came up when started elsewhere"
kill "$elsewhere_pid"
wait "$elsewhere_pid" 2>/dev/null

# --- 3. No sound track ----------------------------------------------------------------
# A copy of the program in a folder of its own, so that it finds no data folder either.
bare=$root/bare
mkdir -p "$bare/bin" "$bare/work"
cp "$tervox" "$bare/bin/tervox"
echo "stale report" >"$report"
(cd "$bare/work" && exec "$bare/bin/tervox") >"$root/tervox-bare.log" 2>&1 &
bare_pid=$!
pids+=($bare_pid)
wait_for 20 window_shown '^Tervox Engine calc' && pass "the missing-track message is shown" \
  || fail "no message box without ovix.dat"
[[ -e $report ]] && fail "the stale report survived a start without ovix.dat" || pass "report deleted without ovix.dat too"
[[ -z $(visible_window '^Form3') ]] && pass "no splash window behind the message" || fail "the splash window is shown"
kill -0 "$bare_pid" 2>/dev/null && pass "the program waits for the message to be confirmed" \
  || fail "the program ended before the message was confirmed"
xdotool key Return
if wait_for 10 process_ended "$bare_pid"; then
  pass "the program ended after the message"
else
  fail "the program did not end after the message"
fi
[[ -z $(visible_window '^Form3') ]] || fail "a splash window appeared"

kill "$parec_pid" 2>/dev/null
echo "$failures failure(s)"
((failures == 0))
