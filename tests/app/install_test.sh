#!/usr/bin/env bash
# cmake --install of the build into a scratch prefix: the program folder as the
# build lays it out, less the logs, with the launcher, the desktop entry and the
# udev rules; then the installed krt, started through its launcher from another
# folder with a fresh home, reaches its window and runs its event loop.
#   install_test.sh <source folder> <build folder> <program folder> <scratch folder>
set -uo pipefail
source="$1" build="$2" program="$3" scratch="$4"
rm -rf "$scratch"
mkdir -p "$scratch/elsewhere" "$scratch/home"
prefix="$scratch/prefix"
probe="$program/install-probe.log"
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  rm -f "$probe"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $*"
  exit 1
}

# A log such as the tests leave in the program folder.
echo "left by a test" > "$probe"
cmake --install "$build" --prefix "$prefix" > "$scratch/install.txt" 2>&1 \
  || { cat "$scratch/install.txt"; fail "cmake --install failed"; }

for file in bin/krt lib/krt/krt lib/krt/libVelion4.so lib/krt/libChipcore.so lib/krt/krt-conf.xml \
    lib/krt/style/main.css lib/krt/images/splash.png lib/krt/documentation/quill.qhc \
    share/applications/krt.desktop; do
  [ -e "$prefix/$file" ] || fail "$file is not installed"
done
cmp -s "$source/app/udev/60-krt.rules" "$prefix/lib/udev/rules.d/60-krt.rules" \
  || fail "the udev rules are not installed"
[ -d "$program/audio" ] && { [ -d "$prefix/lib/krt/audio" ] || fail "the audio folder is not installed"; }
[ -x "$prefix/bin/krt" ] || fail "the launcher cannot be run"
logs=$(cd "$prefix" && find . -name '*.log')
[ -z "$logs" ] || fail "logs installed: $logs"
grep -qxF "Exec=$prefix/bin/krt" "$prefix/share/applications/krt.desktop" \
  || fail "the desktop entry does not start the installed launcher"

# The first show of the window stores the programming interface after three
# seconds of the event loop: the installed program got that far. krt runs once
# per user, its instance known by a key in the temporary folder: this one has a
# folder of its own, so a krt the user runs beside the test is not the copy it
# hands over to.
settings="$scratch/home/config/Krt Hearing/Krt Fitting Suite.ini"
mkdir -p "$scratch/tmp"
cd "$scratch/elsewhere"
HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/config" XDG_DATA_HOME="$scratch/home/data" \
  TMPDIR="$scratch/tmp" QT_QPA_PLATFORM=offscreen "$prefix/bin/krt" > "$scratch/krt.out" 2>&1 &
pid=$!
for _ in $(seq 600); do
  grep -q '^interfaceType=' "$settings" 2>/dev/null && break
  kill -0 "$pid" 2>/dev/null || { cat "$scratch/krt.out"; wait "$pid"; fail "krt ended before its window ran (exit $?)"; }
  sleep 0.1
done
grep -q '^interfaceType=' "$settings" 2>/dev/null || fail "krt did not reach its window within a minute"
[ -e "$scratch/home/config/Krt Hearing/KrtDb.db" ] || fail "the installed krt made no database"
echo "installed krt started from $(pwd) and ran its window"
rm -rf "$prefix"
