#!/usr/bin/env bash
# Runs a command on an X server of its own: Xvfb on the first free display,
# which it names itself (-displayfd), so runs side by side never meet. With
# --tilgjengelighet the command also gets a session bus of its own with the
# accessibility bus started on it: Qt's bridge only comes on when it finds
# that bus running, and would wait for it for ever.
#
# The screen is 1280x1024 unless PA_XVFB_SKJERM names another
# (WIDTHxHEIGHTxDEPTH, as Xvfb takes it).
#
# Usage: pa_xvfb.sh [--tilgjengelighet] <command> [arguments...]
set -uo pipefail

if [ "${1:-}" = "--tilgjengelighet" ]; then
  shift
  command -v dbus-run-session >/dev/null || { echo "mangler dbus-run-session (scripts/oppsett installerer det)"; exit 1; }
  # The accessibility bus puts its socket in the user's runtime folder:
  # one of this run's own, so runs side by side never share a bus.
  kjoremappe=$(mktemp -d)
  chmod 700 "$kjoremappe"
  XDG_RUNTIME_DIR="$kjoremappe" dbus-run-session -- "$0" --med-buss "$@"
  status=$?
  rm -rf "$kjoremappe"
  exit "$status"
fi
if [ "${1:-}" = "--med-buss" ]; then
  shift
  dbus-send --session --print-reply --reply-timeout=60000 --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress >/dev/null || { echo "tilgjengelighetsbussen startet ikke"; exit 1; }
fi
command -v Xvfb >/dev/null || { echo "mangler Xvfb (scripts/oppsett installerer det)"; exit 1; }

mappe=$(mktemp -d)
xpid=""
rydd() {
  [ -n "$xpid" ] && kill "$xpid" 2>/dev/null
  rm -rf "$mappe"
}
trap rydd EXIT

Xvfb -displayfd 3 -screen 0 "${PA_XVFB_SKJERM:-1280x1024x24}" -nolisten tcp 3>"$mappe/skjerm" 2>"$mappe/xvfb.log" &
xpid=$!
# A busy machine may take long to start a server: a minute before giving up.
for _ in $(seq 1 600); do
  [ -s "$mappe/skjerm" ] && break
  kill -0 "$xpid" 2>/dev/null || break
  sleep 0.1
done
[ -s "$mappe/skjerm" ] || { echo "Xvfb startet ikke:"; cat "$mappe/xvfb.log"; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$mappe/skjerm")"

"$@"
