#!/bin/sh
# Runs a test program on the display of xvfb-run under a window manager, which
# frames its windows as a user's desktop does: the title bar above a window is
# known only once the window manager has taken it. Waits until the manager has
# started, so that the program's first window is framed. KRT_WINDOW_MANAGER
# tells the test program that its windows are framed.
set -eu
ready="$(mktemp -u)"
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
manager=$!
tries=0
while [ ! -e "$ready" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 300 ] || ! kill -0 "$manager" 2>/dev/null; then
    echo "the window manager did not start" >&2
    exit 1
  fi
  sleep 0.1
done
rm -f "$ready"
status=0
KRT_WINDOW_MANAGER=openbox "$@" || status=$?
kill "$manager" 2>/dev/null || true
exit "$status"
