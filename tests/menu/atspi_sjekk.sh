#!/usr/bin/env bash
# What a screen reader hears from the real program (atspi_sjekk.py) on an X
# server of its own, under a window manager (openbox), with a session bus on
# which the accessibility bus starts.
#
# Usage: atspi_sjekk.sh <path to svevelab>
set -uo pipefail

her=$(cd "$(dirname "$0")" && pwd)
if [ -z "${SVEVELAB_ATSPI_INNE:-}" ]; then
  export SVEVELAB_ATSPI_INNE=1
  exec "$her/../support/pa_xvfb.sh" --tilgjengelighet "$0" "$@"
fi

for verktoy in openbox xdotool /usr/bin/python3; do
  command -v "$verktoy" >/dev/null || { echo "mangler $verktoy (scripts/oppsett installerer det)"; exit 1; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "mangler python3-pyatspi (scripts/oppsett installerer det)"; exit 1; }

openbox --sm-disable >/dev/null 2>&1 &
wm=$!
trap 'kill "$wm" 2>/dev/null' EXIT

/usr/bin/python3 "$her/atspi_sjekk.py" "$1"
