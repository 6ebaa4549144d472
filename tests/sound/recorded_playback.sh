#!/usr/bin/env bash
# The player alone on a real sound server, timed as the user hears it: a PulseAudio
# server with a null sink, started here, whose monitor is recorded while the player
# plays the sound track.
#
#   recorded_playback.sh SOUND_PROBE OVIX_DAT
#
# 1. The first sound of a newly opened player, as at start-up: heard within 0.15 s of
#    the request.
# 2. A waiting play from 19260 ms that cuts a sound playing in the background: the
#    exit sound is heard within 0.15 s of the request and of the cut, and the play
#    returns once its last sample has been heard (not before, and at most 0.5 s after).
# 3. A pause of 1.5 s and a play after it, as the media-player bar does them: the
#    silence heard is the pause's length, within 0.1 s.
# 4. A waiting play of a long sound with a 1 s limit returns after about 1 s.
# Exit status 77 (skipped) when PulseAudio is not installed.
set -uo pipefail

probe=$(realpath "$1")
ovix=$(realpath "$2")

common=$(dirname "$(realpath "${BASH_SOURCE[0]}")")/../common
source "$common/scripttest.sh"
source "$common/nullsinkserver.sh"
begin_script_test recorded pulseaudio pactl parec
export QT_QPA_PLATFORM=offscreen

# A null sink at the track's rate, so the recording holds the track's samples as
# they are, each placed on the wall clock.
rate=22050
start_null_sink_server "$root" $rate
raw=$root/sink.raw
stamps=$root/sink.stamps
start_sink_recording "$probe" "$raw" "$stamps" $rate

ms_of() { echo $(($1 * 1000 / rate)); }
exit_start=19260
exit_ms=$(($("$probe" length-frames "$ovix") * 1000 / rate - exit_start))
# How long after the request (wall-clock us) a sample of the recording was heard, in ms.
heard_after() { echo $(((($("$probe" wall-time "$stamps" "$2")) - $1) / 1000)); }

# --- 1. A first sound, as at start-up -------------------------------------------
# The exit sound straight after the track is opened: the stream is new.
read -r waited request < <("$probe" play "$ovix" -1 $exit_start 10000) || die "the player did not play"
sleep 0.3 # the recorder's own buffer
read -r onset count < <("$probe" find "$ovix" "$raw" $exit_start)
if ((count == 0)); then
  fail "the first sound is not in the recording"
else
  delay=$(heard_after "$request" "$onset")
  echo "figure: a newly opened player's first sound heard ${delay} ms after the request"
  ((delay <= 150)) && pass "a first sound heard ${delay} ms after the request" \
    || fail "a first sound heard ${delay} ms after the request (at most 150)"
fi
first_end=$(stat -c %s "$raw")
first_end=$((first_end / 2))

# --- 2. The exit sound, waited for ------------------------------------------------
# A sound from 5000 ms plays in the background; the request cuts it.
read -r waited request < <("$probe" play "$ovix" 5000 $exit_start 10000) || die "the player did not play"
sleep 0.3
read -r onset count < <("$probe" find "$ovix" "$raw" $exit_start "$first_end")
if ((count == 0)); then
  fail "the exit sound is not in the recording"
else
  ((count == 1)) && pass "the exit sound is heard once" || fail "the exit sound is heard $count times"
  delay=$(heard_after "$request" "$onset")
  cut=$("$probe" loud "$raw" "$first_end" "$onset" 30 last)
  silence=$(ms_of $((onset - cut)))
  after=$((waited - delay - exit_ms))
  echo "figure: the exit sound heard ${delay} ms after the request, ${silence} ms after the cut sound; the waiting play returned ${after} ms after its last sample (${waited} ms in all, ${exit_ms} ms of sound)"
  ((delay <= 150)) && pass "heard ${delay} ms after the request" \
    || fail "heard ${delay} ms after the request (at most 150)"
  ((silence <= 150)) && pass "${silence} ms of silence after the cut sound" \
    || fail "${silence} ms of silence between the cut sound and the exit sound (at most 150)"
  ((after >= -50 && after <= 500)) && pass "the wait ended ${after} ms after the sound's end" \
    || fail "the wait ended ${after} ms after the sound's last sample (expected 0 to 500)"
fi

# --- 3. Pause and play on, as the media-player bar does ------------------------------
# The recording holds one silence, the pause; a late resume would lengthen it.
"$probe" pause "$ovix" 5000 1500 || die "the player did not play"
sleep 0.3
read -r from count < <("$probe" find "$ovix" "$raw" 5000 "$onset")
((count > 0)) || fail "the paused sound is not in the recording"
read -r _ quiet < <("$probe" gap "$raw" 30 "$from")
paused=$(ms_of "$quiet")
echo "figure: a 1500 ms pause was heard as ${paused} ms of silence"
((paused >= 1400 && paused <= 1600)) && pass "paused and resumed on cue (${paused} ms of silence)" \
  || fail "a 1500 ms pause was heard as ${paused} ms of silence (1400 to 1600 expected)"

# --- 4. A long sound, a bounded wait ------------------------------------------------
read -r waited _ < <("$probe" play "$ovix" -1 0 1000) || die "the player did not play"
echo "figure: a 1000 ms wait limit returned after ${waited} ms of a 19 s sound"
((waited >= 1000 && waited <= 3000)) && pass "the wait was cut after ${waited} ms" \
  || fail "the wait with a 1000 ms limit lasted ${waited} ms"

echo "$failures failure(s)"
((failures == 0))
