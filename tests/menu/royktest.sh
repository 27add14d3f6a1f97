#!/usr/bin/env bash
# Smoke test of the real program on a real X server: start it under Xvfb,
# wait until the main menu "Ballongferd" is on the screen (after the splash),
# press Esc in it and expect the program to end at once with status 0.
#
# Usage: royktest.sh <path to svevelab>
set -euo pipefail

program=$1
for verktoy in xvfb-run xdotool; do
  command -v "$verktoy" >/dev/null || { echo "mangler $verktoy (scripts/oppsett installerer det)"; exit 1; }
done

# Everything below runs inside the X server's session.
xvfb-run -a -s "-screen 0 1024x768x24" bash -s -- "$program" <<'OKT'
set -u
program=$1
export QT_QPA_PLATFORM=xcb
"$program" &
pid=$!

vindu=""
for _ in $(seq 1 300); do
  vindu=$(xdotool search --onlyvisible --name '^Ballongferd$' 2>/dev/null | head -n 1 || true)
  [ -n "$vindu" ] && break
  if ! kill -0 "$pid" 2>/dev/null; then
    wait "$pid"; echo "programmet endte før hovedmenyen kom (status $?)"; exit 1
  fi
  sleep 0.1
done
if [ -z "$vindu" ]; then
  echo "fant ikke vinduet \"Ballongferd\" etter 30 s"; kill "$pid"; exit 1
fi

xdotool windowfocus --sync "$vindu"
xdotool key --clearmodifiers Escape

for _ in $(seq 1 100); do
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$pid" 2>/dev/null; then
  echo "programmet kjører fortsatt 10 s etter Esc"; kill "$pid"; exit 1
fi
wait "$pid"
status=$?
echo "programmet endte med status $status"
exit "$status"
OKT
