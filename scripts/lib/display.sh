# Starts a private Xvfb display for tests that need a window, unless one is already set.
# The display is stopped when the calling script exits.
start_display() {
  if [ -n "${DISPLAY:-}" ] && [ "${GLIMMER_OWN_DISPLAY:-0}" != "1" ]; then
    return 0
  fi
  local n
  for n in $(seq 91 140); do
    if [ ! -e "/tmp/.X${n}-lock" ] && [ ! -e "/tmp/.X11-unix/X${n}" ]; then
      Xvfb ":${n}" -screen 0 1920x1200x24 -nolisten tcp >/dev/null 2>&1 &
      GLIMMER_XVFB_PID=$!
      trap 'kill "$GLIMMER_XVFB_PID" 2>/dev/null || true' EXIT
      export DISPLAY=":${n}"
      local i
      for i in $(seq 1 50); do
        [ -e "/tmp/.X11-unix/X${n}" ] && return 0
        sleep 0.1
      done
      echo "Xvfb did not start on :${n}" >&2
      return 1
    fi
  done
  echo "no free X display number" >&2
  return 1
}
