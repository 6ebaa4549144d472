#!/usr/bin/env bash
# Runs every libFuzzer program of a fuzz build for the given number of seconds.
# Each grows its own working corpus in the build folder (BUILD/fuzz-corpus/NAME),
# seeded from the checked-in tests/fuzz/corpus/NAME, which it only reads. With
# FUZZ_MERGE=1 the inputs that reach new code are then merged into the checked-in
# corpus. Every fuzzer runs its full time even when one before it found a fault; a
# summary at the end gives each one's edges, inputs and exit, and the call fails if
# any found a fault.
set -euo pipefail
build=$1
seconds=${2:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
summary=()
failed=()
for fuzzer in $(find "$build" -maxdepth 4 -type f -name 'fuzz_*' -perm -u+x ! -name '*_replay' | sort); do
  name=$(basename "$fuzzer")
  seeds="$root/tests/fuzz/corpus/$name"
  work="$build/fuzz-corpus/$name"
  artifacts="$build/fuzz-artifacts/$name"
  log="$build/fuzz-logs/$name.log"
  mkdir -p "$seeds" "$work" "$artifacts" "$(dirname "$log")"
  echo "== $name for ${seconds}s (corpus $work)"
  # New inputs go to the first folder only; the seeds stay as they are.
  status=0
  "$fuzzer" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$artifacts/" \
    "$work" "$seeds" > "$log" 2>&1 || status=$?
  grep -E '^#[0-9]+.*(INITED|DONE)|ERROR|SUMMARY' "$log" || true
  edges=$(grep -Eo 'cov: [0-9]+' "$log" | tail -1 | grep -Eo '[0-9]+' || echo '?')
  runs=$(grep -Eo '^stat::number_of_executed_units: [0-9]+' "$log" | grep -Eo '[0-9]+$' || echo '?')
  summary+=("$name: $edges edges, $runs inputs run, exit $status")
  if [ "${FUZZ_MERGE:-0}" = 1 ]; then
    "$fuzzer" -merge=1 "$seeds" "$work" > "$build/fuzz-logs/$name.merge.log" 2>&1
    echo "   merged into $seeds"
  fi
  [ "$status" = 0 ] || failed+=("$name found a fault: see $artifacts")
done
echo "== summary"
printf '%s\n' "${summary[@]}"
if (( ${#failed[@]} > 0 )); then
  printf '%s\n' "${failed[@]}"
  exit 1
fi
