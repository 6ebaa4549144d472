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

start_x_server 1280x1024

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
