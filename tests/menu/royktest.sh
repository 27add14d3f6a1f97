#!/usr/bin/env bash
# Smoke test of the real program on a real X server: start it under Xvfb
# (run through tests/support/pa_xvfb.sh, which starts the server),
# wait until the main menu "Ballongferd" is on the screen (after the splash),
# press Esc in it and expect the program to end at once with status 0.
#
# Usage: pa_xvfb.sh royktest.sh <path to svevelab>
set -uo pipefail

program=$1
command -v xdotool >/dev/null || { echo "mangler xdotool (scripts/oppsett installerer det)"; exit 1; }
[ -n "${DISPLAY:-}" ] || { echo "ingen X-tjener: kjør testen gjennom tests/support/pa_xvfb.sh"; exit 1; }

mappe=$(mktemp -d)
pid=""
rydd() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -rf "$mappe"
}
trap rydd EXIT

export QT_QPA_PLATFORM=xcb
# The program writes nothing at start; a home of its own keeps it so.
export HOME="$mappe"
# Without settings the written standard follows the locale; the title looked
# for is the Bokmål one, whatever the machine's locale is.
export LC_ALL=C.UTF-8

# Real start-up on a machine that may be busy: the deadlines only catch a
# program that hangs, so they are generous.
"$program" &
pid=$!

vindu=""
for _ in $(seq 1 1800); do
  vindu=$(xdotool search --onlyvisible --name '^Ballongferd$' 2>/dev/null | head -n 1)
  [ -n "$vindu" ] && break
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"
    echo "programmet endte før hovedmenyen kom (status $?)"
    pid=""
    exit 1
  fi
  sleep 0.1
done
[ -n "$vindu" ] || { echo "fant ikke vinduet \"Ballongferd\" etter 180 s"; exit 1; }

xdotool windowfocus --sync "$vindu"
xdotool key --clearmodifiers Escape

for _ in $(seq 1 600); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "programmet kjører fortsatt 60 s etter Esc"
  exit 1
fi
wait "$pid"
status=$?
pid=""
echo "programmet endte med status $status"
exit "$status"
