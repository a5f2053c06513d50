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
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

# The server picks a free display and writes its number to the pipe.
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
server=$!
display=""
read -r -t 10 display <"$work/display" || true
if [ -z "$display" ]; then
  cat "$work/xvfb.log" >&2
  skip "Xvfb did not start"
fi
export DISPLAY=":$display"

# The window manager's default bindings (Alt+F4 closes) without any user's configuration, and
# its log and session files in the private folder too, not in the user's.
export XDG_CONFIG_HOME="$work/config" XDG_CACHE_HOME="$work/cache" XDG_DATA_HOME="$work/data" \
  XDG_STATE_HOME="$work/state" HOME="${HOME:-$work}"
openbox --sm-disable --config-file /etc/xdg/openbox/rc.xml >"$work/openbox.log" 2>&1 &
wm=$!
up=""
for _ in $(seq 100); do
  if xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; then
    up=yes
    break
  fi
  kill -0 "$wm" 2>/dev/null || break
  sleep 0.05
done
if [ -z "$up" ]; then
  cat "$work/openbox.log" >&2
  skip "openbox did not start on $DISPLAY"
fi

export QT_QPA_PLATFORM=xcb
"$@"
