#!/usr/bin/env bash
# Builds the benchmarks and runs them under a virtual display from the
# repository root (where the sprite sheets and lua/ lie), three repetitions
# of each. The results go to build/bench.json (or the path in BENCH_OUT);
# the ratios that the performance targets compare are printed from it.
# Extra arguments go to the benchmark program (--benchmark_filter=Render/).
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
bash tools/build.sh --target vellmora_bench
out="${BENCH_OUT:-build/bench.json}"
xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/vellmora_bench \
  --benchmark_repetitions=3 --benchmark_enable_random_interleaving=true --benchmark_out="$out" --benchmark_out_format=json "$@"
if command -v python3 > /dev/null; then
  python3 tools/bench_ratios.py "$out"
else
  echo "python3 is not installed: the ratios were not printed; the results are in $out"
fi
