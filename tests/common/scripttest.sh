# shellcheck shell=bash
# Sourced by the test scripts that start servers of their own: a scratch folder with a
# home in it, the processes to stop on exit, and the checks' bookkeeping.
#
# After `begin_script_test NAME TOOL...`:
#   root      the scratch folder, removed on exit with every process in `pids`
#   pids      append a background process to have it stopped on exit
#   pass/fail one check's outcome; `failures` counts the failed ones
#   die       a failure that ends the test, with the tails of the logs in $root (and
#             whatever `describe_failure` prints, when the script defines it)
#   wait_for SECONDS COMMAND...  waits for the command to succeed
#   start_x_server WxH  a private Xvfb of that size, its display in DISPLAY

# begin_script_test NAME TOOL...
# Skips the test (exit status 77) when a tool is missing; otherwise makes the scratch
# folder and a private home, runtime folder and no session bus, so that nothing of the
# user's own desktop takes part.
begin_script_test() {
  local name=$1 tool
  shift
  for tool in "$@"; do
    if ! command -v "$tool" >/dev/null; then
      echo "SKIP: $tool is not installed (scripts/install-deps.sh installs it)"
      exit 77
    fi
  done
  root=$(mktemp -d "/tmp/tervox-$name.XXXXXX")
  pids=()
  failures=0
  trap end_script_test EXIT
  export HOME=$root/home
  export XDG_CONFIG_HOME=$HOME/.config
  export XDG_RUNTIME_DIR=$root/run
  export DBUS_SESSION_BUS_ADDRESS=disabled:
  mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
}

end_script_test() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null
  done
  rm -rf "$root"
}

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { echo "ok: $*"; }

die() {
  echo "FAIL: $*"
  if declare -F describe_failure >/dev/null; then
    describe_failure
  fi
  local log
  for log in "$root"/*.log; do
    [[ -e $log ]] || continue
    echo "--- $(basename "$log")"
    tail -n 20 "$log"
  done
  exit 1
}

# Waits up to $1 seconds for the command to succeed.
wait_for() {
  local limit=$1
  shift
  local end=$((SECONDS + limit))
  until "$@"; do
    ((SECONDS < end)) || return 1
    sleep 0.1
  done
}

# Starts a private X server of the given size (1024x768) and exports its DISPLAY.
# Servers that other tests start at the same moment may contend for one display
# number, so the server is asked to answer before it is used, and started afresh
# when it does not. Needs Xvfb and xdpyinfo among the test's tools.
start_x_server() {
  local size=$1 displayfile=$root/display attempt
  for attempt in 1 2 3; do
    rm -f "$displayfile"
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$displayfile" 2>>"$root/xvfb.log" &
    pids+=($!)
    if wait_for 10 test -s "$displayfile"; then
      export DISPLAY=":$(head -n1 "$displayfile")"
      wait_for 10 xdpyinfo -display "$DISPLAY" >/dev/null 2>&1 && return 0
    fi
  done
  die "Xvfb did not start"
}
