#!/usr/bin/env bash
# Runs a test program on a private X server with the openbox window manager, so that frames,
# activation and stacking are the window manager's. Where either cannot start, says why and
# exits with 77, which the test registration reports as skipped.
# Listing the tests needs no screen, so it runs the program as it is.
set -u
for a in "$@"; do
  [ "$a" = --gtest_list_tests ] && exec "$@"
done

skip() {
  echo "SKIPPED: $*" >&2
  exit 77
}
for tool in Xvfb openbox xprop xdotool wmctrl; do
  command -v "$tool" >/dev/null || skip "$tool is not installed (scripts/setup.sh installs it)"
done

work=$(mktemp -d)
server=""
wm=""
stop() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  wm="" server=""
}
trap 'stop; rm -rf "$work"' EXIT

# Tests run side by side, each with a server of its own. A display number that a server has just
# given up is not taken again at once: a server still shutting down can take the new one's
# socket with it. So each try takes a number of its own at random, and the whole start is tried
# again when the server or the window manager does not answer.
start_server() {
  rm -f "$work/display"
  mkfifo "$work/display"
  Xvfb ":$((1000 + RANDOM % 30000))" -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp \
    3>"$work/display" 2>"$work/xvfb.log" &
  server=$!
  display=""
  read -r -t 10 display <"$work/display" || true
  [ -n "$display" ] && DISPLAY=":$display" xprop -root >/dev/null 2>&1
}

# The window manager's default bindings (Alt+F4 closes) without any user's configuration, and
# its log and session files in the private folder too, not in the user's.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data" \
  XDG_STATE_HOME="$work/state" HOME="${HOME:-$work}"
start_wm() {
  openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >"$work/openbox.log" 2>&1 &
  wm=$!
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && return 0
    kill -0 "$wm" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}

why=""
for _ in 1 2 3 4 5; do
  if ! start_server; then
    why="Xvfb did not start: $(tail -n 3 "$work/xvfb.log" | tr '\n' ' ')"
  else
    export DISPLAY=":$display"
    start_wm && { why=""; break; }
    why="openbox did not start on $DISPLAY: $(tail -n 3 "$work/openbox.log" | tr '\n' ' ')"
  fi
  stop
done
[ -z "$why" ] || skip "$why"

export QT_QPA_PLATFORM=xcb
"$@"
