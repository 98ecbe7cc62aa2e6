#!/usr/bin/env bash
# Runs each fuzzer for a while, 30 seconds by default, with the sanitizer
# settings of the test run. BUILD_DIR was configured with -DVELLMORA_FUZZ=ON
# (tools/test.sh builds build-asan/):
#
#     bash fuzz/run.sh BUILD_DIR [SECONDS]
#
# Each fuzzer starts from its seeds in fuzz/corpus/ and from what earlier
# runs found, kept in BUILD_DIR/fuzz-corpus/; the seeds are never written.
# A crashing input is written to BUILD_DIR/fuzz-findings/, the full output
# to BUILD_DIR/fuzz-logs/.
set -uo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: bash fuzz/run.sh BUILD_DIR [SECONDS]}
seconds=${2:-30}
source tools/sanitizer-env.sh

passed=0
failed=0

# fuzz NAME [COMMAND...] BINARY [OPTIONS...]: runs one fuzzer on the corpus
# of NAME and reports its closing figures.
fuzz() {
  local name=$1
  shift
  local log="$build/fuzz-logs/$name.log"
  mkdir -p "$build/fuzz-corpus/$name" "$build/fuzz-findings" "$build/fuzz-logs"
  echo "fuzzing $name for $seconds s"
  if "$@" "$build/fuzz-corpus/$name" "fuzz/corpus/$name" \
      -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$build/fuzz-findings/$name-" > "$log" 2>&1; then
    grep -E "^#[0-9]+[[:space:]]+DONE|stat::(number_of_executed_units|average_exec_per_sec)" "$log"
    passed=$((passed + 1))
  else
    tail -n 60 "$log"
    echo "fuzzer $name failed; its input is in $build/fuzz-findings/, its output in $log"
    failed=$((failed + 1))
  fi
}

fuzz records "$build/fuzz/vellmora_fuzz_records"
# Rendering needs a display; a level with overlay text is about 1.6 KB.
fuzz level xvfb-run -a -s "-screen 0 1280x1024x24" "$build/fuzz/vellmora_fuzz_level" -max_len=8192

echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
