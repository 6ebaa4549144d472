# shellcheck shell=bash
# Sourced by the tests that listen to what the program plays: a PulseAudio server of
# their own with one null sink, and a recorder of the sink's monitor that notes when
# each piece of the recording arrived, so that a sample can be placed on the wall clock.
#
# Uses `pids`, `die` and `wait_for` of scripttest.sh, sourced before it.

# start_null_sink_server ROOT RATE
# Starts the server with a mono null sink at RATE named tervox_null, reachable through
# one socket under ROOT, and makes it the default. Exports PULSE_SERVER.
start_null_sink_server() {
  local root=$1 rate=$2
  local socket=$root/pulse/native
  mkdir -p "$root/pulse"
  # As root PulseAudio warns but runs in user mode; with -n it loads only what is named.
  pulseaudio -n --daemonize=no --exit-idle-time=-1 --use-pid-file=no --disallow-exit \
    --disable-shm=yes --log-target=stderr \
    --load="module-null-sink sink_name=tervox_null rate=$rate channels=1" \
    --load="module-native-protocol-unix auth-anonymous=1 socket=$socket" \
    2>"$root/pulse.log" &
  pids+=($!)
  export PULSE_SERVER=unix:$socket
  wait_for 10 pactl info >/dev/null 2>&1 || die "PulseAudio did not start: $(tail -5 "$root/pulse.log")"
  pactl set-default-sink tervox_null
}

# How far ahead of real time the sink has rendered, in microseconds (read in English
# whatever the locale of the test).
sink_lead_us() {
  LC_ALL=C pactl list sinks 2>/dev/null | sed -n 's/^[[:space:]]*Latency: \([0-9]*\) usec.*/\1/p' | head -n1
}

sink_caught_up() {
  local lead
  lead=$(sink_lead_us)
  [[ -n $lead ]] && ((lead < 50000))
}

# start_sink_recording SOUND_PROBE RAW STAMPS RATE
# Records the sink's monitor into RAW (signed 16-bit little-endian mono), with the
# arrival times in STAMPS, and returns once the sink plays in real time. Sets
# recorder_pid, the process to stop to end the recording.
#
# A null sink with no client renders up to two seconds ahead at a time, and it can take
# back no more of that than its newest client's latency, so a stream that connects then
# is heard only once the lead has run out (a sound card's sink takes its lead back
# instead). The recorder asks for 10 ms, which keeps the sink that close to real time
# from the moment the lead it found has run out; the programs under test then meet a
# sink that plays what they send at once, as on a desktop.
start_sink_recording() {
  local probe=$1 raw=$2 stamps=$3 rate=$4
  parec --latency-msec=10 -d tervox_null.monitor --format=s16le --channels=1 --rate="$rate" \
    2>/dev/null | "$probe" record "$raw" "$stamps" "$rate" &
  # shellcheck disable=SC2034 # read by the caller
  recorder_pid=$!
  pids+=("$recorder_pid")
  wait_for 5 test -s "$raw" || die "nothing recorded from the sink"
  wait_for 5 sink_caught_up || die "the sink stays $(sink_lead_us) us ahead of real time"
}
