#!/usr/bin/env bash
# Runs one test program on an Xvfb display of its own (the server picks a free number), so
# programs that open windows run side by side without taking each other's input focus.
#   own-display.sh PROGRAM [ARGS...]
set -u
ready=$(mktemp)
Xvfb -displayfd 5 -screen 0 1920x1200x24 -nolisten tcp 5>"$ready" >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null; wait "$server" 2>/dev/null; rm -f "$ready"' EXIT
for _ in $(seq 1 100); do
  [ -s "$ready" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$ready" ]; then
  echo "own-display.sh: Xvfb did not start" >&2
  exit 1
fi
DISPLAY=":$(head -n 1 "$ready")" "$@"
