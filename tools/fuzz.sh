#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/: clang, libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) in build-fuzz/ and runs them.
#   ./tools/fuzz.sh [seconds]     every target for that long (default 60 s); the
#                                 corpus each grows stays in build-fuzz/corpus/,
#                                 what crashes in build-fuzz/findings/
#   ./tools/fuzz.sh --ci          every target over its seed corpus, then a few
#                                 seconds each, two minutes in all at most (CI)
#   ./tools/fuzz.sh --seeds       writes the seed corpora fuzz/corpus/<target>/
#                                 anew from the simulators
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
# Absolute paths: a target may change its working folder (the configuration target does).
build=$root/build-fuzz
seeds=$root/fuzz/corpus

mode=run
seconds=60
case "${1:-}" in
  --ci) mode=ci ;;
  --seeds) mode=seeds ;;
  "") ;;
  *[!0-9]*) echo "usage: $0 [seconds | --ci | --seeds]" >&2; exit 2 ;;
  *) seconds=$1 ;;
esac

./tools/deps.sh fuzz
flags="-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
  -DKRT_BUILD_TESTS=OFF -DKRT_BUILD_BENCH=OFF -DKRT_BUILD_FUZZ=ON \
  -DKRT_WARNINGS_AS_ERRORS=OFF >/dev/null
cmake --build "$build" --parallel "$(nproc)" --target krt_fuzz

export ASAN_OPTIONS="detect_leaks=1:strict_string_checks=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$root/tools/lsan-system.supp:print_suppressions=0"
mapfile -t targets < "$build/fuzz/targets.txt"

if [ "$mode" = seeds ]; then
  for t in "${targets[@]}"; do
    mkdir -p "$seeds/$t"
    KRT_FUZZ_SEED="$seeds/$t" "$build/fuzz/fuzz_$t"
  done
  exit 0
fi

# CI: a pass over the seeds, then 90 s of fuzzing shared among the targets, so
# that the whole stays within two minutes.
if [ "$mode" = ci ]; then
  seconds=$(( 90 / ${#targets[@]} ))
  [ "$seconds" -ge 1 ] || seconds=1
fi

# A target whose reader caps its input (fuzz/<target>.cap) gets inputs up to
# 4 KiB past the cap, and a seed at the cap: its largest seed padded with blanks,
# which every text and XML format of these readers allows at its end.
options_of() {
  local t=$1 cap
  [ -f "$build/fuzz/$t.cap" ] || return 0
  cap=$(cat "$build/fuzz/$t.cap")
  echo "-max_len=$(( cap + 4096 ))"
}
seed_at_cap() {
  local t=$1 cap largest folder="$build/cap-seeds/$t"
  [ -f "$build/fuzz/$t.cap" ] || return 0
  cap=$(cat "$build/fuzz/$t.cap")
  largest=$(ls -S "$seeds/$t" | head -1)
  mkdir -p "$folder"
  if [ -n "$largest" ] && [ ! -f "$folder/at-cap" ]; then
    { cat "$seeds/$t/$largest"; head -c "$(( cap - $(stat -c %s "$seeds/$t/$largest") ))" /dev/zero | tr '\0' ' '; } > "$folder/at-cap"
  fi
  echo "$folder"
}

failed=()
printf '%-20s %10s %8s %8s  %s\n' target "exec/s" edges runs result
for t in "${targets[@]}"; do
  log="$build/logs/$t.log"
  findings="$build/findings/$t"
  mkdir -p "$build/logs" "$findings"
  if [ "$mode" = ci ]; then
    corpus="$build/ci-corpus/$t"
    rm -rf "$corpus"
  else
    corpus="$build/corpus/$t"
  fi
  mkdir -p "$corpus"
  status=ok
  if [ "$mode" = ci ] && ! "$build/fuzz/fuzz_$t" -runs=0 -artifact_prefix="$findings/" "$seeds/$t" > "$log.seeds" 2>&1; then
    status="fails on its seed corpus ($log.seeds)"
  elif ! "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 $(options_of "$t") \
      -artifact_prefix="$findings/" "$corpus" "$seeds/$t" $(seed_at_cap "$t") > "$log" 2>&1; then
    status="FOUND $(ls -t "$findings" | head -1) ($log)"
  fi
  done_line=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$log" 2>/dev/null | tail -1 || true)
  edges=$(sed -n 's/.* cov: \([0-9]*\).*/\1/p' <<< "$done_line")
  rate=$(sed -n 's/^stat::average_exec_per_sec: *//p' "$log" 2>/dev/null | tail -1 || true)
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" 2>/dev/null | tail -1 || true)
  printf '%-20s %10s %8s %8s  %s\n' "$t" "${rate:--}" "${edges:--}" "${runs:--}" "$status"
  [ "$status" = ok ] || failed+=("$t")
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "failing targets: ${failed[*]}" >&2
  exit 1
fi
