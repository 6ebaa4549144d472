#!/usr/bin/env bash
# The accessible tree as a screen reader (Orca) gets it: the calculator with its
# indicator diagram open, on a private Xvfb and a private D-Bus session with the
# AT-SPI bus, walked by pyatspi. Fails on any focusable control without a name.
#   accessible_tree.sh PREVIEW-PROGRAM LANGUAGE
set -uo pipefail
source "$(dirname "$0")/../common/scripttest.sh"
begin_script_test accessible Xvfb xdpyinfo dbus-run-session /usr/bin/python3
program=$1
language=$2
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
  { echo "SKIP: python3-pyatspi is not installed (scripts/install-deps.sh installs it)"; exit 77; }

# A private X server. Servers that other tests start at the same moment may contend
# for one display number, so the server is asked to answer before it is used, and
# started afresh when it does not.
start_x_server() {
  local displayfile=$root/display
  rm -f "$displayfile"
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$displayfile" 2>>"$root/xvfb.log" &
  pids+=($!)
  wait_for 10 test -s "$displayfile" || return 1
  export DISPLAY=":$(head -n1 "$displayfile")"
  wait_for 10 xdpyinfo -display "$DISPLAY" >/dev/null 2>&1
}
for attempt in 1 2 3; do
  start_x_server && break
  ((attempt < 3)) || die "Xvfb did not start"
done

# The session bus starts the AT-SPI bus on demand (org.a11y.Bus); Qt then exports
# its tree there. The bridge is forced on, as a running screen reader would ask.
cd "$root" || die "no scratch folder"
dbus-run-session -- bash -c '
  export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1
  export LANGUAGE='"$language"' LANG=ru_RU.UTF-8 LC_ALL=ru_RU.UTF-8
  export PULSE_SERVER=unix:/nonexistent/tervox-test/native
  "'"$program"'" >"'"$root"'/program.log" 2>&1 &
  program_pid=$!
  /usr/bin/python3 "'"$(dirname "$0")"'/accessible_tree.py" "$(basename "'"$program"'")" 30
  status=$?
  kill $program_pid 2>/dev/null
  wait $program_pid 2>/dev/null
  exit $status
' >"$root/tree.txt" 2>"$root/bus.log"
status=$?
cat "$root/tree.txt"
((status == 0)) || die "the accessible tree has controls without names (status $status)"
pass "every showing, focusable control has a name"
