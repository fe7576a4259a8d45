#!/usr/bin/env bash
# Installs what is missing, builds krt and starts it stand-alone (embedded SQLite,
# simulation interface); under xvfb-run when there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."
./tools/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build --parallel "$(nproc)" --target krt
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1000x24" ./build/bin/krt
fi
exec ./build/bin/krt
