#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test through CTest,
# then every test program once more whole (tools/test-whole.py).
#   ./tools/test.sh              the normal build, in build/
#   ./tools/test.sh --sanitize   the whole tree under AddressSanitizer and
#                                UndefinedBehaviorSanitizer, in build-asan/
# KRT_JOBS sets how many compilers and tests run at once (default: one a core).
set -euo pipefail
cd "$(dirname "$0")/.."
build=build
config=()
skip=()
timeout=600
jobs="${KRT_JOBS:-$(nproc)}"
if [ "${1:-}" = "--sanitize" ]; then
  build=build-asan
  flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
  config=(-DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags"
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined"
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined"
    -DKRT_WARNINGS_AS_ERRORS=OFF)
  # Test discovery runs the test programs during the build, so the options hold
  # there too. Leaks inside system libraries are theirs; ours are reported.
  export ASAN_OPTIONS="detect_leaks=1:fast_unwind_on_malloc=0:strict_string_checks=1:detect_stack_use_after_return=1"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
  export LSAN_OPTIONS="suppressions=$PWD/tools/lsan-system.supp:print_suppressions=0"
  # The X11 runs stay out, framed or not: the system's libxkbcommon-x11
  # overflows a buffer while Qt's xcb platform starts, before any of our code
  # runs (README).
  skip=(-E '_xvfb$|_framed$')
  # Only slowness: every case of the window tests builds a whole main window,
  # several times slower under the sanitizers, and Qt Test's five-minute watch
  # ended such programs part-way with no case stuck. Qt Test's watch and CTest's
  # limit (ten minutes a program) get half an hour here.
  export QTEST_FUNCTION_TIMEOUT=1800000
  timeout=1800
elif [ $# -gt 0 ]; then
  echo "usage: $0 [--sanitize]" >&2
  exit 2
fi
./tools/check-layers.sh
./tools/deps.sh
./tools/check-format.sh
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "${config[@]}"
cmake --build "$build" --parallel "$jobs"
(cd "$build" && ctest --output-on-failure --parallel "$jobs" --timeout "$timeout" "${skip[@]}")
# All the cases of a program in one process, as CTest never runs them; the
# sanitizer build's programs run under CTest only.
if [ "$build" = build ]; then
  KRT_JOBS="$jobs" ./tools/test-whole.py --build "$build"
fi
